#include "Utils/Platform.h"

// The POSIX half of Platform, whole or not at all: every build that collects src/Utils/*.cpp
// (the program's and the fuzz targets') compiles it, and only a POSIX system keeps its bodies.
#ifndef _WIN32

#include "Utils/PlatformInternal.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <system_error>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace Utils::Platform {

namespace {

// Reaps a started child in the background so that no zombie outlives it.
void reapInBackground(pid_t pid) {
    std::thread([pid] {
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
}

// How a started child is awaited: not at all, or for a short while, so that a helper that fails
// at once (an opener with nothing to open the file with) is reported.
enum class ChildWait { None, Briefly };

bool spawn(const std::string& program, const std::vector<std::string>& arguments, bool searchPath,
           ChildWait wait = ChildWait::None, const std::string& workingFolder = {}) {
    std::vector<std::string> storage;
    storage.reserve(arguments.size() + 1);
    storage.push_back(program);
    storage.insert(storage.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& s : storage)
        argv.push_back(s.data());
    argv.push_back(nullptr);
    // The child changes into its folder itself, after the fork.
    posix_spawn_file_actions_t actions;
    if (posix_spawn_file_actions_init(&actions) != 0)
        return false;
    std::error_code error;
    if (!workingFolder.empty() && std::filesystem::is_directory(toPath(workingFolder), error) &&
        posix_spawn_file_actions_addchdir_np(&actions, workingFolder.c_str()) != 0) {
        posix_spawn_file_actions_destroy(&actions);
        return false;
    }
    pid_t pid = 0;
    const int rc =
        searchPath ? posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv.data(), environ)
                   : posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0)
        return false;
    if (wait == ChildWait::Briefly) {
        // An opener that hands the file on ends at once; one still running after this long is
        // showing it itself.
        for (int tries = 0; tries < 40; ++tries) {
            int status = 0;
            const pid_t done = waitpid(pid, &status, WNOHANG);
            if (done == pid)
                return WIFEXITED(status) && WEXITSTATUS(status) == 0;
            if (done < 0 && errno != EINTR)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }
    reapInBackground(pid);
    return true;
}

} // namespace

std::filesystem::path toPath(const std::string& text) {
    return std::filesystem::path(text);
}

std::string fromPath(const std::filesystem::path& path) {
    return path.native();
}

std::vector<std::string> commandLineArguments(int argc, char** argv) {
    return std::vector<std::string>(argv + std::min(argc, 1), argv + argc);
}

bool standardInputIsTerminal() {
    return isatty(STDIN_FILENO) != 0;
}

void useBinaryStandardOutput() {
    // Standard output makes no difference between text and bytes here.
}

std::string runningExecutablePath() {
    std::error_code error;
    const auto path = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string() : path.string();
}

std::string Internal::systemRoamingAppDataFolder() {
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && *config)
        return config;
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.config";
    return {};
}

std::string defaultInstallationRoot() {
    return "/opt/QARN";
}

bool isSystemSoftwareFolder(const std::string& folder) {
    for (const std::string_view tree :
         {"/usr", "/bin", "/sbin", "/lib", "/lib64", "/snap", "/app"}) {
        if (folder == tree || (folder.starts_with(tree) && folder[tree.size()] == '/'))
            return true;
    }
    return false;
}

std::string absolutePath(const std::string& path) {
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(toPath(path), error);
    return error ? std::string() : fromPath(absolute.lexically_normal());
}

bool isAbsolutePath(std::string_view path) {
    return !path.empty() && path.front() == '/';
}

std::string pathRoot(const std::string& path) {
    return fromPath(toPath(path).root_path());
}

bool shellOpen(const std::string& file, const std::string& parameters) {
    std::vector<std::string> arguments{file};
    if (!parameters.empty())
        arguments.push_back(parameters);
    return spawn("xdg-open", arguments, true, ChildWait::Briefly);
}

bool startProgram(const std::string& executable, const std::vector<std::string>& arguments,
                  const std::string& workingFolder) {
    return spawn(executable, arguments, false, ChildWait::None, workingFolder);
}

unsigned long Internal::currentProcessId() {
    return static_cast<unsigned long>(::getpid());
}

