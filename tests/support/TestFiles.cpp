/*
 * Provides filesystem helpers for tests. TempFolder makes a unique temporary folder and removes it
 * with its contents. Files are read and written byte for byte. Fixtures are loaded with their
 * placeholders filled and their line ends made native. Outside Windows, there are tools to cap
 * file size and to wait for a file open. ApplicationFolderOverride points the program's executable
 * path and settings folder into a test folder for as long as it lives.
 */
#include "TestFiles.h"

#include "App/SiblingNumber.h"
#include "Siblings/SiblingTable.h"
#include "Utils/FileUtils.h"
#include "Utils/Platform.h"

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

#ifndef _WIN32
#include <csignal>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace TestSupport {

TempFolder::TempFolder() {
    // The random number keeps separate processes running in parallel apart. The shared atomic
    // counter keeps folders within one process apart, even if the random number repeats.
    static std::atomic<unsigned> counter{0};
    std::random_device device;
    const fs::path base =
        fs::temp_directory_path() /
        ("tallyport-test-" + std::to_string(device()) + "-" + std::to_string(counter++));
    fs::create_directories(base);
    // The path is stored in canonical form, with links resolved, so paths built from it match
    // paths that were resolved elsewhere.
    path_ = Utils::Platform::fromPath(fs::canonical(base));
}

TempFolder::~TempFolder() {
    // The error_code overload keeps the destructor from throwing; a failed removal is ignored.
    std::error_code error;
    fs::remove_all(Utils::Platform::toPath(path_), error);
}

std::string TempFolder::operator/(const std::string& name) const {
    // The name is joined as given with the platform delimiter, with no normalising, so a name can
    // itself hold further delimiters.
    return path_ + Utils::pathDelimiter + name;
}

std::string readFile(const std::string& path) {
    // Binary mode reads the bytes without translating line ends. A file that cannot be opened
    // throws rather than reading as empty.
    std::ifstream file(Utils::Platform::toPath(path), std::ios::binary);
    if (!file)
        throw std::runtime_error("cannot read " + path);
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

std::map<std::string, std::string> treeSnapshot(const std::string& folder) {
    std::map<std::string, std::string> tree;
    const fs::path root = Utils::Platform::toPath(folder);
    // Keys are paths relative to the root. A link is checked before a folder and recorded by its
    // target, so a link to a folder is not listed as a folder.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
        const std::string name = Utils::Platform::fromPath(entry.path().lexically_relative(root));
        if (entry.is_symlink())
            tree[name] = "<link> " + Utils::Platform::fromPath(fs::read_symlink(entry.path()));
        else if (entry.is_directory())
            tree[name] = "<folder>";
        else
            tree[name] = readFile(Utils::Platform::fromPath(entry.path()));
    }
    return tree;
}

void writeFile(const std::string& path, const std::string& bytes) {
    const fs::path target = Utils::Platform::toPath(path);
    // Missing parent folders are created first; if that fails, std::filesystem throws.
    if (target.has_parent_path())
        fs::create_directories(target.parent_path());
    std::ofstream file(target, std::ios::binary | std::ios::trunc);
    file << bytes;
}

std::string fixturePath(const std::string& name) {
    return std::string(TALLYPORT_FIXTURES_DIR) + "/" + name;
}

std::string nativeLines(const std::string& text) {
    // Where the line ending is "\n" the text comes back unchanged. Elsewhere each "\n" becomes the
    // platform ending, so with "\r\n" the text "a\nb" becomes "a\r\nb".
    if (Utils::lineEnding == "\n")
        return text;
    std::string out;
    for (char c : text) {
        if (c == '\n')
            out += Utils::lineEnding;
        else
            out += c;
    }
    return out;
}

// A trailing "\r" is dropped from each line, so CRLF and LF texts give the same lines. A final
// newline adds no empty line: "a\n\nb\n" gives {"a", "", "b"}, and an empty text gives no lines.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t begin = 0;
    while (begin < text.size()) {
        std::size_t end = text.find('\n', begin);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(begin, end - begin);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(std::move(line));
        begin = end + 1;
    }
    return lines;
}

