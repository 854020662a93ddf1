/*
 * Blends colours channel by channel and picks the steps of one fixed ramp.
 */
#include "Utils/Colour.h"

namespace Utils {

Colour blendColour(Colour start, Colour end, double fraction) {
    if (start == 0)
        start = 1;
    if (end == 0)
        end = 1;
    if (fraction <= 0.0)
        return start;
    if (fraction >= 1.0)
        return end;
    Colour result = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const int from = (start >> shift) & 0xFF;
        const int to = (end >> shift) & 0xFF;
        const int channel = static_cast<int>(from + fraction * (to - from) + 0.5);
        result |= (channel & 0xFF) << shift;
    }
    return result;
}

Colour rampColour(int step) {
    // Step 19 gives fraction 1 and so pure blue; step 10 gives red 128 - 0.526 x 128 + 0.5,
    // truncated to 61.
    return blendColour(makeColour(128, 255, 255), makeColour(0, 0, 255), step / 19.0);
}

} // namespace Utils
