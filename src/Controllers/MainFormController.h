#ifndef TALLYPORT_CONTROLLERS_MAINFORMCONTROLLER_H
#define TALLYPORT_CONTROLLERS_MAINFORMCONTROLLER_H

// The logic behind the main window: it owns the master project and the project manager,
// tracks unsaved changes and carries out every command. It never calls the window; it talks
// to the user only through the UserInterface.

#include "App/ActivityLog.h"
#include "App/InputRules.h"
#include "App/ProjectFilesPreview.h"
#include "App/ProjectManager.h"
#include "App/ProjectParms.h"
#include "App/SiblingFileAdoption.h"
#include "App/SiblingFileHistory.h"
#include "App/SiblingNumber.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace App {
class Settings;
}

namespace Controllers {

class UserInterface;

class MainFormController {
public:
    // Start-up: reopens the master project used last, or starts a new one.
    explicit MainFormController(UserInterface& ui);
    ~MainFormController();
    MainFormController(const MainFormController&) = delete;
    MainFormController& operator=(const MainFormController&) = delete;

    App::ProjectParms projectParms() const { return project_; }
    // True when the master project used last could not be opened at start-up (the user was
    // told why); the project is then a new one, and the current project setting is unchanged.
    bool startupOpenFailed() const { return startupOpenFailed_; }
    bool modified() const { return modified_; }
    // Whether the project is stored in the master project file of its name, as it was opened
    // from or last saved to.
    bool isSaved() const;

    // What an undo needs: the master project, and whether its folder still follows its name,
    // as they stood at one moment. Restoring one puts both back, derived folders included; the
    // project then counts as modified unless it is what was last opened or saved.
    struct Snapshot {
        App::ProjectParms project;
        bool folderFollowsName = false;
        bool operator==(const Snapshot&) const = default;
    };
    Snapshot snapshot() const { return {project_, folderFollowsName_}; }
    void restore(const Snapshot& snapshot);
    // A new project's folder is the default project folder joined with its name, and follows
    // the name until the folder is edited or the project saved: the folder that `name` would
    // bring then, nothing once the folder no longer follows.
    std::optional<std::string> folderFollowingName(const std::string& name) const;

    // Each setter goes through the input rules first: a refused value changes nothing and the
    // refusal says which field and why; an accepted one is stored as tidied.
    App::InputRefusal setProjectDetails(const std::string& name, App::ProjectType type,
                                        const std::string& folder);
    // One block of `edited`, every field of it, with what it derives in the other blocks: 0 the
    // project's details, otherwise the sibling's SiblingNumber. A block without fields changes
    // nothing.
    App::InputRefusal setProjectBlock(int block, const App::ProjectParms& edited);
    void setSiblingActive(App::SiblingNumber sibling, bool use);

