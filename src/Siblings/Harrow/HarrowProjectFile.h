#ifndef TALLYPORT_SIBLINGS_HARROW_HARROWPROJECTFILE_H
#define TALLYPORT_SIBLINGS_HARROW_HARROWPROJECTFILE_H

// Harrow's project file: the keys of a project, and the file and folders of the master project.

#include "App/ProjectParms.h"
#include "Ini/IniSettings.h"
#include "Siblings/Harrow/HarrowProject.h"
#include "Utils/FileResult.h"

#include <string>
#include <string_view>
#include <vector>

namespace Siblings::Harrow {

// Writes the project over the keys of the file's current text.
void writeHarrowProject(Ini::IniSettings& ini, const HarrowProject& project);

// The Harrow file of the master project, over the file's current text.
Utils::FileResult renderHarrowProject(const App::ProjectParms& project, std::string_view existing,
                                      std::string& text);

} // namespace Siblings::Harrow

#endif
