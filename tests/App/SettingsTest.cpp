/*
 * Checks how Settings finds, reads and saves its ini file. The fixture makes a fresh temporary
 * folder the application folder, so each test starts with no settings file unless it writes one
 * first. Each test reads values back through the same object, through a new one, or from the raw
 * file bytes, which shows whether a write reached the disk at once. The last two tests, outside
 * Windows, check which file and data folder are chosen when a per-user copy exists, when the
 * program folder cannot be written, or when the program sits in a system software folder.
 */
#include "App/Settings.h"

#include "App/ProgramLocations.h"
#include "Siblings/SiblingTable.h"
#include "TestFiles.h"
#include "Utils/FileUtils.h"
#include "Utils/Platform.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

using namespace App;
using TestSupport::TempFolder;
using TestSupport::writeFile;
using Utils::joinPath;

// Members are built in declaration order: app takes folder.path(), so folder must stay above it.
class SettingsTest : public ::testing::Test {
protected:
    TempFolder folder;
    TestSupport::ApplicationFolderOverride app{folder.path()};
    std::string settingsFile() const { return folder / "Tallyport.ini"; }
};

TEST_F(SettingsTest, ProgramFoldersFallBackToTheDefaultInstallation) {
    Settings settings;
    ASSERT_TRUE(settings.result().ok()) << settings.result().error;
    EXPECT_EQ(settings.fileName(), settingsFile());
    // With no settings file, a program folder is the sibling's name below the platform's default
    // installation root, and the executable's path adds the executable extension to that name.
    const std::string harrow = joinPath(Utils::Platform::defaultInstallationRoot(), "Harrow");
    EXPECT_EQ(settings.readProgramFolder("Harrow"), harrow);
    EXPECT_EQ(settings.programExePath(SiblingNumber::Harrow),
              joinPath(harrow, "Harrow" + std::string(Utils::executableExtension)));
}

TEST_F(SettingsTest, ASettingsValueWinsAndAnEmptyOneDoesNot) {
    // Harrow= is present but empty and must read as unset, so Harrow still gets the default while
    // Quayline gets its written value.
    writeFile(settingsFile(), "[PROGRAM FOLDERS]\nQuayline=/srv/q\nHarrow=\n");
    Settings settings;
    EXPECT_EQ(settings.readProgramFolder("Quayline"), "/srv/q");
    EXPECT_EQ(settings.readProgramFolder("Harrow"),
              joinPath(Utils::Platform::defaultInstallationRoot(), "Harrow"));
}

TEST_F(SettingsTest, ProgramFoldersAreWrittenInTableOrderAndSavedAtOnce) {
    ProgramFolders folders;
    std::vector<std::string> names;
    // names collects the sibling names in table order, which keyNames must reproduce for the
    // written section.
    for (const SiblingEntry& entry : Siblings::siblingTable()) {
        names.push_back(siblingName(entry.number));
        folders.set(entry.number, "/x/" + names.back());
    }
    {
        // Inner scope: this object is gone before the fresh one below reads the file, and the file
        // check inside shows the write did not wait for its destruction.
        Settings settings;
        settings.writeProgramFolders(folders);
        EXPECT_EQ(settings.keyNames("PROGRAM FOLDERS"), names);
        // Saved before the object closes.
        EXPECT_NE(TestSupport::readFile(settingsFile()).find("Gorsey=/x/Gorsey"),
                  std::string::npos);
    }
    EXPECT_EQ(Settings().readProgramFolders(), folders);
}

TEST_F(SettingsTest, RecentProjectsReadBackAsNames) {
    // A Windows path, a Unix path and a bare name; each reads back as the name alone, without
    // folder or .prj extension.
    writeFile(settingsFile(),
              "[PROJECTS]\nRecentProjects_Count=3\nRecentProjects_0=D:\\X\\Alpha.prj\n"
              "RecentProjects_1=/data/Beta.prj\nRecentProjects_2=Gamma\n");
    Settings settings;
    EXPECT_EQ(settings.readRecentProjects(), (std::vector<std::string>{"Alpha", "Beta", "Gamma"}));
    // A one-name list replaces the three names read above rather than adding to them.
    settings.writeRecentProjects({"One"});
    EXPECT_EQ(settings.readRecentProjects(), (std::vector<std::string>{"One"}));
}

