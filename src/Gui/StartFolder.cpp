#include "Gui/StartFolder.h"

#include "Utils/FileUtils.h"
#include "Utils/StringUtils.h"

namespace Gui {

std::string startFolder(const std::string& path, const std::string& fallback) {
    // Wildcards and other characters no path may hold would only confuse the picker.
    auto usable = [](const std::string& text) {
        return Utils::isValidPath(text) && text.find_first_of("*?") == std::string::npos;
    };
    // Trimmed first: blanks ahead of a drive letter do not make a path invalid.
    const std::string trimmedPath = Utils::trim(path);
    const std::string trimmedFallback = Utils::trim(fallback);
    const std::string cleanPath = usable(trimmedPath) ? trimmedPath : std::string();
    std::string cleanFallback = usable(trimmedFallback) ? trimmedFallback : std::string();
    if (!cleanFallback.empty())
        cleanFallback = Utils::fullPathOf(cleanFallback);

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
