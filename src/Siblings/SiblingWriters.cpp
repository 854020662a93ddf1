#include "Siblings/SiblingWriters.h"

#include "Siblings/Corrie/CorrieProjectFile.h"
#include "Siblings/Harrow/HarrowProjectFile.h"

namespace Siblings {

std::vector<App::SiblingWriterEntry> siblingWriters() {
    return {
        {App::SiblingNumber::Harrow, &createHarrowProject},
        {App::SiblingNumber::Corrie, &createCorrieProject},
    };
}

} // namespace Siblings
