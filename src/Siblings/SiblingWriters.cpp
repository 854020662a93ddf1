/*
 * Binds each sibling that has a project file to the function that creates it, in the order of the
 * sibling table; Gorsey has no file and so no entry.
 */
#include "Siblings/SiblingWriters.h"

#include "Siblings/Corrie/CorrieProjectFile.h"
#include "Siblings/Harrow/HarrowProjectFile.h"
#include "Siblings/Larchet/LarchetProject.h"
#include "Siblings/Meridale/MeridaleProjectWriter.h"
#include "Siblings/Quayline/QuaylineProjectFile.h"
#include "Siblings/Thornet/ThornetProject.h"
#include "Siblings/Tillard/TillardProjectWriter.h"
#include "Siblings/Wendle/WendleProjectManager.h"

namespace Siblings {

// Builds a new vector on each call, so callers own and may change their copy.
std::vector<App::SiblingWriterEntry> siblingWriters() {
    return {
        {App::SiblingNumber::Quayline, &App::createQuaylineProject},
        {App::SiblingNumber::Harrow, &createHarrowProject},
        {App::SiblingNumber::Tillard, &createTillardProject},
        {App::SiblingNumber::Meridale, &Meridale::createMeridaleProject},
        {App::SiblingNumber::Corrie, &createCorrieProject},
        {App::SiblingNumber::Larchet, &createLarchetProject},
        {App::SiblingNumber::Thornet, &createThornetProject},
        {App::SiblingNumber::Wendle, &createWendleProject},
    };
}

} // namespace Siblings
