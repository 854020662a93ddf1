#include "Controllers/MainFormController.h"

#include "App/Documents.h"
#include "App/MasterProjectFile.h"
#include "App/ProgramLocations.h"
#include "App/ProjectEditing.h"
#include "App/Settings.h"
#include "Archive/ExportTarget.h"
#include "Archive/ImportPlan.h"
#include "Archive/ProjectArchive.h"
#include "Controllers/UserInterface.h"
#include "Ini/IniChanges.h"
#include "Ini/IniSettings.h"
#include "Siblings/SiblingTable.h"
#include "Update/WebUpdateManager.h"
#include "Utils/FileUtils.h"
#include "Utils/Platform.h"
#include "Utils/ProgramIdentity.h"
#include "Utils/StringUtils.h"

// TALLYPORT_BUILD_DAY, written by every build.
#include "BuildDay.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <system_error>

namespace Controllers {

namespace MessageButtons = App::MessageButtons;
namespace MessageResult = App::MessageResult;
using App::SiblingNumber;

namespace {

const std::string changedOnDisk = "The file has been changed by another program since it was read.";

// The day this build was made, shown in the About box; the build states it.
constexpr std::int32_t buildDayNumber = TALLYPORT_BUILD_DAY;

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

// Keeps the process's current folder for the life of the object.
class CurrentFolderGuard {
public:
    CurrentFolderGuard() : saved_(std::filesystem::current_path(error_)) {}
    ~CurrentFolderGuard() {
        if (!error_) {
            std::error_code ignored;
            std::filesystem::current_path(saved_, ignored);
        }
    }
    CurrentFolderGuard(const CurrentFolderGuard&) = delete;
    CurrentFolderGuard& operator=(const CurrentFolderGuard&) = delete;

private:
    std::error_code error_;
    std::filesystem::path saved_;
};

} // namespace

MainFormController::MainFormController(UserInterface& ui) : ui_(ui) {
    std::string currentProject;
    {
        App::Settings settings;
        if (!settings.result().ok())
            reportSettingsFailure(settings);
        currentProject = settings.readCurrentProject();
    }
    // The stored path needs no writing back: it is what the settings hold.
    if (currentProject.empty()) {
        newProject();
    } else if (!loadProjectFile(currentProject)) {
        startupOpenFailed_ = true;
        newProject();
    }
    markSaved();
    projectManager_ = std::make_unique<App::ProjectManager>(ui_, Siblings::siblingTable(),
                                                            &activityLog_, &history_);
}

MainFormController::~MainFormController() = default;

void MainFormController::markSaved() {
    modified_ = false;
    saved_ = project_;
}

void MainFormController::restore(const Snapshot& snapshot) {
    project_ = snapshot.project;
    folderFollowsName_ = snapshot.folderFollowsName;
    modified_ = !saved_ || project_ != *saved_;
}

std::optional<std::string> MainFormController::folderFollowingName(const std::string& name) const {
    if (!folderFollowsName_)
        return std::nullopt;
    const std::string leaf = App::masterProjectFileName(Utils::trim(name));
    // A name of dots alone would lead out of the default folder; without a name there is none.
    if (leaf.find_first_not_of('.') == std::string::npos)
        return followedFolder_;
    return Utils::joinPath(followedFolder_, leaf);
}

void MainFormController::takeEdit(App::ProjectParms edited) {
    // Only a real change counts: committing what is already there leaves the project unmodified.
    if (edited == project_)
        return;
    project_ = std::move(edited);
    markModified();
}

App::InputRefusal MainFormController::setProjectDetails(const std::string& name,
                                                        App::ProjectType type,
                                                        const std::string& folder) {
    App::ProjectParms edited = project_;
    edited.details = {name, type, folder};
    return setProjectBlock(0, edited);
}

App::InputRefusal MainFormController::setProjectBlock(int block, const App::ProjectParms& edited) {
    const std::string_view section = App::blockSection(block);
    if (section.empty())
        return {};
    // The rules check the block as given and tidy it; the tidied values are then stored.
    App::ProjectParms candidate = project_;
    App::setProjectBlock(candidate, block, edited);
    if (App::InputRefusal refusal = App::checkProjectInput(candidate, section))
        return refusal;
    if (block == 0) {
        // The folder follows the name unless the user gave another; one the window filled in
        // from the name as it was typed is still the name's.
        App::ProjectDetails& details = candidate.details;
        const std::optional<std::string> following = folderFollowingName(details.name);
        folderFollowsName_ = following && (details.folder == project_.details.folder ||
                                           details.folder == *following);
        if (folderFollowsName_)
            details.folder = *following;
    }
    App::ProjectParms next = project_;
    App::setProjectBlock(next, block, candidate);
    takeEdit(std::move(next));
    return {};
}

void MainFormController::setSiblingActive(SiblingNumber sibling, bool use) {
    App::ProjectParms edited = project_;
    App::setSiblingActive(edited, sibling, use);
    takeEdit(std::move(edited));
}

void MainFormController::newProject() {
    std::string folder;
    {
        App::Settings settings;
        folder = settings.readDefaultProjectPath();
    }
    // A default folder the rules refuse (edited by hand in the settings) is left out rather than
    // taken relative to wherever the program happens to run.
    if (!App::folderRefusal(folder).empty())
        folder.clear();
    project_ = App::ProjectParms{};
    projectFile_.clear();
    onDisk_ = {};
    // Each new project gets a folder of its own below the default one, so that two never write
    // into one tree.
    followedFolder_ = folder;
    folderFollowsName_ = !folder.empty();
    // The sibling folders follow the project folder exactly as when the folder is set by hand.
    App::setProjectDetails(project_, project_.details.name, project_.details.type,
                           folderFollowingName(project_.details.name).value_or(folder));
}

bool MainFormController::newProjectWithQuery() {
    if (modified_) {
        const int answer = ui_.showWarning("Current project has been changed, would you like to "
                                           "save it before creating a new one?",
                                           MessageButtons::yesNoCancel);
        if (answer == MessageResult::yes) {
            if (!saveProject())
                return false;
        } else if (answer != MessageResult::no) {
            return false;
        }
    }
    newProject();
    markModified();
    saved_.reset();
    return true;
}

bool MainFormController::openProjectFile(const std::string& path) {
    // A mistyped path makes no folders: only a file missing from an existing folder is a new
    // project.
    if (const std::string folder = Utils::directoryOf(path); !Utils::folderExists(folder)) {
        reportOpenFailure(path, "The folder \"" + folder + "\" does not exist.");
        return false;
    }
    return openMasterProject(path);
}

bool MainFormController::openMasterProject(const std::string& path) {
    if (!loadProjectFile(path) || !rememberCurrentProject(path))
        return false;
    if (projectFile_.empty())
        ui_.showInformation("The master project file does not exist yet:\n\n    " + path +
                                "\n\nA new project \"" + project_.details.name +
                                "\" has been started. It is written when you save it.",
                            MessageButtons::ok);
    return true;
}

void MainFormController::reportOpenFailure(const std::string& path, const std::string& reason) {
    ui_.showError("Unable to open the master project file:\n\n    " + path + "\n\n" + reason);
}

bool MainFormController::loadProjectFile(const std::string& path) {
    // Read into a copy, so that a file that cannot be opened leaves the project as it was.
    App::ProjectParms opened;
    std::optional<std::string> bytes;
    const Utils::FileResult result = App::readMasterProject(path, opened, bytes);
    if (!result.ok()) {
        reportOpenFailure(path, result.error);
        return false;
    }
    project_ = opened;
    projectFile_ = bytes ? path : std::string();
    onDisk_ = {std::move(bytes), std::move(opened)};
    folderFollowsName_ = false;
    markSaved();
    return true;
}

bool MainFormController::openProjectByName(const std::string& name) {
    // The program's own Project folder may not exist yet: the project is then a new one.
    return openMasterProject(App::masterProjectFilePath(name));
}

bool MainFormController::isSaved() const {
    return !projectFile_.empty() &&
           sameFile(projectFile_, App::masterProjectFilePath(project_.details.name));
}

MainFormController::RecentChoice MainFormController::openRecentProject(const std::string& name) {
    const std::string path = App::masterProjectFilePath(name);
    if (!Utils::fileExists(path)) {
        const int answer =
            ui_.showWarning("The master project file was not found:\n\n    " + path +
                                "\n\nDo you want to remove it from the recent projects?",
                            MessageButtons::yesNo);
        return answer == MessageResult::yes ? RecentChoice::removeEntry : RecentChoice::kept;
    }
    if (!querySaveIfChanged() || !openProjectFile(path))
        return RecentChoice::kept;
    return RecentChoice::opened;
}

bool MainFormController::saveProject() {
    // The file is named after the project: without a usable name it would be ".prj".
    const std::optional<std::string> name =
        acceptedName(project_.details.name, "The master project has not been saved.");
    if (!name)
        return false;
    if (!keepChangesInUserFolder())
        return false;
    // The settings record the save: their lock is taken before the master project is written,
    // so that a save is never reported as failed after it was made. Settings that cannot be
    // read or locked cannot record it either: nothing is written.
    App::Settings settings(Ini::Access::Update);
    if (!settings.result().ok()) {
        reportSettingsFailure(settings);
        return false;
    }
    const std::string path = App::masterProjectFilePath(*name);
    // What the file must still hold when it is written: what this project read from it, or,
    // for another project's file, what the user agreed to replace.
    const bool ownFile = sameFile(path, projectFile_);
    std::optional<std::string> expected = onDisk_.bytes;
    if (!ownFile) {
        if (const Utils::FileResult read = Ini::readStoreFile(path, expected); !read.ok()) {
            reportSaveFailure(read);
            return false;
        }
        if (expected && !mayReplace(path, *expected))
            return false;
    }
    // The file is compared and written under its lock; whatever someone else saved meanwhile
    // is settled before anything is written, however often it happens.
    for (int round = 0; round < 10; ++round) {
        App::MasterProjectSave save = App::saveMasterProjectOver(project_, expected);
        if (!save.result.ok()) {
            reportSaveFailure(save.result);
            return false;
        }
        if (save.saved) {
            projectFile_ = save.result.path;
            onDisk_ = {std::move(save.onDisk), project_};
            // Once on disk, the folder may hold the project's files: renaming no longer moves it.
            folderFollowsName_ = false;
            markSaved();
            return rememberCurrentProject(projectFile_, settings);
        }
        if (save.onDisk &&
            !(ownFile ? takeChangedFile(path, *save.onDisk) : mayReplace(path, *save.onDisk)))
            return false;
        expected = std::move(save.onDisk);
    }
    reportSaveFailure({path, "Another program keeps changing the file. Please try again."});
    return false;
}

std::optional<std::string> MainFormController::acceptedName(const std::string& name,
                                                            const std::string& consequence) {
    std::string tidied = name;
    if (const std::string reason = App::projectNameRefusal(tidied); !reason.empty()) {
        const App::InputRefusal refusal{"Project", "PROJECT", "Name", "Project name", name, reason};
        ui_.showWarning(refusal.describe() + "\n\n" + consequence, MessageButtons::ok);
        return std::nullopt;
    }
    return tidied;
}

void MainFormController::refuseTakenName(const std::string& path) {
    ui_.showWarning("A master project file of that name exists already:\n\n    " + path +
                        "\n\nPlease choose another name.",
                    MessageButtons::ok);
}

bool MainFormController::writeProjectFileAs(const App::ProjectParms& project) {
    const std::string path = App::masterProjectFilePath(project.details.name);
    if (Utils::fileExists(path)) {
        refuseTakenName(path);
        return false;
    }
    // Keys this program does not know go along, as a save keeps them.
    const std::string bytes = App::renderMasterProject(project, onDisk_.bytes.value_or(""));
    const App::MasterProjectSave save = App::createMasterProjectFile(path, bytes);
    if (!save.result.ok()) {
        reportSaveFailure(save.result);
        return false;
    }
    if (!save.saved) {
        refuseTakenName(path);
        return false;
    }
    projectFile_ = path;
    onDisk_ = {bytes, project};
    folderFollowsName_ = false;
    return true;
}

bool MainFormController::saveProjectAs(const std::string& name) {
    const std::optional<std::string> tidied =
        acceptedName(name, "The master project has not been saved.");
    if (!tidied)
        return false;
    App::ProjectParms renamed = project_;
    renamed.details.name = *tidied;
    // A name that leads to the project's own file makes this a plain save.
    if (sameFile(App::masterProjectFilePath(*tidied), projectFile_)) {
        takeEdit(std::move(renamed));
        return saveProject();
    }
    if (!writeProjectFileAs(renamed))
        return false;
    project_ = std::move(renamed);
    markSaved();
    return rememberCurrentProject(projectFile_);
}

bool MainFormController::renameProject(const std::string& name) {
    if (projectFile_.empty()) {
        ui_.showWarning("The project \"" + project_.details.name +
                            "\" has no master project file to rename yet. Please save it first.",
                        MessageButtons::ok);
        return false;
    }
    const std::optional<std::string> tidied =
        acceptedName(name, "The master project file has not been renamed.");
    if (!tidied)
        return false;
    // The file holds the project as it was read; the unsaved edits stay unsaved.
    App::ProjectParms renamed = onDisk_.project;
    renamed.details.name = *tidied;
    const std::string oldFile = projectFile_;
    const std::optional<std::string> oldBytes = onDisk_.bytes;
    if (sameFile(App::masterProjectFilePath(*tidied), oldFile)) {
        // The names differ only where a file name cannot: the file keeps its name.
        App::MasterProjectSave save = App::saveMasterProjectOver(renamed, oldBytes);
        if (!save.result.ok() || !save.saved) {
            reportSaveFailure(save.result.ok() ? Utils::FileResult{oldFile, changedOnDisk}
                                               : save.result);
            return false;
        }
        onDisk_ = {std::move(save.onDisk), renamed};
    } else {
        if (!writeProjectFileAs(renamed))
            return false;
        const App::MasterProjectSave removal = App::removeMasterProjectFile(oldFile, oldBytes);
        // Both files stay rather than lose what someone else saved into the old one.
        if (!removal.saved)
            ui_.showWarning("The master project file has been saved under its new name, but the "
                            "old file has been kept:\n\n    " +
                                oldFile + "\n\n" +
                                (removal.result.ok() ? changedOnDisk : removal.result.error),
                            MessageButtons::ok);
    }
    project_.details.name = *tidied;
    folderFollowsName_ = false;
    saved_ = renamed;
    modified_ = project_ != renamed;
    return rememberCurrentProject(projectFile_);
}

bool MainFormController::deleteProject() {
    const std::string& name = project_.details.name;
    if (projectFile_.empty()) {
        ui_.showWarning("The project \"" + name + "\" has no master project file to delete.",
                        MessageButtons::ok);
        return false;
    }
    const int answer = ui_.showWarning(
        "Do you want to delete the master project file of \"" + name + "\"?\n\n    " +
            projectFile_ +
            "\n\nOnly this file is deleted: the project files of the programs and the project "
            "folder are kept." +
            (modified_ ? "\n\nThe unsaved changes of the project are lost." : ""),
        MessageButtons::yesNo);
    if (answer != MessageResult::yes)
        return false;
    const App::MasterProjectSave removal =
        App::removeMasterProjectFile(projectFile_, onDisk_.bytes);
    if (!removal.saved) {
        ui_.showWarning("Unable to delete the master project file:\n\n    " + projectFile_ +
                            "\n\n" + (removal.result.ok() ? changedOnDisk : removal.result.error),
                        MessageButtons::ok);
        return false;
    }
    // The next start must not bring the deleted file back as an empty project.
    newProject();
    markSaved();
    rememberCurrentProject({});
    return true;
}

void MainFormController::reportSaveFailure(const Utils::FileResult& result) {
    ui_.showError("Unable to save the master project file:\n\n    " + result.path + "\n\n" +
                  result.error);
}

bool MainFormController::takeChangedFile(const std::string& path, const std::string& bytes) {
    App::ProjectParms theirs;
    // What is there now is no master project any more: replacing it is the user's call.
    if (!App::parseMasterProject(path, bytes, theirs).ok())
        return mayReplace(path, bytes);
    const App::ProjectParms kept = App::keepBothEdits(onDisk_.project, project_, theirs);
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
        project_ = kept;
        onDisk_ = {bytes, std::move(theirs)};
        return true;
    }
    if (answer == MessageResult::no) {
        project_ = theirs;
        onDisk_ = {bytes, std::move(theirs)};
        markSaved();
    }
    return false;
}

