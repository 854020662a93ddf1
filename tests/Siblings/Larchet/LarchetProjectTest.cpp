/*
 * Tests the Larchet project file: the window sizes it derives from the screen, the pick-format
 * defaults, the key each field is written under, and what survives when an old file is
 * overwritten. The fixture hands sampleProject to SiblingWriterTest, which supplies the manager,
 * project, messages and temp folder used below. Screen sizes come from a provider installed with
 * setPrimaryScreenProvider. ScreenProviderGuard installs one for a single test or loop pass and
 * puts the empty provider back on destruction, so later tests do not see it. Section contents are
 * compared as sets through keysOf, so the order of keys in the file does not matter.
 */
#include "Siblings/Larchet/LarchetProject.h"

#include "App/ProjectManager.h"
#include "Ini/IniSettings.h"
#include "ScriptedMessages.h"
#include "SiblingWriterTest.h"
#include "TestFiles.h"
#include "Utils/FileUtils.h"

#include <gtest/gtest.h>
#include <set>

namespace {

App::ProjectParms sampleProject() {
    App::ProjectParms project;
    project.details.name = "North Sea 3D";
    // Larchet is switched on, and these folders are what the file is expected to carry, as the
    // Src_Folder check of the old-file test shows.
    project.larchet.use = true;
    project.larchet.sourcePingerSpsFolder = "D:\\NS3D\\SPS Source";
    project.larchet.acousticDataFileFolder = "D:\\NS3D\\Acoustic";
    project.larchet.receiverPreplotSpsFolder = "D:\\NS3D\\SPS Preplot";
    project.larchet.receiverPostplotSpsFolder = ""; // an empty folder is written as an empty key
    return project;
}

class LarchetProject : public TestSupport::SiblingWriterTest {
protected:
    LarchetProject() : SiblingWriterTest(sampleProject()) {}
};

// A set drops order and repeats, so comparisons check only which keys are present.
std::set<std::string> keysOf(const std::string& path, const std::string& section) {
    Ini::IniSettings ini(path);
    const std::vector<std::string> names = ini.keyNames(section);
    return {names.begin(), names.end()};
}

// Restores the fixed screen however a test ends.
class ScreenProviderGuard {
public:
    // Installs the provider for as long as the guard lives.
    explicit ScreenProviderGuard(Siblings::Larchet::ScreenProvider provider) {
        Siblings::Larchet::setPrimaryScreenProvider(std::move(provider));
    }
    // An empty provider restores the fixed screen.
    ~ScreenProviderGuard() { Siblings::Larchet::setPrimaryScreenProvider({}); }
};

// ScreenGeometry reads width, height, top offset and left offset; WindowPlacement reads top, left,
// height, width, state and visible, matching the Wp_ key checks below.
struct ScreenCase {
    Siblings::Larchet::ScreenGeometry screen;
    Ini::WindowPlacement main;
    std::int32_t panelWidth;
    Ini::WindowPlacement network;
};

TEST_F(LarchetProject, WindowDefaultsFollowTheScreen) {
    // Main window: top and left are 10 plus the work-area offsets, and height and width are six
    // tenths of the screen, truncated (1366 × 0.6 = 819.6 gives 819). Each panel is half the main
    // width (819 / 2 gives 409). The network window is four tenths of the screen, with its top
    // fixed at 10 and its left at the screen width minus its own width (1366 − 546 = 820), with no
    // offset added.
    const ScreenCase cases[] = {
        {{1920, 1080, 0, 0}, {10, 10, 648, 1152, 0, false}, 576, {10, 1152, 432, 768, 0, false}},
        // A work area below a top task bar and right of a left one; odd sizes truncate.
        {{1366, 768, 40, 70}, {50, 80, 460, 819, 0, false}, 409, {10, 820, 307, 546, 0, false}},
        {{1364, 767, -5, 0}, {5, 10, 460, 818, 0, false}, 409, {10, 819, 306, 545, 0, false}},
    };
    for (const ScreenCase& c : cases) {
        // Names the screen in each failure message, since all three cases share one loop.
        SCOPED_TRACE(std::to_string(c.screen.width) + " x " + std::to_string(c.screen.height));
        Siblings::Larchet::larchet_parms_struct parms;
        // Passes the screen explicitly, so the installed provider plays no part here.
        Siblings::Larchet::setLarchetDefaults(parms, c.screen);
        EXPECT_EQ(parms.Wp, c.main);
        EXPECT_EQ(parms.Network_Wp, c.network);
        // Panel_Width holds three entries, and each must get the same width.
        for (std::int32_t width : parms.Panel_Width)
            EXPECT_EQ(width, c.panelWidth);
    }
}

TEST_F(LarchetProject, TakesTheScreenFromTheInstalledProvider) {
    // 1000 × 500 with offsets 30 and 20 gives top 40, left 30, width 600, panel 300 and network
    // left 1000 − 400 = 600 in the written file.
    ScreenProviderGuard guard([] { return Siblings::Larchet::ScreenGeometry{1000, 500, 30, 20}; });

    const std::string path =
        TestSupport::createProjectFile(manager, App::SiblingNumber::Larchet, project, temp.path());

    Ini::IniSettings ini(path);
    EXPECT_EQ(ini.readInteger("FORM_SETTINGS", "Wp_Top", -1), 40);
    EXPECT_EQ(ini.readInteger("FORM_SETTINGS", "Wp_Left", -1), 30);
    EXPECT_EQ(ini.readInteger("FORM_SETTINGS", "Wp_Width", -1), 600);
    EXPECT_EQ(ini.readInteger("FORM_SETTINGS", "Panel_Width_2", -1), 300);
    EXPECT_EQ(ini.readInteger("FORM_SETTINGS", "Network_Wp_Left", -1), 600);
}

// A file written on one screen and checked on another (another size, another zoom) is
// unchanged: only a new file takes its window sizes from the screen.
TEST_F(LarchetProject, AnExistingFileKeepsItsWindowSizesOnAnyScreen) {
    // Written once on the default screen, then rendered again over that text on two other screens.
    const std::string path =
        TestSupport::createProjectFile(manager, App::SiblingNumber::Larchet, project, temp.path());
    const std::string written = TestSupport::readFile(path);
    for (const Siblings::Larchet::ScreenGeometry screen :
         {Siblings::Larchet::ScreenGeometry{2560, 1440, 0, 0},
          Siblings::Larchet::ScreenGeometry{1280, 720, 24, 0}}) {
        SCOPED_TRACE(std::to_string(screen.width) + " x " + std::to_string(screen.height));
        // A new guard on each pass, so each screen is installed only for its own render.
        ScreenProviderGuard guard([screen] { return screen; });
        std::string again;
        // renderLarchetProject receives the existing text and must produce the same text again.
        ASSERT_TRUE(Siblings::Larchet::renderLarchetProject(project, written, again).ok());
        EXPECT_EQ(again, written);
    }
}

TEST_F(LarchetProject, DefaultsGiveOnePickFormatAndRestoreAnEmptyList) {
    Siblings::Larchet::larchet_parms_struct parms;
    // Three entries, one with a changed file format, all to be replaced by a single default entry.
    parms.Fbformats.resize(3);
    parms.Fbformats[1].Fileformat = 2;
    Siblings::Larchet::setLarchetDefaults(parms);
    ASSERT_EQ(parms.Fbformats.size(), 1u);
    // The default entry has file format 6, delimiter "," and an empty format.
    EXPECT_EQ(parms.Fbformats[0].Fileformat, 6);
    EXPECT_STREQ(parms.Fbformats[0].Delimiter.data(), ",");
    EXPECT_STREQ(parms.Fbformats[0].Format.data(), "");

    // A record that lost its formats still gets the default one in the file.
    parms.Fbformats.clear();
    // Version 1.5 is written with two decimals as "1.50", and delimiters are wrapped in << and >>.
    ASSERT_TRUE(TestSupport::writeKeysOver(temp / "a.lkp", [&](Ini::IniSettings& ini) {
                    Siblings::Larchet::writeLarchetParms(ini, 1.5, parms);
                }).ok());
    Ini::IniSettings ini(temp / "a.lkp");
    EXPECT_EQ(ini.readString("FBFORMATS", "0_Delimiter"), "<<,>>");
    // Only index 0 is written, so no entry 1 appears.
    EXPECT_FALSE(ini.keyExists("FBFORMATS", "1_Idx"));
    EXPECT_EQ(ini.readString("APPLICATION", "Version"), "1.50");
}

// The defaults give many keys the same value; here every field holds its own, so each key must
// show the value of the field of its name.
TEST_F(LarchetProject, EveryKeyCarriesTheFieldOfItsName) {
    Siblings::Larchet::larchet_parms_struct parms;
    // Starts from the defaults, then sets each field below to a value of its own.
    Siblings::Larchet::setLarchetDefaults(parms);
    parms.P1_Id = {'A', 'B', 'C', 'D'};
    parms.Slope_Range = true;
    parms.Min_Pick_Time = 1.25f;
    parms.Max_Sma = 6.5f;
    parms.Max_Extrel = 7.5f;
    parms.Tat = 0.125f;
    parms.Compute_Depth = false;
    parms.Use_Pinger_Depth = true;
    parms.Pinger_Depth = 12.5f;
    parms.Solve_Scale = true;
    parms.Solve_C_O = true;
    parms.RMD_Win_Inc = 3;
    parms.Wp = {1, 2, 3, 4, 5, true};
    parms.Panel_Width = {6, 7, 8};
    parms.Network_Wp = {11, 12, 13, 14, 15, false};
    parms.Tla_Rmd_Wp = {21, 22, 23, 24, 25, true};
    parms.Rmd_Wp = {31, 32, 33, 34, 35, false};
    // Speedbutton_Down_4 is turned off, while Speedbutton_Down_3 keeps its default and is expected
    // as "1".
    parms.Speedbutton_Down[4] = false;
    parms.Suffix = "sfx";
    parms.Index_Override = "idx";
    parms.Use_CM_Precision = true;
    parms.Interpolation = -3;
    parms.Output_Receivers = 4;
    parms.TLA_Delta_Hour = 1.5;
    parms.TLA_RMD_Delta_Count = 9;
    parms.Sma_Size = {1, 2, 3};
    parms.Start_Year = 2024;
    parms.Fbformats.resize(2);
    parms.Fbformats[1].Idx = 7;
    parms.Fbformats[1].Fieldtype = 3;
    parms.Fbformats[1].Ignoreconsecdelim = false;
    parms.Fbformats[1].Use_Rline_Num = true;
    parms.Fbformats[1].Rline_Num = 1001.5;
    parms.Fbformats[1].SkipLines = 2;
    parms.Fbformats[1].Has_Aux2 = true;
    parms.Fbformats[1].Aux1_Name = "depth";
    parms.Fbformats[1].Delimiter = {'\t'};

    const std::string path = temp / "fields.lkp";
    ASSERT_TRUE(TestSupport::writeKeysOver(path, [&](Ini::IniSettings& ini) {
                    Siblings::Larchet::writeLarchetParms(ini, Siblings::Larchet::larchetFileVersion,
                                                         parms);
                }).ok());

    struct Case {
        const char* section;
        const char* key;
        const char* written;
    };
    // Floats keep their own decimal counts: Min_Pick_Time "1.25", Max_Sma "6.50", Tat "0.125",
    // Rline_Num "1001.5000". Keys never set here, such as Force_Uv, Apply_Scale or TLA_Delta_Min,
    // are expected at their defaults, and 1_Fileformat, also unset, is expected as 6. A format's
    // Has_Aux flags are written under AUTOINDEX_SETTINGS, not FBFORMATS.
    const Case cases[] = {
        {"P190_SETTINGS", "P1_Id_0", "A"},
        {"P190_SETTINGS", "P1_Id_3", "D"},
        {"COMPUTE_SETTINGS", "Slope_Range", "1"},
        {"COMPUTE_SETTINGS", "Min_Pick_Time", "1.25"},
        {"COMPUTE_SETTINGS", "Max_Sma", "6.50"},
        {"COMPUTE_SETTINGS", "Max_Extrel", "7.50"},
        {"COMPUTE_SETTINGS", "Tat", "0.125"},
        {"COMPUTE_SETTINGS", "Compute_Depth", "0"},
        {"COMPUTE_SETTINGS", "Use_Pinger_Depth", "1"},
        {"COMPUTE_SETTINGS", "Pinger_Depth", "12.50"},
        {"COMPUTE_SETTINGS", "Force_Uv", "0"},
        {"COMPUTE_SETTINGS", "Solve_Scale", "1"},
        {"COMPUTE_SETTINGS", "Apply_Scale", "0"},
        {"COMPUTE_SETTINGS", "Solve_C-O", "1"},
        {"COMPUTE_SETTINGS", "Apply_C-O", "0"},
        {"COMPUTE_SETTINGS", "RMD_Win_Inc", "3"},
        {"FORM_SETTINGS", "Wp_Top", "1"},
        {"FORM_SETTINGS", "Wp_Left", "2"},
        {"FORM_SETTINGS", "Wp_Height", "3"},
        {"FORM_SETTINGS", "Wp_Width", "4"},
        {"FORM_SETTINGS", "Wp_State", "5"},
        {"FORM_SETTINGS", "Wp_Visible", "1"},
        {"FORM_SETTINGS", "Panel_Width_0", "6"},
        {"FORM_SETTINGS", "Panel_Width_2", "8"},
        {"FORM_SETTINGS", "Network_Wp_Top", "11"},
        {"FORM_SETTINGS", "Network_Wp_State", "15"},
        {"FORM_SETTINGS", "Tla_Rmd_Wp_Left", "22"},
        {"FORM_SETTINGS", "Tla_Rmd_Wp_Visible", "1"},
        {"FORM_SETTINGS", "Rmd_Wp_Height", "33"},
        {"FORM_SETTINGS", "Rmd_Wp_Width", "34"},
        {"FORM_SETTINGS", "Speedbutton_Down_3", "1"},
        {"FORM_SETTINGS", "Speedbutton_Down_4", "0"},
        {"OUTPUT_SETTINGS", "Suffix", "sfx"},
        {"OUTPUT_SETTINGS", "Index_Override", "idx"},
        {"OUTPUT_SETTINGS", "Use_Time_Of_First_Shot", "0"},
        {"OUTPUT_SETTINGS", "Use_CM_Precision", "1"},
        {"OUTPUT_SETTINGS", "Interpolation", "-3"},
        {"OUTPUT_SETTINGS", "Output_Receivers", "4"},
        {"AUTOINDEX_SETTINGS", "TLA_Delta_Min", "0.00"},
        {"AUTOINDEX_SETTINGS", "TLA_Delta_Hour", "1.50"},
        {"AUTOINDEX_SETTINGS", "TLA_RMD_Delta_Count", "9"},
        {"AUTOINDEX_SETTINGS", "TLA_RMD_Delta_Hour", "0"},
        {"MISC_SETTINGS", "Sma_Size_0", "1"},
        {"MISC_SETTINGS", "Sma_Size_2", "3"},
        {"MISC_SETTINGS", "Start_Year", "2024"},
        {"FBFORMATS", "1_Idx", "7"},
        {"FBFORMATS", "1_Fieldtype", "3"},
        {"FBFORMATS", "1_Fileformat", "6"},
        {"FBFORMATS", "1_Delimiter", "<<\t>>"},
        {"FBFORMATS", "1_Ignoreconsecdelim", "0"},
        {"FBFORMATS", "1_Use_Rline_Num", "1"},
        {"FBFORMATS", "1_Rline_Num", "1001.5000"},
        {"FBFORMATS", "1_SkipLines", "2"},
        {"FBFORMATS", "1_Aux1_Name", "depth"},
        {"FBFORMATS", "1_Aux2_Name", ""},
        {"AUTOINDEX_SETTINGS", "1_Has_Aux1", "0"},
        {"AUTOINDEX_SETTINGS", "1_Has_Aux2", "1"},
    };
    Ini::IniSettings ini(path);
    for (const Case& c : cases) {
        // keyExists is checked apart from the value, so the key must be present even where the
        // expected text is empty, as for 1_Aux2_Name.
        EXPECT_TRUE(ini.keyExists(c.section, c.key)) << c.section << " " << c.key;
        EXPECT_EQ(ini.readString(c.section, c.key), c.written) << c.section << " " << c.key;
    }
}

TEST_F(LarchetProject, OverAnOldFileKeepsOnlyTheUndeletedKeysOfOldFormats) {
    // The file lands in Project under the temp folder, which is passed in as the program folder.
    const std::string path = Utils::joinPath(temp / "Project", "North Sea 3D.lkp");
    // Old SOURCE_FILES section with four listed files and a folder that the project does not
    // match.
    std::string old = "[SOURCE_FILES]\nSrc_Folder=old\nSrc_Files_Count=4\n";
    for (int i = 0; i < 4; ++i)
        old += "Src_Files_" + std::to_string(i) + "=f" + std::to_string(i) + "\n";
    old += "[AUTOINDEX_SETTINGS]\n";
    // Both Has_Aux flags are 1 for formats 0 to 2.
    for (int n = 0; n < 3; ++n)
        old += std::to_string(n) + "_Has_Aux1=1\n" + std::to_string(n) + "_Has_Aux2=1\n";
    old += "[FBFORMATS]\n";
    // Three old formats with every key, including SlopeRange, which the expected set no longer
    // holds.
    for (int n = 0; n < 3; ++n) {
        const std::string p = std::to_string(n) + "_";
        old += p + "Idx=" + std::to_string(n + 40) + "\n" + p + "Format=<<old>>\n" + p +
               "Fieldtype=3\n" + p + "Fileformat=1\n" + p + "Delimiter=<<;>>\n" + p +
               "Ignoreconsecdelim=0\n" + p + "Use_Rline_Num=1\n" + p + "Rline_Num=7.0\n" + p +
               "SlopeRange=1\n" + p + "SkipLines=4\n" + p + "Aux1_Name=a\n" + p + "Aux2_Name=b\n";
    }
    TestSupport::writeFile(path, old);

    // Accepts the overwrite question.
    messages.defaultAnswer = App::MessageResult::yes;
    ASSERT_EQ(
        TestSupport::createProjectFile(manager, App::SiblingNumber::Larchet, project, temp.path()),
        path);

    // Format 0 is rewritten in full from the default entry, with SlopeRange gone; formats 1 and 2
    // keep only Idx, SkipLines, Aux1_Name and Aux2_Name, and their other keys are deleted.
    const std::set<std::string> expectedFormats = {
        "0_Idx",           "0_Format",    "0_Fieldtype",
        "0_Fileformat",    "0_Delimiter", "0_Ignoreconsecdelim",
        "0_Use_Rline_Num", "0_Rline_Num", "0_SkipLines",
        "0_Aux1_Name",     "0_Aux2_Name", "1_Idx",
        "1_SkipLines",     "1_Aux1_Name", "1_Aux2_Name",
        "2_Idx",           "2_SkipLines", "2_Aux1_Name",
        "2_Aux2_Name"};
    EXPECT_EQ(keysOf(path, "FBFORMATS"), expectedFormats);

    Ini::IniSettings ini(path);
    // Rewritten keys take the defaults (0_Idx 0, 0_Format <<>>), while kept keys hold the old text
    // (1_Idx is 41, from n + 40).
    EXPECT_EQ(ini.readString("FBFORMATS", "0_Idx"), "0");
    EXPECT_EQ(ini.readString("FBFORMATS", "0_Format"), "<<>>");
    EXPECT_EQ(ini.readString("FBFORMATS", "0_SkipLines"), "0");
    EXPECT_EQ(ini.readString("FBFORMATS", "1_Idx"), "41");
    EXPECT_EQ(ini.readString("FBFORMATS", "2_Aux2_Name"), "b");
    // 0_Has_Aux1 is rewritten as 0, while the flags of formats 1 and 2 keep their old 1.
    EXPECT_EQ(ini.readString("AUTOINDEX_SETTINGS", "0_Has_Aux1"), "0");
    EXPECT_EQ(ini.readString("AUTOINDEX_SETTINGS", "1_Has_Aux1"), "1");
    EXPECT_EQ(ini.readString("AUTOINDEX_SETTINGS", "2_Has_Aux2"), "1");

    // Src_Folder takes the project's source folder, the count goes to 0 and the four numbered
    // entries are deleted.
    EXPECT_EQ(ini.readString("SOURCE_FILES", "Src_Folder"), "D:\\NS3D\\SPS Source");
    EXPECT_EQ(ini.readString("SOURCE_FILES", "Src_Files_Count"), "0");
    EXPECT_EQ(keysOf(path, "SOURCE_FILES"),
              (std::set<std::string>{"Src_Folder", "Src_Files_Count"}));
}

} // namespace
