/*
 * Keeps earlier contents of sibling files, one folder per file below folder_, indexed by a
 * versions.ini. Its FILE section holds Next, Path and the last write's SHA256, writer and date.
 * Each kept version has a "VERSION n" section with Date, WrittenBy, Size and SHA256, and a file
 * "n.version" beside it. recordWrite changes the index under a file lock, while versions,
 * isLastWrite and versionBytes only read it. The last write's hash lets the next recordWrite tell
 * whether the bytes it replaces are this program's own.
 */
#include "App/SiblingFileHistory.h"

#include "App/ProgramLocations.h"
#include "Ini/IniSettings.h"
#include "Utils/DateTime.h"
#include "Utils/FileUtils.h"
#include "Utils/Platform.h"
#include "Utils/Sha256.h"
#include "Utils/StringUtils.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace App {

namespace {

constexpr const char* indexName = "versions.ini";
constexpr const char* fileSection = "FILE";
constexpr std::string_view versionPrefix = "VERSION ";
// As long as a command waits for the settings' lock.
constexpr std::chrono::seconds lockTimeout{30};

std::string versionSection(int number) {
    return std::string(versionPrefix) + std::to_string(number);
}

std::string versionFileName(int number) {
    return std::to_string(number) + ".version";
}

// Decodes into zero-padded "YYYY-MM-DD HH:MM:SS", the form written to Date and LastWriteDate.
std::string dateText(Utils::DateTime value) {
    const Utils::DateTimeParts p = Utils::decodeDateTime(value);
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.4d-%.2d-%.2d %.2d:%.2d:%.2d", p.year, p.month, p.day,
                  p.hour, p.minute, p.second);
    return buffer;
}

// When the file was last written: the date of a version this program did not write.
std::string modificationDate(const std::string& path) {
    std::error_code code;
    // When the time cannot be read, the current time stands in as the version's date.
    const auto written = std::filesystem::last_write_time(Utils::Platform::toPath(path), code);
    if (code)
        return dateText(Utils::now());
    // The file clock's time is moved to the system clock before it is made local.
    return dateText(
        Utils::localDateTime(std::chrono::time_point_cast<std::chrono::system_clock::duration>(
            std::chrono::file_clock::to_sys(written))));
}

// The version numbers an index lists, oldest first.
std::vector<int> versionNumbers(const Ini::IniSettings& index) {
    std::vector<int> numbers;
    // Only sections named "VERSION " with a positive number count, so "VERSION 0" or "VERSION x"
    // is never listed or pruned.
    for (const std::string& section : index.sectionNames()) {
        if (!section.starts_with(versionPrefix))
            continue;
        if (const auto number = Utils::parseInt(section.substr(versionPrefix.size()));
            number && *number > 0)
            numbers.push_back(*number);
    }
    std::ranges::sort(numbers);
    return numbers;
}

// A folder reached through a link could put the history anywhere: it is refused.
Utils::FileResult refuseLinkedFolder(const std::string& folder) {
    std::error_code code;
    if (std::filesystem::is_symlink(Utils::Platform::toPath(folder), code))
        return {folder, "The history folder \"" + folder + "\" is a link; nothing is kept there."};
    return {folder, {}};
}

Utils::FileResult readIndex(const std::string& folder, std::optional<std::string>& bytes) {
    // Callers take an unset `bytes` as a file with no history yet.
    return Ini::readStoreFile(Utils::joinPath(folder, indexName), bytes);
}

} // namespace

SiblingFileHistory::SiblingFileHistory(std::string folder) : folder_(std::move(folder)) {}

std::string SiblingFileHistory::defaultFolder() {
    return Utils::joinPath(programDataFolder(), "History");
}

std::string SiblingFileHistory::folderOf(const std::string& path) const {
    // The full path is hashed, and on Windows its case is lowered first, so one file named in any
    // case shares a folder. The folder's name is the file name made safe, "-", and the first 16
    // hex digits of that hash.
    std::string key = Utils::fullPathOf(path);
    // Windows names one file in any letter case.
    if (Utils::pathDelimiter == '\\')
        key = Utils::lowerCase(key);
    return Utils::joinPath(folder_, Utils::safeFileName(Utils::fileNameOf(path), "_") + "-" +
                                        Utils::Sha256::hexOf(key).substr(0, 16));
}

