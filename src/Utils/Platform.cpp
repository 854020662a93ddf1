#include "Utils/Platform.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <mutex>
#include <random>
#include <system_error>
#include <thread>

#ifdef _WIN32
// windows.h first: the other headers depend on its definitions.
// clang-format off
#include <windows.h>
#include <knownfolders.h>
#include <shellapi.h>
#include <shlobj.h>
// clang-format on
#include <fcntl.h>
#include <io.h>
#else
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
extern char** environ;
#endif

namespace Utils::Platform {

namespace {

std::mutex overrideMutex;
std::string executableOverride;
std::string appDataOverride;

#ifdef _WIN32

std::wstring widen(std::string_view text, UINT codePage) {
    if (text.empty())
        return {};
    const int length =
        MultiByteToWideChar(codePage, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring result(static_cast<size_t>(length), L'\0');
    MultiByteToWideChar(codePage, 0, text.data(), static_cast<int>(text.size()), result.data(),
                        length);
    return result;
}

std::string narrow(std::wstring_view text, UINT codePage) {
    if (text.empty())
        return {};
    const int length = WideCharToMultiByte(codePage, 0, text.data(), static_cast<int>(text.size()),
                                           nullptr, 0, nullptr, nullptr);
    std::string result(static_cast<size_t>(length), '\0');
    WideCharToMultiByte(codePage, 0, text.data(), static_cast<int>(text.size()), result.data(),
                        length, nullptr, nullptr);
    return result;
}

// Quotes one argument so that the C runtime's command-line parser gives it back unchanged:
// backslashes are literal except before a double quote, where they must be doubled.
std::wstring quoteArgument(const std::wstring& argument) {
    std::wstring quoted = L"\"";
    size_t backslashes = 0;
    for (wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        if (c == L'"') {
            quoted.append(backslashes * 2 + 1, L'\\');
        } else {
            quoted.append(backslashes, L'\\');
        }
        backslashes = 0;
        quoted.push_back(c);
    }
    quoted.append(backslashes * 2, L'\\');
    quoted.push_back(L'"');
    return quoted;
}

#else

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
           ChildWait wait = ChildWait::None) {
    std::vector<std::string> storage;
    storage.reserve(arguments.size() + 1);
    storage.push_back(program);
    storage.insert(storage.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& s : storage)
        argv.push_back(s.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int rc = searchPath
                       ? posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ)
                       : posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ);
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

#endif

} // namespace

std::filesystem::path toPath(const std::string& text) {
#ifdef _WIN32
    return std::filesystem::path(widen(text, CP_UTF8));
#else
    return std::filesystem::path(text);
#endif
}

std::string fromPath(const std::filesystem::path& path) {
#ifdef _WIN32
    return narrow(path.native(), CP_UTF8);
#else
    return path.native();
#endif
}

std::vector<std::string> commandLineArguments(int argc, char** argv) {
#ifdef _WIN32
    (void)argc;
    (void)argv;
    int count = 0;
    LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> arguments;
    for (int i = 1; wide && i < count; ++i)
        arguments.push_back(narrow(wide[i], CP_UTF8));
    LocalFree(wide);
    return arguments;
#else
    return std::vector<std::string>(argv + std::min(argc, 1), argv + argc);
#endif
}

bool standardInputIsTerminal() {
#ifdef _WIN32
    return _isatty(_fileno(stdin)) != 0;
#else
    return isatty(STDIN_FILENO) != 0;
#endif
}

void useBinaryStandardOutput() {
#ifdef _WIN32
    std::fflush(stdout);
    _setmode(_fileno(stdout), _O_BINARY);
#endif
}

std::string executablePath() {
    {
        std::lock_guard lock(overrideMutex);
        if (!executableOverride.empty())
            return executableOverride;
    }
    return runningExecutablePath();
}

std::string runningExecutablePath() {
#ifdef _WIN32
    std::wstring buffer(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (length < buffer.size()) {
            buffer.resize(length);
            break;
        }
        buffer.resize(buffer.size() * 2);
    }
    return narrow(buffer, CP_UTF8);
#else
    std::error_code error;
    const auto path = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string() : path.string();
#endif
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
#ifdef _WIN32
    PWSTR folder = nullptr;
    std::string result;
    if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_RoamingAppData, 0, nullptr, &folder)))
        result = narrow(folder, CP_UTF8);
    CoTaskMemFree(folder);
    return result;
