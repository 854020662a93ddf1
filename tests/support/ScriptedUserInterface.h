/*
 * Serves as the whole user interface in controller tests. Message calls are passed to the embedded
 * ScriptedMessages, so its queued answers and its record apply to them. Calls to show the options
 * are only counted, and about-box calls are recorded for the test to inspect.
 */
#ifndef TALLYPORT_TESTS_SCRIPTEDUSERINTERFACE_H
#define TALLYPORT_TESTS_SCRIPTEDUSERINTERFACE_H

// The whole user interface for controller tests: messages as ScriptedMessages, dialogs
// recorded.

#include "Controllers/UserInterface.h"
#include "ScriptedMessages.h"

#include <string>
#include <vector>

namespace TestSupport {

class ScriptedUserInterface : public Controllers::UserInterface {
public:
    int showMessage(App::MessageKind kind, const std::string& text, int buttons) override {
        return script.showMessage(kind, text, buttons);
    }
    int showDetailedMessage(App::MessageKind kind, const std::string& text,
                            const std::string& details, int buttons) override {
        return script.showDetailedMessage(kind, text, details, buttons);
    }
    void showOptions() override { ++optionsShown; }
    // The captions and infos are pushed together, so the same index in both lists belongs to one
    // call.
    void showAboutBox(const std::string& caption, const App::AboutInfo& info) override {
        aboutCaptions.push_back(caption);
        aboutInfos.push_back(info);
    }

    ScriptedMessages script;
    int optionsShown = 0;
    std::vector<std::string> aboutCaptions;
    std::vector<App::AboutInfo> aboutInfos;
};

} // namespace TestSupport

#endif
