#include "Gui/HelpMenuActions.h"

#include "App/Documents.h"
#include "App/MessageService.h"
#include "Utils/FileUtils.h"
#include "Utils/StringUtils.h"

namespace Gui {

namespace {

constexpr int manualTag = 1;
constexpr int releaseNotesTag = 4;
constexpr int checkForUpdatesTag = 7;
constexpr int aboutTag = 8;

} // namespace

HelpMenuActions::HelpMenuActions(const std::string& productName, App::MessageService& messages,
                                 Observer* observer)
    : productName_(productName), messages_(messages), observer_(observer) {}

std::vector<HelpMenuActions::Item> HelpMenuActions::items() {
    return {{"Manual", manualTag, "F1"},
            {"Release Notes", releaseNotesTag, {}},
            {"-", 0, {}},
            {"Check For Updates", checkForUpdatesTag, {}},
            {"About", aboutTag, {}}};
}

std::vector<std::string> HelpMenuActions::documentPaths(const std::string& subfolder,
                                                        const std::string& fileName) const {
    const std::string installation = Utils::applicationFolder();
    const std::string packageDocs = Utils::joinPath(
        Utils::joinPath(Utils::joinPath(Utils::directoryOf(installation), "share"), "doc"),
        Utils::lowerCase(productName_));
    std::vector<std::string> places;
    for (const std::string& folder : {installation, packageDocs})
        places.push_back(Utils::joinPath(
            subfolder.empty() ? folder : Utils::joinPath(folder, subfolder), fileName));
    return places;
}

std::vector<std::string> HelpMenuActions::manualPaths() const {
    return documentPaths("Manual", productName_ + "_Manual.pdf");
}

std::vector<std::string> HelpMenuActions::releaseNotesPaths() const {
    return documentPaths({}, productName_ + "_Release.pdf");
}

void HelpMenuActions::choose(int tag) {
    switch (tag) {
    case manualTag:
        openDocument(manualPaths());
        break;
    case releaseNotesTag:
        openDocument(releaseNotesPaths());
        break;
    case checkForUpdatesTag:
        if (observer_)
            observer_->checkForUpdates();
        break;
    case aboutTag:
        if (observer_)
            observer_->about();
        break;
    default:
        break;
    }
}

void HelpMenuActions::openDocument(const std::vector<std::string>& places) {
    App::openDocumentOrTell(messages_, App::MessageKind::Error, places,
                            "The documents come with " + productName_ +
                                ": please install it again, or open the document from the folder "
                                "it was installed to.");
}

} // namespace Gui
