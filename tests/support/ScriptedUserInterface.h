#ifndef TALLYPORT_TESTS_SCRIPTEDUSERINTERFACE_H
#define TALLYPORT_TESTS_SCRIPTEDUSERINTERFACE_H

// A user interface for tests: messages go to a ScriptedMessages, the dialogs are only counted.

#include "Gui/UserInterface.h"
#include "ScriptedMessages.h"

#include <string>
#include <vector>

namespace TestSupport {

class ScriptedUserInterface : public Gui::UserInterface {
public:
    int showMessage(App::MessageKind kind, const std::string& text, int buttons) override {
        return messages.showMessage(kind, text, buttons);
    }
    void showOptions() override { ++optionsShown; }
    void showAboutBox(const std::string& caption, const App::AboutInfo& info) override {
        aboutCaptions.push_back(caption);
        aboutInfo = info;
    }

    ScriptedMessages messages;
    int optionsShown = 0;
    std::vector<std::string> aboutCaptions;
    App::AboutInfo aboutInfo;
};

} // namespace TestSupport

#endif
