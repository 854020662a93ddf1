#ifndef TALLYPORT_GUI_HELPMENUACTIONS_H
#define TALLYPORT_GUI_HELPMENUACTIONS_H

// What the "Help" menu offers and does, without the menu itself: the program's manual and
// release notes, the update check and the About box.

#include <string>
#include <vector>

namespace App {
class MessageService;
}

namespace Gui {

class HelpMenuActions {
public:
    class Observer {
    public:
        virtual ~Observer() = default;
        virtual void about() = 0;
        virtual void checkForUpdates() = 0;
    };

    struct Item {
        std::string caption; // "-" for a separator
        int tag = 0;
        std::string shortcut; // the key that chooses it from anywhere in the window, if any
    };

    // The observer may be missing; its items then do nothing.
    HelpMenuActions(const std::string& productName, App::MessageService& messages,
                    Observer* observer);

    static std::vector<Item> items();
    void choose(int tag);

    // Where each document is looked for, in turn: below the installation folder (a Windows
    // installation, a build), then in the package's documentation folder beside it
    // (share/doc/tallyport of a Linux installation).
    std::vector<std::string> manualPaths() const;
    std::vector<std::string> releaseNotesPaths() const;

private:
    std::vector<std::string> documentPaths(const std::string& subfolder,
                                           const std::string& fileName) const;
    void openDocument(const std::vector<std::string>& places);

    std::string productName_;
    App::MessageService& messages_;
    Observer* observer_;
};

} // namespace Gui

#endif