#else
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && *config)
        return config;
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.config";
    return {};
#endif
}

std::string defaultInstallationRoot() {
#ifdef _WIN32
    return "C:\\QARN";
#else
    return "/opt/QARN";
#endif
}

bool isSystemSoftwareFolder(const std::string& folder) {
#ifdef _WIN32
    (void)folder;
    return false;
#else
    for (const std::string_view tree :
         {"/usr", "/bin", "/sbin", "/lib", "/lib64", "/snap", "/app"}) {
        if (folder == tree || (folder.starts_with(tree) && folder[tree.size()] == '/'))
            return true;
    }
    return false;
#endif
}

std::string absolutePath(const std::string& path) {
#ifdef _WIN32
    // MinGW's std::filesystem takes "\\server\share" for a folder on the current drive; the
    // system's own resolution knows shares, drive-relative paths and the current folder per drive.
    const std::wstring wide = widen(path, CP_UTF8);
    const DWORD size = GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr);
    if (size == 0)
        return {};
    std::wstring buffer(size, L'\0');
    const DWORD length = GetFullPathNameW(wide.c_str(), size, buffer.data(), nullptr);
    if (length == 0 || length >= size)
        return {};
    buffer.resize(length);
    return narrow(buffer, CP_UTF8);
#else
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(toPath(path), error);
    return error ? std::string() : fromPath(absolute.lexically_normal());
#endif
}

bool isAbsolutePath(std::string_view path) {
#ifdef _WIN32
    const auto isSeparator = [](char c) { return c == '\\' || c == '/'; };
    const bool drive = path.size() >= 3 &&
                       ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z')) &&
                       path[1] == ':' && isSeparator(path[2]);
    const bool share =
        path.size() > 2 && isSeparator(path[0]) && isSeparator(path[1]) && !isSeparator(path[2]);
    return drive || share;
#else
    return !path.empty() && path.front() == '/';
#endif
}

std::string pathRoot(const std::string& path) {
#ifdef _WIN32
    // A share's root is "\\server\share\", which MinGW's std::filesystem does not recognise.
    const auto isSeparator = [](char c) { return c == '\\' || c == '/'; };
    if (path.size() > 2 && isSeparator(path[0]) && isSeparator(path[1])) {
        const size_t server = path.find_first_of("\\/", 2);
        if (server == std::string::npos)
            return {};
        const size_t share = path.find_first_of("\\/", server + 1);
        return path.substr(0, share) + '\\';
    }
#endif
    return fromPath(toPath(path).root_path());
}

bool shellOpen(const std::string& file, const std::string& parameters) {
#ifdef _WIN32
    const auto result = reinterpret_cast<INT_PTR>(ShellExecuteW(
        nullptr, L"open", widen(file, CP_UTF8).c_str(),
        parameters.empty() ? nullptr : widen(parameters, CP_UTF8).c_str(), nullptr, SW_SHOWNORMAL));
    return result > 32;
#else
    std::vector<std::string> arguments{file};
    if (!parameters.empty())
        arguments.push_back(parameters);
    return spawn("xdg-open", arguments, true, ChildWait::Briefly);
#endif
}

