/*
 * Starts a sibling program on the saved project and opens the sibling's manual, release notes and
 * folders. launchSibling runs in a fixed order: it asks the keeper to save, checks the project's
 * input or at least its name, and builds at most one argument. Only when the executable exists
 * does it offer, through offerProjectFileUpdate, to write the sibling's project file, and only
 * then does it start the program and log the launch. offerProjectFileUpdate turns to
 * askAboutSiblingEdits when the file on disk is not the one last written. A take there goes
 * through ProjectFiles and is saved by the keeper. The launcher holds only references, and reads
 * the project from the document on each use.
 */
#include "Controllers/SiblingLauncher.h"

#include "App/ActivityLog.h"
#include "App/Documents.h"
#include "App/InputRules.h"
#include "App/ProjectEditing.h"
#include "App/ProjectFilesPreview.h"
#include "App/Settings.h"
#include "App/SiblingFileAdoption.h"
#include "Controllers/MasterProjectFileKeeper.h"
#include "Controllers/ProjectDocument.h"
#include "Controllers/ProjectFiles.h"
#include "Controllers/UserInterface.h"
#include "Ini/IniChanges.h"
#include "Siblings/SiblingTable.h"
#include "Utils/FileUtils.h"

namespace Controllers {

using Utils::done;
using Utils::Outcome;

namespace MessageButtons = App::MessageButtons;
namespace MessageResult = App::MessageResult;

SiblingLauncher::SiblingLauncher(UserInterface& ui, ProjectDocument& document,
                                 MasterProjectFileKeeper& keeper, ProjectFiles& files,
                                 App::ActivityLog& activityLog)
    : ui_(ui), document_(document), keeper_(keeper), files_(files), activityLog_(activityLog) {}

const App::ProjectParms& SiblingLauncher::project() const {
    return document_.projectParms();
}

// Gives Done whenever there is nothing to offer: no project file, an inactive sibling, unsaved
// changes, no input, or an unplannable or up-to-date file. In each of these the launch goes on
// with the file as it is. Only a cancelled question or a failed write stops it.
Outcome SiblingLauncher::offerProjectFileUpdate(App::SiblingNumber sibling) {
    const App::SiblingEntry* entry = Siblings::siblingEntry(sibling);
    // Unsaved changes the user chose to keep unsaved are not written into a sibling's file.
    if (!entry || !entry->hasProjectFile() || !App::isSiblingActive(project(), sibling) ||
        document_.modified())
        return Outcome::Done;
    const std::optional<ProjectFiles::CreateInput> input = files_.createInput(project(), false);
    if (!input)
        return Outcome::Done;
    const std::string& programFolder = input->folders.of(sibling);
    App::PlannedFile file = files_.manager().planProjectFile(*entry, input->used, programFolder);
    if (!file.result.ok())
        return Outcome::Done;
    // A file whose keys and values are those the project writes is not out of date.
    const App::PreviewState state = App::previewStateOf(file.exists, file.existing, file.text);
    if (state == App::PreviewState::Unchanged || state == App::PreviewState::LayoutOnly ||
        state == App::PreviewState::KeyOrderOnly)
        return Outcome::Done;
    const std::string name = App::siblingName(sibling);
    const std::string text =
        file.exists ? name + " project file is out of date:\n\n    " + file.path +
                          "\n\nDo you want to update it now, before " + name + " starts?"
                    : name + " project file does not exist yet:\n\n    " + file.path +
                          "\n\nDo you want to create it now, before " + name + " starts?";
    // Someone else's edit is never overwritten by default.
    const int answer = file.exists && !files_.history().isLastWrite(file.path, file.existing)
                           ? askAboutSiblingEdits(file)
                           : ui_.showDetailedMessage(App::MessageKind::Warning, text,
                                                     Ini::describeRewrite(file.existing, file.text),
                                                     MessageButtons::yesNoCancel);
    if (answer == MessageResult::cancel)
        return Outcome::Cancelled;
    if (answer != MessageResult::yes)
        return Outcome::Done;
    file.writtenBy = "Launch " + name;
    using WriteOutcome = App::ProjectManager::WriteOutcome;
    // Overwrite::agreed because the user has just said yes to this write.
    const WriteOutcome outcome = files_.manager().writePlannedFile(
        std::move(file), input->used, programFolder, App::ProjectManager::Overwrite::agreed);
    // The project folders are created whatever the write's outcome; a failed or stopped write
    // still outranks their outcome.
    const Outcome folders = files_.manager().createProjectFolders(input->used);
    if (outcome == WriteOutcome::failed || outcome == WriteOutcome::stopped)
        return Outcome::Told;
    return folders;
}
// A save that is refused or cancelled returns its own outcome, and the sibling is not started.
Outcome SiblingLauncher::launchSibling(App::SiblingNumber sibling) {
    if (const Outcome saved = keeper_.querySaveIfChanged(); !done(saved))
        return saved;
    // A sibling gets only what Create Project Files would take: a name such as "--delete-all"
    // would reach it as an option. Without a project folder the name is still checked.
    App::InputRefusal refusal;
    // checkedInput can fail without filling the refusal. Only then is the name checked on its own,
    // so a refusal it filled is shown unchanged.
    if (!files_.checkedInput(project(), refusal) && !refusal) {
        std::string name = project().details.name;
        if (std::string reason = App::projectNameRefusal(name); !reason.empty())
            refusal = {"Project", "PROJECT", "Name", "Project name", project().details.name,
                       reason};
    }
    if (refusal) {
        ui_.showWarning(refusal.owner + " " + refusal.describe() + "\n\n" +
                            App::siblingName(sibling) + " has not been started.",
                        MessageButtons::ok);
        return Outcome::Told;
    }
    // The program folder comes from the settings under the sibling's name; an empty one gives an
    // executable path built from empty.
    App::Settings settings;
    const std::string folder = settings.readProgramFolder(App::siblingName(sibling));
    const std::string executable = App::siblingExecutablePath(folder, sibling);
    App::ProjectParms used = project();
    const App::SiblingEntry* entry = Siblings::siblingEntry(sibling);
    // The default file folder fills a copy, so the project being edited keeps its own value.
    if (entry)
        files_.fillDefaultFileFolder(*entry, used);

    // The argument goes to the program as one argument vector element; it is never pasted
    // into a command line that a shell would read.
    std::vector<std::string> arguments;
    // An unnamed project, or a sibling without an entry, starts with no argument at all.
    if (entry && !project().details.name.empty()) {
        if (entry->launchArgument == App::LaunchArgument::ProjectFile)
            arguments.push_back(App::projectFilePath(*entry, used, folder));
        else if (entry->launchArgument == App::LaunchArgument::ProjectName)
            arguments.push_back(project().details.name);
    }

    // The offer to write the file comes only for an installed sibling, so a missing executable
    // leaves the file untouched.
    if (Utils::fileExists(executable)) {
        if (const Outcome offered = offerProjectFileUpdate(sibling); !done(offered))
            return offered;
        // The sibling starts in its own folder; this program's stays as it is.
        if (!Utils::runProgram(executable, arguments, folder)) {
            ui_.showError("Unable to start " + App::siblingName(sibling) + ":\n\n    " + executable,
                          MessageButtons::ok);
            return Outcome::Told;
        }
        // A sibling gets one argument at most: the project file or the project's name.
        activityLog_.record(App::siblingName(sibling),
                            arguments.empty() ? "launched" : "launched with " + arguments.front());
        return Outcome::Done;
    }
    // The message names the program by its executable's file name without extension.
    const std::string name = Utils::fileNameWithoutExtension(executable);
    ui_.showError("Unable to find " + name + " at:\n\n" + "    " + executable +
                      "\n\nPlease check that " + name +
                      " is installed and that the path in \"Tools/Options\" is set correctly.",
                  MessageButtons::ok);
    return Outcome::Told;
}
// Read from the settings on each call, so a folder changed in the options is seen at once.
std::string SiblingLauncher::programFolderOf(App::SiblingNumber sibling) const {
    App::Settings settings;
    return settings.readProgramFolder(App::siblingName(sibling));
}
void SiblingLauncher::openDocumentOrWarn(const std::string& path) {
    App::openDocumentOrTell(ui_, App::MessageKind::Warning, {path});
}
// An empty or missing folder gives "Unable to find"; an existing one that the system fails to open
// gives the second warning.
void SiblingLauncher::openFolderOrWarn(const std::string& folder) {
    // Only a folder is handed to the system: any other path would be opened, or started.
    if (folder.empty() || !Utils::folderExists(folder))
        ui_.showWarning("Unable to find folder:\n\n" + folder, MessageButtons::ok);
    else if (!Utils::openFolder(folder))
        ui_.showWarning("Unable to open folder:\n\n" + folder +
                            "\n\nNo file manager answered. Please open the folder with your file "
                            "manager.",
                        MessageButtons::ok);
}
// For a sibling named N installed in F, this opens F/Manual/N_Manual.pdf.
void SiblingLauncher::openUserManual(App::SiblingNumber sibling) {
    openDocumentOrWarn(Utils::joinPath(Utils::joinPath(programFolderOf(sibling), "Manual"),
                                       App::siblingName(sibling) + "_Manual.pdf"));
}
// Unlike the manual, the release notes lie in the program folder itself: F/N_Release.pdf.
void SiblingLauncher::openReleaseNotes(App::SiblingNumber sibling) {
    openDocumentOrWarn(
        Utils::joinPath(programFolderOf(sibling), App::siblingName(sibling) + "_Release.pdf"));
}
void SiblingLauncher::openInstallationFolder(App::SiblingNumber sibling) {
    openFolderOrWarn(programFolderOf(sibling));
}
// An empty project folder gets the "Unable to find" warning from openFolderOrWarn.
void SiblingLauncher::openProjectFolder() {
    openFolderOrWarn(project().details.folder);
}
// The same answer mapping as the main form's question. A dialog no becomes yes, and any answer
// other than yes, no or cancel becomes no. A yes takes the differing adoptable values through
// ProjectFiles. A refused take, or a needed save that fails, becomes cancel.
int SiblingLauncher::askAboutSiblingEdits(const App::PlannedFile& file) {
    const App::SiblingNumber sibling = file.sibling->number;
    const std::string name = App::siblingName(sibling);
    const std::string text =
        name + " project file was changed by another program since Tallyport last wrote it:\n\n" +
        "    " + file.path +
        "\n\nTake the file's values into the master project, overwrite the file from the "
        "master project, or start " +
        name + " with the file as it is?";
    const int answer = ui_.showDetailedMessage(App::MessageKind::Warning, text,
                                               Ini::describeRewrite(file.existing, file.text),
                                               MessageButtons::takeOverwriteKeepCancel);
    if (answer == MessageResult::no)
        return MessageResult::yes;
    if (answer == MessageResult::cancel)
        return MessageResult::cancel;
    if (answer != MessageResult::yes)
        return MessageResult::no;
    const std::vector<App::FileKeyValue> values =
        App::compareFileKeys(Siblings::siblingFileKeys(sibling), file.existing, file.text);
    // The sibling starts on the saved project, so what is taken is saved.
    if (done(files_.adoptFileValues(name, values, App::adoptableDifferences(values))) &&
        (!document_.modified() || done(keeper_.saveProject())))
        return MessageResult::no;
    return MessageResult::cancel;
}

} // namespace Controllers
