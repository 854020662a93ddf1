/*
 * Resets a Quayline project by building a default-constructed project, moving the kept fields into
 * it and assigning it back.
 */
#include "Siblings/Quayline/QuaylineProject.h"

#include <utility>

namespace Siblings::Quayline {

void QuaylineProject::resetToDefaults() {
    QuaylineProject fresh;
    fresh.activeParameterSets = std::move(activeParameterSets);
    fresh.fbpImport = std::move(fbpImport);
    fresh.scn.rootDir = std::move(scn.rootDir);
    fresh.scn.localComputer = scn.localComputer;
    // The reserved field is carried over too.
    fresh.reserved = reserved;
    *this = std::move(fresh);
}

} // namespace Siblings::Quayline
