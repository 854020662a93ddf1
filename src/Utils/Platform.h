#ifndef TALLYPORT_UTILS_PLATFORM_H
#define TALLYPORT_UTILS_PLATFORM_H

// The one place where the operating systems differ. Everything above this layer speaks UTF-8
// texts and the platform's path delimiter.

#include "Utils/FileResult.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Utils {

#ifdef _WIN32
inline constexpr char pathDelimiter = '\\';
inline constexpr std::string_view lineEnding = "\r\n";
inline constexpr std::string_view executableExtension = ".exe";
inline constexpr bool systemCodePageIsUtf8 = false; // the ANSI code page
#else
inline constexpr char pathDelimiter = '/';
inline constexpr std::string_view lineEnding = "\n";
inline constexpr std::string_view executableExtension = "";
inline constexpr bool systemCodePageIsUtf8 = true;
#endif

namespace Platform {

// The program's arguments (without its name) as UTF-8 texts; on Windows they are taken from
// the wide command line, since argv holds them in the ANSI code page.
std::vector<std::string> commandLineArguments(int argc, char** argv);

// Whether standard input is a terminal that a question can be asked on.
bool standardInputIsTerminal();

// Standard output passes bytes as they are: on Windows a text-mode stream would turn the CR LF
// line ends of a file's text into CR CR LF.
void useBinaryStandardOutput();

// Full path of the running executable, or the override set for tests and the CLI.
std::string executablePath();
// Full path of the running executable, whatever the override: the file whose resources it has.
std::string runningExecutablePath();

// Makes the program behave as if its executable were `path` (so its folder becomes the
// application folder). An empty path returns to the real executable.
void setExecutablePathOverride(const std::string& path);

// The user's roaming application-data folder; empty when it cannot be determined.
std::string roamingAppDataFolder();

// Makes roamingAppDataFolder answer `path` (for tests); an empty path returns to the real one.
void setRoamingAppDataOverride(const std::string& path);

// Folder under which the siblings are installed by default ("C:\QARN" or "/opt/QARN").
std::string defaultInstallationRoot();

// Whether a folder belongs to the system's package manager (on Linux the system's own trees,
// such as /usr), where a program keeps no files of its own whoever runs it. Never on Windows,
// where an installation folder the user may write keeps the program's files.
bool isSystemSoftwareFolder(const std::string& folder);

// The absolute, normalised form of a path, resolved against the current folder (and on Windows
// against the current folder of the path's drive); empty when the system cannot resolve it.
std::string absolutePath(const std::string& path);

// Whether a path names its place without reference to a current folder or drive: "C:\x" or a
// share "\\server\share" on Windows ("\x" and "C:x" are not), "/x" elsewhere.
bool isAbsolutePath(std::string_view path);

// The root of an absolute path: its drive or share on Windows ("C:\", "\\server\share\"),
// "/" elsewhere.
std::string pathRoot(const std::string& path);

// Opens a document or folder with its associated program; false when nothing could open it.
bool shellOpen(const std::string& file, const std::string& parameters);

// Starts a program with an argument vector. No shell interprets the arguments: each element
// reaches the program as exactly one argument. Does not wait for the program. The program
// starts in `workingFolder` when that is an existing folder, else in this process's folder;
// this process's own folder never changes.
bool startProgram(const std::string& executable, const std::vector<std::string>& arguments,
                  const std::string& workingFolder = {});

// What a save does with a symbolic link at the path it writes: a file the user linked is
// written where the link points; a name the program makes up (a backup) gets a file of its own
// in place of the link, so that nobody can aim the write elsewhere.
enum class LinkAtPath { WriteThrough, Replace };

// A file's bytes handed over in pieces, so that a large file is saved without a buffer that holds
// it whole: `size` bytes in all, which `pieces` passes to its argument in order.
struct PiecewiseBytes {
    std::size_t size = 0;
    std::function<void(const std::function<void(std::string_view)>& put)> pieces;
};

// Writes `bytes` to a temporary file beside `path` (a name of its own, created exclusively),
// flushes it to the disk and renames it over `path`, so that a failure at any point leaves the
// old file whole. A file that already holds these bytes is not written again; a read-only file
// is never replaced.
FileResult writeFileAtomically(const std::string& path, std::string_view bytes,
                               LinkAtPath link = LinkAtPath::WriteThrough);
FileResult writeFileAtomically(const std::string& path, const PiecewiseBytes& bytes,
                               LinkAtPath link = LinkAtPath::WriteThrough);

// Copies a file over `to` the way writeFileAtomically saves, so that `to` is never torn; a link
// at `to` is replaced, never written through.
// The result names `to`.
FileResult copyFileAtomically(const std::string& from, const std::string& to);

// An exclusive lock that processes sharing a file hold around each read-change-write of it, so
// that every edit is kept. It lies on a lock file beside the file (its name and ".lock"), which
// stays as long as the file does. Only its holder removes it, on letting go of a file that has
// gone; a lock taken on a lock file no longer at its name is taken again on the one there now,
// so that two processes never hold two different locks of one file. The system lets go of it
// when its holder ends, however it ends, so a dead process never blocks for ever.
class FileLock {
public:
    FileLock() = default;
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // Waits up to `timeout` for the lock of the file at `path`; fails when it cannot be had.
    FileResult lock(const std::string& path, std::chrono::milliseconds timeout);
    void unlock();
    bool locked() const;

private:
    std::string path_;
#ifdef _WIN32
    void* handle_ = nullptr;
#else
    int fd_ = -1;
#endif
};

// True when an existing regular file may not be written: marked read-only, or refused to this
// user by the system.
bool isReadOnlyFile(const std::string& path);

// Whether a file can be created in an existing folder. The probe leaves no file behind, even
// when the process is killed during it.
bool canCreateFileIn(const std::string& folder);

// Creates a new folder below `parent`, named `prefix` and random characters, that only this
// user can open; exclusive, so that a name someone else made first is never taken. The result
// names the folder made.
FileResult createPrivateFolder(const std::string& parent, const std::string& prefix);

// Conversions between UTF-8 and the system's 8-bit code page (the ANSI code page on Windows,
// UTF-8 elsewhere).
std::string systemCodePageToUtf8(std::string_view text);
std::string utf8ToSystemCodePage(std::string_view text);
// Whether every character of the UTF-8 text has its own code in the system's 8-bit code page,
// so that the text survives a file written in that code page.
bool fitsSystemCodePage(std::string_view text);

// UTF-8 text to a filesystem path and back, without loss on either platform.
std::filesystem::path toPath(const std::string& text);
std::string fromPath(const std::filesystem::path& path);

} // namespace Platform
} // namespace Utils

#endif
