// The earlier versions of the siblings' project files: listed, and written back on request.

#include "App/MessageService.h"
#include "App/ProjectEditing.h"
#include "Controllers/MainFormController.h"
#include "Controllers/UserInterface.h"
#include "Siblings/SiblingTable.h"

namespace Controllers {

namespace MessageButtons = App::MessageButtons;
using App::SiblingNumber;

// Warns and gives nothing when the sibling has no project-file entry or is not active in project_.
// A failed createInput also gives nothing. Otherwise the path is built from the sibling's program
// folder, and the last argument is the negation of the entry's pathAsBuilt.
std::optional<MainFormController::SiblingFileInput>
MainFormController::siblingFileInput(SiblingNumber sibling) {
    const App::SiblingEntry* entry = Siblings::siblingEntry(sibling);
    if (!entry || !entry->hasProjectFile()) {
        ui_.showWarning(App::siblingName(sibling) + " has no project file.", MessageButtons::ok);
        return std::nullopt;
    }
    if (!App::isSiblingActive(project_, sibling)) {
        ui_.showWarning(App::siblingName(sibling) +
                            " is not used in this project, so it has no project file here.",
                        MessageButtons::ok);
        return std::nullopt;
    }
    std::optional<CreateInput> input = createInput(project_);
    if (!input)
        return std::nullopt;
    std::string path =
        App::projectFilePath(*entry, input->used, input->folders.of(sibling), !entry->pathAsBuilt);
    // The input is moved into the result, so callers reach the used project and the folders
    // through it.
    return SiblingFileInput{entry, std::move(path), std::move(*input)};
}

// Fills the versions the history keeps for the sibling's current file path. A failed read shows an
// error with the path and the reason, and returns nothing.
std::optional<MainFormController::SiblingFileVersions>
MainFormController::siblingFileVersions(SiblingNumber sibling) {
    const std::optional<SiblingFileInput> file = siblingFileInput(sibling);
    if (!file)
        return std::nullopt;
    SiblingFileVersions listed{file->path, {}};
    if (const Utils::FileResult read = history_.versions(file->path, listed.versions); !read.ok()) {
        ui_.showError("Unable to read the earlier versions of:\n\n    " + file->path + "\n\n" +
                      read.error);
        return std::nullopt;
    }
    return listed;
}

// Reads the stored bytes of the numbered version and plans the file with them as its text instead
// of the project's own. It writes through the project manager, which keeps the replaced content as
// an earlier version. Created and updated both report a restore. Unchanged means the file already
// held those bytes and still counts as success.
bool MainFormController::restoreSiblingFile(SiblingNumber sibling, int version) {
    const std::optional<SiblingFileInput> file = siblingFileInput(sibling);
    if (!file)
        return false;
    std::string bytes;
    if (const Utils::FileResult read = history_.versionBytes(file->path, version, bytes);
        !read.ok()) {
        ui_.showError("Unable to restore the earlier version of:\n\n    " + file->path + "\n\n" +
                      read.error);
        return false;
    }
    const std::string& programFolder = file->input.folders.of(sibling);
    App::PlannedFile planned =
        projectManager_->planProjectFile(*file->entry, file->input.used, programFolder, &bytes);
    // The label the write is recorded under in the history, such as "Restore of version 3".
    planned.writtenBy = "Restore of version " + std::to_string(version);
    using Outcome = App::ProjectManager::WriteOutcome;
    switch (
        projectManager_->writePlannedFile(std::move(planned), file->input.used, programFolder)) {
    case Outcome::created:
    case Outcome::updated:
        ui_.showInformation("Version " + std::to_string(version) + " of the " +
                                App::siblingName(sibling) + " project file has been restored:\n\n" +
                                "    " + file->path +
                                "\n\nThe version it replaced is kept as an earlier version.",
                            MessageButtons::ok);
        return true;
    case Outcome::unchanged:
        ui_.showInformation("The " + App::siblingName(sibling) + " project file holds version " +
                                std::to_string(version) + " already:\n\n    " + file->path,
                            MessageButtons::ok);
        return true;
    // Any other write outcome gives false with no message here.
    default:
        return false;
    }
}

} // namespace Controllers
