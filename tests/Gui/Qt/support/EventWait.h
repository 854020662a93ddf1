#ifndef TALLYPORT_TESTS_GUI_QT_EVENTWAIT_H
#define TALLYPORT_TESTS_GUI_QT_EVENTWAIT_H

// How long a window test waits for what the window does in answer (a menu shown, a window
// placed, a file's state shown): only a fault takes this long, however loaded the machine.

namespace TestSupport {

constexpr int eventWait = 30000; // ms

} // namespace TestSupport

#endif
