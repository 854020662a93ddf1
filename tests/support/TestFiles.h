#ifndef TALLYPORT_TESTS_TESTFILES_H
#define TALLYPORT_TESTS_TESTFILES_H

// Helpers for tests that touch the file system: a temporary folder removed afterwards, whole
// file reads and writes, and fixture paths.

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace TestSupport {

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return path_; }
    // The folder joined with a relative name by the platform's delimiter.
    std::string operator/(const std::string& name) const;

private:
    std::string path_;
};

std::string readFile(const std::string& path);
void writeFile(const std::string& path, const std::string& bytes);
std::string fixturePath(const std::string& name);
// A fixture's text with its LF line ends turned into the platform's line ends.
std::string fixtureText(const std::string& name);
// A whole master project file of a `variant` ("default", "derived", "every_field"), in the
// platform's line ends, put together from its blocks: the PROJECT block from
// MasterProject/<variant>.block, then each sibling's block from its own fixture folder
// (<Sibling>/master-<variant>.block) in the siblings' order, so that a sibling's fixtures all
// live in its folder.
std::string masterProjectFixture(const std::string& variant);
// A fixture with its placeholders filled in. Paths in fixtures are written with '/'; on a line
// that holds a placeholder every '/' becomes the platform's path delimiter first.
std::string fixtureWith(const std::string& name,
                        const std::vector<std::pair<std::string, std::string>>& placeholders);
// Turns LF line ends into the platform's line ends.
std::string nativeLines(const std::string& text);
// The lines of a text without their ends, LF or CR LF.
std::vector<std::string> linesOf(const std::string& text);

// Every file, folder and link below `folder` by its relative path: a file's bytes, "<folder>",
// or "<link> " and the link's target; so that a test can tell that nothing was written.
std::map<std::string, std::string> treeSnapshot(const std::string& folder);

// Gives or takes the write permission of a file, as a user marks it read-only (on Windows the
// read-only attribute).
void setWritable(const std::string& path, bool writable);

#ifndef _WIN32
// Runs `action` while this process may not write a file beyond `bytes`, as on a disk that
// fills up part way through a save.
void withDiskFullAfter(std::uintmax_t bytes, const std::function<void()>& action);

// Sees the next opening of a file, by any thread or process, from its making on: the moment a
// waiting lock holder has opened the lock file and so is waiting.
class OpenWatch {
public:
    explicit OpenWatch(const std::string& path);
    ~OpenWatch();
    OpenWatch(const OpenWatch&) = delete;
    OpenWatch& operator=(const OpenWatch&) = delete;
    // True once the file was opened; false when `bound` passed first (a fault, not a race).
    bool wait(std::chrono::milliseconds bound = std::chrono::minutes(1));

private:
    int fd_;
};
#endif

// Points the program's executable at `folder`/Tallyport, and the user's application-data
// folder at `appData` (default `folder`/AppData), for as long as the object lives, so that
// settings and master projects stay inside the test's own folder.
class ApplicationFolderOverride {
public:
    explicit ApplicationFolderOverride(const std::string& folder, const std::string& appData = {});
    ~ApplicationFolderOverride();
    ApplicationFolderOverride(const ApplicationFolderOverride&) = delete;
    ApplicationFolderOverride& operator=(const ApplicationFolderOverride&) = delete;

private:
    bool hadAppData_ = false;
    std::string previousAppData_;
};

} // namespace TestSupport

#endif