bool startProgram(const std::string& executable, const std::vector<std::string>& arguments) {
#ifdef _WIN32
    std::wstring parameters;
    for (const std::string& argument : arguments) {
        if (!parameters.empty())
            parameters.push_back(L' ');
        parameters += quoteArgument(widen(argument, CP_UTF8));
    }
    const auto result = reinterpret_cast<INT_PTR>(
        ShellExecuteW(nullptr, L"open", widen(executable, CP_UTF8).c_str(),
                      parameters.empty() ? nullptr : parameters.c_str(), nullptr, SW_SHOWNORMAL));
    return result > 32;
#else
    return spawn(executable, arguments, false);
#endif
}

namespace {

// No file system here takes a longer file name: 255 bytes on Linux, 255 UTF-16 units (never
// more than its UTF-8 bytes) on Windows.
constexpr std::size_t maxFileNameSize = 255;

unsigned long currentProcessId() {
#ifdef _WIN32
    return GetCurrentProcessId();
#else
    return static_cast<unsigned long>(::getpid());
#endif
}

// The name cut to at most `size` bytes, at the start of a UTF-8 character.
std::string cutName(std::string name, std::size_t size) {
    if (name.size() <= size)
        return name;
    while (size > 0 && (static_cast<unsigned char>(name[size]) & 0xC0) == 0x80)
        --size;
    name.resize(size);
    return name;
}

// A name beside `target` that no other process or thread can be holding: the target's name,
// cut where the whole would not fit the system's limit, then the kind, the process id and random
// characters. The caller still creates it exclusively.
std::filesystem::path uniqueSibling(const std::filesystem::path& target, const char* kind) {
    static std::atomic<unsigned> counter{0};
    thread_local std::mt19937 random{std::random_device{}()};
    char suffix[64];
    std::snprintf(suffix, sizeof suffix, ".%s%lu-%u-%08x~", kind, currentProcessId(), counter++,
                  static_cast<unsigned>(random()));
    const std::string name =
        cutName(fromPath(target.filename()), maxFileNameSize - std::strlen(suffix));
    return target.parent_path() / toPath(name + suffix);
}

bool processIsRunning(unsigned long pid) {
#ifdef _WIN32
    HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, static_cast<DWORD>(pid));
    if (!process)
        return GetLastError() == ERROR_ACCESS_DENIED;
    DWORD code = 0;
    const bool running = GetExitCodeProcess(process, &code) && code == STILL_ACTIVE;
    CloseHandle(process);
    return running;
#else
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
#endif
}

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
    return pid != currentProcessId() && !processIsRunning(pid);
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

bool sameBytesOnDisk(const std::filesystem::path& path, std::string_view bytes) {
    std::error_code code;
    if (!std::filesystem::is_regular_file(path, code) ||
        std::filesystem::file_size(path, code) != bytes.size() || code)
        return false;
    // Compared a block at a time, so that a large file costs no second copy in memory.
    std::ifstream file(path, std::ios::binary);
    std::string block(std::min<std::size_t>(bytes.size(), 64 * 1024), '\0');
    for (std::size_t done = 0; done < bytes.size(); done += block.size()) {
        const std::size_t size = std::min(block.size(), bytes.size() - done);
        if (!file.read(block.data(), static_cast<std::streamsize>(size)) ||
            std::string_view(block.data(), size) != bytes.substr(done, size))
            return false;
    }
    return true;
}

} // namespace

FileLock::~FileLock() {
    unlock();
}

