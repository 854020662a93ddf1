/*
 * Records the count and returns true only when its whole percent differs from the one kept.
 */
#include "Gui/ProgressCounter.h"

namespace Gui {

bool ProgressCounter::setProgress(int value) {
    current_ = value;
    const int percent = value * 100 / total;
    if (percent == percent_)
        return false;
    percent_ = percent;
    return true;
}

} // namespace Gui
