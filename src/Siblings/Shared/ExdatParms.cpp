/*
 * Writes an external data file record into a section the caller chooses, one key per field, so
 * several records can share one store under different sections.
 */
#include "Siblings/Shared/ExdatParms.h"

#include "Ini/IniSettings.h"

namespace Siblings::Shared {

void writeExdatParms(Ini::IniSettings& ini, const std::string& section, const ExdatParms& parms) {
    // The check comes before any write, so a store already in error is left with no part of the
    // record.
    if (!ini.result().ok())
        return;
    ini.writeInteger(section, "Type", parms.type);
    ini.writeString(section, "DataFilePath", parms.dataFilePath, true);
    ini.writeString(section, "Format", parms.format, true);
    ini.writeBool(section, "Delimited", parms.delimited);
    ini.writeString(section, "Delimiter", parms.delimiter, true);
    ini.writeInteger(section, "StartRecord", parms.startRecord);
    // The file holds these two in the opposite order of the record.
    ini.writeBool(section, "PolylineEndpointsOnly", parms.polylineEndpointsOnly);
    ini.writeBool(section, "ColonAsDelimiter", parms.colonAsDelimiter);
    // The four shapefile field names are stored under SHPDB keys.
    ini.writeString(section, "SHPDBLineNameField", parms.shpLineNameField, true);
    ini.writeString(section, "SHPDBFSPField", parms.shpFirstSpField, true);
    ini.writeString(section, "SHPDBLSPField", parms.shpLastSpField, true);
    ini.writeString(section, "SHPDBSPField", parms.shpSpField, true);
}

} // namespace Siblings::Shared
