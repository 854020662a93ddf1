#ifndef TALLYPORT_SIBLINGS_SHARED_EXDATPARMS_H
#define TALLYPORT_SIBLINGS_SHARED_EXDATPARMS_H

#include <cstdint>
#include <string>

namespace Ini {
class IniSettings;
}

namespace Siblings::Shared {

// One external data file to import: a polygon, line, node or tide file.
struct ExdatParms {
    std::int32_t type = 0; // set by the owning record
    std::string dataFilePath;
    std::string format;
    bool delimited = false;
    std::string delimiter = ",";
    std::int32_t startRecord = 1;
    bool colonAsDelimiter = false;
    bool polylineEndpointsOnly = true;
    std::string shpLineNameField = "LineName";
    std::string shpFirstSpField = "FSP";
    std::string shpLastSpField = "LSP";
    std::string shpSpField = "SP";
    // Carried by the record but written by no writer of this program.
    std::int32_t reserved = 0;
    bool reservedFlag1 = false;
    bool reservedFlag2 = false;
};

// Writes the record into `section`; a store that failed to open receives nothing.
void writeExdatParms(Ini::IniSettings& ini, const std::string& section, const ExdatParms& parms);

} // namespace Siblings::Shared

#endif
