#ifndef TALLYPORT_GUI_FORMPLACEMENT_H
#define TALLYPORT_GUI_FORMPLACEMENT_H

// Where forms go on the screen, as plain rules over rectangles; the Qt layer asks the screens
// and moves the windows.

#include "Ini/IniSettings.h"

#include <optional>
#include <vector>

namespace Gui {

struct Bounds {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    bool operator==(const Bounds&) const = default;
};

struct Position {
    int left = 0;
    int top = 0;

    bool operator==(const Position&) const = default;
};

// The work area's top-left corner moved by the offsets.
Position workAreaPosition(const Bounds& workArea, int dx, int dy);
// The reference's top-left corner moved by the offsets, or by 20 and 60 when both are 0.
Position nearFormPosition(const Bounds& reference, int dx, int dy);
// A length designed at 96 pixels per inch, for a monitor of the given density.
int scaledToMonitor(int value, int pixelsPerInch);

// The bounds a stored placement restores to, pulled onto the screen: nothing when nothing was
// stored (a height or width of 9 or less). The top stays within 0 and the work area's height
// - 20, the left within 0 and the desktop's width - 20; height and width are at most the work
// area's.
std::optional<Bounds> restoredBounds(const Ini::WindowPlacement& stored, const Bounds& workArea,
                                     int desktopWidth);

// True when the bounds overlap at least one of the monitors.
bool isOnAnyMonitor(const Bounds& bounds, const std::vector<Bounds>& monitors);

} // namespace Gui

#endif