std::string fixtureWith(const std::string& name,
                        const std::vector<std::pair<std::string, std::string>>& placeholders) {
    const std::string text = readFile(fixturePath(name));
    std::string filled;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        // Each line keeps its own "\n", so joining the lines back restores the layout.
        end = end == std::string::npos ? text.size() : end + 1;
        std::string line = text.substr(start, end - start);
        start = end;
        bool hasPlaceholder = false;
        for (const auto& entry : placeholders)
            hasPlaceholder = hasPlaceholder || line.find(entry.first) != std::string::npos;
        // A line with no placeholder is copied untouched, so its slashes stay as they are.
        if (!hasPlaceholder) {
            filled += line;
            continue;
        }
        // Slashes become the platform delimiter only on lines that hold a placeholder, and before
        // the values go in, so the values' own characters are never changed.
        for (char& c : line) {
            if (c == '/')
                c = Utils::pathDelimiter;
        }
        for (const auto& [placeholder, value] : placeholders) {
            // The search resumes after the inserted value, so a value that contains its own
            // placeholder is not replaced again.
            for (size_t at = line.find(placeholder); at != std::string::npos;
                 at = line.find(placeholder, at + value.size()))
                line.replace(at, placeholder.size(), value);
        }
        filled += line;
    }
    return nativeLines(filled);
}

void setWritable(const std::string& path, bool writable) {
    namespace fs = std::filesystem;
    // The write bits of owner, group and others are added or removed together; the read and
    // execute bits are left alone.
    fs::permissions(Utils::Platform::toPath(path),
                    fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    writable ? fs::perm_options::add : fs::perm_options::remove);
}

#ifndef _WIN32
// RLIMIT_FSIZE caps how large a file this process may write. Ignoring SIGXFSZ makes a write past
// the cap fail with an error instead of ending the process. The old limit and the old handler are
// put back after the action.
void withDiskFullAfter(std::uintmax_t bytes, const std::function<void()>& action) {
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = old;
    limited.rlim_cur = static_cast<rlim_t>(bytes);
    setrlimit(RLIMIT_FSIZE, &limited);
    action();
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, previousHandler);
}

// IN_CLOEXEC keeps child processes from inheriting the descriptor. The watch reports opens of
// `path`, and failing to set it up throws.
OpenWatch::OpenWatch(const std::string& path) : fd_(inotify_init1(IN_CLOEXEC)) {
    if (fd_ < 0 || inotify_add_watch(fd_, path.c_str(), IN_OPEN) < 0)
        throw std::runtime_error("cannot watch " + path);
}

OpenWatch::~OpenWatch() {
    ::close(fd_);
}

bool OpenWatch::wait(std::chrono::milliseconds bound) {
    pollfd ready{fd_, POLLIN, 0};
    // Returns true once an open event is waiting. The events are never read, so after the first
    // open every later wait returns true at once.
    return ::poll(&ready, 1, static_cast<int>(bound.count())) == 1;
}
#endif

std::string fixtureText(const std::string& name) {
    return nativeLines(readFile(fixturePath(name)));
}

std::string masterProjectFixture(const std::string& variant) {
    // The result is the shared block followed by each sibling's block, in table order.
    std::string text = readFile(fixturePath("MasterProject/" + variant + ".block"));
    for (const App::SiblingEntry& entry : Siblings::siblingTable()) {
        // A sibling with no fields in the master project has no block there.
        const std::string block =
            fixturePath(App::siblingName(entry.number) + "/master-" + variant + ".block");
        if (Utils::fileExists(block))
            text += readFile(block);
    }
    return nativeLines(text);
}

ApplicationFolderOverride::ApplicationFolderOverride(const std::string& folder,
                                                     const std::string& appData) {
    // The executable path is set to a Tallyport executable name inside `folder`.
    Utils::Platform::setExecutablePathOverride(folder + Utils::pathDelimiter + "Tallyport" +
                                               std::string(Utils::executableExtension));
    // Never the user's real application-data folder: tests run side by side, and a settings
    // copy there would win over every other test's own settings.
    const std::string target =
        appData.empty() ? folder + Utils::pathDelimiter + "AppData" : appData;
    Utils::Platform::setRoamingAppDataOverride(target);
#ifndef _WIN32
    // Child processes see the same folder.
    if (const char* previous = std::getenv("XDG_CONFIG_HOME")) {
        hadAppData_ = true;
        previousAppData_ = previous;
    }
    setenv("XDG_CONFIG_HOME", target.c_str(), 1);
#endif
}

ApplicationFolderOverride::~ApplicationFolderOverride() {
    Utils::Platform::setExecutablePathOverride({});
    Utils::Platform::setRoamingAppDataOverride({});
#ifndef _WIN32
    // Restores XDG_CONFIG_HOME to what it was before the override: the old value if there was one,
    // otherwise unset.
    if (hadAppData_)
        setenv("XDG_CONFIG_HOME", previousAppData_.c_str(), 1);
    else
        unsetenv("XDG_CONFIG_HOME");
#endif
}

} // namespace TestSupport
