#ifndef TALLYPORT_SIBLINGS_LARCHET_PRIMARYSCREEN_H
#define TALLYPORT_SIBLINGS_LARCHET_PRIMARYSCREEN_H

// The primary screen as Larchet's window defaults need it. The core cannot ask a screen
// itself, so whoever owns one (the Qt window) installs a provider; until then, and in the CLI
// and the tests, a fixed 1920 x 1080 screen whose work area starts at 0, 0 answers.

#include <cstdint>
#include <functional>

namespace Siblings::Larchet {

struct ScreenGeometry {
    std::int32_t width = 1920;
    std::int32_t height = 1080;
    std::int32_t workAreaTop = 0;
    std::int32_t workAreaLeft = 0;

    bool operator==(const ScreenGeometry&) const = default;
};

using ScreenProvider = std::function<ScreenGeometry()>;

// An empty provider brings back the fixed screen.
void setPrimaryScreenProvider(ScreenProvider provider);
ScreenGeometry primaryScreen();

} // namespace Siblings::Larchet

#endif
