#ifndef TALLYPORT_SIBLINGS_WENDLE_WENDLEPROJECTFILE_H
#define TALLYPORT_SIBLINGS_WENDLE_WENDLEPROJECTFILE_H

// Wendle's project file: the keys of a project, and the file of the master project.

#include "App/ProjectParms.h"
#include "App/SiblingEntry.h"
#include "Ini/IniSettings.h"
#include "Siblings/Wendle/WendleProject.h"
#include "Utils/FileResult.h"

#include <array>
#include <string>
#include <string_view>

namespace Siblings::Wendle {

// Writes the project over the file's current text; keys it does not write keep their values.
void writeWendleProject(Ini::IniSettings& ini, const WendleProject& project);

// The Wendle file of the master project, over the file's current text.
Utils::FileResult renderWendleProject(const App::ProjectParms& project, std::string_view existing,
                                      std::string& text);

// Which key of the file comes from which field of the master project (a key made from several
// fields has a line for each).
inline constexpr std::array fileKeys = {
    App::SiblingFileKey{"PROJECT", "CRS_Code", "WENDLE", "CRSCode", App::KeySource::AsIs},
    App::SiblingFileKey{"PROJECT", "StationFile", "WENDLE", "StationFile", App::KeySource::AsIs},
    App::SiblingFileKey{"PROJECT", "WorkFolder", "WENDLE", "WorkFolder", App::KeySource::AsIs},
};

} // namespace Siblings::Wendle

#endif