bool MainFormController::reviewProjectFileOnDisk() {
    if (projectFile_.empty())
        return false;
    std::optional<std::string> bytes;
    if (!Ini::readStoreFile(projectFile_, bytes).ok() || !bytes || bytes == onDisk_.bytes)
        return false;
    App::ProjectParms theirs;
    if (!App::parseMasterProject(projectFile_, *bytes, theirs).ok())
        return false;
    // Nothing of the user's to lose: the window simply shows what the file holds now.
    if (!modified_) {
        project_ = theirs;
        onDisk_ = {std::move(bytes), std::move(theirs)};
        markSaved();
        return true;
    }
    const App::ProjectParms before = project_;
    const bool kept = takeChangedFile(projectFile_, *bytes);
    // Yes keeps both sets of edits, to be saved; No loads the file's version.
    return kept || project_ != before;
}

bool MainFormController::mayReplace(const std::string& path, const std::string& bytes) {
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
            ". Do you want to replace it with this project, \"" + project_.details.name +
            "\"?\n\nEverything the other project holds will be lost.",
        MessageButtons::yesNo);
    return answer == MessageResult::yes;
}

bool MainFormController::keepChangesInUserFolder() {
    const std::string readOnly = App::readOnlyDataFolder();
    if (readOnly.empty())
        return true;
    if (!App::seedUserFolderBeforeChange(ui_))
        return false;
    // The project shown is the one its copy holds: its changes go there.
    if (Utils::isInFolder(projectFile_, readOnly))
        projectFile_ = App::masterProjectFilePath(Utils::fileNameWithoutExtension(projectFile_));
    return true;
}

