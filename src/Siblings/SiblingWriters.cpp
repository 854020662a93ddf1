#include "Siblings/SiblingWriters.h"

#include "Siblings/Tillard/TillardProjectWriter.h"

namespace Siblings {

std::vector<App::SiblingWriterEntry> siblingWriters() {
    return {
        {App::SiblingNumber::Tillard, &createTillardProject},
    };
}

} // namespace Siblings
