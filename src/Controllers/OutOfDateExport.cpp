// An export names the sibling files that differ from what the master project would write, so
// that no archive carries stale files without a word.

#include "App/MessageService.h"
#include "App/ProjectEditing.h"
#include "App/ProjectFilesPreview.h"
#include "Controllers/MainFormController.h"
#include "Controllers/UserInterface.h"
#include "Siblings/SiblingTable.h"

namespace Controllers {

namespace MessageButtons = App::MessageButtons;
namespace MessageResult = App::MessageResult;
using App::SiblingNumber;

std::optional<std::vector<SiblingNumber>>
MainFormController::settleOutOfDateFiles(const CreateInput& input) {
    std::vector<App::PlannedFile> stale;
    for (App::PlannedFile& file : projectManager_->planProjectFiles(input.used, input.folders)) {
        // A file that cannot be compared is read as it is, and fails there if it must. One that
        // differs in layout or key order only holds every value the master project would write.
        if (file.result.ok() && file.exists &&
            App::previewStateOf(true, file.existing, file.text) == App::PreviewState::Changes)
            stale.push_back(std::move(file));
    }
    std::vector<SiblingNumber> siblings;
    if (stale.empty())
        return siblings;
    std::string listed;
    for (const App::PlannedFile& file : stale)
        listed += "    " + App::siblingName(file.sibling->number) + ": " + file.path + "\n";
    const int answer = ui_.showWarning(
        "These sibling project files differ from what the master project would write:\n\n" +
            listed +
            "\nYes exports them as they are on disk (the archive records them as out of date), "
            "No updates them first (each old file is kept with \"._bak\" appended), Cancel "
            "exports nothing.\n\nDo you want to export them as they are?",
        MessageButtons::yesNoCancel);
    if (answer == MessageResult::yes) {
        for (const App::PlannedFile& file : stale)
            siblings.push_back(file.sibling->number);
        return siblings;
    }
    if (answer != MessageResult::no)
        return std::nullopt;
    using Outcome = App::ProjectManager::WriteOutcome;
    for (App::PlannedFile& file : stale) {
        const SiblingNumber sibling = file.sibling->number;
        file.writtenBy = "Export Project";
        const Outcome outcome = projectManager_->writePlannedFile(
            std::move(file), input.used, input.folders.of(sibling),
            App::ProjectManager::Overwrite::agreed);
        if (outcome == Outcome::failed || outcome == Outcome::stopped)
            return std::nullopt;
    }
    return siblings;
}

} // namespace Controllers
