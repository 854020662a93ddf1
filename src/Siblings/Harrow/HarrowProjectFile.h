#ifndef TALLYPORT_SIBLINGS_HARROW_HARROWPROJECTFILE_H
#define TALLYPORT_SIBLINGS_HARROW_HARROWPROJECTFILE_H

#include "App/ProjectManager.h"
#include "Siblings/Harrow/HarrowProject.h"

#include <string>

namespace Siblings {

// Writes the project into the file at `path`, over the keys of an existing file, which is
// first copied to path + ".bak". Returns the reason the file could not be written, or the
// empty text. Throws App::BackupError when the copy fails, which ends "Create Project Files".
std::string saveHarrowProject(const std::string& path, const App::HarrowProject& project);

// The Harrow writer of "Create Project Files". Also fills the master project's Harrow folder
// set, from which the folders are created. Returns the file's path, or the empty text when
// the user declined to overwrite it.
std::string createHarrowProject(App::ProjectManager& manager, App::ProjectParms& project,
                                const std::string& programFolder);

} // namespace Siblings

#endif
