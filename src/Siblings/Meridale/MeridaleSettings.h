#ifndef TALLYPORT_SIBLINGS_MERIDALE_MERIDALESETTINGS_H
#define TALLYPORT_SIBLINGS_MERIDALE_MERIDALESETTINGS_H

#include <string>

namespace Siblings::Meridale {

// Where the planning tool installed as `executable` keeps its master projects: the folder its
// own settings file (the executable's name with ".ini") names, else the Project folder beside
// the executable. Only reads.
std::string masterProjectsFolderOf(const std::string& executable);

} // namespace Siblings::Meridale

#endif
