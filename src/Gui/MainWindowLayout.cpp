#include "Gui/MainWindowLayout.h"

#include <algorithm>

namespace Gui {

namespace {

// What the designed layout leaves beside the launch panel when only it is shown.
constexpr int slimMargin = 15;

} // namespace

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
