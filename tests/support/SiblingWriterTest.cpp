/*
 * Plans and writes one sibling's project file with the manager's own two steps, and returns the
 * path only for the created, updated and unchanged outcomes; any other outcome gives an empty
 * text.
 */
#include "SiblingWriterTest.h"

namespace TestSupport {

std::string createProjectFile(App::ProjectManager& manager, App::SiblingNumber sibling,
                              const App::ProjectParms& project, const std::string& programFolder) {
    const App::PlannedFile file =
        manager.planProjectFile(*Siblings::siblingEntry(sibling), project, programFolder);
    using Outcome = App::ProjectManager::WriteOutcome;
    const Outcome outcome = manager.writePlannedFile(file, project, programFolder);
    return outcome == Outcome::created || outcome == Outcome::updated ||
                   outcome == Outcome::unchanged
               ? file.path
               : std::string();
}

} // namespace TestSupport
