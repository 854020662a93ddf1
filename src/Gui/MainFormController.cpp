/*
 * Keeps the master project being edited, tracks whether it has unsaved changes, and carries out
 * the main window's commands through the UserInterface it is given. Edits go through the App
 * setters and then markModified, while loading, saving and the unsaved-changes prompts clear or
 * consult modified_. Successful opens and saves record the path as the current project in the
 * settings, which the constructor reads back at startup. Sibling programs are launched, and their
 * documents and folders opened, from the program folders held in the settings. The update checks
 * run through WebUpdateManager with a transport made by the UI.
 */
#include "Gui/MainFormController.h"

#include "App/IniSettings.h"
#include "App/MasterProjectFile.h"
#include "App/ProjectEditing.h"
#include "App/Settings.h"
#include "App/WebUpdateManager.h"
#include "Gui/UserInterface.h"
#include "Siblings/SiblingWriters.h"
#include "Utils/FileUtils.h"
#include "Utils/Platform.h"
#include "Utils/ProgramIdentity.h"

#include <filesystem>
#include <system_error>

namespace Gui {

namespace MessageButtons = App::MessageButtons;
namespace MessageResult = App::MessageResult;
using App::SiblingNumber;

namespace {

// The day this build was made, shown in the About box (14 November 2025).
constexpr std::int32_t buildDayNumber = 45975;

// Keeps the process's current folder for the life of the object.
class CurrentFolderGuard {
public:
    // error_ is declared before saved_, so it is constructed before this initializer uses it;
    // reordering the members would break that. A failure to read the folder is kept so the
    // destructor then leaves the folder alone, and errors while restoring it are ignored.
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
        // The block ends this Settings object's life once the path has been read, before
        // newProject or the load opens settings again.
        App::Settings settings;
        if (!settings.isOk())
            reportSettingsFailure(settings);
        currentProject = settings.readCurrentProject();
    }
    // The stored path needs no writing back: it is what the settings hold.
    if (currentProject.empty()) {
        newProject();
    } else if (!loadProjectFile(currentProject)) {
        // The load has already shown its error; the program still starts, with an empty project.
        startupOpenFailed_ = true;
        newProject();
    }
    // newProject leaves modified_ as it is, so a fresh or just-loaded project starts out unchanged
    // here.
    modified_ = false;
    // Nothing above uses projectManager_, so it can be made last.
    projectManager_ = std::make_unique<App::ProjectManager>(ui_, Siblings::siblingWriters());
}

MainFormController::~MainFormController() = default;

// Each setter below hands the change to the matching App function and then marks the project
// modified, so the unsaved-changes prompts follow it.
void MainFormController::setProjectDetails(const std::string& name, App::ProjectType type,
                                           const std::string& folder) {
    App::setProjectDetails(project_, name, type, folder);
    markModified();
}

void MainFormController::setQuaylineParms(const App::ProjectQuayline& block) {
    App::setQuaylineParms(project_, block);
    markModified();
}

void MainFormController::setHarrowParms(const App::ProjectHarrow& block) {
    App::setHarrowParms(project_, block);
    markModified();
}

void MainFormController::setTillardParms(const App::ProjectTillard& block) {
    App::setTillardParms(project_, block);
    markModified();
}

void MainFormController::setMeridaleParms(const App::ProjectMeridale& block) {
    App::setMeridaleParms(project_, block);
    markModified();
}

void MainFormController::setLarchetParms(const App::ProjectLarchet& block) {
    App::setLarchetParms(project_, block);
    markModified();
}

void MainFormController::setCorrieParms(const App::ProjectCorrie& block) {
    App::setCorrieParms(project_, block);
    markModified();
}

void MainFormController::setThornetParms(const App::ProjectThornet& block) {
    App::setThornetParms(project_, block);
    markModified();
}

void MainFormController::setWendleParms(const App::ProjectWendle& block) {
    App::setWendleParms(project_, block);
    markModified();
}

void MainFormController::setSiblingActive(SiblingNumber sibling, bool use) {
    App::setSiblingActive(project_, sibling, use);
    markModified();
}

// Resets every parameter to its default and takes the folder from the default project path in the
// settings; modified_ is left to the caller.
void MainFormController::newProject() {
    App::Settings settings;
    project_ = App::ProjectParms{};
    project_.details.folder = settings.readDefaultProjectPath();
}

void MainFormController::newProjectWithQuery() {
    if (modified_) {
        const int answer = ui_.showWarning("Current project has been changed, would you like to "
                                           "save it before creating a new one?",
                                           MessageButtons::yesNoCancel);
        if (answer == MessageResult::yes) {
            // A failed save keeps the current project, as does any answer other than yes or no.
            if (!saveProject())
                return;
        } else if (answer != MessageResult::no) {
            return;
        }
    }
    newProject();
    // A new project counts as unsaved until it is saved.
    markModified();
}

bool MainFormController::openProjectFile(const std::string& path) {
    // The path is remembered only after the file has loaded; the result is false when either step
    // fails, even if the project has already been replaced.
    return loadProjectFile(path) && rememberCurrentProject(path);
}

bool MainFormController::loadProjectFile(const std::string& path) {
    // Read into a copy, so that a file that cannot be opened leaves the project as it was.
    App::ProjectParms opened = project_;
    const App::FileResult result = App::readMasterProject(path, opened);
    if (!result.ok()) {
        ui_.showError("Unable to open the master project file:\n\n    " + path + "\n\n" +
                      result.error);
        return false;
    }
    project_ = std::move(opened);
    modified_ = false;
    return true;
}

bool MainFormController::openProjectByName(const std::string& name) {
    return openProjectFile(App::masterProjectFilePath(name));
}

bool MainFormController::saveProject() {
    // The writer chooses the path and reports it in result.path, which is then recorded as the
    // current project.
    const App::FileResult result = App::writeMasterProject(project_);
    if (!result.ok()) {
        ui_.showError("Unable to save the master project file:\n\n    " + result.path + "\n\n" +
                      result.error);
        return false;
    }
    modified_ = false;
    return rememberCurrentProject(result.path);
}

bool MainFormController::rememberCurrentProject(const std::string& path) {
    App::Settings settings;
    settings.writeCurrentProject(path);
    // Success is judged on close(), so a failure while writing the settings out is reported as
    // well.
    if (settings.close())
        return true;
    reportSettingsFailure(settings);
    return false;
}

void MainFormController::reportSettingsFailure(const App::Settings& settings) {
    ui_.showError(settings.failureMessage(), MessageButtons::ok);
}

// True when the caller may go on: nothing changed, the user declined to save, or the save worked.
// False on cancel or a failed save.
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

bool MainFormController::createProjectFiles() {
    // A folder is needed to create into. The project is saved first, so the files written match
    // the saved master project.
    if (project_.details.folder.empty()) {
        ui_.showWarning("Please specify a project folder.", MessageButtons::ok);
        return false;
    }
    if (!saveProject())
        return false;
    App::Settings settings;
    const App::ProgramFolders folders = settings.readProgramFolders();
    const bool written = projectManager_->createAllProjectFiles(project_, folders);
    // Missing executables of active siblings only draw warnings, in projectFileOrder; the result
    // is whether the project files were written.
    for (SiblingNumber sibling : App::projectFileOrder) {
        if (!App::isSiblingActive(project_, sibling))
            continue;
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

bool MainFormController::launchSibling(SiblingNumber sibling) {
    if (!querySaveIfChanged())
        return false;
    App::Settings settings;
    const std::string folder = settings.readProgramFolder(App::siblingName(sibling));
    const std::string executable = App::siblingExecutablePath(folder, sibling);

    // The argument goes to the program as one argument vector element; it is never pasted
    // into a command line that a shell would read.
    std::vector<std::string> arguments;
    // Without a project name no argument is given. Siblings numbered 1 to 6 get the path of their
    // own project file under their program folder; Thornet and Wendle get the bare project name.
    if (!project_.details.name.empty()) {
        const int number = static_cast<int>(sibling);
        if (number >= 1 && number <= 6)
            arguments.push_back(App::projectFilePath(sibling, project_, folder));
        else if (sibling == SiblingNumber::Thornet || sibling == SiblingNumber::Wendle)
            arguments.push_back(project_.details.name);
    }

    if (Utils::fileExists(executable)) {
        // The guard puts the process's current folder back when this block ends, so the switch to
        // the program's folder covers only the launch. A failed switch is ignored and the program
        // is started anyway.
        CurrentFolderGuard keep;
        std::error_code ignored;
        std::filesystem::current_path(Utils::Platform::toPath(folder), ignored);
        return Utils::runProgram(executable, arguments);
    }
    // The name shown is the executable's file name without its extension.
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
    if (Utils::fileExists(path))
        Utils::openDocument(path);
    else
        ui_.showWarning("Unable to find file:\n\n" + path, MessageButtons::ok);
}

void MainFormController::openUserManual(SiblingNumber sibling) {
    // Opens the file <sibling name>_Manual.pdf in the Manual folder under the sibling's program
    // folder, or warns that it is missing.
    openDocumentOrWarn(Utils::joinPath(Utils::joinPath(programFolderOf(sibling), "Manual"),
                                       App::siblingName(sibling) + "_Manual.pdf"));
}

void MainFormController::openReleaseNotes(SiblingNumber sibling) {
    // Opens <sibling name>_Release.pdf directly in the sibling's program folder, or warns that it
    // is missing.
    openDocumentOrWarn(
        Utils::joinPath(programFolderOf(sibling), App::siblingName(sibling) + "_Release.pdf"));
}

void MainFormController::openInstallationFolder(SiblingNumber sibling) {
    const std::string folder = programFolderOf(sibling);
    if (Utils::folderExists(folder))
        Utils::openFolder(folder);
    else
        ui_.showWarning("Unable to find folder:\n\n" + folder, MessageButtons::ok);
}

void MainFormController::openProjectFolder() {
    Utils::openFolder(project_.details.folder);
}

std::string MainFormController::defaultMasterProjectsFolder() {
    std::string executable;
    {
        App::Settings settings;
        executable = settings.programExePath(SiblingNumber::Meridale);
    }
    // Reads the .ini file beside the Meridale executable, with the executable's base name. The
    // folder Project beside the executable is used when that file cannot be read, and is also
    // handed to readString as its default.
    App::IniSettings meridaleSettings(Utils::changeExtension(executable, "ini"));
    const std::string fallback = Utils::joinPath(Utils::directoryOf(executable), "Project");
    if (!meridaleSettings.isOk())
        return fallback;
    return meridaleSettings.readString("APPLICATION", "MasterProjectsDir", fallback);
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
    const std::unique_ptr<App::UpdateTransport> transport = ui_.createUpdateTransport();
    App::WebUpdateManager manager(Utils::productName(), *transport, ui_, ui_);
    // The returned time is stored as the last check, together with the frequency.
    const Utils::DateTime newLastCheck = manager.checkPeriodically(frequency, lastCheck);
    App::Settings settings;
    settings.writeUpdateCheckFrequency(frequency);
    settings.writeLastUpdateCheck(newLastCheck);
}

void MainFormController::manualUpdateCheck() {
    {
        // The block ends the manager and transport before the settings are opened. The last check
        // is then stamped with the current time, whatever the check found.
        const std::unique_ptr<App::UpdateTransport> transport = ui_.createUpdateTransport();
        App::WebUpdateManager manager(Utils::productName(), *transport, ui_, ui_);
        manager.checkNow();
    }
    App::Settings settings;
    settings.writeLastUpdateCheck(Utils::now());
}

} // namespace Gui
