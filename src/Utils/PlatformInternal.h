#ifndef TALLYPORT_UTILS_PLATFORMINTERNAL_H
#define TALLYPORT_UTILS_PLATFORMINTERNAL_H

// What Platform.cpp and the operating system's own half (PlatformPosix.cpp or
// PlatformWindows.cpp) ask of each other. Nothing else includes it.

#include "Utils/Platform.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace Utils::Platform::Internal {

// In the operating system's half.

// The system's roaming application-data folder, whatever the override; empty when unknown.
std::string systemRoamingAppDataFolder();

unsigned long currentProcessId();

// Whether the process with that id still runs; one the system will not say about counts as
// running, so that its files are left alone.
bool processIsRunning(unsigned long pid);

// The end of a save: writes `bytes` to a new temporary file beside `target`, flushes it to the
// disk and renames it over `target`, leaving no temporary file behind on failure. `replacesLink`
// says that `target` is a link the save puts a file in place of. On failure `error` says why,
// naming the file as `path`.
bool writeThroughTemporary(const std::filesystem::path& target, const PiecewiseBytes& bytes,
                           bool replacesLink, const std::string& path, std::string& error);

// In Platform.cpp.

// Hands the pieces to `write` in blocks worth a system call: small pieces gathered, large ones
// as they are. Stops at the first block that `write` fails, and says whether all went.
bool writeInBlocks(const PiecewiseBytes& bytes, const std::function<bool(std::string_view)>& write);

// A name beside `target` that no other process or thread can be holding: the target's name,
// cut where the whole would not fit the system's limit, then the kind, the process id and random
// characters. The caller still creates it exclusively.
std::filesystem::path uniqueSibling(const std::filesystem::path& target, const char* kind);

} // namespace Utils::Platform::Internal

#endif
