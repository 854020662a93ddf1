#include "App/ProgramLocations.h"

#include "App/MessageService.h"
#include "Ini/IniSettings.h"
#include "Utils/FileUtils.h"
#include "Utils/Platform.h"

#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

namespace App {

namespace {

namespace fs = std::filesystem;

std::string userFolder() {
    return Utils::makerAppDataFolder(Utils::applicationBaseName());
}

std::string settingsFileIn(const std::string& folder) {
    return Utils::joinPath(folder, Utils::applicationBaseName() + ".ini");
}

std::string mastersFolderIn(const std::string& folder) {
    return Utils::joinPath(folder, "Project");
}

// The master project files of a data folder in `names`; none when it has no folder of them.
// A folder that cannot be listed is a failure, never an empty list: a copy of the folder would
// otherwise leave every project behind without a word.
Utils::FileResult masterProjectsIn(const std::string& folder, std::vector<std::string>& names) {
    names.clear();
    const std::string masters = mastersFolderIn(folder);
    std::error_code code;
    fs::directory_iterator entry(Utils::Platform::toPath(masters), code);
    if (code == std::errc::no_such_file_or_directory || code == std::errc::not_a_directory)
        return {masters, {}};
    for (; !code && entry != fs::directory_iterator(); entry.increment(code)) {
        std::error_code typeCode;
        if (entry->is_regular_file(typeCode) && entry->path().extension() == ".prj")
            names.push_back(Utils::Platform::fromPath(entry->path().filename()));
    }
    if (code)
        return {masters, "The folder cannot be read: " + code.message()};
    return {masters, {}};
}

bool holdsOwnFiles(const std::string& folder) {
    std::vector<std::string> names;
    // A folder of master projects that cannot be listed may well hold some.
    return Utils::fileExists(settingsFileIn(folder)) || !masterProjectsIn(folder, names).ok() ||
           !names.empty();
}

// Whether the program may keep its files in the application folder.
bool mayWriteApplicationFolder(const std::string& applicationFolder) {
    // An installed copy keeps nothing beside its executable, even when run by a user who could
    // write there (root).
    const bool installed = Utils::Platform::isSystemSoftwareFolder(applicationFolder);
    return (!installed && Utils::canWriteInFolder(applicationFolder)) ||
           Utils::appDataFolder().empty();
}

// Whether the program reads the application folder's own files although it may not write
// there: the per-user folder holds none of its own yet.
bool readsUnwritableFolder(const std::string& applicationFolder) {
    return !holdsOwnFiles(userFolder()) && holdsOwnFiles(applicationFolder);
}

} // namespace

std::string readOnlyDataFolder() {
    const std::string applicationFolder = Utils::applicationFolder();
    if (mayWriteApplicationFolder(applicationFolder) || !readsUnwritableFolder(applicationFolder))
        return {};
    return applicationFolder;
}

std::string programDataFolder() {
    const std::string applicationFolder = Utils::applicationFolder();
    if (mayWriteApplicationFolder(applicationFolder) || readsUnwritableFolder(applicationFolder))
        return applicationFolder;
    return userFolder();
}

std::string UserFolderSeed::message() const {
    return "The application folder\n\n    " + Utils::applicationFolder() +
           "\n\ncannot be written. Its settings and master projects have been copied to\n\n    " +
           result.path + "\n\nwhere your changes are kept from now on.";
}

UserFolderSeed seedUserFolder() {
    UserFolderSeed seed;
    const std::string from = readOnlyDataFolder();
    if (from.empty())
        return seed;
    const std::string to = userFolder();
    seed.result.path = to;
    std::vector<std::string> copied;
    const auto fail = [&](const Utils::FileResult& failed) {
        for (const std::string& file : copied) {
            std::error_code ignored;
            fs::remove(Utils::Platform::toPath(file), ignored);
        }
        seed.result.error = failed.path + ": " + failed.error;
        return seed;
    };
    std::vector<std::string> names;
    if (Utils::FileResult listed = masterProjectsIn(from, names); !listed.ok())
        return fail(listed);
    for (const std::string& name : names) {
        const std::string target = Utils::joinPath(mastersFolderIn(to), name);
        if (!Utils::forceFolders(mastersFolderIn(to)))
            return fail({mastersFolderIn(to), "The folder cannot be created."});
        if (Utils::FileResult done =
                Utils::copyFileOver(Utils::joinPath(mastersFolderIn(from), name), target);
            !done.ok())
            return fail(done);
        copied.push_back(target);
    }
    // The settings last: once they are there, the per-user folder is the one in use.
    std::optional<std::string> bytes;
    if (Utils::FileResult read = Ini::readStoreFile(settingsFileIn(from), bytes); !read.ok())
        return fail(read);
    if (bytes) {
        Ini::IniSettings settings(Ini::IniSettings::FileBytes{*bytes});
        const std::string current = settings.readString("PROJECTS", "CurrentProject");
        if (Utils::isInFolder(current, mastersFolderIn(from)))
            settings.writeString("PROJECTS", "CurrentProject",
                                 Utils::joinPath(mastersFolderIn(to), Utils::fileNameOf(current)));
        if (Utils::FileResult saved = Ini::saveStoreFile(settingsFileIn(to), settings.text());
            !saved.ok())
            return fail(saved);
    }
    seed.seeded = true;
    return seed;
}

std::string defaultSettingsFileName() {
    const std::string baseName = Utils::applicationBaseName();
    const std::string fileName = baseName + ".ini";
    const std::string userCopy = Utils::joinPath(Utils::makerAppDataFolder(baseName), fileName);
    if (Utils::fileExists(userCopy))
        return userCopy;
    return Utils::joinPath(programDataFolder(), fileName);
}

void actAsTallyportIn(const std::string& folder) {
    Utils::Platform::setExecutablePathOverride(
        folder.empty()
            ? std::string()
            : Utils::joinPath(folder, "Tallyport" + std::string(Utils::executableExtension)));
}

bool seedUserFolderBeforeChange(MessageService& messages) {
    const UserFolderSeed seed = seedUserFolder();
    if (!seed.result.ok()) {
        messages.showError("Unable to copy the settings and master projects of the application "
                           "folder, which cannot be written, to\n\n    " +
                           seed.result.path + "\n\n" + seed.result.error +
                           "\n\nNothing has been changed.");
        return false;
    }
    if (seed.seeded)
        messages.showWarning(seed.message());
    return true;
}

} // namespace App