bool MainFormController::rememberCurrentProject(const std::string& path) {
    App::Settings settings(Ini::Access::Update);
    return rememberCurrentProject(path, settings);
}

bool MainFormController::rememberCurrentProject(const std::string& path, App::Settings& settings) {
    if (settings.result().ok())
        settings.writeCurrentProject(path);
    if (settings.close())
        return true;
    reportSettingsFailure(settings);
    return false;
}

void MainFormController::reportSettingsFailure(const App::Settings& settings) {
    ui_.showError(settings.failureMessage(), MessageButtons::ok);
}

bool MainFormController::querySaveIfChanged() {
    if (!modified_)
        return true;
    const int answer =
        ui_.showWarning("Current project has been changed, would you like to save it now?",
                        MessageButtons::yesNoCancel);
    if (answer == MessageResult::yes)
        return saveProject();
    return answer == MessageResult::no;
}

void MainFormController::refuseCreate(const App::InputRefusal& refusal) {
    ui_.showWarning(refusal.owner + " " + refusal.describe() +
                        "\n\nNo project files have been created.",
                    MessageButtons::ok);
}

std::optional<MainFormController::CreateInput>
MainFormController::createInput(const App::ProjectParms& project, bool tellUser) {
    App::InputRefusal refusal;
    std::optional<CreateInput> input = checkedInput(project, refusal);
    if (!input && tellUser) {
        if (refusal)
            refuseCreate(refusal);
        else
            ui_.showWarning("Please specify a project folder.", MessageButtons::ok);
    }
    return input;
}

