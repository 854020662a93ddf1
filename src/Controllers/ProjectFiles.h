#ifndef TALLYPORT_CONTROLLERS_PROJECTFILES_H
#define TALLYPORT_CONTROLLERS_PROJECTFILES_H

// The siblings' project files of the project being edited: "Create Project Files", what it
// would write, and the state of each file on disk.

#include "App/InputRules.h"
#include "App/ProgramFolders.h"
#include "App/ProjectFilesPreview.h"
#include "App/ProjectManager.h"
#include "App/ProjectParms.h"
#include "App/SiblingNumber.h"

#include <optional>
#include <string>
#include <vector>

namespace App {
class ActivityLog;
struct SiblingEntry;
} // namespace App

namespace Controllers {

class MasterProjectFileKeeper;
class ProjectDocument;
class UserInterface;

class ProjectFiles {
public:
    ProjectFiles(UserInterface& ui, ProjectDocument& document, MasterProjectFileKeeper& keeper,
                 App::ActivityLog& activityLog);

    // False when the command was refused, stopped with a message or anything in it failed.
    bool createProjectFiles();
    // What createProjectFiles would write, worked out the same way; it writes nothing, the
    // master project file included. Nothing when the command would refuse (the user was told).
    std::optional<std::vector<App::FilePreview>> previewProjectFiles();
    // The state of every active sibling's file as `status` reports it, worked out without a word
    // to the user; none when the command would refuse.
    std::vector<App::FilePreview> projectFileStates();
    // For a sibling whose file lies in a folder of its own block: the folder its file goes to
    // while the block leaves it empty, which the window shows in its place; empty for others.
    std::string defaultOwnFileFolder(App::SiblingNumber sibling);

    // The project as "Create Project Files" uses it, and the program folders it reads.
    struct CreateInput {
        App::ProjectParms used;
        App::ProgramFolders folders;
        // The siblings whose own file folder is the default, the project leaving it empty.
        std::vector<const App::SiblingEntry*> defaultedFolders;
    };
    // Nothing, after telling the user why unless told not to, when the command refuses.
    std::optional<CreateInput> createInput(const App::ProjectParms& project, bool tellUser = true);
    // Sets the sibling's own file folder in `project` to its default when the project leaves
    // it empty, as the window shows it; true when it did.
    bool fillDefaultFileFolder(const App::SiblingEntry& entry, App::ProjectParms& project);
    App::ProjectManager& manager() { return manager_; }

private:
    void refuseCreate(const App::InputRefusal& refusal);

    UserInterface& ui_;
    ProjectDocument& document_;
    MasterProjectFileKeeper& keeper_;
    App::ProjectManager manager_;
};

} // namespace Controllers

#endif
