/*
 * Plain rectangle arithmetic for placing and restoring forms. onWorkArea moves a framed window
 * fully onto the work area it overlaps most, and restoredBounds applies it to a stored placement.
 * Saved sizes are keyed by screen size and scale.
 */
#include "Gui/FormPlacement.h"

#include <algorithm>
#include <cstdint>

namespace Gui {

Position workAreaPosition(const Bounds& workArea, int dx, int dy) {
    return {workArea.left + dx, workArea.top + dy};
}

Position nearFormPosition(const Bounds& reference, int dx, int dy) {
    if (dx == 0 && dy == 0)
        return {reference.left + 20, reference.top + 60};
    return {reference.left + dx, reference.top + dy};
}

// Multiplies in 64 bits before dividing, so large values do not overflow, and truncates: 100 at
// 144 pixels per inch gives 150, and 10 at 120 gives 12.
int scaledToMonitor(int value, int pixelsPerInch) {
    return static_cast<int>(static_cast<std::int64_t>(value) * pixelsPerInch / 96);
}

namespace {

// The area two rectangles share, 0 when they only touch or lie apart.
long long overlap(const Bounds& a, const Bounds& b) {
    const long long width =
        std::max(0, std::min(a.left + a.width, b.left + b.width) - std::max(a.left, b.left));
    const long long height =
        std::max(0, std::min(a.top + a.height, b.top + b.height) - std::max(a.top, b.top));
    return width * height;
}

} // namespace

// A tie in overlap keeps the earlier area, because only a strictly larger overlap replaces it.
// With no overlap at all the first area wins.
Bounds onWorkArea(const Bounds& wanted, const std::vector<Bounds>& workAreas,
                  const Margins& frame) {
    if (workAreas.empty())
        return wanted;
    const int frameWidth = frame.left + frame.right;
    const int frameHeight = frame.top + frame.bottom;
    const Bounds wantedFrame{wanted.left, wanted.top, wanted.width + frameWidth,
                             wanted.height + frameHeight};
    const Bounds* area = &workAreas.front();
    for (const Bounds& candidate : workAreas)
        if (overlap(wantedFrame, candidate) > overlap(wantedFrame, *area))
            area = &candidate;
    // A work area smaller than the frame itself still keeps the title bar's top-left corner on
    // it; the client area never shrinks below a pixel.
    const int width = std::max(1, std::min(wanted.width, area->width - frameWidth));
    const int height = std::max(1, std::min(wanted.height, area->height - frameHeight));
    const int left =
        std::max(area->left, std::min(wanted.left, area->left + area->width - width - frameWidth));
    const int top =
        std::max(area->top, std::min(wanted.top, area->top + area->height - height - frameHeight));
    return {left, top, width, height};
}

std::optional<Bounds> restoredBounds(const Ini::WindowPlacement& stored,
                                     const std::vector<Bounds>& workAreas, const Margins& frame) {
    // Either side of 9 pixels or less counts as nothing stored.
    if (stored.height <= 9 || stored.width <= 9)
        return std::nullopt;
    return onWorkArea({stored.left, stored.top, stored.width, stored.height}, workAreas, frame);
}

// All four must hold: a stored width that is only below the designed width still fits.
bool tooSmallForScreen(const Ini::WindowPlacement& stored, int designedWidth, int designedHeight,
                       const Bounds& workArea) {
    return stored.width < designedWidth && stored.height < designedHeight &&
           2 * stored.width < workArea.width && 2 * stored.height < workArea.height;
}

// For example the form "Main" on a 1920 by 1080 screen at 150 percent is kept as
// "Main_1920x1080_150".
std::string screenPlacementName(const std::string& form, int screenWidth, int screenHeight,
                                int scalePercent) {
    return form + "_" + std::to_string(screenWidth) + "x" + std::to_string(screenHeight) + "_" +
           std::to_string(scalePercent);
}

} // namespace Gui
