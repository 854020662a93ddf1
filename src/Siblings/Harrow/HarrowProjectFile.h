#ifndef TALLYPORT_SIBLINGS_HARROW_HARROWPROJECTFILE_H
#define TALLYPORT_SIBLINGS_HARROW_HARROWPROJECTFILE_H

// Harrow's project file: the keys of a project, and the file and folders of the master project.

#include "App/ProjectParms.h"
#include "App/SiblingEntry.h"
#include "Ini/IniSettings.h"
#include "Siblings/Harrow/HarrowProject.h"
#include "Utils/FileResult.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace Siblings::Harrow {

// Writes the project over the keys of the file's current text.
void writeHarrowProject(Ini::IniSettings& ini, const HarrowProject& project);

// The Harrow file of the master project, over the file's current text.
Utils::FileResult renderHarrowProject(const App::ProjectParms& project, std::string_view existing,
                                      std::string& text);

// Which key of the file comes from which field of the master project (a key made from several
// fields has a line for each).
inline constexpr std::array fileKeys = {
    App::SiblingFileKey{"GENERAL", "Projectfolder", "HARROW", "ProjectFolder",
                        App::KeySource::AsIs},
    App::SiblingFileKey{"GENERAL", "database_dir", "HARROW", "ProjectFolder",
                        App::KeySource::Derived},
    App::SiblingFileKey{"GENERAL", "output_dir", "HARROW", "ProjectFolder",
                        App::KeySource::Derived},
    App::SiblingFileKey{"GENERAL", "report_dir", "HARROW", "ProjectFolder",
                        App::KeySource::Derived},
    App::SiblingFileKey{"COMPARE", "csv_file", "HARROW", "ProjectFolder", App::KeySource::Derived},
    App::SiblingFileKey{"COMPARE", "default_dir_1", "HARROW", "ProjectFolder",
                        App::KeySource::Derived},
    App::SiblingFileKey{"COMPARE", "default_dir_2", "HARROW", "ProjectFolder",
                        App::KeySource::Derived},
    App::SiblingFileKey{"COORD_CONVERT", "Convertdir", "HARROW", "ProjectFolder",
                        App::KeySource::Derived},
    App::SiblingFileKey{"EXTRACT", "default_dir", "HARROW", "ProjectFolder",
                        App::KeySource::Derived},
    App::SiblingFileKey{"QC", "Qc2Csvfile", "HARROW", "ProjectFolder", App::KeySource::Derived},
    App::SiblingFileKey{"QC", "QcFeatherCsvfile", "HARROW", "ProjectFolder",
                        App::KeySource::Derived},
    App::SiblingFileKey{"QC", "QcIntegrityTxtFile", "HARROW", "ProjectFolder",
                        App::KeySource::Derived},
    App::SiblingFileKey{"QC", "Qccsvfile", "HARROW", "ProjectFolder", App::KeySource::Derived},
    App::SiblingFileKey{"REPLAY", "P190Replayfile1", "HARROW", "ProjectFolder",
                        App::KeySource::Derived},
    App::SiblingFileKey{"REPLAY", "P190Replayfile2", "HARROW", "ProjectFolder",
                        App::KeySource::Derived},
    App::SiblingFileKey{"RX_ANALYSIS", "Rxanalysiscsvfile", "HARROW", "ProjectFolder",
                        App::KeySource::Derived},
    App::SiblingFileKey{"STREAMER_DEPTH", "SdpCsvfile", "HARROW", "ProjectFolder",
                        App::KeySource::Derived},
    App::SiblingFileKey{"STREAMER_SHAPE", "P190Shapefile", "HARROW", "ProjectFolder",
                        App::KeySource::Derived},
    App::SiblingFileKey{"GENERAL", "Seqstart", "HARROW", "SEQ_START", App::KeySource::AsIs},
    App::SiblingFileKey{"GENERAL", "Seqlen", "HARROW", "SEQ_LEN", App::KeySource::AsIs},
    App::SiblingFileKey{"GENERAL", "Seqfromright", "HARROW", "SEQ_FROM_RIGHT",
                        App::KeySource::AsIs},
};

} // namespace Siblings::Harrow

#endif
