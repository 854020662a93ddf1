#include "Archive/ProjectArchive.h"

#include <gtest/gtest.h>

namespace {

Archive::ProjectPackage samplePackage() {
    Archive::ProjectPackage package = Archive::localPackage();
    package.projectFolder = "/data/Survey";
    package.programFolders.set(App::SiblingNumber::Harrow, "/opt/QARN/Harrow");
    package.masterFileName = "Survey.prj";
    package.masterBytes = "[PROJECT]\nName=Survey\n";
    package.siblingFiles = {{App::SiblingNumber::Harrow, "Survey.prj", std::string(4000, 'h')}};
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
    ASSERT_EQ(unpacked.siblingFiles.size(), 1u);
    EXPECT_EQ(unpacked.siblingFiles[0].bytes, package.siblingFiles[0].bytes);
    EXPECT_EQ(unpacked.folders, package.folders);
}

TEST(ProjectArchive, KeepsWithinItsSizeBounds) {
    std::string archive;
    ASSERT_TRUE(Archive::packProject(samplePackage(), archive).ok());
    Archive::ProjectPackage unpacked;
    Archive::ArchiveLimits small;
    small.archiveBytes = archive.size() - 1;
    EXPECT_EQ(Archive::unpackProject(archive, unpacked, small).error,
              "The archive is larger than 0 MiB, the most this program imports.");
    // A small archive that unpacks to more than the bound: the entries compress well.
    Archive::ArchiveLimits packedTight;
    packedTight.archiveBytes = archive.size();
    EXPECT_EQ(Archive::unpackProject(archive, unpacked, packedTight).error,
              "The archive unpacks to more than 0 MiB, the most this program imports.");
    Archive::ArchiveLimits smallEntries;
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
    project.quayline.p2Folder = "d:\\surveys\\s1\\P2\\Raw";
    project.quayline.outputFolder = "D:\\Surveys\\S10\\Out"; // beside the folder, not in it
    project.corrie.scanReportFile = "D:\\Surveys\\S1\\Scan Reports\\scan.txt";
    const App::ProjectParms moved = Archive::remapProject(project, windows, "/data/S1");
    EXPECT_EQ(moved.details.folder, "/data/S1");
    EXPECT_EQ(moved.quayline.p2Folder, Archive::folderBelow("/data/S1", "P2/Raw"));
    EXPECT_EQ(moved.quayline.outputFolder, "D:\\Surveys\\S10\\Out");
    EXPECT_EQ(moved.corrie.scanReportFile,
              Archive::folderBelow("/data/S1", "Scan Reports/scan.txt"));
}

} // namespace
