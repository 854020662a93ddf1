#ifndef TALLYPORT_CONTROLLERS_MASTERPROJECTFILEKEEPER_H
#define TALLYPORT_CONTROLLERS_MASTERPROJECTFILEKEEPER_H

// The master project file of the project being edited: opening, saving, saving under another
// name, renaming and deleting it, and settling what someone else saved into it meanwhile. It
// also keeps the current project setting, so that the next start reopens the project.

#include "App/ProjectParms.h"
#include "Utils/FileResult.h"
#include "Utils/Outcome.h"

#include <optional>
#include <string>

namespace App {
class Settings;
}

namespace Controllers {

class ProjectDocument;
class UserInterface;

class MasterProjectFileKeeper {
public:
    // Start-up: reopens the master project used last, or starts a new one.
    MasterProjectFileKeeper(UserInterface& ui, ProjectDocument& document);

    // True when the settings could not be read or the master project used last could not be
    // opened at start-up (the user was told why); the project is then a new one, and the
    // current project setting is unchanged.
    bool startupFailed() const { return startupFailed_; }
    // Whether the project is stored in the master project file of its name, as it was opened
    // from or last saved to.
    bool isSaved() const;
    // Whether the project was opened from, or saved to, a master project file.
    bool hasProjectFile() const { return !projectFile_.empty(); }
    // The master project file the project was opened from or last saved to; empty for a
    // project that is not on disk.
    const std::string& projectFile() const { return projectFile_; }

    // Cancelled when the user kept the current project.
    Utils::Outcome newProjectWithQuery();
    // Told when the file cannot be opened (its folder is missing,
    // it is not a master project); the current project then stays as it was. A file missing
    // from an existing folder gives a new project of its name, written only when saved.
    Utils::Outcome openProjectFile(const std::string& path);
    Utils::Outcome openProjectByName(const std::string& name);
    enum class RecentChoice { opened, kept, removeEntry };
    // A project chosen from the recent list, by name. A file that has gone is reported and never
    // created; the answer says whether to drop the entry. Unsaved changes are offered first.
    RecentChoice openRecentProject(const std::string& name);
    // Told when the file cannot be written (the project then stays modified), when the current
    // project setting cannot be saved and when the settings cannot be read; Cancelled when the
    // user keeps another project that the file holds, or what someone else saved into it. A
    // project whose name was edited since it was stored is renamed first, as renameProject
    // does. Cancelled without a word while a question about the file is open already.
    Utils::Outcome saveProject();
    // The project under another name, in the project folder `folder` (its siblings' folders
    // follow it), in a file of its own; the file it came from is kept. A name whose master
    // project file exists already is refused; a folder that another master project names is
    // used only when the user agrees.
    Utils::Outcome saveProjectAs(const std::string& name, const std::string& folder);
    // The project's master project file takes the new name, and the file the old one; unsaved
    // edits stay unsaved. A name whose file exists already is refused. A project folder that
    // its name gave below the default project folder follows the new name while it does not
    // exist yet; one that exists stays, with the files in it.
    Utils::Outcome renameProject(const std::string& name);
    // After asking, removes the project's master project file, and nothing else (the siblings'
    // files and the folders stay); a new project follows.
    Utils::Outcome deleteProject();
    // The master project file changed on disk (another window, a command, a hand edit): an
    // unmodified project takes the file's version; a modified one asks (save mine keeping
    // theirs, load theirs, or cancel), and Yes saves. True when the project changed, for the
    // window to show. Nothing is asked while a question about the file is open already.
    bool reviewProjectFileOnDisk();
    // How a save settles a master project file that someone else saved since it was read: by
    // asking (the window), or by applying this program's own edits to the file as it is now
    // (the command line, which has no one to ask).
    enum class ChangedFiles { Ask, KeepBoth };
    void settleChangedFiles(ChangedFiles how) { changedFiles_ = how; }
    // Offers to save unsaved changes; anything but Done means the caller must stop.
    Utils::Outcome querySaveIfChanged();
    // Opens the master project file at `path` as the current project, and records it as the
    // current project setting.
    Utils::Outcome openAsCurrentProject(const std::string& path);
    // Before a change, an application folder the program reads but may not write is copied to
    // the per-user folder, where the change is kept.
    Utils::Outcome keepChangesInUserFolder();

private:
    const App::ProjectParms& project() const;
    // saveProject, within a save or review under way.
    Utils::Outcome storeProject();
    // Whether the project was stored in the file of its name and its name was edited since.
    bool nameEditedSinceStored() const;
    // The project folder a rename of the `stored` project to `name` gives it.
    std::string folderAfterRename(const App::ProjectParms& stored, const std::string& name) const;
    // Whether the user agrees to a project folder that other master projects name, when any do.
    bool mayShareFolder(const std::string& folder);
    // The project is no longer the one of a file: a new one follows.
    void forgetProjectFile();
    // The name tidied by the input rules, or nothing after telling the user why it is refused
    // and that `consequence`.
    std::optional<std::string> acceptedName(const std::string& name,
                                            const std::string& consequence);
    // Writes `project` into a new master project file of its name, carrying the keys of the
    // file the project came from; refuses, after telling the user, a name whose file exists.
    Utils::Outcome writeProjectFileAs(const App::ProjectParms& project);
    void refuseTakenName(const std::string& path);
    Utils::Outcome loadProjectFile(const std::string& path);
    Utils::Outcome openMasterProject(const std::string& path);
    void reportOpenFailure(const std::string& path, const std::string& reason);
    // Whether a save may write over another project's file holding `bytes`: the user's answer.
    bool mayReplace(const std::string& path, const std::string& bytes);
    // Someone else saved this project's file, which now holds `bytes`: true to save the edits of
    // both, false to stop (the project then holds the file's version when the user chose it).
    bool takeChangedFile(const std::string& path, const std::string& bytes);
    void reportSaveFailure(const Utils::FileResult& result);
    // Stores the current project setting.
    Utils::Outcome rememberCurrentProject(const std::string& path);
    // The same in settings already opened to update, which it closes.
    Utils::Outcome rememberCurrentProject(const std::string& path, App::Settings& settings);
    void reportSettingsFailure(const App::Settings& settings);

    UserInterface& ui_;
    ProjectDocument& document_;
    std::string projectFile_;
    // The project file as this program last read or wrote it: its bytes (nothing when there was
    // no file) and the record they hold, so that a save can tell someone else's edits.
    struct DiskCopy {
        std::optional<std::string> bytes;
        App::ProjectParms project;
    };
    DiskCopy onDisk_;
    ChangedFiles changedFiles_ = ChangedFiles::Ask;
    // A save or a review of the file is under way: its question is modal, and what happens
    // while it is open (a watcher's look, another save) must not ask a second time.
    bool settling_ = false;
    bool startupFailed_ = false;
};

} // namespace Controllers

#endif
