/*
 * Turns a wanted index or tag into a safe drop-down selection.
 */
#include "Gui/ComboSelection.h"

#include <algorithm>

namespace Gui {

// With 3 items, -1 stays -1 and 2 stays 2, while 3 or -2 become 0.
int validComboIndex(int index, int count) {
    return index < -1 || index >= count ? 0 : index;
}

int comboIndexOfTag(const std::vector<int>& tags, int tag, int fallbackIndex) {
    const auto found = std::find(tags.begin(), tags.end(), tag);
    if (found != tags.end())
        return static_cast<int>(found - tags.begin());
    return validComboIndex(fallbackIndex, static_cast<int>(tags.size()));
}

} // namespace Gui
