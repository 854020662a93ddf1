#ifndef TALLYPORT_SIBLINGS_HARROW_HARROWPROJECTFILE_H
#define TALLYPORT_SIBLINGS_HARROW_HARROWPROJECTFILE_H

// Harrow's project file: the keys of a project, and the file and folders of the master project.

#include "App/FileResult.h"
#include "App/IniSettings.h"
#include "App/ProjectParms.h"
#include "Siblings/Harrow/HarrowProject.h"

#include <string>
#include <string_view>
#include <vector>

namespace Siblings::Harrow {

// Writes the project over the keys of the file's current text.
void writeHarrowProject(App::IniSettings& ini, const HarrowProject& project);

// The Harrow file of the master project, over the file's current text.
App::FileResult renderHarrowProject(const App::ProjectParms& project, std::string_view existing,
                                    std::string& text);

// The Harrow project folder and Harrow's own folders below it, which the project needs created.
std::vector<std::string> harrowFoldersToCreate(const App::ProjectParms& project);

} // namespace Siblings::Harrow

#endif
