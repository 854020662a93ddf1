#include "Siblings/SiblingWriters.h"

#include "Siblings/Meridale/MeridaleProjectWriter.h"

namespace Siblings {

std::vector<App::SiblingWriterEntry> siblingWriters() {
    return {
        {App::SiblingNumber::Meridale, &Meridale::createMeridaleProject},
    };
}

} // namespace Siblings
