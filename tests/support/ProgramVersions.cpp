/*
 * Derives test versions from the running program's own version. It splits that version at its dots
 * into a major and a minor number, steps the minor number up or down, and formats the pair through
 * the program's own formatter, so the versions are written the way the program writes them.
 */
#include "ProgramVersions.h"

#include "Utils/ProgramIdentity.h"
#include "Utils/StringUtils.h"

#include <vector>

namespace TestSupport {

VersionNumbers runningVersionNumbers() {
    // A missing or non-numeric field counts as 0.
    const std::vector<std::string> fields = Utils::splitText(Utils::programVersion(), '.', true);
    return {fields.size() > 0 ? Utils::toIntDef(fields[0], 0) : 0,
            fields.size() > 1 ? Utils::toIntDef(fields[1], 0) : 0};
}

std::string versionText(VersionNumbers version) {
    return Utils::majorMinorVersion(std::to_string(version.major) + "." +
                                    std::to_string(version.minor));
}

std::string runningVersion() {
    return Utils::programVersion();
}

std::string newerVersion() {
    const VersionNumbers running = runningVersionNumbers();
    return versionText({running.major, running.minor + 1});
}

std::string olderVersion() {
    const VersionNumbers running = runningVersionNumbers();
    // Stepping back from minor 0 goes to the previous major with minor 99: a running 3.0 gives
    // major 2, minor 99.
    return running.minor > 0 ? versionText({running.major, running.minor - 1})
                             : versionText({running.major - 1, 99});
}

} // namespace TestSupport