std::optional<MainFormController::CreateInput>
MainFormController::checkedInput(const App::ProjectParms& project, App::InputRefusal& refusal) {
    if (Utils::trim(project.details.folder).empty())
        return std::nullopt;
    CreateInput input;
    {
        App::Settings settings;
        input.folders = settings.readProgramFolders();
    }
    // The files go where the grid shows them, and the project keeps an empty folder empty.
    input.used = project;
    for (const App::SiblingEntry& entry : Siblings::siblingTable()) {
        if (App::isSiblingActive(input.used, entry.number) &&
            fillDefaultFileFolder(entry, input.used))
            input.defaultedFolders.push_back(&entry);
    }
    // Values from a file written by hand or by an older version are tidied as an edit would be.
    refusal = App::checkCreateInput(input.used, input.folders, Siblings::siblingTable());
    if (refusal)
        return std::nullopt;
    return input;
}

bool MainFormController::createProjectFiles() {
    // Everything is checked before anything, the master project file included, is written.
    std::optional<CreateInput> input = createInput(project_);
    if (!input)
        return false;
    App::ProjectParms& used = input->used;
    const App::ProgramFolders& folders = input->folders;
    App::ProjectParms tidied = used;
    for (const App::SiblingEntry* entry : input->defaultedFolders)
        entry->ownFileFolder->in(tidied).clear();
    if (tidied != project_) {
        project_ = std::move(tidied);
        markModified();
    }
    if (!saveProject())
        return false;
    const bool written = projectManager_->createAllProjectFiles(used, folders);
    if (projectManager_->cancelled())
        return false;
    for (const App::SiblingEntry& entry : Siblings::siblingTable()) {
        if (!entry.hasProjectFile() || !App::isSiblingActive(project_, entry.number))
            continue;
        const SiblingNumber sibling = entry.number;
        const std::string executable = App::siblingExecutablePath(folders.of(sibling), sibling);
        if (!Utils::fileExists(executable))
            ui_.showWarning("Unable to find " + App::siblingName(sibling) + " in:\n\n" +
                                executable + "\n\n" +
                                "Please check your settings or download the program from the QARN "
                                "website.",
                            MessageButtons::ok);
    }
    return written;
}

std::optional<std::vector<App::FilePreview>> MainFormController::previewProjectFiles() {
    const std::optional<CreateInput> input = createInput(project_);
    if (!input)
        return std::nullopt;
    return App::previewProjectFiles(*projectManager_, input->used, input->folders);
}

std::vector<App::FilePreview> MainFormController::projectFileStates() {
    const std::optional<CreateInput> input = createInput(project_, false);
    if (!input)
        return {};
    // Shown after every edit: the states alone, without the change lists.
    return App::previewProjectFiles(*projectManager_, input->used, input->folders,
                                    App::PreviewDetail::StatesOnly);
}

