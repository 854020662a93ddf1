/*
 * Checks how Corrie's project file is written, both through ProjectManager's create paths into a
 * Project subfolder of Corrie's program folder and directly through writeCorrieProject into a
 * CorrieProjectFileIniSettings. Files are read back with Ini::IniSettings to check key names,
 * order, counts and number formatting. The fixture holds a temp folder, scripted messages and a
 * manager over the sibling table, with the project named "Line A", so the file is "Line A.prj".
 * The last test checks what resetCorrieParms clears and what it leaves.
 */
#include "Siblings/Corrie/CorrieProjectFile.h"

#include "App/ProjectManager.h"
#include "Ini/IniSettings.h"
#include "ScriptedMessages.h"
#include "SiblingWriterTest.h"
#include "Siblings/SiblingTable.h"
#include "TestFiles.h"
#include "Utils/FileUtils.h"
#include "Utils/Platform.h"

#include <gtest/gtest.h>

namespace {

using TestSupport::readFile;
using TestSupport::writeFile;

// The platform's path delimiter as a string, so the expected path is spelled the way
// createProjectFile returns it.
const std::string sep(1, Utils::pathDelimiter);

class CorrieProjectFileTest : public ::testing::Test {
protected:
    CorrieProjectFileTest() { project.details.name = "Line A"; }

    std::string create() {
        return TestSupport::createProjectFile(manager, App::SiblingNumber::Corrie, project,
                                              programFolder);
    }

