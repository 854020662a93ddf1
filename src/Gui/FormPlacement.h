#ifndef TALLYPORT_GUI_FORMPLACEMENT_H
#define TALLYPORT_GUI_FORMPLACEMENT_H

// Where forms go on the screen, as plain rules over rectangles; the Qt layer asks the screens
// and moves the windows.

#include "Ini/IniSettings.h"

#include <optional>
#include <string>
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

// The room a window manager's frame takes around a window's client area.
struct Margins {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool operator==(const Margins&) const = default;
};

// Where a window goes that wants `wanted` (the frame's left and top, the client area's width
// and height) so that all of its frame, title bar included, lies on one work area: the one the
// frame overlaps most, else the first (the primary screen's). The window shrinks to what that
// work area leaves beside the frame, then moves in. With no work area it stays as wanted.
Bounds onWorkArea(const Bounds& wanted, const std::vector<Bounds>& workAreas, const Margins& frame);

// The bounds a stored placement restores to, on a work area as onWorkArea places them: nothing
// when nothing was stored (a height or width of 9 or less).
std::optional<Bounds> restoredBounds(const Ini::WindowPlacement& stored,
                                     const std::vector<Bounds>& workAreas, const Margins& frame);

// Whether a stored size no longer suits the screen the form opens on, as one kept at a larger
// zoom would not: smaller than the form as designed and than half of the work area, both ways.
// Such a form opens as designed instead.
bool tooSmallForScreen(const Ini::WindowPlacement& stored, int designedWidth, int designedHeight,
                       const Bounds& workArea);

// The name a form's placement is kept under for one screen, by its size in device pixels, and
// one scale: a window sized at one zoom does not come back at that size at another.
std::string screenPlacementName(const std::string& form, int screenWidth, int screenHeight,
                                int scalePercent);

} // namespace Gui

#endif
