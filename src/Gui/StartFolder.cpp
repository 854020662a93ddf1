#include "Gui/StartFolder.h"

#include "Utils/FileUtils.h"
#include "Utils/StringUtils.h"

namespace Gui {

std::string startFolder(const std::string& path, const std::string& fallback) {
    // Wildcards and other characters no path may hold would only confuse the picker.
    auto usable = [](const std::string& text) {
        return Utils::isValidPath(text) && text.find_first_of("*?") == std::string::npos;
    };
    const std::string cleanPath = usable(path) ? Utils::trim(path) : std::string();
    std::string cleanFallback = usable(fallback) ? fallback : std::string();
    if (!cleanFallback.empty())
        cleanFallback = Utils::trim(Utils::fullPathOf(cleanFallback));

    const std::string fallbackFolder =
        Utils::folderExists(cleanFallback) ? cleanFallback : std::string();
    if (cleanPath.empty())
        return fallbackFolder;
    if (Utils::fileExists(cleanPath))
        return Utils::directoryOf(cleanPath);
    if (Utils::folderExists(cleanPath))
        return cleanPath;
    const std::string parent = Utils::directoryOf(cleanPath);
    if (Utils::folderExists(parent))
        return parent;
    return fallbackFolder;
}

} // namespace Gui
