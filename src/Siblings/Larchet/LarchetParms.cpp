/*
 * Resets a Larchet record to its member defaults, sizes the main and network windows from the
 * given screen, then replaces the pick formats with the single default format.
 */
#include "Siblings/Larchet/LarchetParms.h"

#include <cmath>

namespace Siblings::Larchet {

namespace {

// trunc(size x fraction): the fraction is dropped towards zero, as Larchet sizes its windows.
std::int32_t share(std::int32_t size, double fraction) {
    return static_cast<std::int32_t>(std::trunc(size * fraction));
}

} // namespace

void setLarchetDefaults(larchet_parms_struct& parms, const ScreenGeometry& screen) {
    parms = larchet_parms_struct{};

    parms.Wp.top = screen.workAreaTop + 10;
    parms.Wp.left = screen.workAreaLeft + 10;
    parms.Wp.height = share(screen.height, 0.6);
    parms.Wp.width = share(screen.width, 0.6);
    parms.Panel_Width.fill(parms.Wp.width / 2);

    parms.Network_Wp.height = share(screen.height, 0.4);
    parms.Network_Wp.width = share(screen.width, 0.4);
    // Puts the network window against the right edge: on a 1920-wide screen its width is
    // trunc(1920 x 0.4) = 768, so left is 1152.
    parms.Network_Wp.left = screen.width - parms.Network_Wp.width;

    addDefaultPickFormat(parms);
}

void addDefaultPickFormat(larchet_parms_struct& parms) {
    parms.Fbformats.assign(1, fbformat_struct{});
}

} // namespace Siblings::Larchet
