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

int scaledToMonitor(int value, int pixelsPerInch) {
    return static_cast<int>(static_cast<std::int64_t>(value) * pixelsPerInch / 96);
}

std::optional<Bounds> restoredBounds(const Ini::WindowPlacement& stored, const Bounds& workArea,
                                     int desktopWidth) {
    if (stored.height <= 9 || stored.width <= 9)
        return std::nullopt;
    // Upper limits first, so that a screen smaller than 20 pixels still gives 0, not less.
    Bounds bounds;
    bounds.top = std::max(std::min(stored.top, workArea.height - 20), 0);
    bounds.left = std::max(std::min(stored.left, desktopWidth - 20), 0);
    bounds.height = std::min(stored.height, workArea.height);
    bounds.width = std::min(stored.width, workArea.width);
    return bounds;
}

bool isOnAnyMonitor(const Bounds& bounds, const std::vector<Bounds>& monitors) {
    return std::any_of(monitors.begin(), monitors.end(), [&](const Bounds& monitor) {
        return bounds.left < monitor.left + monitor.width &&
               monitor.left < bounds.left + bounds.width &&
               bounds.top < monitor.top + monitor.height &&
               monitor.top < bounds.top + bounds.height;
    });
}

} // namespace Gui
