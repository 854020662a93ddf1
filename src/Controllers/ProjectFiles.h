#ifndef TALLYPORT_CONTROLLERS_PROJECTFILES_H
#define TALLYPORT_CONTROLLERS_PROJECTFILES_H

// The siblings' project files of the project being edited: "Create Project Files", what it
// would write, and the state of each file on disk.

#include "App/InputRules.h"
#include "App/ProgramFolders.h"
#include "App/ProjectFilesPreview.h"
#include "App/ProjectManager.h"
#include "App/ProjectParms.h"
#include "App/SiblingFileAdoption.h"
#include "App/SiblingFileHistory.h"
#include "App/SiblingNumber.h"
#include "Utils/Outcome.h"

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

    // Told when the command was refused, stopped with a message or anything in it failed.
    Utils::Outcome createProjectFiles();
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
    // The same without a word: `refusal` says why, and is empty when no project folder is set.
    std::optional<CreateInput> checkedInput(const App::ProjectParms& project,
                                            App::InputRefusal& refusal);
    // Sets the sibling's own file folder in `project` to its default when the project leaves
    // it empty, as the window shows it; true when it did.
    bool fillDefaultFileFolder(const App::SiblingEntry& entry, App::ProjectParms& project);
    App::ProjectManager& manager() { return manager_; }
    App::SiblingFileHistory& history() { return history_; }

    // The earlier versions kept of a sibling's project file, newest first, with the file's
    // path; nothing, after telling the user why, when the project gives the sibling no file or
    // the history cannot be read.
    struct SiblingFileVersions {
        std::string path;
        std::vector<App::FileVersion> versions;
    };
    std::optional<SiblingFileVersions> siblingFileVersions(App::SiblingNumber sibling);
    // Writes a kept version back over the sibling's file: an overwrite like any other, with its
    // question, its "._bak" and the version it replaces kept in the history.
    Utils::Outcome restoreSiblingFile(App::SiblingNumber sibling, int version);
    // The keys of an active sibling's file that the master project writes, as the file on disk
    // holds them and as the project would write them; nothing, after telling the user why, when
    // the sibling has no file here yet or it cannot be read.
    struct SiblingFileValues {
        std::string path;
        std::vector<App::FileKeyValue> keys;
    };
    std::optional<SiblingFileValues> siblingFileValues(App::SiblingNumber sibling);
    // Takes a sibling's own edits into the master project through the input rules: the file's
    // values of `keys` ("SECTION.Key" of the sibling's file), or of every key written as it is
    // that differs when none are named. A key not written as it is, or a value the rules refuse,
    // is refused by name and nothing changes. The project is then modified, not saved.
    Utils::Outcome adoptSiblingFile(App::SiblingNumber sibling,
                                    const std::vector<std::string>& keys = {});
    // Takes `chosen` into the project, after telling the user what was taken and what cannot be.
    Utils::Outcome adoptFileValues(const std::string& name,
                                   const std::vector<App::FileKeyValue>& values,
                                   const std::vector<App::FileKeyValue>& chosen);
    // Whether a file that would change holds edits this program did not write there.
    bool holdsOthersEdits(const App::FilePreview& file) const;

private:
    void refuseCreate(const App::InputRefusal& refusal);
    // The active siblings whose programs are not found, named in one question before anything
    // is written: the siblings to leave out (none when the user wants their files all the same),
    // or nothing when the user cancelled.
    std::optional<std::vector<App::SiblingNumber>> confirmMissingPrograms(const CreateInput& input);
    // The project file of an active sibling as the current project places it, with what
    // "Create Project Files" uses; nothing after telling the user why there is none.
    struct SiblingFileInput {
        const App::SiblingEntry* entry = nullptr;
        std::string path;
        CreateInput input;
    };
    std::optional<SiblingFileInput> siblingFileInput(App::SiblingNumber sibling);

    UserInterface& ui_;
    ProjectDocument& document_;
    MasterProjectFileKeeper& keeper_;
    // Before the manager, which keeps the versions each overwrite replaces in it.
    App::SiblingFileHistory history_{App::SiblingFileHistory::defaultFolder()};
    App::ProjectManager manager_;
};

} // namespace Controllers

#endif
