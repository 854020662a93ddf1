/*
 * Tests the path and file helpers. They split paths with backslashes or slashes into file name,
 * bare name and folder, change extensions, make names safe from reserved device names and
 * forbidden characters, and resolve full paths. Other checks cover creating and writing to folders
 * through a regular file, and a version reader given a file with no version resource.
 */
#include "Utils/FileUtils.h"

#include "TestFiles.h"
#include "Utils/Platform.h"
#include "Utils/VersionInfo.h"

#include <gtest/gtest.h>

namespace {

using Utils::pathDelimiter;

TEST(FileUtils, PartsOfAPath) {
    struct Case {
        const char* path;
        const char* fileName;
        const char* withoutExtension;
        const char* directory;
    };
    // The folder keeps its trailing delimiter only at a root ("C:\\" and "/"), and a drive with no
    // delimiter keeps just "C:". A dot in a folder name is no extension, and a bare name has an
    // empty folder.
    const Case cases[] = {
        {"C:\\Prog\\Tallyport.exe", "Tallyport.exe", "Tallyport", "C:\\Prog"},
        {"C:\\a.txt", "a.txt", "a", "C:\\"},
        {"C:name.prj", "name.prj", "name", "C:"},
        {"/opt/QARN/Harrow", "Harrow", "Harrow", "/opt/QARN"},
        {"/top", "top", "top", "/"},
        {"D:\\X\\Alpha.prj", "Alpha.prj", "Alpha", "D:\\X"},
        {"dir.d/file", "file", "file", "dir.d"},
        {"b", "b", "b", ""},
        {"", "", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utils::fileNameOf(c.path), c.fileName) << c.path;
        EXPECT_EQ(Utils::fileNameWithoutExtension(c.path), c.withoutExtension) << c.path;
        EXPECT_EQ(Utils::directoryOf(c.path), c.directory) << c.path;
    }
}

TEST(FileUtils, ChangeExtension) {
    // Only the extension of the last name changes. An empty new extension adds no dot, and an
    // empty path stays empty.
    EXPECT_EQ(Utils::changeExtension("C:\\a\\b.old", "ini"), "C:\\a\\b.ini");
    EXPECT_EQ(Utils::changeExtension("b", "ini"), "b.ini");
    EXPECT_EQ(Utils::changeExtension("/opt/QARN/Meridale/Meridale", "ini"),
              "/opt/QARN/Meridale/Meridale.ini");
    EXPECT_EQ(Utils::changeExtension("a.b/c", ""), "a.b/c");
    EXPECT_EQ(Utils::changeExtension("", "ini"), "");
}

TEST(FileUtils, SafeFileName) {
    // A reserved device name is wrapped in the fill on both sides, matched in any case, before its
    // first dot and with trailing spaces. Names that merely contain one, such as CONSOLE or A.CON,
    // are kept, and each forbidden character becomes the fill.
    const std::pair<const char*, const char*> cases[] = {{"con", "_con_"},
                                                         {"lpt1", "_lpt1_"},
                                                         {"CLOCK$", "_CLOCK$_"},
                                                         {"CON.prj", "_CON_.prj"},
                                                         {"nul.x", "_nul_.x"},
                                                         {"COM1.a.b", "_COM1_.a.b"},
                                                         {"CONIN$", "_CONIN$_"},
                                                         {"AUX .txt", "_AUX _.txt"},
                                                         {"CONSOLE", "CONSOLE"},
                                                         {"A.CON", "A.CON"},
                                                         {"A/B:C", "A_B_C"},
                                                         {"", ""},
                                                         {"a\\b*c?d\"e<f>g|h", "a_b_c_d_e_f_g_h"},
                                                         {"Survey 1", "Survey 1"}};
    for (const auto& [name, expected] : cases)
        EXPECT_EQ(Utils::safeFileName(name, "_"), expected) << name;
}

TEST(FileUtils, ApplicationFoldersFollowTheExecutable) {
    TestSupport::TempFolder folder;
    TestSupport::ApplicationFolderOverride app(folder.path());
    EXPECT_EQ(Utils::applicationFolder(), folder.path());
    EXPECT_EQ(Utils::applicationBaseName(), "Tallyport");
    EXPECT_EQ(Utils::makerAppDataFolder("Tallyport"),
              Utils::appDataFolder() + pathDelimiter + "QARN" + pathDelimiter + "Tallyport");
}

TEST(FileUtils, FullPathResolvesAgainstTheCurrentFolder) {
    EXPECT_EQ(Utils::fullPathOf(""), "");
    const std::string current = Utils::Platform::fromPath(std::filesystem::current_path());
    EXPECT_EQ(Utils::fullPathOf("x.ini"), current + pathDelimiter + "x.ini");
    // "a/../y" resolves to "y" under the current folder, so ".." is collapsed rather than kept.
    EXPECT_EQ(Utils::fullPathOf(std::string("a") + pathDelimiter + ".." + pathDelimiter + "y"),
              current + pathDelimiter + "y");
}

TEST(FileUtils, CreateEmptyFileEmptiesAnExistingFile) {
    TestSupport::TempFolder folder;
    const std::string path = folder / "f.txt";
    TestSupport::writeFile(path, "content");
    EXPECT_TRUE(Utils::createEmptyFile(path));
    EXPECT_EQ(TestSupport::readFile(path), "");
    // A path that runs through a regular file cannot be created.
    EXPECT_FALSE(Utils::createEmptyFile(path + pathDelimiter + "g.txt"));
    // Nothing can be made or written beneath a regular file, while a folder not yet made still
    // counts as writable.
    EXPECT_FALSE(Utils::forceFolders(path + pathDelimiter + "sub"));
    EXPECT_FALSE(Utils::canWriteInFolder(path + pathDelimiter + "sub"));
    EXPECT_TRUE(Utils::canWriteInFolder(folder / "not-yet"));
}

TEST(VersionInfo, OtherFilesHaveNoVersionResource) {
    TestSupport::TempFolder folder;
    TestSupport::writeFile(folder / "plain.bin", "no resource here");
    Utils::VersionInfo info;
    info.setFileName(folder / "plain.bin");
    EXPECT_EQ(info.fileName(), folder / "plain.bin");
    // For a file with no version resource, every text is empty and every fixed byte is zero, while
    // the file name is kept as set.
    for (int i = 0; i < Utils::VersionInfo::TextCount; ++i)
        EXPECT_EQ(info.text(static_cast<Utils::VersionInfo::Text>(i)), "");
    for (auto byte : info.fixedInfo())
        EXPECT_EQ(byte, 0);
}

} // namespace