bool MainFormController::exportProject(const std::string& path) {
    // What travels is the master project as saved, and the sibling files as they lie on disk.
    if (!querySaveIfChanged())
        return false;
    if (modified_ || projectFile_.empty()) {
        ui_.showWarning("Please save the project before exporting it.", MessageButtons::ok);
        return false;
    }
    const std::optional<CreateInput> input = createInput(project_);
    if (!input)
        return false;
    const App::ProjectParms& used = input->used;
    const std::optional<std::vector<SiblingNumber>> outOfDate = settleOutOfDateFiles(*input);
    if (!outOfDate)
        return false;
    Archive::ProjectPackage package = Archive::localPackage();
    package.projectFolder = used.details.folder;
    package.programFolders = input->folders;
    package.masterFileName = Utils::fileNameOf(projectFile_);
    std::optional<std::string> bytes;
    if (const Utils::FileResult read = Ini::readStoreFile(projectFile_, bytes);
        !read.ok() || !bytes) {
        reportExportFailure(path, read.ok() ? "The master project file has gone: " + projectFile_
                                            : read.error);
        return false;
    }
    package.masterBytes = std::move(*bytes);
    std::vector<Archive::OwnPlace> ownFiles{
        {"the master project file", projectFile_},
        {"the program settings", App::defaultSettingsFileName()},
        {"the program settings",
         Utils::joinPath(Utils::applicationFolder(), Utils::applicationBaseName() + ".ini")}};
    std::string listed;
    for (const App::SiblingEntry& entry : Siblings::siblingTable()) {
        if (!entry.hasProjectFile() || !App::isSiblingActive(used, entry.number))
            continue;
        const std::string file =
            App::projectFilePath(entry, used, input->folders.of(entry.number), !entry.pathAsBuilt);
        const std::string name = App::siblingName(entry.number);
        ownFiles.push_back({"the " + name + " project file", file});
        // A link could pack any file its owner can read.
        if (Utils::isLink(file)) {
            reportExportFailure(path, "The " + name + " project file \"" + file +
                                          "\" is a link. Only the file itself is exported.");
            return false;
        }
        if (const Utils::FileResult read = Ini::readStoreFile(file, bytes); !read.ok()) {
            reportExportFailure(path, read.error);
            return false;
        }
        if (!bytes) {
            listed += name + ": not created yet, left out\n";
            continue;
        }
        const bool stale = std::ranges::find(*outOfDate, entry.number) != outOfDate->end();
        package.siblingFiles.push_back(
            {entry.number, Utils::fileNameOf(file), std::move(*bytes), stale});
        listed += name + ": " + file + (stale ? " (out of date)\n" : "\n");
    }
    // The folder tree "Create Project Files" makes, as far as it lies in the project folder.
    std::vector<std::string> folders{used.details.folder};
    for (const App::SiblingEntry& entry : Siblings::siblingTable()) {
        if (App::isSiblingActive(used, entry.number))
            std::ranges::copy(entry.foldersToCreate(used), std::back_inserter(folders));
    }
    for (const std::string& folder : folders) {
        const std::optional<std::string> relative =
            Archive::relativeFolder(used.details.folder, folder);
        if (relative && std::ranges::find(package.folders, *relative) == package.folders.end())
            package.folders.push_back(*relative);
    }
    if (const std::string refused = Archive::exportTargetRefusal(
            path, ownFiles,
            {{"the folder of the master projects",
              Utils::joinPath(App::programDataFolder(), "Project")},
             {"the folder of the master projects",
              Utils::joinPath(Utils::applicationFolder(), "Project")}});
        !refused.empty()) {
        reportExportFailure(path, refused);
        return false;
    }
    std::string archive;
    if (const Utils::FileResult packed = Archive::packProject(package, archive); !packed.ok()) {
        reportExportFailure(path, packed.error);
        return false;
    }
    if (Utils::fileExists(path) && ui_.showWarning("The file already exists:\n\n    " + path +
                                                       "\n\nDo you want to overwrite it?",
                                                   MessageButtons::yesNo) != MessageResult::yes)
        return false;
    // A link at the archive's name is replaced, never written through.
    if (const Utils::FileResult saved = Utils::Platform::writeFileAtomically(
            path, archive, Utils::Platform::LinkAtPath::Replace);
        !saved.ok()) {
        reportExportFailure(path, saved.error);
        return false;
    }
    ui_.showInformation("The project \"" + used.details.name + "\" has been exported to:\n\n    " +
                            path + "\n\nMaster project: " + projectFile_ + "\n" + listed,
                        MessageButtons::ok);
    return true;
}

void MainFormController::reportExportFailure(const std::string& path, const std::string& reason) {
    ui_.showError("Unable to export the project to:\n\n    " + path + "\n\n" + reason);
}

void MainFormController::reportImportFailure(const std::string& path, const std::string& reason) {
    ui_.showError("Unable to import the project archive:\n\n    " + path + "\n\n" + reason +
                  "\n\nNothing has been written.");
}

