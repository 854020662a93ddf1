#ifndef TALLYPORT_CONTROLLERS_USERINTERFACE_H
#define TALLYPORT_CONTROLLERS_USERINTERFACE_H

// Everything the controllers ask of a screen: the message boxes and the dialogs. The Qt
// window, the command line and the tests each implement it.

#include "App/AboutInfo.h"
#include "App/MessageService.h"
#include "Update/OfflineUpdateTransport.h"
#include "Update/UpdatePrompts.h"
#include "Update/UpdateTransport.h"

#include <memory>
#include <string>

namespace Controllers {

class UserInterface : public App::MessageService, public Update::UpdatePrompts {
public:
    // The Options dialog, modal; its result is not needed.
    virtual void showOptions() = 0;
    // The About box, modal, with the main window's caption.
    virtual void showAboutBox(const std::string& caption, const App::AboutInfo& info) = 0;

    // The link to the update server for one web update check. Without a network client it is
    // offline, so a check finds no update and starts no download.
    virtual std::unique_ptr<Update::UpdateTransport> createUpdateTransport() {
        return std::make_unique<Update::OfflineUpdateTransport>();
    }
    // The update dialog, modal. Only reached when an update was found; shows nothing here.
    void showUpdateDialog(Update::UpdateOffer&) override {}
};

} // namespace Controllers

#endif
