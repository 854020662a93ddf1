#include "TestFiles.h"
#include "Utils/FileUtils.h"
#include "Utils/Platform.h"

#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>
#include <thread>

namespace {

using TestSupport::readFile;

// Makes `folder` the current folder for the life of the object.
class CurrentFolder {
public:
    explicit CurrentFolder(const std::string& folder) : previous_(std::filesystem::current_path()) {
        std::filesystem::current_path(Utils::Platform::toPath(folder));
    }
    ~CurrentFolder() { std::filesystem::current_path(previous_); }

private:
    std::filesystem::path previous_;
};

TEST(FileUtilsOnWindows, PathsWithDrivesAndShares) {
    struct Case {
        const char* path;
        const char* fullPath;
        const char* directory;
        const char* root;
    };
    const Case cases[] = {
        {"C:\\a.txt", "C:\\a.txt", "C:\\", "C:\\"},
        {"C:\\", "C:\\", "C:\\", "C:\\"},
        {"C:\\Prog\\Tallyport.exe", "C:\\Prog\\Tallyport.exe", "C:\\Prog", "C:\\"},
        {"D:\\X\\..\\Y\\.\\Alpha.prj", "D:\\Y\\Alpha.prj", "D:\\X\\..\\Y\\.", "D:\\"},
        {"C:/QARN/Harrow/Harrow.exe", "C:\\QARN\\Harrow\\Harrow.exe", "C:/QARN/Harrow", "C:\\"},
        {"\\\\server\\share\\Surveys\\North.prj", "\\\\server\\share\\Surveys\\North.prj",
         "\\\\server\\share\\Surveys", "\\\\server\\share\\"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utils::fullPathOf(c.path), c.fullPath) << c.path;
        EXPECT_EQ(Utils::directoryOf(c.path), c.directory) << c.path;
        EXPECT_EQ(Utils::Platform::pathRoot(Utils::fullPathOf(c.path)), c.root) << c.path;
    }
}

TEST(FileUtilsOnWindows, RelativePathsResolveAgainstTheCurrentFolderAndItsDrive) {
    TestSupport::TempFolder folder;
    CurrentFolder current(folder.path());
    const std::string drive = folder.path().substr(0, 2);
    EXPECT_EQ(Utils::fullPathOf("Project\\North.prj"), folder / "Project\\North.prj");
    EXPECT_EQ(Utils::fullPathOf("..\\North.prj"),
              Utils::directoryOf(folder.path()) + "\\North.prj");
    EXPECT_EQ(Utils::fullPathOf("\\North.prj"), drive + "\\North.prj");
}

// Starts a copy of the argument recorder as a sibling program in a folder whose name holds a
// blank, and reads back what it recorded.
class SiblingLaunch : public testing::Test {
protected:
    void SetUp() override {
        const std::string recorder =
            Utils::joinPath(Utils::applicationFolder(), TALLYPORT_ARGUMENT_RECORDER);
        ASSERT_TRUE(Utils::fileExists(recorder)) << recorder;
        siblingFolder = folder / "Harrow Program";
        ASSERT_TRUE(Utils::forceFolders(siblingFolder));
        std::string error;
        ASSERT_EQ(Utils::copyFileOver(recorder, sibling()).error, "");
        ASSERT_EQ(Utils::copyFileOver(recorder, witness()).error, "");
    }

    std::string sibling() const { return siblingFolder + "\\Harrow.exe"; }
    std::string witness() const { return siblingFolder + "\\Witness.exe"; }

    // The arguments recorded by `program`, each followed by a NUL; empty after the time-out.
    static std::string recordOf(const std::string& program) {
        const std::string record = Utils::changeExtension(program, "args");
        for (int i = 0; i < 300 && !Utils::fileExists(record); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        return Utils::fileExists(record) ? readFile(record) : std::string();
    }

    TestSupport::TempFolder folder;
    std::string siblingFolder;
};

TEST_F(SiblingLaunch, EachArgumentArrivesWholeAndNothingElseStarts) {
    // Quotes, blanks, command separators and substitutions that a shell would act on, and
    // backslashes before a closing quote, which the command-line parser treats specially.
    const std::string hostile = "North \"Survey\" ; & \"" + witness() + "\" & $(" + witness() +
                                ") | `" + witness() + "` C:\\Data\\";
    const std::vector<std::string> arguments = {hostile, "", "Caf\xC3\xA9 \xC3\x98", "\\\\",
                                                "last"};
    ASSERT_TRUE(Utils::runProgram(sibling(), arguments));

    std::string expected;
    for (const std::string& argument : arguments)
        expected += argument + '\0';
    EXPECT_EQ(recordOf(sibling()), expected);
    // A witness started by any part of the arguments would have left its record by now.
    std::this_thread::sleep_for(std::chrono::seconds(1));
    EXPECT_FALSE(Utils::fileExists(Utils::changeExtension(witness(), "args")));
}

} // namespace