bool MainFormController::importProject(const std::string& path, const std::string& folder,
                                       const ImportFolderChooser& chooseFolder) {
    if (!querySaveIfChanged())
        return false;
    // Stage: the whole archive is read and checked before anything is asked or written.
    Archive::ProjectPackage package;
    if (const Utils::FileResult read = Archive::readProjectArchive(path, package); !read.ok()) {
        reportImportFailure(path, read.error);
        return false;
    }
    App::ProjectParms archived;
    if (const Utils::FileResult parsed = App::parseMasterProject(
            package.masterFileName, Archive::toLocalText(package.masterBytes, package), archived);
        !parsed.ok()) {
        reportImportFailure(path, parsed.error);
        return false;
    }
    std::string projectFolder = folder;
    if (projectFolder.empty()) {
        App::Settings settings;
        const std::string defaultFolder = settings.readDefaultProjectPath();
        if (!defaultFolder.empty())
            projectFolder =
                Utils::joinPath(defaultFolder, Utils::safeFileName(archived.details.name, "_"));
    }
    if (chooseFolder) {
        std::optional<std::string> chosen = chooseFolder(projectFolder);
        if (!chosen)
            return false;
        projectFolder = std::move(*chosen);
    }
    if (Utils::trim(projectFolder).empty()) {
        reportImportFailure(path, "No project folder was given and no default project folder is "
                                  "set. Please name the folder to import the project into.");
        return false;
    }
    std::string reason = App::folderRefusal(projectFolder);
    if (reason.empty())
        reason = Archive::importFolderRefusal(
            projectFolder, {Utils::applicationFolder(), App::programDataFolder()});
    if (!reason.empty()) {
        reportImportFailure(path, "The project folder \"" + projectFolder + "\": " + reason +
                                      " Please name the folder to import the project into.");
        return false;
    }
    App::InputRefusal refusal;
    const std::optional<CreateInput> input =
        checkedInput(Archive::remapProject(archived, package, projectFolder), refusal);
    if (!input) {
        reportImportFailure(path, refusal ? refusal.owner + " " + refusal.describe()
                                          : "The archive's master project names no project "
                                            "folder.");
        return false;
    }
    const App::ProjectParms& used = input->used;
    App::ProjectParms project = used;
    for (const App::SiblingEntry* entry : input->defaultedFolders)
        entry->ownFileFolder->in(project).clear();

    if (!keepChangesInUserFolder())
        return false;
    // Verify: every place written is checked and every file worked out before anything is
    // written. A sibling file is written as the archive holds it, its paths moved with the
    // project folder; one the archive lacks is made from the master project.
    const std::string masterPath = App::masterProjectFilePath(project.details.name);
    const std::vector<Archive::ImportTarget> targets = Archive::importTargets(
        used, input->folders, Siblings::siblingTable(), input->defaultedFolders, masterPath);
    if (const std::string refused = Archive::importTargetsRefusal(targets, projectFolder);
        !refused.empty()) {
        reportImportFailure(path, refused);
        return false;
    }
    std::optional<std::string> masterOnDisk;
    if (const Utils::FileResult read = Ini::readStoreFile(masterPath, masterOnDisk); !read.ok()) {
        reportImportFailure(path, read.error);
        return false;
    }
    const std::string masterText = App::renderMasterProject(project, masterOnDisk.value_or(""));
    std::vector<App::PlannedFile> files;
    for (const App::SiblingEntry& entry : Siblings::siblingTable()) {
        if (!entry.hasProjectFile() || !App::isSiblingActive(used, entry.number))
            continue;
        const auto packed =
            std::ranges::find(package.siblingFiles, entry.number, &Archive::SiblingFile::sibling);
        const std::optional<std::string> archivedText =
            packed == package.siblingFiles.end()
                ? std::nullopt
                : std::optional(Archive::remapSiblingFile(
                      Archive::toLocalText(packed->bytes, package), package, projectFolder));
        files.push_back(projectManager_->planProjectFile(
            entry, used, input->folders.of(entry.number), archivedText ? &*archivedText : nullptr));
        files.back().writtenBy = "Import Project";
        if (const Utils::FileResult& planned = files.back().result; !planned.ok()) {
            reportImportFailure(path, planned.path + ": " + planned.error);
            return false;
        }
    }

    // What is written where, as `status` names it, and the user's go-ahead.
    const auto state = [](bool exists, const std::string& existing, const std::string& text) {
        return std::string(App::previewStateText(App::previewStateOf(exists, existing, text)));
    };
    std::string plan = "Tallyport\t" +
                       state(masterOnDisk.has_value(), masterOnDisk.value_or(""), masterText) +
                       "\t" + masterPath + "\n";
    for (const App::PlannedFile& file : files)
        plan += App::siblingName(file.sibling->number) + "\t" +
                state(file.exists, file.existing, file.text) + "\t" + file.path + "\n";
    std::string stale;
    for (const Archive::SiblingFile& packed : package.siblingFiles) {
        if (packed.outOfDate)
            stale += (stale.empty() ? "" : ", ") + App::siblingName(packed.sibling);
    }
    if (!stale.empty())
        plan += "\nOut of date when exported, written as the archive holds them: " + stale + "\n";
    const std::string notImported = "The project has not been imported: nothing has been written.";
    if (ui_.showInformation("The project \"" + project.details.name + "\" of the archive\n\n    " +
                                path + "\n\nis imported into the project folder\n\n    " +
                                projectFolder + "\n\nWhat the import does to each file:\n\n" +
                                plan + "\nDo you want to import it?",
                            MessageButtons::yesNo) != MessageResult::yes) {
        ui_.showWarning(notImported, MessageButtons::ok);
        return false;
    }
    const bool writesMaster = !masterOnDisk || *masterOnDisk != masterText;
    if (masterOnDisk && writesMaster &&
        ui_.showDetailedMessage(App::MessageKind::Warning,
                                "Master project file already exists:\n\n    " + masterPath +
                                    "\n\nDo you want to overwrite it?",
                                Ini::describeRewrite(*masterOnDisk, masterText),
                                MessageButtons::yesNo) != MessageResult::yes) {
        ui_.showWarning(notImported, MessageButtons::ok);
        return false;
    }
    // Every overwrite is asked about before the first file is written.
    std::optional<std::vector<App::PlannedFile>> agreed =
        projectManager_->confirmOverwrites(std::move(files));
    if (!agreed) {
        ui_.showWarning(notImported, MessageButtons::ok);
        return false;
    }
    files = std::move(*agreed);

    // Write: everything the import may change, backups included, is read first, so that a
    // failure puts back every file, backup and folder as it was.
    Archive::ImportJournal journal;
    Utils::FileResult kept = journal.keepWithBackups(masterPath, false);
    for (auto file = files.begin(); kept.ok() && file != files.end(); ++file) {
        kept = journal.keepWithBackups(file->path, file->sibling->keepsOwnBackup);
        // The versions an overwrite keeps in the history go back with the rest.
        if (kept.ok())
            kept = journal.keepFolder(history_.folderOf(file->path));
    }
    if (!kept.ok()) {
        reportImportFailure(path, kept.path + ": " + kept.error);
        return false;
    }
    const auto fail = [&](const std::string& why) {
        journal.rollBack();
        reportImportFailure(path, why);
        return false;
    };
    // The folders first, those that will hold the files included, so that a rollback knows
    // each one it made.
    for (const Archive::ImportTarget& target : targets) {
        const std::string folder = target.isFile ? Utils::directoryOf(target.path) : target.path;
        if (const Utils::FileResult made = journal.makeFolder(folder); !made.ok())
            return fail(made.error);
    }
    std::string written;
    std::string unchanged;
    if (writesMaster) {
        // The master project's lock is taken before its backup is made.
        const App::MasterProjectSave save = App::saveMasterProjectOver(
            project, masterOnDisk, masterOnDisk ? masterPath + "._bak" : std::string());
        if (!save.result.ok() || !save.saved)
            return fail(save.result.ok()
                            ? "Another program changed the master project file meanwhile: " +
                                  masterPath
                            : save.result.error);
        written += "Tallyport: " + masterPath + "\n";
    } else {
        unchanged += "Tallyport: " + masterPath + "\n";
    }
    using Outcome = App::ProjectManager::WriteOutcome;
    for (App::PlannedFile& file : files) {
        const SiblingNumber sibling = file.sibling->number;
        const std::string line = App::siblingName(sibling) + ": " + file.path + "\n";
        const Outcome outcome =
            projectManager_->writePlannedFile(std::move(file), used, input->folders.of(sibling),
                                              App::ProjectManager::Overwrite::agreed);
        if (outcome == Outcome::failed || outcome == Outcome::stopped)
            return fail("The " + App::siblingName(sibling) + " project file could not be written.");
        (outcome == Outcome::created || outcome == Outcome::updated ? written : unchanged) += line;
    }
    const std::string summary =
        (written.empty() ? "\n\nNo file needed to change.\n" : "\n\nWritten:\n" + written) +
        (unchanged.empty() ? "" : "\nLeft as they were, already up to date:\n" + unchanged);
    if (!loadProjectFile(masterPath) || !rememberCurrentProject(masterPath)) {
        ui_.showWarning("The project \"" + project.details.name +
                            "\" has been imported into:\n\n    " + projectFolder + summary +
                            "\nIt could not be made the current project: please open it.",
                        MessageButtons::ok);
        return false;
    }
    ui_.showInformation("The project \"" + project.details.name +
                            "\" has been imported into:\n\n    " + projectFolder + summary,
                        MessageButtons::ok);
    return true;
}

