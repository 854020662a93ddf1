#include "Utils/Platform.h"

// The Windows half of Platform, whole or not at all: every build that collects src/Utils/*.cpp
// compiles it, and only a Windows build keeps its bodies.
#ifdef _WIN32

#include "Utils/PlatformInternal.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <system_error>
#include <thread>

// windows.h first: the other headers depend on its definitions.
// clang-format off
#include <windows.h>
#include <knownfolders.h>
#include <shellapi.h>
#include <shlobj.h>
// clang-format on
#include <fcntl.h>
#include <io.h>

namespace Utils::Platform {

namespace {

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

} // namespace

std::filesystem::path toPath(const std::string& text) {
    return std::filesystem::path(widen(text, CP_UTF8));
}

std::string fromPath(const std::filesystem::path& path) {
    return narrow(path.native(), CP_UTF8);
}

std::vector<std::string> commandLineArguments(int, char**) {
    int count = 0;
    LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> arguments;
    for (int i = 1; wide && i < count; ++i)
        arguments.push_back(narrow(wide[i], CP_UTF8));
    LocalFree(wide);
    return arguments;
}

bool standardInputIsTerminal() {
    return _isatty(_fileno(stdin)) != 0;
}

void useBinaryStandardOutput() {
    std::fflush(stdout);
    _setmode(_fileno(stdout), _O_BINARY);
}

std::string runningExecutablePath() {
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
}

std::string Internal::systemRoamingAppDataFolder() {
    PWSTR folder = nullptr;
    std::string result;
    if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_RoamingAppData, 0, nullptr, &folder)))
        result = narrow(folder, CP_UTF8);
    CoTaskMemFree(folder);
    return result;
}

std::string defaultInstallationRoot() {
    return "C:\\QARN";
}

bool isSystemSoftwareFolder(const std::string&) {
    return false;
}

std::string absolutePath(const std::string& path) {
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
}

bool isAbsolutePath(std::string_view path) {
    const auto isSeparator = [](char c) { return c == '\\' || c == '/'; };
    const bool drive = path.size() >= 3 &&
                       ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z')) &&
                       path[1] == ':' && isSeparator(path[2]);
    const bool share =
        path.size() > 2 && isSeparator(path[0]) && isSeparator(path[1]) && !isSeparator(path[2]);
    return drive || share;
}

std::string pathRoot(const std::string& path) {
    // A share's root is "\\server\share\", which MinGW's std::filesystem does not recognise.
    const auto isSeparator = [](char c) { return c == '\\' || c == '/'; };
    if (path.size() > 2 && isSeparator(path[0]) && isSeparator(path[1])) {
        const size_t server = path.find_first_of("\\/", 2);
        if (server == std::string::npos)
            return {};
        const size_t share = path.find_first_of("\\/", server + 1);
        return path.substr(0, share) + '\\';
    }
    return fromPath(toPath(path).root_path());
}

bool shellOpen(const std::string& file, const std::string& parameters) {
    const auto result = reinterpret_cast<INT_PTR>(ShellExecuteW(
        nullptr, L"open", widen(file, CP_UTF8).c_str(),
        parameters.empty() ? nullptr : widen(parameters, CP_UTF8).c_str(), nullptr, SW_SHOWNORMAL));
    return result > 32;
}

bool startProgram(const std::string& executable, const std::vector<std::string>& arguments,
                  const std::string& workingFolder) {
    std::wstring parameters;
    for (const std::string& argument : arguments) {
        if (!parameters.empty())
            parameters.push_back(L' ');
        parameters += quoteArgument(widen(argument, CP_UTF8));
    }
    // A folder that is not there leaves the program in this process's folder.
    std::error_code error;
    const std::wstring folder =
        !workingFolder.empty() && std::filesystem::is_directory(toPath(workingFolder), error)
            ? widen(workingFolder, CP_UTF8)
            : std::wstring();
    const auto result = reinterpret_cast<INT_PTR>(
        ShellExecuteW(nullptr, L"open", widen(executable, CP_UTF8).c_str(),
                      parameters.empty() ? nullptr : parameters.c_str(),
                      folder.empty() ? nullptr : folder.c_str(), SW_SHOWNORMAL));
    return result > 32;
}