TEST_F(SettingsTest, MainWindowAndUpdateKeys) {
    writeFile(settingsFile(), "[MAIN WINDOW]\nSlimView=1\n");
    {
        Settings settings;
        EXPECT_TRUE(settings.hasMainWindowSection());
        EXPECT_TRUE(settings.readSlimView());
        EXPECT_EQ(settings.readUpdateCheckFrequency(), 3);
        const Utils::DateTime before = Utils::now();
        // A missing last-check date reads as the current time; the bounds allow 1.0 / 86400 either
        // side, one second of a value counted in days.
        const Utils::DateTime last = settings.readLastUpdateCheck();
        EXPECT_GE(last, before - 1.0 / 86400);
        EXPECT_LE(last, Utils::now() + 1.0 / 86400);
        settings.writeSlimView(false);
        settings.writeUpdateCheckFrequency(1);
        settings.writeLastUpdateCheck(45975.5);
    }
    Settings settings;
    EXPECT_EQ(settings.readString("MAIN WINDOW", "SlimView"), "0");
    EXPECT_EQ(settings.readUpdateCheckFrequency(), 1);
    EXPECT_DOUBLE_EQ(settings.readLastUpdateCheck(), 45975.5);
}

TEST_F(SettingsTest, CurrentProjectAndDefaultPathAreSavedAtOnce) {
    Settings settings;
    settings.writeCurrentProject("/p/A.prj");
    settings.writeDefaultProjectPath("/data");
    const std::string saved = TestSupport::readFile(settingsFile());
    EXPECT_NE(saved.find("CurrentProject=/p/A.prj"), std::string::npos);
    EXPECT_NE(saved.find("DefaultProjectPath=/data"), std::string::npos);
    EXPECT_EQ(settings.readCurrentProject(), "/p/A.prj");
    EXPECT_EQ(settings.readDefaultProjectPath(), "/data");
}

#ifndef _WIN32
// The per-user copy of the settings file wins; an unwritable program folder moves the
// settings there instead of losing them.
TEST(SettingsFile, DefaultSettingsFileChoice) {
    TempFolder folder;
    const std::string userCopy = folder / "appdata/QARN/Tallyport/Tallyport.ini";
    {
        // bin stands for the executable's folder and appdata for the per-user data root.
        TestSupport::ApplicationFolderOverride app(folder / "bin", folder / "appdata");
        EXPECT_EQ(defaultSettingsFileName(), folder / "bin/Tallyport.ini");
        writeFile(userCopy, "");
        // An existing per-user copy, even an empty one, wins over the file beside the executable.
        EXPECT_EQ(defaultSettingsFileName(), userCopy);
        Settings settings;
        EXPECT_EQ(settings.fileName(), userCopy);
        std::filesystem::remove(userCopy);
    }
    // With a plain file at not-a-folder, not-a-folder/bin can never be created, so the default
    // moves to the per-user path even though nothing exists there yet.
    writeFile(folder / "not-a-folder", "");
    TestSupport::ApplicationFolderOverride app(folder / "not-a-folder/bin", folder / "appdata");
    EXPECT_EQ(defaultSettingsFileName(), userCopy);
    EXPECT_EQ(programDataFolder(), folder / "appdata/QARN/Tallyport");
}

#ifndef _WIN32
// An installed copy writes nothing beside its executable, even for a user who could (root); a
// copy in a build or an unpacked folder keeps its files beside itself.
TEST(SettingsFile, AnInstalledCopyKeepsItsFilesInTheUsersFolder) {
    TempFolder folder;
    // Each pair is an executable folder and whether it counts as installed: /usrlocal shares a
    // prefix with /usr/local but is another folder, and a folder below /opt counts as an unpacked
    // copy.
    const std::pair<std::string, bool> cases[] = {
        {"/usr/bin", true},   {"/usr/local/bin", true},  {"/opt/QARN/Tallyport", false},
        {"/usrlocal", false}, {folder / "build", false}, {"/snap/tallyport/1/bin", true}};
    for (const auto& [bin, installed] : cases) {
        TestSupport::ApplicationFolderOverride app(bin, folder / "appdata");
        EXPECT_EQ(Utils::Platform::isSystemSoftwareFolder(bin), installed) << bin;
        if (installed) {
            EXPECT_EQ(programDataFolder(), folder / "appdata/QARN/Tallyport") << bin;
        }
    }
    TestSupport::ApplicationFolderOverride app(folder / "build", folder / "appdata");
    // Created first, so the folder holding the executable really exists when programDataFolder
    // looks at it.
    std::filesystem::create_directories(Utils::Platform::toPath(folder / "build"));
    EXPECT_EQ(programDataFolder(), folder / "build");
}
#endif
#endif

} // namespace
