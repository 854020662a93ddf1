#ifndef TALLYPORT_GUI_QT_SCREENPLACEMENT_H
#define TALLYPORT_GUI_QT_SCREENPLACEMENT_H

// The screens as the placement rules see them, and placing and scaling forms for them.

#include "Gui/FormPlacement.h"

#include <QRect>
#include <optional>
#include <vector>

class QWidget;

namespace Gui {

Bounds boundsOf(const QRect& rect);
// The primary screen's work area (the screen less the task bar and docks).
Bounds workArea();
// Every screen's work area, the primary screen's first.
std::vector<Bounds> workAreas();
// The room the window manager's frame takes around the form, once the form has a frame.
std::optional<Margins> measuredFrameMargins(const QWidget* form);
// What the style's title bar and border would take.
Margins estimatedFrameMargins(const QWidget* form);
// The measured room once the form has a frame, until then the estimated one.
Margins frameMargins(const QWidget* form);

// Gives the form its designed size, shrunk to what its screen's work area leaves beside the
// frame.
void resizeWithinScreen(QWidget* form, int width, int height);
// Moves the form to the work area's top-left corner plus the offsets.
void placeOnWorkArea(QWidget* form, int dx, int dy);
// Moves the form near the reference form (20 right, 60 down when both offsets are 0).
void placeNearWindow(QWidget* form, const QWidget* reference, int dx, int dy);
// The pixels per inch of the monitor that shows the control's window.
int monitorPixelsPerInch(const QWidget* control);
// Sizes designed at 96 pixels per inch, scaled for the control's monitor.
void scaleToMonitor(QWidget* control);
void scaleFontToMonitor(QWidget* control, int designedPointSize);

// Lets the core ask for the real primary screen (Larchet's window defaults need it).
void installPrimaryScreenProvider();

} // namespace Gui

#endif