bool MainFormController::offerProjectFileUpdate(SiblingNumber sibling) {
    const App::SiblingEntry* entry = Siblings::siblingEntry(sibling);
    // Unsaved changes the user chose to keep unsaved are not written into a sibling's file.
    if (!entry || !entry->hasProjectFile() || !App::isSiblingActive(project_, sibling) || modified_)
        return true;
    const std::optional<CreateInput> input = createInput(project_, false);
    if (!input)
        return true;
    const std::string& programFolder = input->folders.of(sibling);
    App::PlannedFile file = projectManager_->planProjectFile(*entry, input->used, programFolder);
    if (!file.result.ok())
        return true;
    // A file whose keys and values are those the project writes is not out of date.
    const App::PreviewState state = App::previewStateOf(file.exists, file.existing, file.text);
    if (state == App::PreviewState::Unchanged || state == App::PreviewState::LayoutOnly ||
        state == App::PreviewState::KeyOrderOnly)
        return true;
    const std::string name = App::siblingName(sibling);
    const std::string text =
        file.exists ? name + " project file is out of date:\n\n    " + file.path +
                          "\n\nDo you want to update it now, before " + name + " starts?"
                    : name + " project file does not exist yet:\n\n    " + file.path +
                          "\n\nDo you want to create it now, before " + name + " starts?";
    // Someone else's edit is never overwritten by default.
    const int answer = file.exists && !history_.isLastWrite(file.path, file.existing)
                           ? askAboutSiblingEdits(file)
                           : ui_.showDetailedMessage(App::MessageKind::Warning, text,
                                                     Ini::describeRewrite(file.existing, file.text),
                                                     MessageButtons::yesNoCancel);
    if (answer == MessageResult::cancel)
        return false;
    if (answer != MessageResult::yes)
        return true;
    file.writtenBy = "Launch " + name;
    using Outcome = App::ProjectManager::WriteOutcome;
    const Outcome outcome = projectManager_->writePlannedFile(
        std::move(file), input->used, programFolder, App::ProjectManager::Overwrite::agreed);
    projectManager_->createProjectFolders(input->used);
    return outcome != Outcome::failed && outcome != Outcome::stopped;
}

