#include "App/ProgramLocations.h"

#include "Utils/FileUtils.h"
#include "Utils/Platform.h"

namespace App {

std::string programDataFolder() {
    const std::string applicationFolder = Utils::applicationFolder();
    // An installed copy keeps nothing beside its executable, even when run by a user who could
    // write there (root).
    const bool installed = Utils::Platform::isSystemSoftwareFolder(applicationFolder);
    if ((!installed && Utils::canWriteInFolder(applicationFolder)) ||
        Utils::appDataFolder().empty())
        return applicationFolder;
    return Utils::makerAppDataFolder(Utils::applicationBaseName());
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

} // namespace App