bool FileLock::lock(const std::string& path, std::chrono::milliseconds timeout,
                    std::string& error) {
    unlock();
    const std::string lockPath = path + ".lock";
    const auto deadline = std::chrono::steady_clock::now() + timeout;
#ifdef _WIN32
    HANDLE file = CreateFileW(widen(lockPath, CP_UTF8).c_str(), GENERIC_READ | GENERIC_WRITE,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        error = "Cannot lock file \"" + path + "\". " +
                std::system_category().message(static_cast<int>(GetLastError()));
        return false;
    }
    for (;;) {
        OVERLAPPED whole{};
        if (LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &whole)) {
            handle_ = file;
            return true;
        }
        const DWORD code = GetLastError();
        if (code != ERROR_LOCK_VIOLATION && code != ERROR_IO_PENDING)
            break;
        if (std::chrono::steady_clock::now() >= deadline) {
            SetLastError(ERROR_LOCK_VIOLATION);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    error = "Cannot lock file \"" + path + "\". " +
            std::system_category().message(static_cast<int>(GetLastError()));
    CloseHandle(file);
    return false;
#else
    const int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) {
        error = "Cannot lock file \"" + path + "\". " + std::strerror(errno);
        return false;
    }
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            fd_ = fd;
            return true;
        }
        const int code = errno;
        if (code != EWOULDBLOCK && code != EINTR) {
            error = "Cannot lock file \"" + path + "\". " + std::strerror(code);
            break;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            error = "The file \"" + path + "\" is locked by another program. Please try again.";
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ::close(fd);
    return false;
#endif
}

void FileLock::unlock() {
#ifdef _WIN32
    if (handle_) {
        OVERLAPPED whole{};
        UnlockFileEx(handle_, 0, 1, 0, &whole);
        CloseHandle(handle_);
        handle_ = nullptr;
    }
#else
    if (fd_ >= 0) {
        ::flock(fd_, LOCK_UN);
        ::close(fd_);
        fd_ = -1;
    }
#endif
}

bool FileLock::locked() const {
#ifdef _WIN32
    return handle_ != nullptr;
#else
    return fd_ >= 0;
#endif
}

bool isReadOnlyFile(const std::string& path) {
#ifdef _WIN32
    const DWORD attributes = GetFileAttributesW(widen(path, CP_UTF8).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) &&
           !(attributes & FILE_ATTRIBUTE_DIRECTORY);
#else
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
        return false;
    // No write permission for anyone is the user's own mark, which the administrator's
    // privilege must not override; otherwise the system says whether this user may write it
    // (an immutable file, a read-only mount, another user's file).
    return (status.st_mode & 0222) == 0 ||
           ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0;
#endif
}

bool writeFileAtomically(const std::string& path, std::string_view bytes, std::string& error,
                         LinkAtPath link) {
    namespace fs = std::filesystem;
    std::error_code code;
    fs::path target = toPath(path);
    const bool linked = fs::is_symlink(target, code);
    if (linked && link == LinkAtPath::WriteThrough)
        target = fs::weakly_canonical(target, code);
    const bool replacesLink = linked && link == LinkAtPath::Replace;
    // A file that already holds these bytes is left alone: no write, no new modification time.
    if (!replacesLink && sameBytesOnDisk(target, bytes))
        return true;
    if (!replacesLink && isReadOnlyFile(fromPath(target))) {
        error = "The file \"" + path + "\" is read-only.";
        return false;
    }
    removeLeftoverTemporaries(target);
    fs::path temporary;
    const auto cleanUp = [&] {
        std::error_code ignored;
        fs::remove(temporary, ignored);
    };
#ifdef _WIN32
    {
        HANDLE file = INVALID_HANDLE_VALUE;
        for (int attempt = 0; attempt < 100 && file == INVALID_HANDLE_VALUE; ++attempt) {
            temporary = uniqueSibling(target, "tmp");
            file = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                               FILE_ATTRIBUTE_NORMAL, nullptr);
            if (file == INVALID_HANDLE_VALUE && GetLastError() != ERROR_FILE_EXISTS)
                break;
        }
        if (file == INVALID_HANDLE_VALUE) {
            error = "Cannot create file \"" + path + "\". " +
                    std::system_category().message(static_cast<int>(GetLastError()));
            return false;
        }
        DWORD written = 0;
        const BOOL ok =
            (bytes.empty() ||
             WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr)) &&
            written == bytes.size() && FlushFileBuffers(file);
        const DWORD lastError = GetLastError();
        CloseHandle(file);
        if (!ok) {
            error = "Cannot write file \"" + path + "\". " +
                    std::system_category().message(static_cast<int>(lastError));
            cleanUp();
            return false;
        }
    }
    if (!MoveFileExW(temporary.c_str(), target.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        error = "Cannot replace file \"" + path + "\". " +
                std::system_category().message(static_cast<int>(GetLastError()));
        cleanUp();
        return false;
    }
    return true;
#else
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
        cleanUp();
        return false;
    };
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return fail("Cannot write file", n < 0 ? errno : ENOSPC);
        done += static_cast<size_t>(n);
    }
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
#endif
}

