#include "Siblings/SiblingWriters.h"

namespace Siblings {

std::vector<App::SiblingWriterEntry> siblingWriters() {
    return {};
}

} // namespace Siblings
