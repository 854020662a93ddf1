#include "Siblings/SiblingWriters.h"

#include "Siblings/Quayline/QuaylineProjectFile.h"

namespace Siblings {

std::vector<App::SiblingWriterEntry> siblingWriters() {
    return {
        {App::SiblingNumber::Quayline, &App::createQuaylineProject},
    };
}

} // namespace Siblings
