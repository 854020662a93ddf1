#include "App/ProgramLocations.h"

#include "Utils/FileUtils.h"

namespace App {

std::string programDataFolder() {
    const std::string applicationFolder = Utils::applicationFolder();
    if (Utils::canWriteInFolder(applicationFolder) || Utils::appDataFolder().empty())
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

} // namespace App
