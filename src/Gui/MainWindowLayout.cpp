#include "Gui/MainWindowLayout.h"

#include <algorithm>

namespace Gui {

namespace {

// What the designed layout leaves beside the launch panel when only it is shown.
constexpr int slimMargin = 15;

} // namespace

Size scrolledContentMinimum(Size content, Size room, int scrollBarExtent) {
    // A scroll bar on one side can cut the other short in turn: look twice.
    bool cutHeight = content.height > room.height;
    bool cutWidth = false;
    for (int look = 0; look < 2; ++look) {
        cutWidth = content.width + (cutHeight ? scrollBarExtent : 0) > room.width;
        cutHeight = content.height + (cutWidth ? scrollBarExtent : 0) > room.height;
    }
    const int width = std::min(content.width + (cutHeight ? scrollBarExtent : 0), room.width);
    const int height = std::min(content.height + (cutWidth ? scrollBarExtent : 0), room.height);
    return {std::max(0, width), std::max(0, height)};
}

GridColumns optionsGridColumns(int gridWidth, int longestLabel, int minimumLabel,
                               int minimumValue) {
    const int label = std::max(minimumLabel, std::min(longestLabel, gridWidth - minimumValue));
    return {label, std::max(0, gridWidth - label)};
}

int slimLayoutWidth(int launchPanelWidth, int menuBarWidth) {
    return std::max(launchPanelWidth + slimMargin, menuBarWidth);
}

int normalLayoutWidth(int rememberedWidth, int minimumWidth, int workAreaWidth) {
    return std::max(minimumWidth, std::min(rememberedWidth, workAreaWidth));
}

} // namespace Gui