    TestSupport::TempFolder temp;
    TestSupport::ScriptedMessages messages;
    App::ProjectManager manager{messages, Siblings::siblingTable()};
    App::ProjectParms project;
    std::string programFolder = temp / "Corrie";
    // The file is named after the project name set in the constructor and sits in a Project
    // subfolder of the program folder.
    std::string path = programFolder + sep + "Project" + sep + "Line A.prj";
};

TEST_F(CorrieProjectFileTest, AnOverwrittenFileLosesItsByteOrderMark) {
    // The first create writes a fresh file whose content every later create must reproduce
    // exactly; old content opening with a byte order mark, the UTF-8 one or the UTF-16
    // little-endian one, must leave no trace.
    ASSERT_EQ(create(), path);
    const std::string fresh = readFile(path);
    const std::string utf16le("\xFF\xFE[\0O\0]\0\n\0", 10);
    for (const std::string& old : {std::string("\xEF\xBB\xBF[OLD]\nKey=1\n"), utf16le}) {
        writeFile(path, old);
        // Answering yes to whatever is asked lets create() write over the existing file.
        messages.defaultAnswer = App::MessageResult::yes;
        EXPECT_EQ(create(), path);
        EXPECT_EQ(readFile(path), fresh);
    }
}

TEST_F(CorrieProjectFileTest, CreateProjectFilesWritesItThroughTheWriterTable) {
    // With quayline and harrow unused and only Corrie given a program folder, the summary message
    // lists Corrie alone.
    project.quayline.use = false;
    project.harrow.use = false;
    project.details.folder = temp / "S";
    // Folders inside the test's own folder, as the folder tree is created too.
    project.corrie.sourceFolder = temp / "S";
    project.corrie.receiverFolder = temp / "S";
    project.corrie.relationalFolder = temp / "S";
    project.corrie.auxiliaryFolder = temp / "S";
    // An empty scan report file still writes its key: SCAN/Report_File exists and reads back
    // empty, not the "absent" fallback a missing key would give.
    project.corrie.scanReportFile.clear();
    App::ProjectManager fullManager(messages, Siblings::siblingTable());
    App::ProgramFolders folders;
    folders.set(App::SiblingNumber::Corrie, programFolder);

    ASSERT_EQ(fullManager.createAllProjectFiles(project, folders), Utils::Outcome::Done);

    Ini::IniSettings ini(path);
    EXPECT_EQ(ini.readString("PROJECT", "NAME"), "Line A");
    EXPECT_TRUE(ini.keyExists("SCAN", "Report_File"));
    EXPECT_EQ(ini.readString("SCAN", "Report_File", "absent"), "");
    ASSERT_EQ(messages.texts().size(), 1u);
    EXPECT_EQ(messages.texts()[0],
              "The following project files have been created:\n\nCorrie: \n" + path + "\n\n");
}

TEST(CorrieProjectFile, WritesFilesCategoriesAndCurrentFilesUnderTheirNumberedKeys) {
    TestSupport::TempFolder temp;
    const std::string path = temp / "c.prj";
    Siblings::Corrie::proj_parms_struct parms;
    Siblings::Corrie::setCorrieDefaults(parms, 6.89, "P", "");
    // One file entry with colour 255 and visible set; it comes back as a count of 1 and keys
    // prefixed by its index 0.
    parms.S_Files = {{"a.s", 255, true}};
    Siblings::Corrie::qc_parms_struct category;
    category.Trend_Sort = 2;
    category.Expanded = {true, false};
    category.Parms = {{"p0", "p1"}};
    // Test_Parms nests three levels: one entry holding two groups, the first with lists of one and
    // two values, the second empty; keys carry the entry, group, list and item indexes.
    category.Test_Parms = {{{{"t0"}, {"t1", "t2"}}, {}}};
    // Only the first four categories have a name in the file.
    parms.QC_Categories.assign(5, category);
    parms.Current_Files = {{"line1.s", "C:\\S\\line1.s", 1234, 0.5, 2}};
    ASSERT_TRUE(TestSupport::writeKeysOver<Siblings::Corrie::CorrieProjectFileIniSettings>(
                    path,
                    [&](Siblings::Corrie::CorrieProjectFileIniSettings& ini) {
                        Siblings::Corrie::writeCorrieProject(ini, parms);
                    })
                    .ok());

    Ini::IniSettings ini(path);
    EXPECT_EQ(ini.readInteger("FILES", "S_Files_Count", -1), 1);
    EXPECT_EQ(ini.readString("FILES", "0_S_Files_Filename"), "a.s");
    // Colours are written as 0x and eight hex digits, so 255 becomes 0x000000FF; true becomes 1.
    EXPECT_EQ(ini.readString("FILES", "0_S_Files_Colour"), "0x000000FF");
    EXPECT_EQ(ini.readString("FILES", "0_S_Files_Visible"), "1");

    const std::vector<std::string> srcKeys = {"Src_Trend_Sort",
                                              "Src_Report_Folder",
                                              "Src_Report_Prefix",
                                              "Src_Expanded_Count",
                                              "Src_Expanded_0",
                                              "Src_Expanded_1",
                                              "Src_Plots_Per_Page",
                                              "Src_Fail_Code_Precedence",
                                              "Src_Fail_Code_SPS_Folder",
                                              "Src_Parms_Count",
                                              "Src_Parms_0_Count",
                                              "Src_Parms_0_0",
                                              "Src_Parms_0_1",
                                              "Src_Test_Parms_Count_0",
                                              "Src_Test_Parms_Count_0_0",
                                              "Src_Test_Parms_0_0_0_Count",
                                              "Src_Test_Parms_0_0_0_0",
                                              "Src_Test_Parms_0_0_1_Count",
                                              "Src_Test_Parms_0_0_1_0",
                                              "Src_Test_Parms_0_0_1_1",
                                              "Src_Test_Parms_Count_0_1"};
    std::vector<std::string> qcKeys = ini.keyNames("QC");
    // Five other QC keys come first; the next 21 keys must be the first category's, in this exact
    // order, with each count ahead of the items it counts.
    const std::vector<std::string> firstSrcKeys(qcKeys.begin() + 5,
                                                qcKeys.begin() + 5 + srcKeys.size());
    EXPECT_EQ(firstSrcKeys, srcKeys);
    EXPECT_EQ(ini.readInteger("QC", "Src_Test_Parms_Count_0", -1), 2);
    EXPECT_EQ(ini.readInteger("QC", "Src_Test_Parms_Count_0_1", -1), 0);
    EXPECT_EQ(ini.readString("QC", "Src_Test_Parms_0_0_1_1"), "t2");
    EXPECT_EQ(ini.readInteger("QC", "xRcvr_Trend_Sort", -1), 2);
    // Four prefixes of 21 keys each follow the five leading keys, 5 + 4 × 21 = 89; the fifth
    // category adds nothing.
    EXPECT_EQ(qcKeys.size(), 5 + 4 * srcKeys.size());

    // Path_0 is the section's second key, after the one key that opens it.
    EXPECT_EQ(ini.keyNames("Current")[1], "Path_0");
    EXPECT_EQ(ini.readInteger("Current", "NumFiles", -1), 1);
    EXPECT_EQ(ini.readString("Current", "Path_0"), "C:\\S\\line1.s");
    EXPECT_EQ(ini.readString("Current", "Name_0"), "line1.s");
    EXPECT_EQ(ini.readInteger("Current", "Size_0", -1), 1234);
    // The date value 0.5 comes back as noon of 1899-12-30, so the written time counts whole days
    // from that date and keeps the fraction as the time of day.
    EXPECT_EQ(ini.readString("Current", "DateTime_0"), "1899-12-30T12:00:00.000Z");
    EXPECT_EQ(ini.readInteger("Current", "Status_0", -1), 2);
}

TEST(CorrieProjectFile, RealsKeepTheirPrecisionAndDecimals) {
    // 1.115 lies just below the midpoint as a double and just above it as a float, so the
    // values Corrie keeps in single precision round up where the doubles round down.
    struct Case {
        void (*set)(Siblings::Corrie::proj_parms_struct&);
        const char* section;
        const char* key;
        const char* expected;
    };
    // Each case checks the decimals of its key as well as precision: Version and the increments
    // keep two, so 6.899 becomes 6.90 and 2.5 becomes 2.50; the thresholds keep one, so 12.345
    // becomes 12.3 and 0.96 rounds up to 1.0.
    const Case cases[] = {
        {[](auto& p) { p.Version = 6.899; }, "APPLICATION", "Version", "6.90"},
        {[](auto& p) { p.Sp_Inc = 1.115; }, "FORMAT", "Sp_Inc", "1.12"},
        {[](auto& p) { p.Rline_Inc = 1.115; }, "FORMAT", "Rline_Inc", "1.11"},
        {[](auto& p) { p.Rx_Inc = 2.5; }, "FORMAT", "Rx_Inc", "2.50"},
        {[](auto& p) { p.Colour_Key_Values[13][19].Value = 1.115; }, "COLOUR_KEYS",
         "13_19_Colour_Key_Values_Value", "1.12"},
        {[](auto& p) { p.CrosslineCurrentThreshold = 12.345; }, "Current",
         "CrosslineCurrentThreshold", "12.3"},
        {[](auto& p) { p.OfflineThreshold = 0.96; }, "Current", "OfflineThreshold", "1.0"},
    };
    TestSupport::TempFolder temp;
    // Every case starts from fresh defaults and writes over the same file, so only the one value
    // it sets differs between runs.
    for (const Case& c : cases) {
        const std::string path = temp / "reals.prj";
        Siblings::Corrie::proj_parms_struct parms;
        Siblings::Corrie::setCorrieDefaults(parms, 6.89, "P", "");
        c.set(parms);
        ASSERT_TRUE(TestSupport::writeKeysOver<Siblings::Corrie::CorrieProjectFileIniSettings>(
                        path,
                        [&](Siblings::Corrie::CorrieProjectFileIniSettings& ini) {
                            Siblings::Corrie::writeCorrieProject(ini, parms);
                        })
                        .ok());
        Ini::IniSettings ini(path);
        EXPECT_EQ(ini.readString(c.section, c.key), c.expected) << c.key;
    }
}

TEST(ResetCorrieParms, ZeroesValuesButKeepsSequencesArraysAndWindows) {
    Siblings::Corrie::proj_parms_struct parms;
    Siblings::Corrie::setCorrieDefaults(parms, 6.89, "P", "2024-01-01");
    parms.DIR = "D";
    parms.Report_File = "r.txt";
    parms.Sp_Inc = 2.5;
    parms.Format_List = {"SPS 2.1"};
    // After the reset, the values set by setCorrieDefaults and by the test are back to zero, false
    // or empty, while lists, arrays, the window and MinConsecSPs keep what they had.
    Siblings::Corrie::resetCorrieParms(parms);

    EXPECT_EQ(parms.Version, 0.0);
    EXPECT_EQ(parms.NAME, "");
    EXPECT_EQ(parms.DIR, "");
    EXPECT_EQ(parms.StartDate, "");
    EXPECT_EQ(parms.Report_File, "");
    EXPECT_EQ(parms.Source_Colour, 0);
    EXPECT_FALSE(parms.Check_Sources);
    EXPECT_EQ(parms.Sp_Inc, 0.0);
    EXPECT_EQ(parms.Point_Num_Font_Size, 0);
    // Left as they were.
    EXPECT_EQ(parms.Format_List, std::vector<std::string>{"SPS 2.1"});
    EXPECT_EQ(parms.Index_Colour[99], 0x00FFFFFF);
    EXPECT_TRUE(parms.Map_Show_Attribute[3]);
    EXPECT_EQ(parms.Setup_Window.width, 841);
    EXPECT_EQ(parms.MinConsecSPs, 10);
}

} // namespace
