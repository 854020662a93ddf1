#ifndef TALLYPORT_UTILS_COLOUR_H
#define TALLYPORT_UTILS_COLOUR_H

#include <cstdint>

namespace Utils {

// Colours are 24-bit values: blue in bits 16 to 23, green in 8 to 15, red in 0 to 7.
using Colour = std::int32_t;

constexpr Colour makeColour(int red, int green, int blue) {
    return static_cast<Colour>((blue << 16) | (green << 8) | red);
}

// Each channel blended as start + fraction x (end - start) + 0.5, truncated. Black counts as
// the colour 1.
Colour blendColour(Colour start, Colour end, double fraction);
// Step 0 to 19 of the ramp from light cyan to pure blue.
Colour rampColour(int step);

} // namespace Utils

#endif
