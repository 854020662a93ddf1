#ifndef TALLYPORT_SIBLINGS_LARCHET_LARCHETPROJECT_H
#define TALLYPORT_SIBLINGS_LARCHET_LARCHETPROJECT_H

// Larchet's project file: the keys of a record, and the file of the master project.

#include "App/ProjectParms.h"
#include "App/SiblingEntry.h"
#include "Ini/IniSettings.h"
#include "Siblings/Larchet/LarchetParms.h"
#include "Utils/FileResult.h"

#include <array>
#include <string>
#include <string_view>

namespace Siblings::Larchet {

// The file version Larchet reads, whatever this program's own version.
inline constexpr double larchetFileVersion = 4.52;

// Writes the record over the file's current text; keys the writer neither writes nor deletes
// keep their old values. A record without pick formats gets the default one first.
void writeLarchetParms(Ini::IniSettings& ini, double version, larchet_parms_struct& parms);
void writeLarchetComputeSettings(Ini::IniSettings& ini, const larchet_parms_struct& parms);

// The Larchet file of the master project, over the file's current text.
Utils::FileResult renderLarchetProject(const App::ProjectParms& project, std::string_view existing,
                                       std::string& text);

// Which key of the file comes from which field of the master project (a key made from several
// fields has a line for each).
inline constexpr std::array fileKeys = {
    App::SiblingFileKey{"SOURCE_FILES", "Src_Folder", "LARCHET", "SourcePingerSPSFolder",
                        App::KeySource::AsIs},
    App::SiblingFileKey{"RECEIVER_FILES", "Rx_Folder", "LARCHET", "SPSReceiverPreplotFolder",
                        App::KeySource::AsIs},
    App::SiblingFileKey{"DATA_FILES", "Fb_Folder", "LARCHET", "AcousticDataFileFolder",
                        App::KeySource::AsIs},
    App::SiblingFileKey{"OUTPUT_SETTINGS", "Output_Folder", "LARCHET", "SPSReceiverPostplotFolder",
                        App::KeySource::AsIs},
};

} // namespace Siblings::Larchet

#endif
