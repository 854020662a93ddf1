#ifndef TALLYPORT_APP_PROGRAMLOCATIONS_H
#define TALLYPORT_APP_PROGRAMLOCATIONS_H

#include <string>

namespace App {

// The folder that holds the settings file and the master projects: the application folder,
// or, when that cannot be written or belongs to the system (a system-wide installation), the
// per-user folder QARN/<base name> under the application-data folder, so that nothing is
// silently lost and nothing lands in the system's own folders.
std::string programDataFolder();

// The program's default settings file: B.ini in the per-user folder QARN/B when it exists
// there, else B.ini in programDataFolder (B the executable's base name).
std::string defaultSettingsFileName();

// Makes the program act as the Tallyport executable of `folder`, whatever its own file is
// called, so that the window and the command line (whose executables have other names, in
// another letter case on Linux) share one settings file and one set of master projects.
// The empty folder goes back to the real executable.
void actAsTallyportIn(const std::string& folder);

} // namespace App

#endif
