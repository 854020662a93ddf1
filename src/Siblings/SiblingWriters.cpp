#include "Siblings/SiblingWriters.h"

#include "Siblings/Corrie/CorrieProjectFile.h"
#include "Siblings/Harrow/HarrowProjectFile.h"
#include "Siblings/Meridale/MeridaleProjectWriter.h"
#include "Siblings/Quayline/QuaylineProjectFile.h"
#include "Siblings/Tillard/TillardProjectWriter.h"

namespace Siblings {

std::vector<App::SiblingWriterEntry> siblingWriters() {
    return {
        {App::SiblingNumber::Quayline, &App::createQuaylineProject},
        {App::SiblingNumber::Harrow, &createHarrowProject},
        {App::SiblingNumber::Tillard, &createTillardProject},
        {App::SiblingNumber::Meridale, &Meridale::createMeridaleProject},
        {App::SiblingNumber::Corrie, &createCorrieProject},
    };
}

} // namespace Siblings