bool copyFileAtomically(const std::string& from, const std::string& to, std::string& error) {
    std::ifstream file(toPath(from), std::ios::binary);
    std::string bytes;
    if (file)
        bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    if (!file.is_open() || file.bad()) {
        error = "Cannot read file \"" + from + "\".";
        return false;
    }
    return writeFileAtomically(to, bytes, error, LinkAtPath::Replace);
}

bool canCreateFileIn(const std::string& folder) {
#ifdef _WIN32
    // The system deletes the probe when its handle closes, also when the process is killed.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::filesystem::path probe =
            uniqueSibling(toPath(folder) / ".tallyport-write-probe", "");
        HANDLE file = CreateFileW(
            probe.c_str(), GENERIC_WRITE | DELETE, 0, nullptr, CREATE_NEW,
            FILE_ATTRIBUTE_TEMPORARY | FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
        if (file != INVALID_HANDLE_VALUE) {
            CloseHandle(file);
            return true;
        }
        if (GetLastError() != ERROR_FILE_EXISTS)
            return false;
    }
    return false;
#else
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
            uniqueSibling(toPath(folder) / ".tallyport-write-probe", "");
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
#endif
}

std::string createPrivateFolder(const std::string& parent, const std::string& prefix,
                                std::string& error) {
#ifdef _WIN32
    // Below the user's own temporary folder, which no other user can write to.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::filesystem::path folder = uniqueSibling(toPath(parent) / prefix, "");
        if (CreateDirectoryW(folder.c_str(), nullptr))
            return fromPath(folder);
        if (GetLastError() != ERROR_ALREADY_EXISTS)
            break;
    }
    error = "Cannot create a folder in \"" + parent + "\". " +
            std::system_category().message(static_cast<int>(GetLastError()));
    return {};
#else
    // mkdtemp creates the folder exclusively, readable and writable by its owner only.
    std::string pattern = fromPath(toPath(parent) / (prefix + "-XXXXXX"));
    if (!::mkdtemp(pattern.data())) {
        error = "Cannot create a folder in \"" + parent + "\". " + std::strerror(errno);
        return {};
    }
    return pattern;
#endif
}

std::string systemCodePageToUtf8(std::string_view text) {
#ifdef _WIN32
    return narrow(widen(text, CP_ACP), CP_UTF8);
#else
    return std::string(text);
#endif
}

std::string utf8ToSystemCodePage(std::string_view text) {
#ifdef _WIN32
    return narrow(widen(text, CP_UTF8), CP_ACP);
#else
    return std::string(text);
#endif
}

bool fitsSystemCodePage(std::string_view text) {
#ifdef _WIN32
    const UINT codePage = GetACP();
    if (codePage == CP_UTF8 || text.empty())
        return true;
    const std::wstring wide = widen(text, CP_UTF8);
    BOOL usedDefault = FALSE;
    // No best-fit mapping: a character that would be replaced by a look-alike does not fit.
    WideCharToMultiByte(codePage, WC_NO_BEST_FIT_CHARS, wide.data(), static_cast<int>(wide.size()),
                        nullptr, 0, nullptr, &usedDefault);
    return !usedDefault;
#else
    (void)text;
    return true;
#endif
}

} // namespace Utils::Platform
