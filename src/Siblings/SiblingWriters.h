#ifndef TALLYPORT_SIBLINGS_SIBLINGWRITERS_H
#define TALLYPORT_SIBLINGS_SIBLINGWRITERS_H

#include "App/ProjectManager.h"

#include <vector>

namespace Siblings {

// The table that binds each sibling with a project file to its writer.
std::vector<App::SiblingWriterEntry> siblingWriters();

} // namespace Siblings

#endif
