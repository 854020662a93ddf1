#ifndef TALLYPORT_SIBLINGS_TILLARD_TILLARDPROJECTWRITER_H
#define TALLYPORT_SIBLINGS_TILLARD_TILLARDPROJECTWRITER_H

// Writes Tillard's project file: Tillard's defaults with the project folder and the sequence
// numbering of the master project.

#include "App/ProjectManager.h"
#include "App/ProjectParms.h"
#include "Siblings/Tillard/TillardProject.h"

#include <string>

namespace Siblings {

// Writes the model into the file at `path`. An existing file keeps every key this writer
// neither writes nor erases. A file that cannot be opened gets nothing.
// Returns the reason the file could not be written, or the empty text.
std::string writeTillardProject(const TillardProject& project, const std::string& path);

// Returns the path of the file written, or the empty text when the user declined to
// overwrite it.
std::string createTillardProject(App::ProjectManager& manager, const App::ProjectParms& project,
                                 const std::string& programFolder);

} // namespace Siblings

#endif
