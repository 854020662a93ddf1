#include "Utils/ProgramIdentity.h"

#include "Utils/StringUtils.h"

#include <cstdio>

namespace Utils {

std::string productName() {
    return "Tallyport";
}

std::string programVersion() {
    // Set from the project version in the top CMakeLists.txt, the one place that states it.
    return TALLYPORT_VERSION_TEXT;
}

std::string mainCaption(const std::string& extra) {
    std::string caption = std::string(makerName) + " - " + productName();
    if (!extra.empty())
        caption += " " + extra;
    return caption + " - " + programVersion();
}

std::string majorMinorVersion(const std::string& version) {
    const std::vector<std::string> fields = splitText(version, '.', true);
    const int major = fields.size() > 0 ? toIntDef(fields[0], 0) : 0;
    const int minor = fields.size() > 1 ? toIntDef(fields[1], 0) : 0;
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%d.%02d", major, minor);
    return buffer;
}

} // namespace Utils
