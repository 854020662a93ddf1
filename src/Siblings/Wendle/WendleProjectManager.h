#ifndef TALLYPORT_SIBLINGS_WENDLE_WENDLEPROJECTMANAGER_H
#define TALLYPORT_SIBLINGS_WENDLE_WENDLEPROJECTMANAGER_H

// Writes Wendle's project file.

#include "App/ProjectManager.h"
#include "App/ProjectParms.h"
#include "Siblings/Wendle/WendleProject.h"

#include <string>

namespace Siblings {

class WendleProjectManager {
public:
    // Writes the project over the file at `path`; keys it does not write keep their old values.
    // False, with the reason, when the file cannot be written.
    bool writeWendleProject(const WendleProject& project, const std::string& path,
                            std::string& error) const;
};

// The Wendle project file of the master project, in the Project folder of `programFolder`;
// returns its path, or the empty text when the user declined to overwrite it or the file could
// not be written (the user is told why). An empty Wendle
// project name in the master project is filled with the project's name.
std::string createWendleProject(App::ProjectManager& manager, App::ProjectParms& project,
                                const std::string& programFolder);

} // namespace Siblings

#endif
