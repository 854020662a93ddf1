#ifndef TALLYPORT_SIBLINGS_MERIDALE_MERIDALEPROJECTWRITER_H
#define TALLYPORT_SIBLINGS_MERIDALE_MERIDALEPROJECTWRITER_H

#include "Siblings/Meridale/MeridaleProject.h"

#include <string>

namespace App {
class ProjectManager;
struct ProjectParms;
} // namespace App

namespace Siblings::Meridale {

// Writes the project to the file path it holds. A store that cannot be opened gets nothing.
// Returns the reason the file could not be written, or the empty text.
std::string writeMeridaleProject(const MeridaleProject& project);

// Writes a default Meridale project for the master project into
// <Meridale master project folder>/<safe name>/<safe name>.mdprj and returns that path, or
// returns the empty text when the user declines to overwrite an existing file. Only the
// master project's name and Meridale folder are used; the program folder is not.
std::string createMeridaleProject(App::ProjectManager& manager, App::ProjectParms& project,
                                  const std::string& programFolder);

} // namespace Siblings::Meridale

#endif