    void newProject();
    // False when the user kept the current project.
    bool newProjectWithQuery();
    // False, after telling the user why, when the file cannot be opened (its folder is missing,
    // it is not a master project); the current project then stays as it was. A file missing
    // from an existing folder gives a new project of its name, written only when saved.
    bool openProjectFile(const std::string& path);
    bool openProjectByName(const std::string& name);
    enum class RecentChoice { opened, kept, removeEntry };
    // A project chosen from the recent list, by name. A file that has gone is reported and never
    // created; the answer says whether to drop the entry. Unsaved changes are offered first.
    RecentChoice openRecentProject(const std::string& name);
    // False, after telling the user why, when the file cannot be written (the project then
    // stays modified) or the current project setting cannot be saved; false too when the
    // settings cannot be read, and when the user keeps another project that the file holds.
    bool saveProject();
    // The project under another name in a file of its own; the file it came from is kept. A name
    // whose master project file exists already is refused.
    bool saveProjectAs(const std::string& name);
    // The project's master project file takes the new name, and the file the old one; unsaved
    // edits stay unsaved. A name whose file exists already is refused.
    bool renameProject(const std::string& name);
    // After asking, removes the project's master project file, and nothing else (the siblings'
    // files and the folders stay); a new project follows. False when nothing was deleted.
    bool deleteProject();
    // Whether the project was opened from, or saved to, a master project file.
    bool hasProjectFile() const { return !projectFile_.empty(); }
    // The master project file changed on disk (another window, a command, a hand edit): an
    // unmodified project takes the file's version; a modified one asks (save mine keeping
    // theirs, load theirs, or cancel). True when the project changed, for the window to show.
    bool reviewProjectFileOnDisk();
    // How a save settles a master project file that someone else saved since it was read: by
    // asking (the window), or by applying this program's own edits to the file as it is now
    // (the command line, which has no one to ask).
    enum class ChangedFiles { Ask, KeepBoth };
    void settleChangedFiles(ChangedFiles how) { changedFiles_ = how; }
    // Offers to save unsaved changes; false means the caller must stop.
    bool querySaveIfChanged();
    // False when the command was refused, stopped with a message or anything in it failed.
    bool createProjectFiles();
    // What createProjectFiles would write, worked out the same way; it writes nothing, the
    // master project file included. Nothing when the command would refuse (the user was told).
    std::optional<std::vector<App::FilePreview>> previewProjectFiles();
    // The state of every active sibling's file as `status` reports it, worked out without a word
    // to the user; none when the command would refuse.
    std::vector<App::FilePreview> projectFileStates();
    // Project > Export Project...: the saved master project, every active sibling's file as it
    // lies on disk and the project's folder tree, in one zip archive at `path`. Files that
    // differ from what the master project would write are named first: Yes packs them as they
    // are (the manifest records them as out of date), No updates them first, Cancel stops.
    bool exportProject(const std::string& path);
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
    bool importProject(const std::string& path, const std::string& folder,
                       const ImportFolderChooser& chooseFolder = {});
    // Starts the sibling on the saved project. Its file, when missing or out of date, is offered
    // to be written first (Yes writes it with its backup, No starts the sibling as it is,
    // Cancel starts nothing).
    bool launchSibling(App::SiblingNumber sibling);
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
    bool restoreSiblingFile(App::SiblingNumber sibling, int version);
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
    bool adoptSiblingFile(App::SiblingNumber sibling, const std::vector<std::string>& keys = {});
    // Whether a file that would change holds edits this program did not write there.
    bool holdsOthersEdits(const App::FilePreview& file) const;
    void openUserManual(App::SiblingNumber sibling);
    void openReleaseNotes(App::SiblingNumber sibling);
    void openInstallationFolder(App::SiblingNumber sibling);
    void openProjectFolder();
    // For a sibling whose file lies in a folder of its own block: the folder its file goes to
    // while the block leaves it empty, which the window shows in its place; empty for others.
    std::string defaultOwnFileFolder(App::SiblingNumber sibling);
    // Every file written or backed up and every sibling launched since the program started.
    App::ActivityLog& activityLog() { return activityLog_; }
    void showOptions();
    void showProgramAbout(const std::string& caption);
    // The scheduled web update check at start-up, and the check on request.
    void startupUpdateCheck();
    void manualUpdateCheck();

private:
    void markModified() { modified_ = true; }
    // The project is as it was opened or saved.
    void markSaved();
    // The name tidied by the input rules, or nothing after telling the user why it is refused
    // and that `consequence`.
    std::optional<std::string> acceptedName(const std::string& name,
                                            const std::string& consequence);
    // Writes `project` into a new master project file of its name, carrying the keys of the
    // file the project came from; refuses, after telling the user, a name whose file exists.
    bool writeProjectFileAs(const App::ProjectParms& project);
    void refuseTakenName(const std::string& path);
    bool loadProjectFile(const std::string& path);
    bool openMasterProject(const std::string& path);
    void reportOpenFailure(const std::string& path, const std::string& reason);
    // Stores an edited copy of the project; modified only when it differs.
    void takeEdit(App::ProjectParms edited);
    // Whether a save may write over another project's file holding `bytes`: the user's answer.
    bool mayReplace(const std::string& path, const std::string& bytes);
    // Someone else saved this project's file, which now holds `bytes`: true to save the edits of
    // both, false to stop (the project then holds the file's version when the user chose it).
    bool takeChangedFile(const std::string& path, const std::string& bytes);
    void reportSaveFailure(const Utils::FileResult& result);
    // Stores the current project setting; false, after telling the user, when it cannot.
    bool rememberCurrentProject(const std::string& path);
    // Before a change, an application folder the program reads but may not write is copied to
    // the per-user folder, where the change is kept; false, after telling the user, when not.
    bool keepChangesInUserFolder();
    // The same in settings already opened to update, which it closes.
    bool rememberCurrentProject(const std::string& path, App::Settings& settings);
    void reportSettingsFailure(const App::Settings& settings);
    void refuseCreate(const App::InputRefusal& refusal);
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
    void reportExportFailure(const std::string& path, const std::string& reason);
    // The export's question about the sibling files that are out of date, and the update when
    // the user asks for it: the siblings whose files are packed out of date, or nothing when
    // the export stops (cancelled, or an update failed and the user was told).
    std::optional<std::vector<App::SiblingNumber>> settleOutOfDateFiles(const CreateInput& input);
    void reportImportFailure(const std::string& path, const std::string& reason);
    // The project file of an active sibling as the current project places it, with what
    // "Create Project Files" uses; nothing after telling the user why there is none.
    struct SiblingFileInput {
        const App::SiblingEntry* entry = nullptr;
        std::string path;
        CreateInput input;
    };
    std::optional<SiblingFileInput> siblingFileInput(App::SiblingNumber sibling);
    // False when the user cancels the launch.
    bool offerProjectFileUpdate(App::SiblingNumber sibling);
    // The launch question for a file someone else changed since this program wrote it: take its
    // values (then saved), overwrite it, or start the sibling with it as it is, the default.
    // Answers as the question about a file out of date: yes to write the file, no to start the
    // sibling as it is, cancel to stop.
    int askAboutSiblingEdits(const App::PlannedFile& file);
    // Takes `chosen` into the project, after telling the user what was taken and what cannot be.
    bool adoptFileValues(const std::string& name, const std::vector<App::FileKeyValue>& values,
                         const std::vector<App::FileKeyValue>& chosen);
    std::string programFolderOf(App::SiblingNumber sibling) const;
    void openDocumentOrWarn(const std::string& path);
    void openFolderOrWarn(const std::string& folder);

    UserInterface& ui_;
    App::ProjectParms project_;
    // The master project file the project was opened from or last saved to; empty for a
    // project that is not on disk.
    std::string projectFile_;
    // The project file as this program last read or wrote it: its bytes (nothing when there was
    // no file) and the record they hold, so that a save can tell someone else's edits.
    struct DiskCopy {
        std::optional<std::string> bytes;
        App::ProjectParms project;
    };
    DiskCopy onDisk_;
    ChangedFiles changedFiles_ = ChangedFiles::Ask;
    bool modified_ = false;
    // The project as last opened, saved or started; nothing after New Project, which counts as
    // unsaved until it is saved.
    std::optional<App::ProjectParms> saved_;
    // The default project folder a new project's folder follows its name in.
    std::string followedFolder_;
    bool folderFollowsName_ = false;
    bool startupOpenFailed_ = false;
    App::ActivityLog activityLog_;
    App::SiblingFileHistory history_{App::SiblingFileHistory::defaultFolder()};
    std::unique_ptr<App::ProjectManager> projectManager_;
};

} // namespace Controllers

#endif
