#ifndef TALLYPORT_APP_PROGRAMLOCATIONS_H
#define TALLYPORT_APP_PROGRAMLOCATIONS_H

#include "Utils/FileResult.h"

#include <string>

namespace App {

// The folder that holds the settings file and the master projects: the application folder,
// or, when that cannot be written or belongs to the system (a system-wide installation), the
// per-user folder QARN/<base name> under the application-data folder, so that nothing is
// silently lost and nothing lands in the system's own folders. An application folder that
// holds settings or master projects of its own stays the one read until the per-user folder
// is seeded from it (readOnlyDataFolder).
std::string programDataFolder();

// The application folder when the program reads its settings and master projects there but
// may not write there (it cannot be written, or belongs to the system), and the per-user
// folder holds none of its own yet; empty otherwise. Changes then go to the per-user folder
// once seedUserFolder has copied those files there.
std::string readOnlyDataFolder();

// What seedUserFolder did.
struct UserFolderSeed {
    Utils::FileResult result; // its path names the per-user folder
    bool seeded = false;      // false: the program did not read from a read-only folder
    // For the user: that the files were copied, naming both folders.
    std::string message() const;
};

// Copies the settings file and the master projects of readOnlyDataFolder into the per-user
// folder, which then holds the program's files, so that a change is kept without losing what
// the program showed; the current project's path moves with its file. A copy that fails
// leaves the per-user folder as it was.
UserFolderSeed seedUserFolder();

class MessageService;
// seedUserFolder before a change, telling the user what it did: false, after saying why, when
// the copy failed and nothing may be changed.
bool seedUserFolderBeforeChange(MessageService& messages);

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
