#ifndef TALLYPORT_GUI_USERINTERFACE_H
#define TALLYPORT_GUI_USERINTERFACE_H

// Everything the controllers ask of a screen: the message boxes and the dialogs. The Qt
// window, the command line and the tests each implement it.

#include "App/AboutInfo.h"
#include "App/MessageService.h"

#include <string>

namespace Gui {

class UserInterface : public App::MessageService {
public:
    // The Options dialog, modal; its result is not needed.
    virtual void showOptions() = 0;
    // The About box, modal, with the main window's caption.
    virtual void showAboutBox(const std::string& caption, const App::AboutInfo& info) = 0;
};

} // namespace Gui

#endif
