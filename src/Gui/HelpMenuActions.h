#ifndef TALLYPORT_GUI_HELPMENUACTIONS_H
#define TALLYPORT_GUI_HELPMENUACTIONS_H

// What the "Help" menu offers and does, without the menu itself: the program's manual and
// release notes beside the executable, the update check and the About box.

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

    // The documents below the application folder.
    std::string manualPath() const;
    std::string releaseNotesPath() const;

private:
    void openDocument(const std::string& path);

    std::string productName_;
    App::MessageService& messages_;
    Observer* observer_;
};

} // namespace Gui

#endif