unsigned long Internal::currentProcessId() {
    return GetCurrentProcessId();
}

bool Internal::processIsRunning(unsigned long pid) {
    HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, static_cast<DWORD>(pid));
    if (!process)
        return GetLastError() == ERROR_ACCESS_DENIED;
    DWORD code = 0;
    const bool running = GetExitCodeProcess(process, &code) && code == STILL_ACTIVE;
    CloseHandle(process);
    return running;
}

FileResult FileLock::lock(const std::string& path, std::chrono::milliseconds timeout) {
    unlock();
    FileResult result{path, {}};
    std::string& error = result.error;
    const std::string lockPath = path + ".lock";
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    const auto waitOrFail = [&](DWORD code) {
        if (std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            return true;
        }
        error = "Cannot lock file \"" + path + "\". " +
                std::system_category().message(static_cast<int>(code));
        return false;
    };
    for (;;) {
        HANDLE file =
            CreateFileW(widen(lockPath, CP_UTF8).c_str(), GENERIC_READ | GENERIC_WRITE,
                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                        OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
        if (file == INVALID_HANDLE_VALUE) {
            // A lock file being removed refuses to open until its last handle closes.
            const DWORD code = GetLastError();
            if (code == ERROR_ACCESS_DENIED && waitOrFail(code))
                continue;
            if (error.empty())
                error = "Cannot lock file \"" + path + "\". " +
                        std::system_category().message(static_cast<int>(code));
            return result;
        }
        // The link itself was opened, never followed: a lock file that is a link is refused, as
        // on Linux, so that its target is neither created nor locked.
        BY_HANDLE_FILE_INFORMATION information{};
        if (!GetFileInformationByHandle(file, &information) ||
            (information.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
            CloseHandle(file);
            error =
                "Cannot lock file \"" + path + "\". Its lock file \"" + lockPath + "\" is a link.";
            return result;
        }
        OVERLAPPED whole{};
        if (LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0,
                       &whole)) {
            // The holder before may have removed the lock file with the file it guarded: that
            // lock guards nothing, so the lock file there now is taken.
            FILE_STANDARD_INFO standard{};
            if (GetFileInformationByHandleEx(file, FileStandardInfo, &standard, sizeof(standard)) &&
                !standard.DeletePending && standard.NumberOfLinks > 0) {
                handle_ = file;
                path_ = path;
                return result;
            }
            UnlockFileEx(file, 0, 1, 0, &whole);
            CloseHandle(file);
            if (waitOrFail(ERROR_LOCK_VIOLATION))
                continue;
            return result;
        }
        const DWORD code = GetLastError();
        CloseHandle(file);
        if ((code != ERROR_LOCK_VIOLATION && code != ERROR_IO_PENDING) ||
            !waitOrFail(ERROR_LOCK_VIOLATION)) {
            if (error.empty())
                error = "Cannot lock file \"" + path + "\". " +
                        std::system_category().message(static_cast<int>(code));
            return result;
        }
    }
}

void FileLock::unlock() {
    if (handle_) {
        // Still the holder: a file that has gone takes its lock file along once the last
        // handle on it closes, and whoever waits on it sees that and takes a new one. A lock
        // file this user may not delete (another user's, in a shared folder) simply stays.
        const DWORD attributes = GetFileAttributesW(widen(path_, CP_UTF8).c_str());
        const DWORD code = GetLastError();
        if (attributes == INVALID_FILE_ATTRIBUTES &&
            (code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND)) {
            HANDLE removal = CreateFileW(
                widen(path_ + ".lock", CP_UTF8).c_str(), DELETE,
                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
            if (removal != INVALID_HANDLE_VALUE) {
                BY_HANDLE_FILE_INFORMATION held{};
                BY_HANDLE_FILE_INFORMATION named{};
                // Only the lock file this lock lies on.
                if (GetFileInformationByHandle(handle_, &held) &&
                    GetFileInformationByHandle(removal, &named) &&
                    held.dwVolumeSerialNumber == named.dwVolumeSerialNumber &&
                    held.nFileIndexHigh == named.nFileIndexHigh &&
                    held.nFileIndexLow == named.nFileIndexLow) {
                    FILE_DISPOSITION_INFO remove{TRUE};
                    SetFileInformationByHandle(removal, FileDispositionInfo, &remove,
                                               sizeof(remove));
                }
                CloseHandle(removal);
            }
        }
        OVERLAPPED whole{};
        UnlockFileEx(handle_, 0, 1, 0, &whole);
        CloseHandle(handle_);
        handle_ = nullptr;
        path_.clear();
    }
}

bool FileLock::locked() const {
    return handle_ != nullptr;
}

bool isReadOnlyFile(const std::string& path) {
    const DWORD attributes = GetFileAttributesW(widen(path, CP_UTF8).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) &&
           !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// No permission bits to carry over here: the new file gets its folder's, link or not.
bool Internal::writeThroughTemporary(const std::filesystem::path& target,
                                     const PiecewiseBytes& bytes, bool, const std::string& path,
                                     std::string& error) {
    std::filesystem::path temporary;
    const auto cleanUp = [&] {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
    };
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
    const auto writeAll = [file](std::string_view block) {
        // WriteFile takes at most a DWORD's worth at a time.
        while (!block.empty()) {
            DWORD written = 0;
            const auto size = static_cast<DWORD>(std::min<std::size_t>(block.size(), 1u << 30));
            if (!WriteFile(file, block.data(), size, &written, nullptr) || written == 0)
                return false;
            block.remove_prefix(written);
        }
        return true;
    };
    const BOOL ok = writeInBlocks(bytes, writeAll) && FlushFileBuffers(file);
    const DWORD lastError = GetLastError();
    CloseHandle(file);
    if (!ok) {
        error = "Cannot write file \"" + path + "\". " +
                std::system_category().message(static_cast<int>(lastError));
        cleanUp();
        return false;
    }
    if (!MoveFileExW(temporary.c_str(), target.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        error = "Cannot replace file \"" + path + "\". " +
                std::system_category().message(static_cast<int>(GetLastError()));
        cleanUp();
        return false;
    }
    return true;
}

bool canCreateFileIn(const std::string& folder) {
    // The system deletes the probe when its handle closes, also when the process is killed.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::filesystem::path probe =
            Internal::uniqueSibling(toPath(folder) / ".tallyport-write-probe", "");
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
}

FileResult createPrivateFolder(const std::string& parent, const std::string& prefix) {
    // Below the user's own temporary folder, which no other user can write to.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::filesystem::path folder = Internal::uniqueSibling(toPath(parent) / prefix, "");
        if (CreateDirectoryW(folder.c_str(), nullptr))
            return {fromPath(folder), {}};
        if (GetLastError() != ERROR_ALREADY_EXISTS)
            break;
    }
    return {parent, "Cannot create a folder in \"" + parent + "\". " +
                        std::system_category().message(static_cast<int>(GetLastError()))};
}

std::string systemCodePageToUtf8(std::string_view text) {
    return narrow(widen(text, CP_ACP), CP_UTF8);
}

std::string utf8ToSystemCodePage(std::string_view text) {
    return narrow(widen(text, CP_UTF8), CP_ACP);
}

bool fitsSystemCodePage(std::string_view text) {
    const UINT codePage = GetACP();
    if (codePage == CP_UTF8 || text.empty())
        return true;
    const std::wstring wide = widen(text, CP_UTF8);
    BOOL usedDefault = FALSE;
    // No best-fit mapping: a character that would be replaced by a look-alike does not fit.
    WideCharToMultiByte(codePage, WC_NO_BEST_FIT_CHARS, wide.data(), static_cast<int>(wide.size()),
                        nullptr, 0, nullptr, &usedDefault);
    return !usedDefault;
}

} // namespace Utils::Platform

#endif
