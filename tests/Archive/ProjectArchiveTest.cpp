/*
 * Tests the archive functions in memory. A package is packed to zip bytes and unpacked again, and
 * unpacking is held to the bounds in ArchiveLimits. remapProject and remapSiblingFile move paths
 * that lie under the archive's old project folder to a new folder on this platform. samplePackage
 * gives every test the same package.
 */
#include "Archive/ProjectArchive.h"

#include "Utils/Platform.h"

#include <gtest/gtest.h>

namespace {

// Harrow's file is 4000 repeated bytes, large enough for the entry bound below and compressing far
// below its size. Wendle's entry passes true for its out-of-date flag, and folders lists the
// project folder itself as the empty path.
Archive::ProjectPackage samplePackage() {
    Archive::ProjectPackage package = Archive::localPackage();
    package.projectFolder = "/data/Survey";
    package.programFolders.set(App::SiblingNumber::Harrow, "/opt/QARN/Harrow");
    package.masterFileName = "Survey.prj";
    package.masterBytes = "[PROJECT]\nName=Survey\n";
    package.siblingFiles = {{App::SiblingNumber::Harrow, "Survey.prj", std::string(4000, 'h')},
                            {App::SiblingNumber::Wendle, "Survey.prj", "[W]\nA=1\n", true}};
    package.folders = {"", "P1", "P1/Harrow Output"};
    return package;
}

TEST(ProjectArchive, UnpacksWhatItPacked) {
    const Archive::ProjectPackage package = samplePackage();
    std::string archive;
    ASSERT_TRUE(Archive::packProject(package, archive).ok());
    Archive::ProjectPackage unpacked;
    const Utils::FileResult result = Archive::unpackProject(archive, unpacked);
    ASSERT_TRUE(result.ok()) << result.error;
    EXPECT_EQ(unpacked.projectFolder, package.projectFolder);
    EXPECT_EQ(unpacked.programFolders, package.programFolders);
    EXPECT_EQ(unpacked.masterBytes, package.masterBytes);
    ASSERT_EQ(unpacked.siblingFiles.size(), 2u);
    EXPECT_EQ(unpacked.siblingFiles[0].bytes, package.siblingFiles[0].bytes);
    // The manifest says which files were packed out of date.
    EXPECT_FALSE(unpacked.siblingFiles[0].outOfDate);
    EXPECT_TRUE(unpacked.siblingFiles[1].outOfDate);
    EXPECT_EQ(unpacked.folders, package.folders);
}

TEST(ProjectArchive, KeepsWithinItsSizeBounds) {
    std::string archive;
    ASSERT_TRUE(Archive::packProject(samplePackage(), archive).ok());
    Archive::ProjectPackage unpacked;
    Archive::ArchiveLimits small;
    // One byte under the archive's own size is enough to refuse it; the bound is printed in whole
    // MiB, so this small one shows as 0.
    small.archiveBytes = archive.size() - 1;
    EXPECT_EQ(Archive::unpackProject(archive, unpacked, small).error,
              "The archive is larger than 0 MiB, the most this program imports.");
    // A small archive that unpacks to more than the bound: the entries compress well.
    Archive::ArchiveLimits packedTight;
    // With the compressed size allowed exactly, the archive passes that check and is refused for
    // what it unpacks to instead.
    packedTight.archiveBytes = archive.size();
    EXPECT_EQ(Archive::unpackProject(archive, unpacked, packedTight).error,
              "The archive unpacks to more than 0 MiB, the most this program imports.");
    Archive::ArchiveLimits smallEntries;
    // One byte under the 4000-byte Harrow file, so the refusal names that entry.
    smallEntries.entryBytes = 3999;
    EXPECT_NE(Archive::unpackProject(archive, unpacked, smallEntries)
                  .error.find("\"Harrow/Survey.prj\" is refused: it is larger than"),
              std::string::npos);
    EXPECT_NE(Archive::unpackProject("not a zip", unpacked).error.find("no zip archive"),
              std::string::npos);
}

TEST(ProjectArchive, MovesThePathsUnderTheOldProjectFolder) {
    Archive::ProjectPackage windows = samplePackage();
    windows.projectFolder = "D:\\Surveys\\S1";
    windows.pathDelimiter = '\\';
    App::ProjectParms project;
    project.details.folder = "D:\\Surveys\\S1";
    // The match ignores case, as Windows paths do: the lowercase folder still counts as under
    // D:\Surveys\S1.
    project.quayline.p2Folder = "d:\\surveys\\s1\\P2\\Raw";
    // S10 starts with the same characters as S1 but is another folder: the match is on whole path
    // parts.
    project.quayline.outputFolder = "D:\\Surveys\\S10\\Out"; // beside the folder, not in it
    project.corrie.scanReportFile = "D:\\Surveys\\S1\\Scan Reports\\scan.txt";
    const App::ProjectParms moved = Archive::remapProject(project, windows, "/data/S1");
    EXPECT_EQ(moved.details.folder, "/data/S1");
    // The rest of the path is joined with folderBelow, so it takes this platform's delimiter.
    EXPECT_EQ(moved.quayline.p2Folder, Archive::folderBelow("/data/S1", "P2/Raw"));
    EXPECT_EQ(moved.quayline.outputFolder, "D:\\Surveys\\S10\\Out");
    EXPECT_EQ(moved.corrie.scanReportFile,
              Archive::folderBelow("/data/S1", "Scan Reports/scan.txt"));
}

// A sibling file keeps every byte but the paths under the old project folder, which move with
// it; a file without such a path is the archive's, untouched.
TEST(ProjectArchive, MovesOnlyThePathsOfASiblingFile) {
    Archive::ProjectPackage windows = samplePackage();
    windows.projectFolder = "D:\\Surveys\\S1";
    windows.pathDelimiter = '\\';
    const std::string moved = Archive::folderBelow("/data/S1", "P2");
    // A UTF-8 byte order mark at the start of the file must survive the rewrite.
    const std::string bom = "\xEF\xBB\xBF";
    // The first case keeps the spaces around the value; the second turns a trailing delimiter into
    // this platform's and the bare folder into the new one; the third has no line end after its
    // last value.
    const struct {
        std::string text;
        std::string expected;
    } cases[] = {
        {"; notes\r\n[Paths]\r\nImport = d:\\surveys\\s1\\P2  \r\nSeqlen=3\r\n",
         "; notes\r\n[Paths]\r\nImport = " + moved + "  \r\nSeqlen=3\r\n"},
        {"[P]\nOut=D:\\Surveys\\S1\\P2\\\nRoot=D:\\Surveys\\S1\n",
         "[P]\nOut=" + moved + Utils::pathDelimiter + "\nRoot=/data/S1\n"},
        {bom + "[P]\nA=D:\\Surveys\\S1\\P2", bom + "[P]\nA=" + moved},
        // Beside the folder, in a comment, or a key that names it: as they are.
        {"[P]\nA=D:\\Surveys\\S10\\P2\n;D:\\Surveys\\S1\\P2\nD:\\Surveys\\S1=x\n",
         "[P]\nA=D:\\Surveys\\S10\\P2\n;D:\\Surveys\\S1\\P2\nD:\\Surveys\\S1=x\n"},
    };
    // A file from Windows takes this platform's line ends.
    const auto withLineEnds = [](std::string text) {
        // Off Windows each CR LF loses its CR; on Windows the expected text keeps CR LF.
        if (Utils::pathDelimiter != '\\') {
            for (std::size_t at; (at = text.find("\r\n")) != std::string::npos;)
                text.erase(at, 1);
        }
        return text;
    };
    for (const auto& c : cases)
        EXPECT_EQ(Archive::remapSiblingFile(c.text, windows, "/data/S1"), withLineEnds(c.expected))
            << c.text;
}

} // namespace
