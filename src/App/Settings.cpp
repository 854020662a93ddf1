/*
 * Reads and writes the program's settings through the INI base class under four sections, and
 * builds sibling executable paths from program folders. A program folder falls back from the
 * settings value to the installer's registry entry to a folder under the platform's installation
 * root. Single-value writers call updateFile so the change reaches the disk at once, while the
 * list and update-check writers leave saving to the caller.
 */
#include "App/Settings.h"

#include "App/MasterProjectFile.h"
#include "App/ProgramLocations.h"
#include "App/Registry.h"
#include "Utils/FileUtils.h"
#include "Utils/Platform.h"

namespace App {

namespace {

// Section names of the settings file; renaming one makes existing files read as unset.
const std::string projects = "PROJECTS";
const std::string programFolders = "PROGRAM FOLDERS";
const std::string mainWindow = "MAIN WINDOW";
const std::string application = "APPLICATION";

} // namespace

std::string siblingExecutablePath(const std::string& programFolder, SiblingNumber sibling) {
    return Utils::joinPath(programFolder,
                           siblingName(sibling) + std::string(Utils::executableExtension));
}

// Only a file at the executable's path counts: a program folder without the executable reports not
// installed.
bool isSiblingInstalled(const ProgramFolders& programFolders, SiblingNumber sibling) {
    return Utils::fileExists(siblingExecutablePath(programFolders.of(sibling), sibling));
}

Settings::Settings(Ini::Access access) : Ini::IniSettings(defaultSettingsFileName(), access) {}

std::string Settings::failureMessage() const {
    return "The program settings cannot be read or saved:\n\n    " + fileName() + "\n\n" +
           result().error;
}

std::string Settings::readCurrentProject() const {
    return readString(projects, "CurrentProject");
}

void Settings::writeCurrentProject(const std::string& path) {
    writeString(projects, "CurrentProject", path);
    updateFile();
}

std::vector<std::string> Settings::readRecentProjects() const {
    // Stored entries are master project file paths (see writeRecentProjects), each cut back to its
    // bare name.
    std::vector<std::string> names = readStringList(projects, "RecentProjects");
    for (std::string& name : names)
        name = Utils::fileNameWithoutExtension(name);
    return names;
}

void Settings::writeRecentProjects(const std::vector<std::string>& names) {
    std::vector<std::string> files;
    for (const std::string& name : names)
        files.push_back(masterProjectFilePath(name));
    // Unlike the single-value writers, this does not call updateFile: the caller must save the
    // file.
    writeStringList(projects, "RecentProjects", files);
}

std::string Settings::readDefaultProjectPath() const {
    return readString(projects, "DefaultProjectPath");
}

void Settings::writeDefaultProjectPath(const std::string& folder) {
    writeString(projects, "DefaultProjectPath", folder);
    updateFile();
}

std::string Settings::readProgramFolder(const std::string& name) const {
    // An empty stored value counts as unset and falls through to the registry, then to
    // <installation root>/<name>.
    std::string folder = readString(programFolders, name);
    if (folder.empty())
        folder = Registry().installedPath(name);
    if (folder.empty())
        folder = Utils::joinPath(Utils::Platform::defaultInstallationRoot(), name);
    return folder;
}

void Settings::writeProgramFolder(SiblingNumber sibling, const std::string& folder) {
    writeString(programFolders, siblingName(sibling), folder);
    updateFile();
}

ProgramFolders Settings::readProgramFolders() const {
    ProgramFolders folders;
    for (SiblingNumber sibling : programFolderOrder)
        folders.set(sibling, readProgramFolder(siblingName(sibling)));
    return folders;
}

void Settings::writeProgramFolders(const ProgramFolders& folders) {
    for (SiblingNumber sibling : programFolderOrder)
        writeProgramFolder(sibling, folders.of(sibling));
}

std::string Settings::programExePath(SiblingNumber sibling) const {
    // The folder goes through the same fallbacks, so a path is built even when no folder is
    // stored.
    return siblingExecutablePath(readProgramFolder(siblingName(sibling)), sibling);
}

bool Settings::readSlimView() const {
    return readBool(mainWindow, "SlimView", false);
}

void Settings::writeSlimView(bool slim) {
    writeInteger(mainWindow, "SlimView", slim ? 1 : 0);
    updateFile();
}

bool Settings::hasMainWindowSection() const {
    return sectionExists(mainWindow);
}

std::int32_t Settings::readUpdateCheckFrequency() const {
    return readInteger(application, "UpdateCheckFrequency", 3);
}

void Settings::writeUpdateCheckFrequency(std::int32_t frequency) {
    writeInteger(application, "UpdateCheckFrequency", frequency);
}

Utils::DateTime Settings::readLastUpdateCheck() const {
    // Without a stored value the default is the present moment, so a missing check reads as one
    // just made; hasLastUpdateCheck tells the two apart.
    return readDateTime(application, "LastUpdateCheck", Utils::now());
}

bool Settings::hasLastUpdateCheck() const {
    return keyExists(application, "LastUpdateCheck");
}

void Settings::writeLastUpdateCheck(Utils::DateTime when) {
    writeDateTime(application, "LastUpdateCheck", when);
}

} // namespace App
