#ifndef TALLYPORT_SIBLINGS_MERIDALE_MERIDALESURVEYWRITERS_H
#define TALLYPORT_SIBLINGS_MERIDALE_MERIDALESURVEYWRITERS_H

// Writers of the survey-definition sections of a Meridale project file (General to Shot
// Points) and of the external-file blocks they share. Each writes into the section it is given.

#include "Siblings/Meridale/MeridaleProject.h"

#include <string>
#include <vector>

namespace Ini {
class IniSettings;
}

namespace Siblings::Meridale {

// Meridale's own key names for an external file: `prefix`_format, `prefix`_data_file_path, ...
// The type stays in the model.
void writeExternalFileParms(Ini::IniSettings& ini, const std::string& section,
                            const std::string& prefix, const Siblings::Shared::ExdatParms& parms);
// `prefix`_count, then per entry i its file under `prefix`_i and its own keys ending in _i.
void writePolygonFileList(Ini::IniSettings& ini, const std::string& section,
                          const std::string& prefix, const std::vector<PreplotPolygonParms>& list);
void writeReceiverFileList(Ini::IniSettings& ini, const std::string& section,
                           const std::string& prefix,
                           const std::vector<OBNReceiverFileParms>& list);

// Section General also carries the project's version date and author.
void writeGeneralSection(Ini::IniSettings& ini, const std::string& section,
                         const MeridaleProject& project);
void writeGeodeticSection(Ini::IniSettings& ini, const std::string& section,
                          const GeodeticParms& parms);
void writeBinningGridSection(Ini::IniSettings& ini, const std::string& section,
                             const BinningGridParms& parms);
void writeVesselSection(Ini::IniSettings& ini, const std::string& section,
                        const VesselParms& parms);
void writeGeometrySection(Ini::IniSettings& ini, const std::string& section,
                          const GeometryParms& parms);
void writeOBNSection(Ini::IniSettings& ini, const std::string& section, const OBNParms& parms);
void writeShotPointsSection(Ini::IniSettings& ini, const std::string& section,
                            const ShotPointParms& parms);

} // namespace Siblings::Meridale

#endif