bool MainFormController::launchSibling(SiblingNumber sibling) {
    if (!querySaveIfChanged())
        return false;
    // A sibling gets only what Create Project Files would take: a name such as "--delete-all"
    // would reach it as an option. Without a project folder the name is still checked.
    App::InputRefusal refusal;
    if (!checkedInput(project_, refusal) && !refusal) {
        std::string name = project_.details.name;
        if (std::string reason = App::projectNameRefusal(name); !reason.empty())
            refusal = {"Project", "PROJECT", "Name", "Project name", project_.details.name, reason};
    }
    if (refusal) {
        ui_.showWarning(refusal.owner + " " + refusal.describe() + "\n\n" +
                            App::siblingName(sibling) + " has not been started.",
                        MessageButtons::ok);
        return false;
    }
    App::Settings settings;
    const std::string folder = settings.readProgramFolder(App::siblingName(sibling));
    const std::string executable = App::siblingExecutablePath(folder, sibling);
    App::ProjectParms used = project_;
    const App::SiblingEntry* entry = Siblings::siblingEntry(sibling);
    if (entry)
        fillDefaultFileFolder(*entry, used);

    // The argument goes to the program as one argument vector element; it is never pasted
    // into a command line that a shell would read.
    std::vector<std::string> arguments;
    if (entry && !project_.details.name.empty()) {
        if (entry->launchArgument == App::LaunchArgument::ProjectFile)
            arguments.push_back(App::projectFilePath(*entry, used, folder));
        else if (entry->launchArgument == App::LaunchArgument::ProjectName)
            arguments.push_back(project_.details.name);
    }

    if (Utils::fileExists(executable)) {
        if (!offerProjectFileUpdate(sibling))
            return false;
        CurrentFolderGuard keep;
        std::error_code ignored;
        std::filesystem::current_path(Utils::Platform::toPath(folder), ignored);
        if (!Utils::runProgram(executable, arguments))
            return false;
        // A sibling gets one argument at most: the project file or the project's name.
        activityLog_.record(App::siblingName(sibling),
                            arguments.empty() ? "launched" : "launched with " + arguments.front());
        return true;
    }
    const std::string name = Utils::fileNameWithoutExtension(executable);
    ui_.showError("Unable to find " + name + " at:\n\n" + "    " + executable +
                      "\n\nPlease check that " + name +
                      " is installed and that the path in \"Tools/Options\" is set correctly.",
                  MessageButtons::ok);
    return false;
}

std::string MainFormController::programFolderOf(SiblingNumber sibling) const {
    App::Settings settings;
    return settings.readProgramFolder(App::siblingName(sibling));
}

void MainFormController::openDocumentOrWarn(const std::string& path) {
    App::openDocumentOrTell(ui_, App::MessageKind::Warning, {path});
}

void MainFormController::openFolderOrWarn(const std::string& folder) {
    // Only a folder is handed to the system: any other path would be opened, or started.
    if (folder.empty() || !Utils::folderExists(folder))
        ui_.showWarning("Unable to find folder:\n\n" + folder, MessageButtons::ok);
    else if (!Utils::openFolder(folder))
        ui_.showWarning("Unable to open folder:\n\n" + folder +
                            "\n\nNo file manager answered. Please open the folder with your file "
                            "manager.",
                        MessageButtons::ok);
}

void MainFormController::openUserManual(SiblingNumber sibling) {
    openDocumentOrWarn(Utils::joinPath(Utils::joinPath(programFolderOf(sibling), "Manual"),
                                       App::siblingName(sibling) + "_Manual.pdf"));
}

void MainFormController::openReleaseNotes(SiblingNumber sibling) {
    openDocumentOrWarn(
        Utils::joinPath(programFolderOf(sibling), App::siblingName(sibling) + "_Release.pdf"));
}

void MainFormController::openInstallationFolder(SiblingNumber sibling) {
    openFolderOrWarn(programFolderOf(sibling));
}

void MainFormController::openProjectFolder() {
    openFolderOrWarn(project_.details.folder);
}

std::string MainFormController::defaultOwnFileFolder(SiblingNumber sibling) {
    const App::SiblingEntry* entry = Siblings::siblingEntry(sibling);
    if (!entry || !entry->ownFileFolder)
        return {};
    std::string executable;
    {
        App::Settings settings;
        executable = settings.programExePath(sibling);
    }
    return entry->ownFileFolder->whenEmpty(executable);
}

bool MainFormController::fillDefaultFileFolder(const App::SiblingEntry& entry,
                                               App::ProjectParms& project) {
    if (!entry.ownFileFolder || !entry.ownFileFolder->of(project).empty())
        return false;
    entry.ownFileFolder->in(project) = defaultOwnFileFolder(entry.number);
    return true;
}

void MainFormController::showOptions() {
    ui_.showOptions();
}

void MainFormController::showProgramAbout(const std::string& caption) {
    ui_.showAboutBox(caption, App::AboutInfo{"Tallyport", buildDayNumber});
}

void MainFormController::startupUpdateCheck() {
    std::int32_t frequency = 0;
    Utils::DateTime lastCheck = 0;
    {
        App::Settings settings;
        frequency = settings.readUpdateCheckFrequency();
        lastCheck = settings.readLastUpdateCheck();
    }
    // The settings are not held open across the check's dialogs, so that nothing the user
    // saves meanwhile is overwritten by a stale copy.
    const std::unique_ptr<Update::UpdateTransport> transport = ui_.createUpdateTransport();
    Update::WebUpdateManager manager(Utils::productName(), *transport, ui_, ui_);
    const Utils::DateTime newLastCheck = manager.checkPeriodically(frequency, lastCheck);
    App::Settings settings(Ini::Access::Update);
    settings.writeUpdateCheckFrequency(frequency);
    settings.writeLastUpdateCheck(newLastCheck);
}

void MainFormController::manualUpdateCheck() {
    {
        const std::unique_ptr<Update::UpdateTransport> transport = ui_.createUpdateTransport();
        Update::WebUpdateManager manager(Utils::productName(), *transport, ui_, ui_);
        manager.checkNow();
    }
    App::Settings settings(Ini::Access::Update);
    settings.writeLastUpdateCheck(Utils::now());
}

} // namespace Controllers
