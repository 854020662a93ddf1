#ifndef TALLYPORT_GUI_QT_QTUSERINTERFACE_H
#define TALLYPORT_GUI_QT_QTUSERINTERFACE_H

// The controllers' screen in the window: modal message boxes over the active window, the
// Options dialog and the About box.

#include "Gui/UserInterface.h"

namespace Gui {

class QtUserInterface : public UserInterface {
public:
    int showMessage(App::MessageKind kind, const std::string& text, int buttons) override;
    void showOptions() override;
    void showAboutBox(const std::string& caption, const App::AboutInfo& info) override;
};

} // namespace Gui

#endif
