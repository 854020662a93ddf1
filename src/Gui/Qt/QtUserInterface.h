#ifndef TALLYPORT_GUI_QT_QTUSERINTERFACE_H
#define TALLYPORT_GUI_QT_QTUSERINTERFACE_H

// The controllers' screen in the window: modal message boxes over the active window, the
// Options dialog, the About box and the update dialog with its link to the update server.

#include "Controllers/UserInterface.h"

namespace Gui {

class QtUserInterface : public Controllers::UserInterface {
public:
    int showMessage(App::MessageKind kind, const std::string& text, int buttons) override;
    // The details sit behind the box's "Show Details..." button.
    int showDetailedMessage(App::MessageKind kind, const std::string& text,
                            const std::string& details, int buttons) override;
    void showOptions() override;
    void showAboutBox(const std::string& caption, const App::AboutInfo& info) override;
    // The update server over Qt Network.
    std::unique_ptr<Update::UpdateTransport> createUpdateTransport() override;
    void showUpdateDialog(Update::UpdateOffer& offer) override;
};

} // namespace Gui

#endif
