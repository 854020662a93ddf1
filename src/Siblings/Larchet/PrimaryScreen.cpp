/*
 * Keeps one process-wide screen provider in a function-local static; primaryScreen calls it when
 * it is set, and otherwise returns a default-constructed ScreenGeometry.
 */
#include "Siblings/Larchet/PrimaryScreen.h"

#include <utility>

namespace Siblings::Larchet {

namespace {

ScreenProvider& installedProvider() {
    static ScreenProvider provider;
    return provider;
}

} // namespace

void setPrimaryScreenProvider(ScreenProvider provider) {
    installedProvider() = std::move(provider);
}

ScreenGeometry primaryScreen() {
    const ScreenProvider& provider = installedProvider();
    return provider ? provider() : ScreenGeometry{};
}

} // namespace Siblings::Larchet
