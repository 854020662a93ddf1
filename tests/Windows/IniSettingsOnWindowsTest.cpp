#include "App/ProgramLocations.h"
#include "App/Settings.h"
#include "Ini/IniSettings.h"
#include "TestFiles.h"
#include "Utils/FileUtils.h"
#include "Utils/Platform.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <vector>
#include <windows.h>

namespace {

using TestSupport::readFile;
using TestSupport::writeFile;

// The root of a drive letter that is not in use on this machine, such as "Q:\".
std::string unusedDriveRoot() {
    const DWORD used = GetLogicalDrives();
    for (char letter = 'D'; letter <= 'Z'; ++letter) {
        if ((used & (1u << (letter - 'A'))) == 0)
            return std::string(1, letter) + ":\\";
    }
    return {};
}

TEST(IniSettingsOnWindows, MissingDriveFailsAndCreatesNothing) {
    const std::string root = unusedDriveRoot();
    ASSERT_FALSE(root.empty()) << "every drive letter is in use";
    const std::string path = root + "Surveys\\North\\Tallyport.ini";
    {
        Ini::IniSettings settings(path);
        EXPECT_FALSE(settings.result().ok());
        EXPECT_EQ(settings.result().error, "cannot find drive " + root);
        settings.writeString("PROJECTS", "CurrentProject", "x");
    }
    EXPECT_EQ(unusedDriveRoot(), root);
    EXPECT_FALSE(Utils::folderExists(root));
    EXPECT_FALSE(Utils::fileExists(path));
}

// Without a byte-order mark the file is in the ANSI code page: é is the single byte 0xE9 in
// Windows-1252, and it must come back as that byte, not as UTF-8.
TEST(IniSettingsOnWindows, FileWithoutByteOrderMarkIsReadAndWrittenInTheAnsiCodePage) {
    ASSERT_EQ(GetACP(), 1252u) << "these bytes are Windows-1252";
    TestSupport::TempFolder folder;
    const std::string path = folder / "Caf\xC3\xA9.ini";
    writeFile(path, "[PROJECT]\r\nName=Caf\xE9\r\n");
    {
        Ini::IniSettings settings(path);
        ASSERT_TRUE(settings.result().ok()) << settings.result().error;
        EXPECT_EQ(settings.readString("PROJECT", "Name"), "Caf\xC3\xA9");
        settings.writeString("PROJECT", "Season", "\xC3\xA9t\xC3\xA9");
    }
    EXPECT_EQ(readFile(path), "[PROJECT]\r\nName=Caf\xE9\r\nSeason=\xE9t\xE9\r\n\r\n");
}

TEST(IniSettingsOnWindows, SavedLinesEndWithCarriageReturnLineFeed) {
    TestSupport::TempFolder folder;
    const std::string read = folder / "read.ini";
    writeFile(read, "[A]\nOne=1\n\n[B]\nTwo=2\n");
    {
        Ini::IniSettings settings(read);
        settings.writeInteger("B", "Three", 3);
    }
    EXPECT_EQ(readFile(read), "[A]\r\nOne=1\r\n\r\n[B]\r\nTwo=2\r\nThree=3\r\n\r\n");

    const std::string created = folder / "New Folder\\created.ini";
    {
        Ini::IniSettings settings(created);
        settings.writeBool("MAIN WINDOW", "SlimView", true);
    }
    EXPECT_EQ(readFile(created), "[MAIN WINDOW]\r\nSlimView=1\r\n\r\n");
}

TEST(IniSettingsOnWindows, TheRoamingFolderIsTheShellsAndItsSettingsCopyWins) {
    const char* appData = std::getenv("APPDATA");
    ASSERT_NE(appData, nullptr);
    EXPECT_EQ(Utils::appDataFolder(), Utils::Platform::systemCodePageToUtf8(appData));

    // The copy goes into a roaming folder of the test's own: tests run side by side, and a
    // copy in the real one would take over their settings.
    TestSupport::TempFolder folder;
    TestSupport::ApplicationFolderOverride app(folder.path(), folder / "Roaming");
    const std::string beside = folder / "Tallyport.ini";
    writeFile(beside, "[PROJECTS]\r\nDefaultProjectPath=D:\\Beside\r\n");
    EXPECT_EQ(App::defaultSettingsFileName(), beside);

    const std::string roaming = folder / "Roaming\\QARN\\Tallyport\\Tallyport.ini";
    writeFile(roaming, "[PROJECTS]\r\nDefaultProjectPath=D:\\Roaming\r\n");
    EXPECT_EQ(App::defaultSettingsFileName(), roaming);
    {
        App::Settings settings;
        ASSERT_TRUE(settings.result().ok()) << settings.result().error;
        EXPECT_EQ(settings.fileName(), roaming);
        EXPECT_EQ(settings.readString("PROJECTS", "DefaultProjectPath"), "D:\\Roaming");
    }
    std::filesystem::remove(Utils::Platform::toPath(roaming));
    EXPECT_EQ(App::defaultSettingsFileName(), beside);
    EXPECT_EQ(readFile(beside), "[PROJECTS]\r\nDefaultProjectPath=D:\\Beside\r\n");
}

} // namespace
