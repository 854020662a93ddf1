/*
 * Builds the Help menu's items and carries out a chosen item by its tag. The manual and release
 * notes are opened from a list of candidate install places through the message service. Update
 * checks and the About box are passed to an optional observer and are skipped without one.
 */
#include "Gui/HelpMenuActions.h"

#include "App/Documents.h"
#include "App/MessageService.h"
#include "Utils/FileUtils.h"
#include "Utils/Platform.h"
#include "Utils/StringUtils.h"

#include <algorithm>

namespace Gui {

namespace {

// choose matches on these tags; the separator carries 0, which falls through to the default.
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

// Each of two program folders, the application folder and the running executable's, gives two
// places: the folder itself and ../share/doc/<lowercase product name>. Duplicates are dropped and
// the first-found order is kept. For example, with both folders /usr/bin, a product Tallyport and
// no subfolder, the result is /usr/bin/Tallyport_Release.pdf then
// /usr/share/doc/tallyport/Tallyport_Release.pdf.
std::vector<std::string> HelpMenuActions::documentPaths(const std::string& subfolder,
                                                        const std::string& fileName) const {
    // The documents are installed with the program: in its folder (Windows) or in the package's
    // share/doc (Linux). A run whose application folder was moved elsewhere (--app-folder) still
    // finds those of the executable it runs.
    std::vector<std::string> places;
    for (const std::string& program :
         {Utils::applicationFolder(),
          Utils::directoryOf(Utils::Platform::runningExecutablePath())}) {
        const std::string packageDocs = Utils::joinPath(
            Utils::joinPath(Utils::joinPath(Utils::directoryOf(program), "share"), "doc"),
            Utils::lowerCase(productName_));
        for (const std::string& folder : {program, packageDocs}) {
            std::string place = Utils::joinPath(
                subfolder.empty() ? folder : Utils::joinPath(folder, subfolder), fileName);
            if (std::ranges::find(places, place) == places.end())
                places.push_back(std::move(place));
        }
    }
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
        // Without an observer the item does nothing.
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

// Hands over every candidate place. When the document cannot be opened, the error carries the
// reinstall hint.
void HelpMenuActions::openDocument(const std::vector<std::string>& places) {
    App::openDocumentOrTell(messages_, App::MessageKind::Error, places,
                            "The documents come with " + productName_ +
                                ": please install it again, or open the document from the folder "
                                "it was installed to.");
}

} // namespace Gui
