#ifndef TALLYPORT_APP_SETTINGS_H
#define TALLYPORT_APP_SETTINGS_H

// The program's own settings file, opened for one operation or a short sequence and closed
// again. Writes marked "saved" reach the disk at once.

#include "App/ProgramFolders.h"
#include "App/SiblingNumber.h"
#include "Ini/IniSettings.h"

#include <string>
#include <vector>

namespace App {

class Settings : public Ini::IniSettings {
public:
    explicit Settings(Ini::Access access = Ini::Access::Read);

    // What the user is told when the settings file cannot be read or saved (its result a failure).
    std::string failureMessage() const;

    std::string readCurrentProject() const;
    void writeCurrentProject(const std::string& path); // saved

    // The names of the recent master projects, each reduced to its file name without folder
    // and extension.
    std::vector<std::string> readRecentProjects() const;
    // Stores each name as the path of its master project file, so that what is read back names
    // that same file, whatever characters the name holds.
    void writeRecentProjects(const std::vector<std::string>& names);

    std::string readDefaultProjectPath() const;
    void writeDefaultProjectPath(const std::string& folder); // saved

    // The settings value, else the installer's registry entry, else the default folder.
    std::string readProgramFolder(const std::string& siblingName) const;
    void writeProgramFolder(SiblingNumber sibling, const std::string& folder); // saved
    ProgramFolders readProgramFolders() const;
    void writeProgramFolders(const ProgramFolders& folders);
    // The sibling's program folder joined with its executable's name.
    std::string programExePath(SiblingNumber sibling) const;

    bool readSlimView() const;
    void writeSlimView(bool slim); // saved
    bool hasMainWindowSection() const;

    std::int32_t readUpdateCheckFrequency() const;
    void writeUpdateCheckFrequency(std::int32_t frequency);
    // The last check, or now when none is stored.
    Utils::DateTime readLastUpdateCheck() const;
    bool hasLastUpdateCheck() const;
    void writeLastUpdateCheck(Utils::DateTime when);
};

// The executable of a sibling in a program folder: <folder>/<Name>, with ".exe" on Windows.
std::string siblingExecutablePath(const std::string& programFolder, SiblingNumber sibling);
// Whether that executable is there.
bool isSiblingInstalled(const ProgramFolders& programFolders, SiblingNumber sibling);

} // namespace App

#endif
