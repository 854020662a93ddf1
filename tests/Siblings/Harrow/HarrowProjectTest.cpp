/*
 * Tests the plain Harrow project helpers without writing any file. setHarrowFolders appends fixed
 * folder names to the project folder exactly as given. A new HarrowProject starts with its own QC
 * defaults. initHarrowProject copies the main parameters in, derives the QC and compare file names
 * from the folders and puts everything else back to the defaults of a new project.
 */
#include "Siblings/Harrow/HarrowProject.h"

#include "Utils/Platform.h"

#include <gtest/gtest.h>

namespace {

const std::string sep(1, Utils::pathDelimiter);

struct FolderCase {
    std::string projectFolder;
    Siblings::Harrow::HarrowFolders expected;
};

TEST(SetHarrowFolders, DerivesTheThreeFoldersBelowTheProjectFolderAsItIs) {
    // The folder is joined as given, so a trailing delimiter, as in "S" + sep, leaves a doubled
    // delimiter before each suffix.
    const std::vector<FolderCase> cases = {
        {"C:" + sep + "Survey",
         {"C:" + sep + "Survey", "C:" + sep + "Survey" + sep + "Harrow Database",
          "C:" + sep + "Survey" + sep + "Harrow Output",
          "C:" + sep + "Survey" + sep + "Harrow Reports"}},
        // No delimiter is added or removed, so an empty folder leaves the suffixes alone.
        {"", {"", sep + "Harrow Database", sep + "Harrow Output", sep + "Harrow Reports"}},
        {"S" + sep,
         {"S" + sep, "S" + sep + sep + "Harrow Database", "S" + sep + sep + "Harrow Output",
          "S" + sep + sep + "Harrow Reports"}},
    };
    for (const FolderCase& c : cases) {
        // Every field starts as "old", so a field left unwritten would fail the comparison.
        Siblings::Harrow::HarrowFolders folders{"old", "old", "old", "old"};
        Siblings::Harrow::setHarrowFolders(folders, c.projectFolder);
        EXPECT_EQ(folders, c.expected) << c.projectFolder;
    }
}

// Only the integrity, offsets and nodes checks start enabled; streamer depths, receiver interval,
// feather and attributes start off.
TEST(HarrowProject, ANewProjectEnablesTheFirstThreeQcKindsOverTheRecordDefaults) {
    const Siblings::Harrow::HarrowProject project;
    const Siblings::Shared::QCParms& qc = project.qc;
    EXPECT_TRUE(qc.integrity.enabled);
    EXPECT_TRUE(qc.offsets.enabled);
    EXPECT_TRUE(qc.nodes.enabled);
    EXPECT_EQ(qc.sortOptionsColumn, 3);
    EXPECT_EQ(qc.integrity.formatChecking, 2);
    EXPECT_FALSE(qc.integrity.strictFormatCheck);
    EXPECT_FALSE(qc.streamerDepths.enabled);
    EXPECT_FALSE(qc.receiverInterval.enabled);
    EXPECT_FALSE(qc.feather.enabled);
    EXPECT_FALSE(qc.attributes.enabled);
}

// The project is first given non-default values, so the test shows that initHarrowProject resets
// them rather than leaving them in place.
TEST(InitHarrowProject, ResetsTheProjectAndDerivesFileNamesFromTheFolders) {
    Siblings::Harrow::HarrowProjectMainParms main;
    main.name = "Survey 1";
    const std::string root = "C:" + sep + "S";
    Siblings::Harrow::setHarrowFolders(main.folders, root);
    main.sequence = {2, 4, false, true, "2024-05-01"};
    main.numShotsForNodeSearch = 7;
    main.allowShortLines = true;

    Siblings::Harrow::HarrowProject project;
    // gridE 5 must return to 1000, feather must go back to disabled, and the split-file list and
    // plot flags must end up empty.
    project.replay.gridE = 5;
    project.qc.feather.enabled = true;
    project.splitFiles.recentSplitProjectFiles = {"a.spl", "b.spl"};
    project.plotFlags[Siblings::Shared::QCType::Nodes] = {true, false};
    Siblings::Harrow::initHarrowProject(main, project);

    EXPECT_EQ(project.main.name, "Survey 1");
    EXPECT_EQ(project.main.folders, main.folders);
    EXPECT_EQ(project.main.sequence, main.sequence);
    EXPECT_EQ(project.main.numShotsForNodeSearch, 7);
    EXPECT_TRUE(project.main.allowShortLines);

    const std::string output = root + sep + "Harrow Output" + sep;
    // The integrity report goes to Harrow Reports as a .txt file, while the CSV files go to Harrow
    // Output.
    EXPECT_EQ(project.qc.integrity.txtFile, root + sep + "Harrow Reports" + sep + "integrity.txt");
    EXPECT_EQ(project.qc.offsets.csvFile, output + "offsets.csv");
    EXPECT_EQ(project.qc.nodes.csvFile, output + "nodes.csv");
    EXPECT_EQ(project.qc.streamerDepths.csvFile, output + "strmr_depth.csv");
    EXPECT_EQ(project.qc.receiverInterval.csvFile, output + "rcvr_int.csv");
    EXPECT_EQ(project.qc.feather.csvFile, output + "feather.csv");
    EXPECT_EQ(project.compare.csvFile, output + "compare.csv");
    // Both the second compare folder and the convert folder take the project folder itself.
    EXPECT_EQ(project.compare.defaultFolder2, root);
    EXPECT_EQ(project.coordConvert.convertFolder, root);

    // Everything else is back at the defaults of a new project.
    EXPECT_EQ(project.replay.gridE, 1000);
    EXPECT_FALSE(project.qc.feather.enabled);
    EXPECT_TRUE(project.qc.integrity.enabled);
    EXPECT_TRUE(project.splitFiles.recentSplitProjectFiles.empty());
    EXPECT_TRUE(project.plotFlags.empty());
}

} // namespace