Utils::FileResult SiblingFileHistory::recordWrite(const std::string& path,
                                                  const std::optional<std::string>& replaced,
                                                  const std::string& bytes,
                                                  const std::string& writer) {
    const std::string folder = folderOf(path);
    // Both the root folder and the file's own folder are refused when they are links.
    for (const std::string& checked : {folder_, folder}) {
        if (Utils::FileResult refused = refuseLinkedFolder(checked); !refused.ok())
            return refused;
    }
    if (!Utils::forceFolders(folder))
        return {folder, "Unable to create the history folder \"" + folder + "\"."};
    const std::string indexPath = Utils::joinPath(folder, indexName);
    Utils::Platform::FileLock lock;
    // Serializes changes to this file's index; failing to get the lock within lockTimeout returns
    // that failure.
    if (Utils::FileResult locked = lock.lock(indexPath, lockTimeout); !locked.ok())
        return locked;
    std::optional<std::string> indexBytes;
    if (Utils::FileResult read = readIndex(folder, indexBytes); !read.ok())
        return read;
    // A missing index parses as empty, so the first write starts with no versions.
    Ini::IniSettings index(Ini::IniSettings::FileBytes{indexBytes.value_or("")});
    if (Utils::FileResult parsed = index.result(); !parsed.ok())
        return {indexPath, parsed.error};
    index.setEncoding(Utils::TextEncoding::Utf8Bom);

    std::vector<int> dropped;
    if (replaced) {
        std::vector<int> numbers = versionNumbers(index);
        // The next number is the larger of the stored Next and the highest listed plus one, so
        // numbers are never reused. With Next 12 and versions 3 to 11, or with Next missing
        // (default 1) and versions up to 11, it is 12.
        const int number = std::max(index.readInteger(fileSection, "Next", 1),
                                    numbers.empty() ? 1 : numbers.back() + 1);
        const std::string hash = Utils::Sha256::hexOf(*replaced);
        // The file is as this program last wrote it, or someone else wrote it since.
        const bool ours = index.readString(fileSection, "LastWriteSHA256") == hash;
        // The version's bytes are written before the index names them, so a failure here leaves
        // the index as it was.
        if (Utils::FileResult kept = Utils::Platform::writeFileAtomically(
                Utils::joinPath(folder, versionFileName(number)), *replaced,
                Utils::Platform::LinkAtPath::Replace);
            !kept.ok())
            return kept;
        const std::string section = versionSection(number);
        // Otherwise the file's modification time and otherWriter stand for whoever wrote it.
        index.writeString(section, "Date",
                          ours ? index.readString(fileSection, "LastWriteDate")
                               : modificationDate(path));
        index.writeString(section, "WrittenBy",
                          ours ? index.readString(fileSection, "LastWriter") : otherWriter);
        index.writeString(section, "Size", std::to_string(replaced->size()));
        index.writeString(section, "SHA256", hash);
        index.writeInteger(fileSection, "Next", number + 1);
        numbers.push_back(number);
        // With versionsKept 10 and 11 numbers, the oldest one is dropped; with 10 or fewer, none
        // is.
        if (numbers.size() > versionsKept)
            dropped.assign(numbers.begin(), numbers.end() - versionsKept);
        for (const int old : dropped)
            index.eraseSection(versionSection(old));
    }
    // Runs for a new file too, when nothing was kept: only the note of the coming write changes.
    index.writeString(fileSection, "Path", Utils::fullPathOf(path));
    index.writeString(fileSection, "LastWriteSHA256", Utils::Sha256::hexOf(bytes));
    index.writeString(fileSection, "LastWriter", writer);
    index.writeString(fileSection, "LastWriteDate", dateText(Utils::now()));
    // The index is saved before the dropped version files are deleted, so a failed save leaves
    // them both named and present.
    if (Utils::FileResult saved = Utils::Platform::writeFileAtomically(
            indexPath, index.text(), Utils::Platform::LinkAtPath::Replace);
        !saved.ok())
        return saved;
    // The index no longer names them: a file left behind is never read again.
    for (const int old : dropped) {
        // A version file that cannot be deleted is left behind, and the call still succeeds.
        std::error_code ignored;
        std::filesystem::remove(
            Utils::Platform::toPath(Utils::joinPath(folder, versionFileName(old))), ignored);
    }
    return {path, {}};
}

Utils::FileResult SiblingFileHistory::versions(const std::string& path,
                                               std::vector<FileVersion>& list) const {
    list.clear();
    std::optional<std::string> indexBytes;
    const std::string folder = folderOf(path);
    // With no index yet the read's result is returned and the list stays empty.
    if (Utils::FileResult read = readIndex(folder, indexBytes); !read.ok() || !indexBytes)
        return read;
    const Ini::IniSettings index(Ini::IniSettings::FileBytes{*indexBytes});
    if (Utils::FileResult parsed = index.result(); !parsed.ok())
        return {Utils::joinPath(folder, indexName), parsed.error};
    std::vector<int> numbers = versionNumbers(index);
    // Reverse order gives newest first.
    for (auto number = numbers.rbegin(); number != numbers.rend(); ++number) {
        const std::string section = versionSection(*number);
        // A Size that does not parse reads as 0.
        list.push_back({*number, index.readString(section, "Date"),
                        index.readString(section, "WrittenBy"),
                        static_cast<std::uint64_t>(
                            Utils::parseInt(index.readString(section, "Size")).value_or(0))});
    }
    return {path, {}};
}

bool SiblingFileHistory::isLastWrite(const std::string& path, const std::string& bytes) const {
    std::optional<std::string> indexBytes;
    // No readable index means this program never wrote the file, so false.
    if (!readIndex(folderOf(path), indexBytes).ok() || !indexBytes)
        return false;
    const Ini::IniSettings index(Ini::IniSettings::FileBytes{*indexBytes});
    return index.readString(fileSection, "LastWriteSHA256") == Utils::Sha256::hexOf(bytes);
}

Utils::FileResult SiblingFileHistory::versionBytes(const std::string& path, int number,
                                                   std::string& bytes) const {
    const std::string folder = folderOf(path);
    const std::string name = "Version " + std::to_string(number) + " of \"" + path + "\"";
    std::optional<std::string> indexBytes;
    if (Utils::FileResult read = readIndex(folder, indexBytes); !read.ok())
        return read;
    const Ini::IniSettings index(Ini::IniSettings::FileBytes{indexBytes.value_or("")});
    const std::string section = versionSection(number);
    // A missing index, or one without this number's section, means the version is not kept.
    if (!indexBytes || !index.sectionExists(section))
        return {path, name + " is not kept. The command history lists the versions kept."};
    std::optional<std::string> kept;
    const std::string versionPath = Utils::joinPath(folder, versionFileName(number));
    if (Utils::FileResult read = Ini::readStoreFile(versionPath, kept); !read.ok())
        return read;
    // A missing version file fails like one whose hash differs from the SHA256 noted when it was
    // kept.
    if (!kept || Utils::Sha256::hexOf(*kept) != index.readString(section, "SHA256"))
        return {versionPath, name + " is damaged: its bytes are not those that were kept."};
    bytes = std::move(*kept);
    return {path, {}};
}

} // namespace App
