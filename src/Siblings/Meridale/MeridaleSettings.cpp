/*
 * Finds where a planning tool keeps its master projects: MasterProjectsDir under APPLICATION in
 * the .ini beside its executable, else the Project folder next to it.
 */
#include "Siblings/Meridale/MeridaleSettings.h"

#include "Ini/IniSettings.h"
#include "Utils/FileUtils.h"

namespace Siblings::Meridale {

std::string masterProjectsFolderOf(const std::string& executable) {
    Ini::IniSettings settings(Utils::changeExtension(executable, "ini"));
    const std::string fallback = Utils::joinPath(Utils::directoryOf(executable), "Project");
    if (!settings.result().ok())
        return fallback;
    return settings.readString("APPLICATION", "MasterProjectsDir", fallback);
}

} // namespace Siblings::Meridale
