#ifndef TALLYPORT_SIBLINGS_QUAYLINE_QUAYLINEPROJECTFILE_H
#define TALLYPORT_SIBLINGS_QUAYLINE_QUAYLINEPROJECTFILE_H

// Quayline's project file: the keys of a project, and the file of the master project.

#include "App/ProjectParms.h"
#include "App/SiblingEntry.h"
#include "Siblings/Quayline/QuaylineProject.h"
#include "Utils/FileResult.h"

#include <array>
#include <string>
#include <string_view>

namespace Ini {
class IniSettings;
}

namespace Siblings::Quayline {

// Writes the whole project; keys and sections it does not write keep their values, line
// sections beyond the project's lines that the old count covered are erased.
void writeQuaylineProject(Ini::IniSettings& ini, const QuaylineProject& project);
void writeQuaylineLine(Ini::IniSettings& ini, std::size_t index, const QuaylineProjectLine& line);

// The Quayline file of the master project, over the file's current text.
Utils::FileResult renderQuaylineProject(const App::ProjectParms& project, std::string_view existing,
                                        std::string& text);

// Which key of the file comes from which field of the master project (a key made from several
// fields has a line for each).
inline constexpr std::array fileKeys = {
    App::SiblingFileKey{"PROJECT_DETAILS", "Name", "PROJECT", "Name", App::KeySource::Derived},
    App::SiblingFileKey{"PROJECT_DETAILS", "AcquisitionSystem", "PROJECT", "Type",
                        App::KeySource::AsIs},
    App::SiblingFileKey{"PROJECT_PATHS", "ImportPath", "QUAYLINE", "P2Folder",
                        App::KeySource::AsIs},
    App::SiblingFileKey{"PROJECT_PATHS", "DataPath", "QUAYLINE", "DatabaseFolder",
                        App::KeySource::AsIs},
    App::SiblingFileKey{"PROJECT_PATHS", "ExportPath", "QUAYLINE", "OutputFolder",
                        App::KeySource::AsIs},
    App::SiblingFileKey{"PROJECT_PATHS", "FBPath", "QUAYLINE", "AcousticOutputFolder",
                        App::KeySource::AsIs},
    App::SiblingFileKey{"PROJECT_PATHS", "ReportsPath", "QUAYLINE", "ReportsFolder",
                        App::KeySource::AsIs},
    App::SiblingFileKey{"SPS", "SPSLinenumCol", "QUAYLINE", "SPSLineNumStart",
                        App::KeySource::AsIs},
    App::SiblingFileKey{"SPS", "SPSLinenumLen", "QUAYLINE", "SPSLineNumLength",
                        App::KeySource::AsIs},
};

} // namespace Siblings::Quayline

#endif