bool Internal::processIsRunning(unsigned long pid) {
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

FileResult FileLock::lock(const std::string& path, std::chrono::milliseconds timeout) {
    unlock();
    FileResult result{path, {}};
    std::string& error = result.error;
    const std::string lockPath = path + ".lock";
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        const int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0) {
            error = "Cannot lock file \"" + path + "\". " + std::strerror(errno);
            return result;
        }
        int code = EWOULDBLOCK;
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            // The holder before may have removed the lock file with the file it guarded: a lock
            // on a file no longer at its name guards nothing, so the one there now is taken.
            struct stat held {};
            struct stat named {};
            if (::fstat(fd, &held) == 0 && ::lstat(lockPath.c_str(), &named) == 0 &&
                held.st_dev == named.st_dev && held.st_ino == named.st_ino) {
                fd_ = fd;
                path_ = path;
                return result;
            }
        } else {
            code = errno;
        }
        ::close(fd);
        if (code != EWOULDBLOCK && code != EINTR) {
            error = "Cannot lock file \"" + path + "\". " + std::strerror(code);
            return result;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            error = "The file \"" + path + "\" is locked by another program. Please try again.";
            return result;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

void FileLock::unlock() {
    if (fd_ >= 0) {
        // Still the holder: a file that has gone takes its lock file along, and whoever waits
        // on the removed one sees that and takes a new one.
        struct stat guarded {};
        if (::lstat(path_.c_str(), &guarded) != 0 && errno == ENOENT)
            ::unlink((path_ + ".lock").c_str());
        ::flock(fd_, LOCK_UN);
        ::close(fd_);
        fd_ = -1;
        path_.clear();
    }
}

bool FileLock::locked() const {
    return fd_ >= 0;
}

bool isReadOnlyFile(const std::string& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
        return false;
    // No write permission for anyone is the user's own mark, which the administrator's
    // privilege must not override; otherwise the system says whether this user may write it
    // (an immutable file, a read-only mount, another user's file).
    return (status.st_mode & 0222) == 0 ||
           ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0;
}

bool Internal::writeThroughTemporary(const std::filesystem::path& target,
                                     const PiecewiseBytes& bytes, bool replacesLink,
                                     const std::string& path, std::string& error) {
    std::filesystem::path temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = uniqueSibling(target, "tmp");
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0) {
        error = "Cannot create file \"" + path + "\". " + std::strerror(errno);
        return false;
    }
    const auto fail = [&](const std::string& what, int number) {
        error = what + " \"" + path + "\". " + std::strerror(number);
        if (fd >= 0)
            ::close(fd);
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        return false;
    };
    int writeError = 0;
    const auto writeAll = [fd, &writeError](std::string_view block) {
        while (!block.empty()) {
            const ssize_t n = ::write(fd, block.data(), block.size());
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                writeError = n < 0 ? errno : ENOSPC;
                return false;
            }
            block.remove_prefix(static_cast<size_t>(n));
        }
        return true;
    };
    if (!writeInBlocks(bytes, writeAll))
        return fail("Cannot write file", writeError);
    // Keep the permissions of the file being replaced (not those of a link's target).
    struct stat old {};
    if (!replacesLink && ::stat(target.c_str(), &old) == 0)
        ::fchmod(fd, old.st_mode & 07777);
    if (::fsync(fd) != 0)
        return fail("Cannot write file", errno);
    const int closed = ::close(fd);
    fd = -1;
    if (closed != 0)
        return fail("Cannot write file", errno);
    if (::rename(temporary.c_str(), target.c_str()) != 0)
        return fail("Cannot replace file", errno);
    return true;
}

bool canCreateFileIn(const std::string& folder) {
#ifdef O_TMPFILE
    // A file without a name: nothing is left behind, whenever the process ends.
    if (const int fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600); fd >= 0) {
        ::close(fd);
        return true;
    }
    if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
        return false;
#endif
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::filesystem::path probe =
            Internal::uniqueSibling(toPath(folder) / ".tallyport-write-probe", "");
        const int fd =
            ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0) {
            ::unlink(probe.c_str());
            ::close(fd);
            return true;
        }
        if (errno != EEXIST)
            return false;
    }
    return false;
}

FileResult createPrivateFolder(const std::string& parent, const std::string& prefix) {
    // mkdtemp creates the folder exclusively, readable and writable by its owner only.
    std::string pattern = fromPath(toPath(parent) / (prefix + "-XXXXXX"));
    if (!::mkdtemp(pattern.data())) {
        return {parent, "Cannot create a folder in \"" + parent + "\". " + std::strerror(errno)};
    }
    return {pattern, {}};
}

std::string systemCodePageToUtf8(std::string_view text) {
    return std::string(text);
}

std::string utf8ToSystemCodePage(std::string_view text) {
    return std::string(text);
}

bool fitsSystemCodePage(std::string_view) {
    return true;
}

} // namespace Utils::Platform

#endif
