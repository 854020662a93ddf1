#include "Utils/Platform.h"

#include "Utils/PlatformInternal.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <mutex>
#include <random>
#include <system_error>

// What every operating system shares. Each system's own bodies are in PlatformPosix.cpp and
// PlatformWindows.cpp, of which a build compiles the one for its system.

namespace Utils::Platform {

namespace {

std::mutex overrideMutex;
std::string executableOverride;
std::string appDataOverride;

} // namespace

std::string executablePath() {
    {
        std::lock_guard lock(overrideMutex);
        if (!executableOverride.empty())
            return executableOverride;
    }
    return runningExecutablePath();
}

void setExecutablePathOverride(const std::string& path) {
    std::lock_guard lock(overrideMutex);
    executableOverride = path;
}

void setRoamingAppDataOverride(const std::string& path) {
    std::lock_guard lock(overrideMutex);
    appDataOverride = path;
}

std::string roamingAppDataFolder() {
    {
        std::lock_guard lock(overrideMutex);
        if (!appDataOverride.empty())
            return appDataOverride;
    }
    return Internal::systemRoamingAppDataFolder();
}

namespace {

// No file system here takes a longer file name: 255 bytes on Linux, 255 UTF-16 units (never
// more than its UTF-8 bytes) on Windows.
constexpr std::size_t maxFileNameSize = 255;

// The name cut to at most `size` bytes, at the start of a UTF-8 character.
std::string cutName(std::string name, std::size_t size) {
    if (name.size() <= size)
        return name;
    while (size > 0 && (static_cast<unsigned char>(name[size]) & 0xC0) == 0x80)
        --size;
    name.resize(size);
    return name;
}

} // namespace

std::filesystem::path Internal::uniqueSibling(const std::filesystem::path& target,
                                              const char* kind) {
    static std::atomic<unsigned> counter{0};
    thread_local std::mt19937 random{std::random_device{}()};
    char suffix[64];
    std::snprintf(suffix, sizeof suffix, ".%s%lu-%u-%08x~", kind, currentProcessId(), counter++,
                  static_cast<unsigned>(random()));
    const std::string name =
        cutName(fromPath(target.filename()), maxFileNameSize - std::strlen(suffix));
    return target.parent_path() / toPath(name + suffix);
}

namespace {

// Whether `name` is a temporary name that uniqueSibling gave for a save of `target`, by a process
// that has ended: what a crash during a save left behind.
bool isLeftoverTemporary(const std::string& name, const std::string& target) {
    const size_t start = name.rfind(".tmp");
    unsigned long pid = 0;
    unsigned count = 0;
    unsigned random = 0;
    if (start == std::string::npos ||
        std::sscanf(name.c_str() + start, ".tmp%lu-%u-%x~", &pid, &count, &random) != 3)
        return false;
    // Only the exact form uniqueSibling writes, after the target's name cut as it cuts it.
    char suffix[64];
    std::snprintf(suffix, sizeof suffix, ".tmp%lu-%u-%08x~", pid, count, random);
    if (name.compare(start, std::string::npos, suffix) != 0 ||
        name.compare(0, start, cutName(target, maxFileNameSize - std::strlen(suffix))) != 0)
        return false;
    return pid != Internal::currentProcessId() && !Internal::processIsRunning(pid);
}

// Removes the temporary files that saves of `target` left behind when their process crashed.
void removeLeftoverTemporaries(const std::filesystem::path& target) {
    namespace fs = std::filesystem;
    const std::string name = fromPath(target.filename());
    std::error_code code;
    fs::path folder = target.parent_path();
    if (folder.empty())
        folder = ".";
    for (fs::directory_iterator it(folder, code), end; !code && it != end; it.increment(code)) {
        std::error_code ignored;
        if (isLeftoverTemporary(fromPath(it->path().filename()), name) &&
            it->is_regular_file(ignored))
            fs::remove(it->path(), ignored);
    }
}

constexpr std::size_t blockSize = 64 * 1024;

bool sameBytesOnDisk(const std::filesystem::path& path, const PiecewiseBytes& bytes) {
    std::error_code code;
    if (!std::filesystem::is_regular_file(path, code) ||
        std::filesystem::file_size(path, code) != bytes.size || code)
        return false;
    // Compared a block at a time, so that a large file costs no second copy in memory.
    std::ifstream file(path, std::ios::binary);
    std::string block(std::min(bytes.size, blockSize), '\0');
    std::size_t total = 0;
    bool same = true;
    bytes.pieces([&](std::string_view piece) {
        total += piece.size();
        while (same && !piece.empty()) {
            const std::size_t size = std::min(block.size(), piece.size());
            same = file.read(block.data(), static_cast<std::streamsize>(size)) &&
                   std::string_view(block.data(), size) == piece.substr(0, size);
            piece.remove_prefix(size);
        }
    });
    return same && total == bytes.size;
}

} // namespace

FileLock::~FileLock() {
    unlock();
}

bool Internal::writeInBlocks(const PiecewiseBytes& bytes,
                             const std::function<bool(std::string_view)>& write) {
    std::string block;
    bool written = true;
    const auto flush = [&] {
        written = written && (block.empty() || write(block));
        block.clear();
    };
    bytes.pieces([&](std::string_view piece) {
        if (!written)
            return;
        if (block.size() + piece.size() <= blockSize) {
            if (block.capacity() < blockSize)
                block.reserve(blockSize);
            block += piece;
            return;
        }
        flush();
        if (piece.size() < blockSize)
            block += piece;
        else
            written = written && write(piece);
    });
    flush();
    return written;
}

FileResult writeFileAtomically(const std::string& path, std::string_view bytes, LinkAtPath link) {
    return writeFileAtomically(
        path, PiecewiseBytes{bytes.size(), [bytes](const auto& put) { put(bytes); }}, link);
}

FileResult writeFileAtomically(const std::string& path, const PiecewiseBytes& bytes,
                               LinkAtPath link) {
    FileResult result{path, {}};
    namespace fs = std::filesystem;
    std::error_code code;
    fs::path target = toPath(path);
    const bool linked = fs::is_symlink(target, code);
    if (linked && link == LinkAtPath::WriteThrough)
        target = fs::weakly_canonical(target, code);
    const bool replacesLink = linked && link == LinkAtPath::Replace;
    // A file that already holds these bytes is left alone: no write, no new modification time.
    if (!replacesLink && sameBytesOnDisk(target, bytes))
        return result;
    if (!replacesLink && isReadOnlyFile(fromPath(target))) {
        result.error = "The file \"" + path + "\" is read-only.";
        return result;
    }
    removeLeftoverTemporaries(target);
    Internal::writeThroughTemporary(target, bytes, replacesLink, path, result.error);
    return result;
}

FileResult copyFileAtomically(const std::string& from, const std::string& to) {
    std::ifstream file(toPath(from), std::ios::binary);
    std::string bytes;
    if (file)
        bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    if (!file.is_open() || file.bad())
        return {to, "Cannot read file \"" + from + "\"."};
    return writeFileAtomically(to, bytes, LinkAtPath::Replace);
}

} // namespace Utils::Platform
