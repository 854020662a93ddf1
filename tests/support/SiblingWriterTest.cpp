#include "SiblingWriterTest.h"

namespace TestSupport {

std::string createProjectFile(App::ProjectManager& manager, App::SiblingNumber sibling,
                              const App::ProjectParms& project, const std::string& programFolder) {
    const App::PlannedFile file =
        manager.planProjectFile(*Siblings::siblingEntry(sibling), project, programFolder);
    return manager.writePlannedFile(file) == App::ProjectManager::WriteOutcome::written
               ? file.path
               : std::string();
}

} // namespace TestSupport
