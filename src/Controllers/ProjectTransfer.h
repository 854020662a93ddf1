#ifndef TALLYPORT_CONTROLLERS_PROJECTTRANSFER_H
#define TALLYPORT_CONTROLLERS_PROJECTTRANSFER_H

// A project's hand-over to another machine: the project, its sibling files and its folder tree
// exported into one zip archive, and such an archive imported as this machine's project.

#include "App/SiblingNumber.h"
#include "Controllers/ProjectFiles.h"
#include "Utils/FileResult.h"
#include "Utils/Outcome.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace App {
class ActivityLog;
}

namespace Controllers {

class MasterProjectFileKeeper;
class ProjectDocument;
class UserInterface;

class ProjectTransfer {
public:
    // `activityLog` records each export and import.
    ProjectTransfer(UserInterface& ui, ProjectDocument& document, MasterProjectFileKeeper& keeper,
                    ProjectFiles& files, App::ActivityLog& activityLog);

    // Project > Export Project...: the saved master project, every active sibling's file as it
    // lies on disk and the project's folder tree, in one zip archive at `path`. Files that
    // differ from what the master project would write are named first: Yes packs them as they
    // are (the manifest records them as out of date), No updates them first, Cancel stops.
    Utils::Outcome exportProject(const std::string& path);
    // Project > Import Project...: the archive's project made this machine's, with its project
    // folder `folder` (empty: the default project folder joined with the project's name) and
    // every folder that lay under the old one moved under it; its sibling files written as the
    // archive holds them (their paths under the old project folder moved likewise) into this
    // machine's program folders, and its folder tree made.
    // The archive is checked whole and the user shown what is written where before anything
    // is; a write that fails puts back every file written before it. The imported project
    // becomes the current one. `chooseFolder`, when given, is shown that folder once the archive
    // is checked and answers the folder to use, or nothing to stop.
    using ImportFolderChooser =
        std::function<std::optional<std::string>(const std::string& proposed)>;
    Utils::Outcome importProject(const std::string& path, const std::string& folder,
                                 const ImportFolderChooser& chooseFolder = {});

private:
    void reportExportFailure(const std::string& path, const std::string& reason);
    // The export's question about the sibling files that are out of date, and the update when
    // the user asks for it; `exportedAsTheyAre` gets the siblings whose files are packed out of
    // date.
    Utils::Outcome settleOutOfDateFiles(const ProjectFiles::CreateInput& input,
                                        std::vector<App::SiblingNumber>& exportedAsTheyAre);
    // After a rollback, names the files it could not put back (`notRestored`), if any.
    void reportImportFailure(const std::string& path, const std::string& reason,
                             const std::vector<Utils::FileResult>& notRestored = {});

    UserInterface& ui_;
    ProjectDocument& document_;
    MasterProjectFileKeeper& keeper_;
    ProjectFiles& files_;
    App::ActivityLog& activityLog_;
};

} // namespace Controllers

#endif
