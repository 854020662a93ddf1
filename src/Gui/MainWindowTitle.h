#ifndef TALLYPORT_GUI_MAINWINDOWTITLE_H
#define TALLYPORT_GUI_MAINWINDOWTITLE_H

// The main window's title, so that the open project and its unsaved changes show in the task
// bar and the window list as well as in the window.

#include <string>

namespace Gui {

// The project's name, marked with a leading "*" while it has unsaved changes, then " - " and
// the layout's caption when that is not empty.
std::string mainWindowTitle(const std::string& projectName, bool modified,
                            const std::string& caption);

} // namespace Gui

#endif
