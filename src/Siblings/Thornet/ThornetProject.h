#ifndef TALLYPORT_SIBLINGS_THORNET_THORNETPROJECT_H
#define TALLYPORT_SIBLINGS_THORNET_THORNETPROJECT_H

// Thornet's project file: its writer and the sibling writer that "Create Project Files" calls.

#include "App/ProjectManager.h"
#include "App/ProjectParms.h"
#include "Siblings/Thornet/ThornetParms.h"

#include <string>

namespace Siblings {

// Writes the record over the file at `path`; keys it does not write keep their old values.
// False, with the reason, when the file cannot be written.
bool writeThornetParms(const std::string& path, const thornet_parm_struct& parms,
                       std::string& error);

// The Thornet project file of the master project, in the Project folder of `programFolder`;
// returns its path, or the empty text when the user declined to overwrite it or the file could
// not be written (the user is told why).
std::string createThornetProject(App::ProjectManager& manager, App::ProjectParms& project,
                                 const std::string& programFolder);

} // namespace Siblings

#endif
