/*
 * Takes paths apart by plain text rules, and checks, creates and opens files through
 * std::filesystem and the Platform layer. The text functions share the separator sets and
 * rootLength, so a drive colon splits a name as a slash does and a root such as "C:\" or "/" is
 * never cut. The file-system functions use error codes and answer false or empty instead of
 * throwing.
 */
#include "Utils/FileUtils.h"

#include "Utils/Platform.h"
#include "Utils/StringUtils.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <string_view>
#include <system_error>

namespace fs = std::filesystem;

namespace Utils {

namespace {

// Components also split at a drive colon; folders split only at slashes.
constexpr std::string_view componentSeparators = "\\/:";
constexpr std::string_view folderSeparators = "\\/";

// Length of the root prefix that directoryOf must keep whole: "C:\", "/" or "\".
size_t rootLength(const std::string& path) {
    // "C:\x" gives 3, "C:x" 2, "/x" or "\x" 1, and "x" 0.
    if (path.size() >= 3 && path[1] == ':' && folderSeparators.find(path[2]) != std::string::npos)
        return 3;
    if (path.size() >= 2 && path[1] == ':')
        return 2;
    if (!path.empty() && folderSeparators.find(path[0]) != std::string::npos)
        return 1;
    return 0;
}

} // namespace

std::string applicationPath() {
    return Platform::executablePath();
}

std::string applicationFolder() {
    return directoryOf(applicationPath());
}

std::string applicationBaseName() {
    return fileNameWithoutExtension(applicationPath());
}

std::string appDataFolder() {
    return Platform::roamingAppDataFolder();
}

std::string makerAppDataFolder(const std::string& name) {
    // The product's folder is `name` inside a fixed folder under the roaming application data
    // folder.
    return joinPath(joinPath(appDataFolder(), "QARN"), name);
}

std::string fileNameOf(const std::string& path) {
    const size_t separator = path.find_last_of(componentSeparators);
    // Without a separator the whole text is the name; "C:x" gives "x".
    return separator == std::string::npos ? path : path.substr(separator + 1);
}

std::string fileNameWithoutExtension(const std::string& path) {
    return fileNameOf(removeExtension(path));
}

std::string directoryOf(const std::string& path) {
    const size_t separator = path.find_last_of(componentSeparators);
    if (separator == std::string::npos)
        return {};
    const size_t root = rootLength(path);
    // The last separator lies in the root: "C:\a.txt" gives "C:\", "/x" gives "/" and "C:a" gives
    // "C:".
    if (separator < root)
        return path.substr(0, root);
    std::string folder = path.substr(0, separator);
    // A run of separators ("a\\b") still leaves a folder without a trailing delimiter.
    while (folder.size() > root && folderSeparators.find(folder.back()) != std::string::npos)
        folder.pop_back();
    return folder.size() < root ? path.substr(0, root) : folder;
}

std::string fullPathOf(const std::string& path) {
    if (path.empty())
        return {};
    std::string absolute = Platform::absolutePath(path);
    return absolute.empty() ? path : absolute;
}

std::string removeExtension(const std::string& path) {
    const size_t separator = path.find_last_of(componentSeparators);
    const size_t dot = path.find_last_of('.');
    // A dot before the last separator belongs to a folder, so "a.b\c" keeps its whole text.
    if (dot == std::string::npos || (separator != std::string::npos && dot < separator))
        return path;
    return path.substr(0, dot);
}

std::string changeExtension(const std::string& path, const std::string& extension) {
    if (path.empty())
        return {};
    const std::string stem = removeExtension(path);
    // The extension is given without a dot; an empty one just removes the old extension.
    return extension.empty() ? stem : stem + "." + extension;
}

std::string safeFileName(const std::string& name, const std::string& replacement) {
    std::string result = name;
    if (isReservedFileName(name)) {
        // With no dot the whole name is the stem: "nul" gives "_nul_".
        const size_t stem = std::min(name.find('.'), name.size());
        result = "_" + name.substr(0, stem) + "_" + name.substr(stem);
    }
    return replaceChars(result, "\\/:*?\"<>|", replacement);
}

bool isReservedFileName(std::string_view name) {
    // The superscript digits are those of the ANSI code page, in UTF-8.
    static const std::array<std::string_view, 33> reservedNames = {
        "CON",         "PRN",         "AUX",        "CLOCK$",      "NUL",         "CONIN$",
        "CONOUT$",     "COM0",        "COM1",       "COM2",        "COM3",        "COM4",
        "COM5",        "COM6",        "COM7",       "COM8",        "COM9",        "LPT0",
        "LPT1",        "LPT2",        "LPT3",       "LPT4",        "LPT5",        "LPT6",
        "LPT7",        "LPT8",        "LPT9",       "COM\xC2\xB9", "COM\xC2\xB2", "COM\xC2\xB3",
        "LPT\xC2\xB9", "LPT\xC2\xB2", "LPT\xC2\xB3"};
    // The device is named by what comes before the first dot, without trailing blanks.
    std::string_view stem = name.substr(0, name.find('.'));
    // Trailing blanks are dropped so that "nul .txt" matches NUL, and the comparison is in upper
    // case, so any letter case matches.
    while (!stem.empty() && stem.back() == ' ')
        stem.remove_suffix(1);
    const std::string upper = upperCase(stem);
    return std::find(reservedNames.begin(), reservedNames.end(), upper) != reservedNames.end();
}

std::string joinPath(const std::string& folder, const std::string& name) {
    // Always inserts one delimiter, whatever `folder` already ends with.
    return folder + pathDelimiter + name;
}

bool isValidPath(const std::string& path) {
    for (size_t i = 0; i < path.size(); ++i) {
        const auto c = static_cast<unsigned char>(path[i]);
        if (c < 0x20)
            return false;
#ifdef _WIN32
        if (std::string_view("<>|\"*?").find(static_cast<char>(c)) != std::string_view::npos)
            return false;
        // A colon is allowed only as the second character, the drive colon of "C:".
        if (c == ':' && i != 1)
            return false;
#endif
    }
    return true;
}

namespace {

bool equalPaths(std::string_view a, std::string_view b) {
    // A backslash delimiter marks Windows, where paths compare without regard to letter case.
    return pathDelimiter == '\\' ? equalsIgnoreCase(a, b) : a == b;
}

} // namespace

bool isSamePath(const std::string& a, const std::string& b) {
    const std::string first = Platform::absolutePath(a);
    // A path that cannot be made absolute matches nothing, not even another such path.
    return !first.empty() && equalPaths(first, Platform::absolutePath(b));
}

bool isInFolder(const std::string& path, const std::string& folder) {
    const std::string inner = Platform::absolutePath(path);
    const std::string outer = Platform::absolutePath(folder);
    if (outer.empty() || inner.size() < outer.size() ||
        !equalPaths(std::string_view(inner).substr(0, outer.size()), outer))
        return false;
    // The prefix must end at a delimiter, so "C:\data2" is not in "C:\data"; a folder that ends
    // with a delimiter, such as "C:\", already has one.
    return inner.size() == outer.size() || outer.back() == pathDelimiter ||
           inner[outer.size()] == pathDelimiter;
}

bool isLink(const std::string& path) {
    std::error_code error;
    // symlink_status does not follow the link, and the error code turns any failure into a plain
    // false.
    return !path.empty() && fs::is_symlink(fs::symlink_status(Platform::toPath(path), error));
}

bool fileExists(const std::string& path) {
    std::error_code error;
    return !path.empty() && fs::is_regular_file(Platform::toPath(path), error);
}

bool folderExists(const std::string& path) {
    std::error_code error;
    return !path.empty() && fs::is_directory(Platform::toPath(path), error);
}

bool forceFolders(const std::string& path) {
    if (path.empty() || !isValidPath(path))
        return false;
    std::error_code error;
    fs::create_directories(Platform::toPath(path), error);
    // Success is judged by whether the folder exists afterwards, since create_directories also
    // answers false when there was nothing to create.
    return folderExists(path);
}

bool canWriteInFolder(const std::string& path) {
    if (path.empty() || !isValidPath(path))
        return false;
    std::error_code error;
    fs::path folder = Platform::toPath(path);
    // A folder that does not exist yet is writable when its nearest existing ancestor is.
    while (!fs::exists(folder, error) && folder.has_relative_path() &&
           folder != folder.parent_path())
        folder = folder.parent_path();
    // The walk stops at the root; an existing ancestor that is a file and not a folder gives
    // false.
    if (!fs::is_directory(folder, error))
        return false;
    return Platform::canCreateFileIn(Platform::fromPath(folder));
}

FileResult copyFileOver(const std::string& from, const std::string& to) {
    // Platform::copyFileAtomically reads the whole source into memory and writes it with
    // LinkAtPath::Replace.
    return Platform::copyFileAtomically(from, to);
}

bool shellOpen(const std::string& file, const std::string& parameters) {
    return Platform::shellOpen(file, parameters);
}

bool openDocument(const std::string& path) {
    // Both hand the path to the shell with no parameters, and the system picks the program.
    return shellOpen(path, {});
}

bool openFolder(const std::string& path) {
    return shellOpen(path, {});
}

bool runProgram(const std::string& executable, const std::vector<std::string>& arguments,
                const std::string& workingFolder) {
    return Platform::startProgram(executable, arguments, workingFolder);
}

bool createEmptyFile(const std::string& path) {
    if (path.empty() || !isValidPath(path))
        return false;
    // trunc empties any file already at the path.
    std::ofstream file(Platform::toPath(path), std::ios::binary | std::ios::trunc);
    return file.good();
}

} // namespace Utils
