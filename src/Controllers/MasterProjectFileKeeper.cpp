#include "Controllers/MasterProjectFileKeeper.h"

#include "App/InputRules.h"
#include "App/MasterProjectFile.h"
#include "App/ProgramLocations.h"
#include "App/ProjectEditing.h"
#include "App/Settings.h"
#include "Controllers/ProjectDocument.h"
#include "Controllers/UserInterface.h"
#include "Ini/IniChanges.h"
#include "Ini/IniSettings.h"
#include "Utils/FileUtils.h"
#include "Utils/Platform.h"

#include <filesystem>
#include <system_error>

namespace Controllers {

namespace MessageButtons = App::MessageButtons;
using Utils::done;
using Utils::Outcome;
namespace MessageResult = App::MessageResult;

namespace {

const std::string changedOnDisk = "The file has been changed by another program since it was read.";

// Whether two paths name one file (through links, and in any letter case where the file system
// ignores it).
bool sameFile(const std::string& a, const std::string& b) {
    if (a.empty() || b.empty())
        return false;
    std::error_code code;
    const bool same =
        std::filesystem::equivalent(Utils::Platform::toPath(a), Utils::Platform::toPath(b), code);
    return code ? Utils::fullPathOf(a) == Utils::fullPathOf(b) : same;
}

// Marks a save or a review under way for as long as it runs.
class Settling {
public:
    explicit Settling(bool& flag) : flag_(flag) { flag_ = true; }
    ~Settling() { flag_ = false; }
    Settling(const Settling&) = delete;
    Settling& operator=(const Settling&) = delete;

private:
    bool& flag_;
};

} // namespace

MasterProjectFileKeeper::MasterProjectFileKeeper(UserInterface& ui, ProjectDocument& document)
    : ui_(ui), document_(document) {
    std::string currentProject;
    {
        App::Settings settings;
        if (!settings.result().ok()) {
            reportSettingsFailure(settings);
            startupFailed_ = true;
        }
        currentProject = settings.readCurrentProject();
    }
    // The stored path needs no writing back: it is what the settings hold.
    if (currentProject.empty()) {
        forgetProjectFile();
        document_.newProject();
    } else if (!done(loadProjectFile(currentProject))) {
        startupFailed_ = true;
        forgetProjectFile();
        document_.newProject();
    }
}

const App::ProjectParms& MasterProjectFileKeeper::project() const {
    return document_.projectParms();
}

void MasterProjectFileKeeper::forgetProjectFile() {
    projectFile_.clear();
    onDisk_ = {};
}

Outcome MasterProjectFileKeeper::openAsCurrentProject(const std::string& path) {
    if (const Outcome loaded = loadProjectFile(path); !done(loaded))
        return loaded;
    return rememberCurrentProject(path);
}

Outcome MasterProjectFileKeeper::newProjectWithQuery() {
    if (document_.modified()) {
        const int answer = ui_.showWarning("Current project has been changed, would you like to "
                                           "save it before creating a new one?",
                                           MessageButtons::yesNoCancel);
        if (answer == MessageResult::yes) {
            if (const Outcome saved = saveProject(); !done(saved))
                return saved;
        } else if (answer != MessageResult::no) {
            return Outcome::Cancelled;
        }
    }
    forgetProjectFile();
    document_.newUnsavedProject();
    return Outcome::Done;
}
Outcome MasterProjectFileKeeper::openProjectFile(const std::string& path) {
    // A mistyped path makes no folders: only a file missing from an existing folder is a new
    // project.
    if (const std::string folder = Utils::directoryOf(path); !Utils::folderExists(folder)) {
        reportOpenFailure(path, "The folder \"" + folder + "\" does not exist.");
        return Outcome::Told;
    }
    return openMasterProject(path);
}
Outcome MasterProjectFileKeeper::openMasterProject(const std::string& path) {
    if (const Outcome opened = openAsCurrentProject(path); !done(opened))
        return opened;
    if (projectFile_.empty())
        ui_.showInformation("The master project file does not exist yet:\n\n    " + path +
                                "\n\nA new project \"" + project().details.name +
                                "\" has been started. It is written when you save it.",
                            MessageButtons::ok);
    return Outcome::Done;
}
void MasterProjectFileKeeper::reportOpenFailure(const std::string& path,
                                                const std::string& reason) {
    ui_.showError("Unable to open the master project file:\n\n    " + path + "\n\n" + reason);
}
Outcome MasterProjectFileKeeper::loadProjectFile(const std::string& path) {
    // Read into a copy, so that a file that cannot be opened leaves the project as it was.
    App::ProjectParms opened;
    std::optional<std::string> bytes;
    const Utils::FileResult result = App::readMasterProject(path, opened, bytes);
    if (!result.ok()) {
        reportOpenFailure(path, result.error);
        return Outcome::Told;
    }
    document_.load(opened);
    projectFile_ = bytes ? path : std::string();
    onDisk_ = {std::move(bytes), std::move(opened)};
    return Outcome::Done;
}
Outcome MasterProjectFileKeeper::openProjectByName(const std::string& name) {
    // The program's own Project folder may not exist yet: the project is then a new one.
    return openMasterProject(App::masterProjectFilePath(name));
}
bool MasterProjectFileKeeper::isSaved() const {
    return !projectFile_.empty() &&
           sameFile(projectFile_, App::masterProjectFilePath(project().details.name));
}

MasterProjectFileKeeper::RecentChoice
MasterProjectFileKeeper::openRecentProject(const std::string& name) {
    const std::string path = App::masterProjectFilePath(name);
    if (!Utils::fileExists(path)) {
        const int answer =
            ui_.showWarning("The master project file was not found:\n\n    " + path +
                                "\n\nDo you want to remove it from the recent projects?",
                            MessageButtons::yesNo);
        return answer == MessageResult::yes ? RecentChoice::removeEntry : RecentChoice::kept;
    }
    if (!done(querySaveIfChanged()) || !done(openProjectFile(path)))
        return RecentChoice::kept;
    return RecentChoice::opened;
}
Outcome MasterProjectFileKeeper::saveProject() {
    // The question already open settles the file; this save would only ask it again.
    if (settling_)
        return Outcome::Cancelled;
    const Settling settling(settling_);
    return storeProject();
}
bool MasterProjectFileKeeper::nameEditedSinceStored() const {
    const std::string& storedName = onDisk_.project.details.name;
    return !projectFile_.empty() && project().details.name != storedName &&
           sameFile(projectFile_, App::masterProjectFilePath(storedName)) &&
           !sameFile(App::masterProjectFilePath(project().details.name), projectFile_);
}
Outcome MasterProjectFileKeeper::storeProject() {
    // The file is named after the project: without a usable name it would be ".prj".
    const std::optional<std::string> name =
        acceptedName(project().details.name, "The master project has not been saved.");
    if (!name)
        return Outcome::Told;
    if (const Outcome kept = keepChangesInUserFolder(); !done(kept))
        return kept;
    // A stored project whose name was edited is renamed, by the rules of Rename: its file goes
    // with the name, and no second file is left beside it.
    if (nameEditedSinceStored())
        if (const Outcome renamed = renameProject(*name); !done(renamed))
            return renamed;
    const std::string path = App::masterProjectFilePath(*name);
    // What the file must still hold when it is written: what this project read from it, or,
    // for another project's file, what the user agreed to replace.
    const bool ownFile = sameFile(path, projectFile_);
    std::optional<std::string> expected = onDisk_.bytes;
    if (!ownFile) {
        if (const Utils::FileResult read = Ini::readStoreFile(path, expected); !read.ok()) {
            reportSaveFailure(read);
            return Outcome::Told;
        }
        if (expected && !mayReplace(path, *expected))
            return Outcome::Cancelled;
    }
    // The file is compared and written under its lock; whatever someone else saved meanwhile
    // is settled before anything is written, however often it happens.
    for (int round = 0; round < 10; ++round) {
        std::optional<std::string> changed;
        {
            // The settings record the save: their lock is taken before the master project is
            // written, so that a save is never reported as failed after it was made, and let go
            // before any question, so that no other program waits on the user. Settings that
            // cannot be read or locked cannot record it either: nothing is written.
            App::Settings settings(Ini::Access::Update);
            if (!settings.result().ok()) {
                reportSettingsFailure(settings);
                return Outcome::Told;
            }
            App::MasterProjectSave save = App::saveMasterProjectOver(project(), expected);
            if (!save.result.ok()) {
                reportSaveFailure(save.result);
                return Outcome::Told;
            }
            if (save.saved) {
                projectFile_ = save.result.path;
                onDisk_ = {std::move(save.onDisk), project()};
                document_.markStored();
                return rememberCurrentProject(projectFile_, settings);
            }
            changed = std::move(save.onDisk);
        }
        if (changed && !(ownFile ? takeChangedFile(path, *changed) : mayReplace(path, *changed)))
            return Outcome::Cancelled;
        expected = std::move(changed);
    }
    reportSaveFailure({path, "Another program keeps changing the file. Please try again."});
    return Outcome::Told;
}
std::optional<std::string> MasterProjectFileKeeper::acceptedName(const std::string& name,
                                                                 const std::string& consequence) {
    std::string tidied = name;
    if (const std::string reason = App::projectNameRefusal(tidied); !reason.empty()) {
        const App::InputRefusal refusal{"Project", "PROJECT", "Name", "Project name", name, reason};
        ui_.showWarning(refusal.describe() + "\n\n" + consequence, MessageButtons::ok);
        return std::nullopt;
    }
    return tidied;
}
void MasterProjectFileKeeper::refuseTakenName(const std::string& path) {
    ui_.showWarning("A master project file of that name exists already:\n\n    " + path +
                        "\n\nPlease choose another name.",
                    MessageButtons::ok);
}
Outcome MasterProjectFileKeeper::writeProjectFileAs(const App::ProjectParms& project) {
    const std::string path = App::masterProjectFilePath(project.details.name);
    if (Utils::fileExists(path)) {
        refuseTakenName(path);
        return Outcome::Told;
    }
    // Keys this program does not know go along, as a save keeps them.
    const std::string bytes = App::renderMasterProject(project, onDisk_.bytes.value_or(""));
    const App::MasterProjectSave save = App::createMasterProjectFile(path, bytes);
    if (!save.result.ok()) {
        reportSaveFailure(save.result);
        return Outcome::Told;
    }
    if (!save.saved) {
        refuseTakenName(path);
        return Outcome::Told;
    }
    projectFile_ = path;
    onDisk_ = {bytes, project};
    return Outcome::Done;
}
Outcome MasterProjectFileKeeper::saveProjectAs(const std::string& name, const std::string& folder) {
    App::ProjectParms candidate = project();
    candidate.details.name = name;
    candidate.details.folder = folder;
    if (const App::InputRefusal refusal = App::checkProjectInput(candidate, "PROJECT")) {
        ui_.showWarning(refusal.describe() + "\n\nThe master project has not been saved.",
                        MessageButtons::ok);
        return Outcome::Told;
    }
    // The siblings' folders follow the new project folder as they do when it is typed.
    App::ProjectParms renamed = project();
    App::setProjectDetails(renamed, candidate.details.name, candidate.details.type,
                           candidate.details.folder);
    // A name that leads to the project's own file makes this a plain save.
    if (sameFile(App::masterProjectFilePath(renamed.details.name), projectFile_)) {
        document_.takeEdit(std::move(renamed));
        return saveProject();
    }
    // A taken name is said before the folder is asked about.
    if (const std::string path = App::masterProjectFilePath(renamed.details.name);
        Utils::fileExists(path)) {
        refuseTakenName(path);
        return Outcome::Told;
    }
    if (!mayShareFolder(renamed.details.folder))
        return Outcome::Cancelled;
    if (const Outcome written = writeProjectFileAs(renamed); !done(written))
        return written;
    document_.load(std::move(renamed));
    return rememberCurrentProject(projectFile_);
}
Outcome MasterProjectFileKeeper::renameProject(const std::string& name) {
    if (projectFile_.empty()) {
        ui_.showWarning("The project \"" + project().details.name +
                            "\" has no master project file to rename yet. Please save it first.",
                        MessageButtons::ok);
        return Outcome::Told;
    }
    const std::optional<std::string> tidied =
        acceptedName(name, "The master project file has not been renamed.");
    if (!tidied)
        return Outcome::Told;
    // The file holds the project as it was read; the unsaved edits stay unsaved.
    App::ProjectParms renamed = onDisk_.project;
    const std::string oldFolder = renamed.details.folder;
    App::setProjectDetails(renamed, *tidied, renamed.details.type,
                           folderAfterRename(onDisk_.project, *tidied));
    const std::string oldFile = projectFile_;
    const std::optional<std::string> oldBytes = onDisk_.bytes;
    if (sameFile(App::masterProjectFilePath(*tidied), oldFile)) {
        // The names differ only where a file name cannot: the file keeps its name.
        App::MasterProjectSave save = App::saveMasterProjectOver(renamed, oldBytes);
        if (!save.result.ok() || !save.saved) {
            reportSaveFailure(save.result.ok() ? Utils::FileResult{oldFile, changedOnDisk}
                                               : save.result);
            return Outcome::Told;
        }
        onDisk_ = {std::move(save.onDisk), renamed};
    } else {
        if (const Outcome written = writeProjectFileAs(renamed); !done(written))
            return written;
        const App::MasterProjectSave removal = App::removeMasterProjectFile(oldFile, oldBytes);
        // Both files stay rather than lose what someone else saved into the old one.
        if (!removal.saved)
            ui_.showWarning("The master project file has been saved under its new name, but the "
                            "old file has been kept:\n\n    " +
                                oldFile + "\n\n" +
                                (removal.result.ok() ? changedOnDisk : removal.result.error),
                            MessageButtons::ok);
    }
    // A folder that moved with the name moves in the project shown too.
    if (renamed.details.folder != oldFolder && project().details.folder == oldFolder) {
        App::ProjectParms shown = project();
        App::setProjectDetails(shown, shown.details.name, shown.details.type,
                               renamed.details.folder);
        document_.replaceUnsaved(std::move(shown));
    }
    document_.markRenamed(*tidied, renamed);
    return rememberCurrentProject(projectFile_);
}
std::string MasterProjectFileKeeper::folderAfterRename(const App::ProjectParms& stored,
                                                       const std::string& name) const {
    std::string base;
    {
        App::Settings settings;
        base = settings.readDefaultProjectPath();
    }
    const std::string& folder = stored.details.folder;
    // A folder with files in it stays where they are: moving it is the user's call.
    if (base.empty() || Utils::folderExists(folder) ||
        !Utils::isSamePath(folder, ProjectDocument::folderForName(base, stored.details.name)))
        return folder;
    return ProjectDocument::folderForName(base, name);
}
Outcome MasterProjectFileKeeper::deleteProject() {
    const std::string name = project().details.name;
    if (projectFile_.empty()) {
        ui_.showWarning("The project \"" + name + "\" has no master project file to delete.",
                        MessageButtons::ok);
        return Outcome::Told;
    }
    const int answer = ui_.showWarning(
        "Do you want to delete the master project file of \"" + name + "\"?\n\n    " +
            projectFile_ +
            "\n\nOnly this file is deleted: the project files of the programs and the project "
            "folder are kept." +
            (document_.modified() ? "\n\nThe unsaved changes of the project are lost." : ""),
        MessageButtons::yesNo);
    if (answer != MessageResult::yes)
        return Outcome::Cancelled;
    const App::MasterProjectSave removal =
        App::removeMasterProjectFile(projectFile_, onDisk_.bytes);
    if (!removal.saved) {
        ui_.showWarning("Unable to delete the master project file:\n\n    " + projectFile_ +
                            "\n\n" + (removal.result.ok() ? changedOnDisk : removal.result.error),
                        MessageButtons::ok);
        return Outcome::Told;
    }
    // The next start must not bring the deleted file back as an empty project.
    forgetProjectFile();
    document_.newProject();
    // The file is gone whatever the setting: a setting that cannot be stored was told.
    (void)rememberCurrentProject({});
    return Outcome::Done;
}
void MasterProjectFileKeeper::reportSaveFailure(const Utils::FileResult& result) {
    ui_.showError("Unable to save the master project file:\n\n    " + result.path + "\n\n" +
                  result.error);
}
bool MasterProjectFileKeeper::takeChangedFile(const std::string& path, const std::string& bytes) {
    App::ProjectParms theirs;
    // What is there now is no master project any more: replacing it is the user's call.
    if (!App::parseMasterProject(path, bytes, theirs).ok())
        return mayReplace(path, bytes);
    const App::ProjectParms kept = App::keepBothEdits(onDisk_.project, project(), theirs);
    int answer = MessageResult::yes;
    if (changedFiles_ == ChangedFiles::Ask)
        answer = ui_.showDetailedMessage(
            App::MessageKind::Warning,
            "The master project file\n\n    " + path +
                "\n\nhas been changed by another program since it was read.\n\nDo you want to "
                "save your changes into it? Yes saves your changes and keeps its other changes. "
                "No loads its version and drops your changes. Cancel changes nothing.",
            Ini::describeRewrite(bytes, App::renderMasterProject(kept, bytes)),
            MessageButtons::yesNoCancel);
    if (answer == MessageResult::yes) {
        document_.replaceUnsaved(kept);
        onDisk_ = {bytes, std::move(theirs)};
        return true;
    }
    if (answer == MessageResult::no) {
        document_.load(theirs);
        onDisk_ = {bytes, std::move(theirs)};
    }
    return false;
}
bool MasterProjectFileKeeper::reviewProjectFileOnDisk() {
    if (projectFile_.empty() || settling_)
        return false;
    const Settling settling(settling_);
    std::optional<std::string> bytes;
    if (!Ini::readStoreFile(projectFile_, bytes).ok() || !bytes || bytes == onDisk_.bytes)
        return false;
    App::ProjectParms theirs;
    if (!App::parseMasterProject(projectFile_, *bytes, theirs).ok())
        return false;
    // Nothing of the user's to lose: the window simply shows what the file holds now.
    if (!document_.modified()) {
        document_.load(theirs);
        onDisk_ = {std::move(bytes), std::move(theirs)};
        return true;
    }
    const App::ProjectParms before = project();
    if (takeChangedFile(projectFile_, *bytes)) {
        // Yes saves, as the question says: the file takes both sets of edits now. A save that
        // did not end was told, and the project keeps both sets, unsaved.
        (void)storeProject();
        return true;
    }
    // No loads the file's version.
    return project() != before;
}
bool MasterProjectFileKeeper::mayShareFolder(const std::string& folder) {
    const std::vector<std::string> sharing = App::projectsWithFolder(folder);
    if (sharing.empty())
        return true;
    std::string names;
    for (const std::string& name : sharing)
        names += (names.empty() ? "\"" : ", \"") + name + "\"";
    const int answer = ui_.showWarning(
        "The project folder\n\n    " + folder + "\n\nis the project folder of " + names +
            " as well. Two projects in one folder write their files over each other's.\n\nDo "
            "you want to use this folder anyway?",
        MessageButtons::yesNo);
    return answer == MessageResult::yes;
}
bool MasterProjectFileKeeper::mayReplace(const std::string& path, const std::string& bytes) {
    // Another project's file: the project it holds as its owner knows it, by name and folder,
    // since the two may well share a name.
    App::ProjectParms other;
    const bool readable = App::parseMasterProject(path, bytes, other).ok();
    const std::string otherProject =
        readable
            ? "\"" + other.details.name + "\" (project folder \"" + other.details.folder + "\")"
            : "\"" + Utils::fileNameWithoutExtension(path) + "\"";
    const int answer = ui_.showWarning(
        "The master project file\n\n    " + path + "\n\nholds another project, " + otherProject +
            ". Do you want to replace it with this project, \"" + project().details.name +
            "\"?\n\nEverything the other project holds will be lost.",
        MessageButtons::yesNo);
    return answer == MessageResult::yes;
}
Outcome MasterProjectFileKeeper::keepChangesInUserFolder() {
    const std::string readOnly = App::readOnlyDataFolder();
    if (readOnly.empty())
        return Outcome::Done;
    if (!App::seedUserFolderBeforeChange(ui_))
        return Outcome::Told;
    // The project shown is the one its copy holds: its changes go there.
    if (Utils::isInFolder(projectFile_, readOnly))
        projectFile_ = App::masterProjectFilePath(Utils::fileNameWithoutExtension(projectFile_));
    return Outcome::Done;
}

Outcome MasterProjectFileKeeper::rememberCurrentProject(const std::string& path) {
    App::Settings settings(Ini::Access::Update);
    return rememberCurrentProject(path, settings);
}

Outcome MasterProjectFileKeeper::rememberCurrentProject(const std::string& path,
                                                        App::Settings& settings) {
    if (settings.result().ok())
        settings.writeCurrentProject(path);
    if (settings.close())
        return Outcome::Done;
    reportSettingsFailure(settings);
    return Outcome::Told;
}
void MasterProjectFileKeeper::reportSettingsFailure(const App::Settings& settings) {
    ui_.showError(settings.failureMessage(), MessageButtons::ok);
}
Outcome MasterProjectFileKeeper::querySaveIfChanged() {
    if (!document_.modified())
        return Outcome::Done;
    const int answer =
        ui_.showWarning("Current project has been changed, would you like to save it now?",
                        MessageButtons::yesNoCancel);
    if (answer == MessageResult::yes)
        return saveProject();
    return answer == MessageResult::no ? Outcome::Done : Outcome::Cancelled;
}
} // namespace Controllers
