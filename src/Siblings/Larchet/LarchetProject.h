#ifndef TALLYPORT_SIBLINGS_LARCHET_LARCHETPROJECT_H
#define TALLYPORT_SIBLINGS_LARCHET_LARCHETPROJECT_H

// Larchet's project file: its writer and the sibling writer that "Create Project Files" calls.

#include "App/IniSettings.h"
#include "App/ProjectManager.h"
#include "App/ProjectParms.h"
#include "Siblings/Larchet/LarchetParms.h"

#include <string>

namespace Siblings {

// The file version Larchet reads, whatever this program's own version.
inline constexpr double larchetFileVersion = 4.52;

// Writes the record over the file at `path`; keys the writer neither writes nor deletes keep
// their old values. A record without pick formats gets the default one first. False, with the
// reason, when the file cannot be written.
bool writeLarchetParms(const std::string& path, double version, larchet_parms_struct& parms,
                       std::string& error);
void writeLarchetComputeSettings(App::IniSettings& ini, const larchet_parms_struct& parms);

// The Larchet project file of the master project, in the Project folder of `programFolder`;
// returns its path, or the empty text when the user declined to overwrite it or the file could
// not be written (the user is told why).
std::string createLarchetProject(App::ProjectManager& manager, App::ProjectParms& project,
                                 const std::string& programFolder);

} // namespace Siblings

#endif
