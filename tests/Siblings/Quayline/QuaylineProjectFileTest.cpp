/*
 * Tests the Quayline project file: what overwriting an old file removes, the key order of each
 * LINE_ section, and what resetToDefaults clears. The fixture builds a project named "A/B" with
 * SPS line number settings. The file lands at the path from expectedPath, under the program
 * folder's Project folder. When an old file is already there, an answer of yes to the overwrite
 * question must be scripted before the create.
 */
#include "Siblings/Quayline/QuaylineProjectFile.h"

#include "App/ProjectEditing.h"
#include "App/ProjectManager.h"
#include "Ini/IniSettings.h"
#include "ScriptedMessages.h"
#include "SiblingWriterTest.h"
#include "TestFiles.h"
#include "Utils/FileUtils.h"

#include <gtest/gtest.h>

namespace {

using namespace App;
using namespace Siblings::Quayline;
using TestSupport::writeFile;
using Utils::joinPath;

class QuaylineProjectFileTest : public ::testing::Test {
protected:
    TestSupport::TempFolder folder;
    TestSupport::ScriptedMessages messages;
    ProjectManager manager{messages, Siblings::siblingTable()};
    ProjectParms project;
    // Both folders sit inside the temporary folder, so every file the tests write is removed with
    // it.
    std::string programFolder = folder / "Quayline";
    std::string projectFolder = folder / "Survey";

    void SetUp() override {
        setProjectDetails(project, "A/B", 20, projectFolder);
        project.quayline.spsLineNumStart = 3;
        project.quayline.spsLineNumLength = 8;
    }
    // "A/B" becomes A_B in the file name.
    std::string expectedPath() const {
        return joinPath(joinPath(programFolder, "Project"), "A_B.qlproj");
    }
};

// An overwrite empties the line and parameter set lists the old file counted; sections past
// the stored count are not its lines.
TEST_F(QuaylineProjectFileTest, OverwritingDropsTheOldLinesAndParameterSets) {
    // The old file counts three lines and four parameter sets. LINE_5 lies past the count, so it
    // must survive as a section that is not one of the counted lines.
    writeFile(expectedPath(),
              "[PROJECT_DETAILS]\nName=old\nNumLines=3\n[LINE_0]\nSeq=1\n[LINE_1]\nSeq=2\n"
              "[LINE_2]\nSeq=3\n[LINE_5]\nSeq=6\n[MISC]\nActiveParameterSets_Count=4\n"
              "ActiveParameterSets_0=a\nActiveParameterSets_1=b\nActiveParameterSets_2=c\n"
              "ActiveParameterSets_3=d\n");
    // Answers the question about overwriting the existing file, so the create goes ahead.
    messages.answers = {MessageResult::yes};
    ASSERT_EQ(TestSupport::createProjectFile(manager, App::SiblingNumber::Quayline, project,
                                             programFolder),
              expectedPath());

    Ini::IniSettings ini(expectedPath());
    // NumLines is rewritten to 0, since the project has no lines of its own. The default -1 would
    // show the key was missing.
    EXPECT_EQ(ini.readInteger("PROJECT_DETAILS", "NumLines", -1), 0);
    for (const char* gone : {"LINE_0", "LINE_1", "LINE_2"})
        EXPECT_FALSE(ini.sectionExists(gone)) << gone;
    EXPECT_TRUE(ini.sectionExists("LINE_5"));
    // The parameter-set count drops from 4 to 0, and the indexed keys it counted are removed.
    EXPECT_EQ(ini.readInteger("MISC", "ActiveParameterSets_Count", -1), 0);
    for (const char* gone : {"ActiveParameterSets_0", "ActiveParameterSets_3"})
        EXPECT_FALSE(ini.keyExists("MISC", gone)) << gone;
}

TEST_F(QuaylineProjectFileTest, AHugeStaleLineCountErasesOnlyTheSectionsThatExist) {
    // Counted lines have indices 0 to count - 1, so here 0 to 1999999999.
    writeFile(expectedPath(), "[PROJECT_DETAILS]\nNumLines=2000000000\n[LINE_0]\nSeq=1\n"
                              "[line_1999999999]\nSeq=2\n[LINE_2000000000]\nSeq=3\n"
                              "[LINE_007]\nSeq=4\n[LINE_X]\nSeq=5\n");
    messages.answers = {MessageResult::yes};
    ASSERT_EQ(TestSupport::createProjectFile(manager, App::SiblingNumber::Quayline, project,
                                             programFolder),
              expectedPath());
    Ini::IniSettings ini(expectedPath());
    // LINE_0 and the index 1999999999 are both inside the count, so both are gone after the write.
    // The file spelt that section in lower case.
    for (const char* gone : {"LINE_0", "LINE_1999999999"})
        EXPECT_FALSE(ini.sectionExists(gone)) << gone;
    // Beyond the stored count, or not a line number as the file writes them: not old lines.
    for (const char* kept : {"LINE_2000000000", "LINE_007", "LINE_X"})
        EXPECT_TRUE(ini.sectionExists(kept)) << kept;
}

TEST_F(QuaylineProjectFileTest, LinesAreWrittenInTheirKeyOrder) {
    // Both lines are the same, so the order checked below comes from the writer and not from the
    // values.
    QuaylineProject q;
    q.fileName = folder / "lines.qlproj";
    QuaylineProjectLine line;
    line.seq = 12;
    line.status = 2;
    line.name = "L1";
    line.hasVirtualShots = true;
    q.lines = {line, line};
    ASSERT_TRUE(TestSupport::writeKeysOver(q.fileName, [&q](Ini::IniSettings& ini) {
                    Siblings::Quayline::writeQuaylineProject(ini, q);
                }).ok());
    Ini::IniSettings ini(q.fileName);
    EXPECT_EQ(ini.readInteger("PROJECT_DETAILS", "NumLines", 0), 2);
    // LINE_1 is the second line, since lines are numbered from 0. This is its full key list in the
    // order written.
    EXPECT_EQ(ini.keyNames("LINE_1"),
              (std::vector<std::string>{"Seq", "Status", "FSP", "LSP", "FGSP", "LGSP", "DataPath",
                                        "P2File", "P2ArchiveFile", "P1File", "Name", "PreplotName",
                                        "HasVirtualShots", "HasCompasses", "InputFormat",
                                        "ModsDone", "SurveyCRSCode"}));
    EXPECT_EQ(ini.readString("LINE_1", "HasVirtualShots"), "1");
}

TEST(QuaylineProject, ResetKeepsWhatItsConstructorsGave) {
    QuaylineProject q;
    q.name = "x";
    q.lines.resize(3);
    q.activeParameterSets = {"kept"};
    q.fbpImport.speed = 1.0;
    q.scn.rootDir = "root";
    q.scn.reportsDir = "reports";
    q.virtualShotInterval = 1.0;
    // Name, lines, virtualShotInterval (back to 5) and scn.reportsDir are reset.
    q.resetToDefaults();
    EXPECT_EQ(q.name, "");
    EXPECT_TRUE(q.lines.empty());
    EXPECT_EQ(q.virtualShotInterval, 5.0);
    EXPECT_EQ(q.scn.reportsDir, "");
    // These three fields keep the values set above through the reset.
    EXPECT_EQ(q.activeParameterSets, std::vector<std::string>{"kept"});
    EXPECT_EQ(q.fbpImport.speed, 1.0);
    EXPECT_EQ(q.scn.rootDir, "root");
}

} // namespace
