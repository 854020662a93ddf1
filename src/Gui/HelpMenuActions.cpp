#include "Gui/HelpMenuActions.h"

#include "App/MessageService.h"
#include "Utils/FileUtils.h"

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

std::string HelpMenuActions::manualPath() const {
    return Utils::joinPath(Utils::joinPath(Utils::applicationFolder(), "Manual"),
                           productName_ + "_Manual.pdf");
}

std::string HelpMenuActions::releaseNotesPath() const {
    return Utils::joinPath(Utils::applicationFolder(), productName_ + "_Release.pdf");
}

void HelpMenuActions::choose(int tag) {
    switch (tag) {
    case manualTag:
        openDocument(manualPath());
        break;
    case releaseNotesTag:
        openDocument(releaseNotesPath());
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

void HelpMenuActions::openDocument(const std::string& path) {
    if (Utils::fileExists(path))
        Utils::openDocument(path);
    else
        messages_.showError("Unable to find file:\n\n" + path, App::MessageButtons::ok);
}

} // namespace Gui
