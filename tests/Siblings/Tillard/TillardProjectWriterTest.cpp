/*
 * Tests writeTillardProject through writeKeysOver, checking the text it writes key by key.
 * Repeated parts go into numbered sections, and their exact layout and number formats are
 * compared; these parts are sampling sets with their offset groups, auxiliary contents and infill
 * analysis sample sets. Other tests cover erasing an old file's surplus offset group sections
 * while keeping unrelated ones, and a huge old count. They also cover the fixed count of coverage
 * colours, reals stored as integers, and that each model field alters only its own key.
 */
#include "Siblings/Tillard/TillardProjectWriter.h"

#include "Ini/IniSettings.h"
#include "SiblingWriterTest.h"
#include "TestFiles.h"
#include "Utils/FileUtils.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

using namespace TestSupport;

// The text of a written file from the header of section `from` up to the header of section
// `to` (or the end of the file when `to` is empty).
std::string sectionsBetween(const std::string& text, const std::string& from,
                            const std::string& to) {
    // A missing start header gives a message in place of the text, so the failing EXPECT_EQ shows
    // which section was absent.
    const std::size_t begin = text.find("[" + from + "]");
    if (begin == std::string::npos)
        return "missing section " + from;
    // The end header is only looked for after the start. When it is empty or absent, the slice
    // runs to the end of the file, because substr stops there on a count past the end.
    const std::size_t end = to.empty() ? text.size() : text.find("[" + to + "]", begin);
    return text.substr(begin, end - begin);
}

// Builds a project with two sampling sets (the first with two offset groups, the second with one),
// two azimuth ranges, two auxiliary contents, and two infill sample sets with two and one sectors.
// Values with fractions, such as 250.9, 12.9 and -3.7, show in the expected text how reals stored
// as integers are cut.
Siblings::Tillard::TillardProject projectWithRepeatedParts() {
    Siblings::Tillard::TillardProject project;
    project.applyAllSamplingSets = true;
    project.currentSamplingSet = 1;
    project.plotSamplingSet = 1;
    Siblings::Tillard::SamplingParms nearSet;
    nearSet.name = "Near";
    nearSet.offsetGroupsAuto = true;
    nearSet.numOffsetGroupsSelected = 2;
    nearSet.offsetGroupsBinExpansion = 1;
    nearSet.binExpansionINear = 2;
    nearSet.binExpansionIFar = 3;
    nearSet.binExpansionJNear = 4;
    nearSet.binExpansionJFar = 5;
    // Each offset group's values map in order to Name, OffsetMin, OffsetMax, NearI, FarI, NearJ,
    // FarJ, RequiredCoverage and Plot, as the expected OFFSET_GROUP sections show.
    nearSet.offsetGroups = {{"0-1000", 0.0, 1000.0, 1.5, 2.25, 0.0, 0.0, 95.5, true},
                            {"1000-2000", 1000.0, 2000.0, 0.0, 0.0, 0.0, 0.0, 0.0, false}};
    // With 250 milliseconds, the written date ends in .250Z.
    nearSet.lastModifiedDate = Utils::encodeDateTime({2024, 3, 5, 14, 30, 15, 250});
    Siblings::Tillard::SamplingParms farSet;
    farSet.name = "Far";
    farSet.offsetGroups = {{"All", 0.0, 6000.125, -1.0, 1.0, -2.0, 2.0, 80.0, true}};
    project.samplingSets = {nearSet, farSet};
    // Azimuth sampling is on with mode 2, and the two ranges are written as
    // ApplyAzimuthSampling_0=0,90 and ApplyAzimuthSampling_1=180,270 with a count of 2.
    project.azimuthSampling = {true, 2, {{0, 90}, {180, 270}}};
    project.applyAttributeSamplingWaterDepth = false;
    project.waterDepthSearchRadius = 250.9;
    // Each aux content's values map to Type, FilePath, PerimeterName, Colour, Plot, PerimeterType
    // and InfillAnalysisUse, as the expected AUX CONTENT text shows.
    project.auxContent = {{1, "perimeter.shp", "Outline", 0x000000FF, true, 2, 1},
                          {3, "wells.txt", "", 0x00FF0000, false, 0, 0}};
    // Each sector's values map to WidthI, WidthJ, Step, MinFold and MaxPercent; the reals 12.9,
    // 8.1 and 2.99 are written as 12, 8 and 2.
    project.infillAnalysis.sampleSets = {
        {{{12.9, 8.1, 2.99, 10, 5}, {-3.7, 0.0, 1.0, 0, 0}}},
        {{{100.0, 100.0, 50.0, 20, 1}}},
    };
    return project;
}

TEST(TillardProjectFile, RepeatedPartsGoToTheirNumberedSections) {
    TempFolder folder;
    const std::string path = folder / "two sets.prj";
    EXPECT_TRUE(TestSupport::writeKeysOver(path, [&](Ini::IniSettings& ini) {
                    Siblings::Tillard::writeTillardProject(ini, projectWithRepeatedParts());
                }).ok());
    const std::string text = readFile(path);

    // The first set's keys share [SAMPLING] with the set-wide keys, and its groups are
    // OFFSET_GROUP_0 and OFFSET_GROUP_1. The second set goes to [SAMPLING_1], with its groups
    // under OFFSET_GROUP_1_<n>. Offsets use four decimals, so 6000.125 gives 6000.1250, while
    // WaterDepthSearchRadius 250.9 is cut to 250. A date left at its default is written as
    // FirstSampleDate is.
    EXPECT_EQ(sectionsBetween(text, "SAMPLING", "AUX CONTENT"), nativeLines(R"([SAMPLING]
ApplyAllSamplingSets=1
CurrentSamplingSet=1
PlotSamplingSet=1
PlotOffsetGroup=0
NumSamplingSets=2
Name=Near
OffsetGroupsAuto=1
NumOffsetGroupsSelected=2
OffsetGroupsBinExpansion=1
OffsetGroupsBinExpansion_I_Near=2
OffsetGroupsBinExpansion_I_Far=3
OffsetGroupsBinExpansion_J_Near=4
OffsetGroupsBinExpansion_J_Far=5
NumOffsetGroups=2
LastModifiedDate=2024-03-05T14:30:15.250Z
FirstSampleDate=1899-12-30T00:00:00.000Z
ApplyAzimuthSampling=1
AzimuthSamplingMode=2
ApplyAzimuthSampling_Count=2
ApplyAzimuthSampling_0=0,90
ApplyAzimuthSampling_1=180,270
ApplyAttributeSamplingWaterDepth=0
WaterDepthSearchRadius=250

[OFFSET_GROUP_0]
Name=0-1000
OffsetMin=0.0000
OffsetMax=1000.0000
NearI=1.5000
FarI=2.2500
NearJ=0.0000
FarJ=0.0000
RequiredCoverage=95.5000
Plot=1

[OFFSET_GROUP_1]
Name=1000-2000
OffsetMin=1000.0000
OffsetMax=2000.0000
NearI=0.0000
FarI=0.0000
NearJ=0.0000
FarJ=0.0000
RequiredCoverage=0.0000
Plot=0

[SAMPLING_1]
Name=Far
OffsetGroupsAuto=0
NumOffsetGroupsSelected=0
OffsetGroupsBinExpansion=0
OffsetGroupsBinExpansion_I_Near=0
OffsetGroupsBinExpansion_I_Far=0
OffsetGroupsBinExpansion_J_Near=0
OffsetGroupsBinExpansion_J_Far=0
NumOffsetGroups=1
LastModifiedDate=1899-12-30T00:00:00.000Z
FirstSampleDate=1899-12-30T00:00:00.000Z

[OFFSET_GROUP_1_0]
Name=All
OffsetMin=0.0000
OffsetMax=6000.1250
NearI=-1.0000
FarI=1.0000
NearJ=-2.0000
FarJ=2.0000
RequiredCoverage=80.0000
Plot=1

)"));

    // The first aux content goes to [AUX CONTENT] after NumAuxContent and the second to [AUX
    // CONTENT_1]; an empty perimeter name is still written, with an empty value.
    EXPECT_EQ(sectionsBetween(text, "AUX CONTENT", "PLOT LAYER"), nativeLines(R"([AUX CONTENT]
NumAuxContent=2
FilePath=perimeter.shp
Type=1
PerimeterName=Outline
Colour=0x000000FF
Plot=1
PerimeterType=2
InfillAnalysisUse=1

[AUX CONTENT_1]
FilePath=wells.txt
Type=3
PerimeterName=
Colour=0x00FF0000
Plot=0
PerimeterType=0
InfillAnalysisUse=0

)"));

    // With no end header, the slice runs to the end of the file, so [DEBUG] must be the last
    // section. Sectors go to [INFILL ANALYSIS_<set>_<sector>], and NumSectorParms_<set> gives each
    // set's sector count; -3.7 is cut toward zero to -3.
    EXPECT_EQ(sectionsBetween(text, "INFILL ANALYSIS", ""), nativeLines(R"([INFILL ANALYSIS]
ApplyAreaLimits=0
AreaLimitFromI=0.00
AreaLimitFromJ=0.00
AreaLimitToI=0.00
AreaLimitToJ=0.00
CombineFailedRanges=1
CreatePDF=1
CreateText=1
NumSampleSetParms=2
NumSectorParms_0=2
NumSectorParms_1=1

[INFILL ANALYSIS_0_0]
WidthI=12
WidthJ=8
Step=2
MinFold=10
MaxPercent=5

[INFILL ANALYSIS_0_1]
WidthI=-3
WidthJ=0
Step=1
MinFold=0
MaxPercent=0

[INFILL ANALYSIS_1_0]
WidthI=100
WidthJ=100
Step=50
MinFold=20
MaxPercent=1

[DEBUG]
show_plot_debug_panel=0

)"));
}

TEST(TillardProjectFile, SurplusOffsetGroupsAreErasedAndOtherSectionsKept) {
    TempFolder folder;
    const std::string path = folder / "old.prj";
    // The old first set claims 5 groups and also holds a group 7 beyond that count. Set 1 claims 3
    // groups. Set 3 has no counterpart in the new project, and the GENERAL and USER NOTES sections
    // hold keys that must survive.
    writeFile(path, "[GENERAL]\nOperator=J. Smith\n\n"
                    "[SAMPLING]\nName=Old\nNumOffsetGroups=5\n\n"
                    "[OFFSET_GROUP_0]\nName=old 0\n\n[OFFSET_GROUP_1]\nName=old 1\n\n"
                    "[OFFSET_GROUP_2]\nName=old 2\n\n[OFFSET_GROUP_3]\nName=old 3\n\n"
                    "[OFFSET_GROUP_4]\nName=old 4\n\n[OFFSET_GROUP_7]\nName=beyond the count\n\n"
                    "[SAMPLING_1]\nNumOffsetGroups=3\n\n"
                    "[OFFSET_GROUP_1_0]\nName=old 1 0\n\n[OFFSET_GROUP_1_1]\nName=old 1 1\n\n"
                    "[OFFSET_GROUP_1_2]\nName=old 1 2\n\n"
                    "[SAMPLING_3]\nName=old set\nNumOffsetGroups=1\n\n"
                    "[OFFSET_GROUP_3_0]\nName=old 3 0\n\n[USER NOTES]\nNote=keep me\n");

    EXPECT_TRUE(TestSupport::writeKeysOver(path, [&](Ini::IniSettings& ini) {
                    Siblings::Tillard::writeTillardProject(ini, projectWithRepeatedParts());
                }).ok());

    Ini::IniSettings ini(path);
    // Groups past the new count but within the old count are erased: groups 2 to 4 of the first
    // set, which now has 2 groups, and groups 1_1 and 1_2 of the second set, which now has 1.
    for (const char* erased : {"OFFSET_GROUP_2", "OFFSET_GROUP_3", "OFFSET_GROUP_4",
                               "OFFSET_GROUP_1_1", "OFFSET_GROUP_1_2"})
        EXPECT_FALSE(ini.sectionExists(erased)) << erased;
    // The kept group sections are overwritten with the new names, and the counts follow the new
    // project.
    EXPECT_EQ(ini.readString("OFFSET_GROUP_0", "Name"), "0-1000");
    EXPECT_EQ(ini.readString("OFFSET_GROUP_1", "Name"), "1000-2000");
    EXPECT_EQ(ini.readString("OFFSET_GROUP_1_0", "Name"), "All");
    EXPECT_EQ(ini.readInteger("SAMPLING", "NumOffsetGroups", 0), 2);
    EXPECT_EQ(ini.readInteger("SAMPLING_1", "NumOffsetGroups", 0), 1);
    // Group 7 lies beyond the old count of 5, so it is left. Set 3 and its group are left because
    // the new project has no set 3. The unrelated sections keep their keys.
    EXPECT_EQ(ini.readString("OFFSET_GROUP_7", "Name"), "beyond the count");
    EXPECT_EQ(ini.readString("SAMPLING_3", "Name"), "old set");
    EXPECT_EQ(ini.readString("OFFSET_GROUP_3_0", "Name"), "old 3 0");
    EXPECT_EQ(ini.readString("USER NOTES", "Note"), "keep me");
    EXPECT_EQ(ini.readString("GENERAL", "Operator"), "J. Smith");
}

TEST(TillardProjectFile, AHugeOldOffsetGroupCountErasesOnlyThatSetsGroups) {
    TempFolder folder;
    const std::string path = folder / "corrupt.prj";
    // The old count is the largest 32-bit int. The headers test the edges: a lower-case group 5, a
    // group number within that count, a number with a leading zero, and a group of another set.
    writeFile(path, "[SAMPLING]\nNumOffsetGroups=2147483647\n\n"
                    "[offset_group_5]\nName=other case\n\n"
                    "[OFFSET_GROUP_2000000000]\nName=far away\n\n"
                    "[OFFSET_GROUP_05]\nName=not a group name\n\n"
                    "[OFFSET_GROUP_1_5]\nName=set 1\n");
    Siblings::Tillard::TillardProject project;
    // One set with one group, so only OFFSET_GROUP_0 is written.
    project.samplingSets.resize(1);
    project.samplingSets[0].offsetGroups.resize(1);

    EXPECT_TRUE(TestSupport::writeKeysOver(path, [&](Ini::IniSettings& ini) {
                    Siblings::Tillard::writeTillardProject(ini, project);
                }).ok());

    Ini::IniSettings ini(path);
    EXPECT_TRUE(ini.sectionExists("OFFSET_GROUP_0"));
    // Group 5, written in lower case, and group 2000000000 both lie within the old count and are
    // expected gone.
    EXPECT_FALSE(ini.sectionExists("OFFSET_GROUP_5"));
    EXPECT_FALSE(ini.sectionExists("OFFSET_GROUP_2000000000"));
    // OFFSET_GROUP_05 is not read as group 5, and OFFSET_GROUP_1_5 belongs to set 1, so the huge
    // count of the first set touches neither.
    EXPECT_TRUE(ini.sectionExists("OFFSET_GROUP_05"));
    EXPECT_TRUE(ini.sectionExists("OFFSET_GROUP_1_5"));
}

TEST(TillardProjectFile, AlwaysTenCoverageColoursWhateverTheSequenceHolds) {
    TempFolder folder;
    Siblings::Tillard::TillardProject shortList;
    // Three thresholds, fewer than ten. resize keeps the first entries of the default list, which
    // holds at least six, as the tests below use index 5.
    shortList.plotColours.colourThresholds.resize(3);
    Siblings::Tillard::TillardProject longList;
    // Twelve entries with a colour count of 12, more than the ten that are written.
    longList.plotColours.colourThresholds.assign(12, {0x00123456, 7.26});
    longList.plotColours.coverageNumColours = 12;

    EXPECT_TRUE(TestSupport::writeKeysOver(folder / "short.prj", [&](Ini::IniSettings& ini) {
                    Siblings::Tillard::writeTillardProject(ini, shortList);
                }).ok());
    EXPECT_TRUE(TestSupport::writeKeysOver(folder / "long.prj", [&](Ini::IniSettings& ini) {
                    Siblings::Tillard::writeTillardProject(ini, longList);
                }).ok());

    Ini::IniSettings shortIni(folder / "short.prj");
    // Index 2 lies within the short list. Indexes 3 to 9 do not, and they are written with the
    // fixed colour 0x00FFFFFF and a threshold of 0.0.
    EXPECT_EQ(shortIni.readString("Plot", "CoverageColour2"), "0x0000A5FF");
    EXPECT_EQ(shortIni.readString("Plot", "CoverageColourThreshold2"), "22.2");
    EXPECT_EQ(shortIni.readString("Plot", "CoverageColour3"), "0x00FFFFFF");
    EXPECT_EQ(shortIni.readString("Plot", "CoverageColourThreshold9"), "0.0");
    Ini::IniSettings longIni(folder / "long.prj");
    EXPECT_EQ(longIni.readString("Plot", "CoverageColour9"), "0x00123456");
    // Thresholds are written with one decimal, so 7.26 rounds to 7.3. Only indexes 0 to 9 exist,
    // however long the list.
    EXPECT_EQ(longIni.readString("Plot", "CoverageColourThreshold9"), "7.3");
    EXPECT_FALSE(longIni.keyExists("Plot", "CoverageColour10"));
    EXPECT_FALSE(longIni.keyExists("Plot", "CoverageColourThreshold10"));
}

TEST(TillardProjectFile, RealsStoredAsIntegersDropTheFractionAndStayInRange) {
    struct Case {
        double value;
        const char* written;
    };
    // Reals stored as integers are cut toward zero (99.9 gives 99 and -2.5 gives -2). They are
    // held to the 32-bit int range, so 1e12 and -1e12 give 2147483647 and -2147483648, and NaN is
    // written as 0.
    const Case cases[] = {
        {99.9, "99"},
        {-2.5, "-2"},
        {1e12, "2147483647"},
        {-1e12, "-2147483648"},
        {std::numeric_limits<double>::quiet_NaN(), "0"},
    };
    TempFolder folder;
    for (const Case& c : cases) {
        Siblings::Tillard::TillardProject project;
        // The same value goes to fields in BIN_GRID, SAMPLING and the first infill sector, so
        // every one of them is checked against the same rule.
        project.binGrid.iMax = c.value;
        project.binGrid.jMax = c.value;
        project.waterDepthSearchRadius = c.value;
        project.infillAnalysis.sampleSets = {{{{c.value, c.value, c.value, 0, 0}}}};
        // Every case writes to the same path, over the previous case's file.
        const std::string path = folder / "reals.prj";
        EXPECT_TRUE(TestSupport::writeKeysOver(path, [&](Ini::IniSettings& ini) {
                        Siblings::Tillard::writeTillardProject(ini, project);
                    }).ok());
        Ini::IniSettings ini(path);
        EXPECT_EQ(ini.readString("BIN_GRID", "IMax"), c.written) << c.value;
        EXPECT_EQ(ini.readString("BIN_GRID", "JMax"), c.written) << c.value;
        EXPECT_EQ(ini.readString("SAMPLING", "WaterDepthSearchRadius"), c.written) << c.value;
        EXPECT_EQ(ini.readString("INFILL ANALYSIS_0_0", "WidthI"), c.written) << c.value;
        EXPECT_EQ(ini.readString("INFILL ANALYSIS_0_0", "Step"), c.written) << c.value;
    }
}

// The lines of a file, each prefixed with its section, so that two files can be compared
// key by key.
std::vector<std::string> keyLines(const std::string& text) {
    // Keys before any header get an empty prefix, and blank lines are dropped. File order is kept,
    // so two files can be compared line by line.
    std::vector<std::string> lines;
    std::string section;
    for (const std::string& line : linesOf(text)) {
        if (!line.empty() && line.front() == '[')
            section = line;
        else if (!line.empty())
            lines.push_back(section + line);
    }
    return lines;
}

// Many defaults are equal, so the default file cannot show a key written from another field.
// Each case changes one field of the default model: exactly the line of its key must change.
TEST(TillardProjectFile, EachFieldChangesOnlyTheKeyOfItsName) {
    using Siblings::Tillard::TillardProject;
    struct Case {
        void (*change)(TillardProject&);
        const char* line;
    };
    // Each case moves one field away from its default and names the one line, with its section
    // prefix, that must differ. Dates are counted in days from the date that a value of 0 gives in
    // the layout test above, so 1.0 lands one day later and 1.5 at noon of that day. Reals take
    // the decimals of their key, such as six in BIN_GRID and four in SURVEY LAYOUT, while IMax,
    // JMax and WaterDepthSearchRadius are written as integers.
    const Case cases[] = {
        {[](TillardProject& p) { p.projectPath = "D:\\Survey"; }, "[PATHS]ProjectPath=D:\\Survey"},
        {[](TillardProject& p) { p.surveyType = 2; }, "[GENERAL]SurveyType=2"},
        {[](TillardProject& p) { p.importFormat = 3; }, "[GENERAL]ImportFormat=3"},
        {[](TillardProject& p) { p.surveyName = "N"; }, "[GENERAL]SurveyName=N"},
        {[](TillardProject& p) { p.surveyDescription = "D"; }, "[GENERAL]SurveyDescription=D"},
        {[](TillardProject& p) { p.surveyStartDate = "S"; }, "[GENERAL]SurveyStartDate=S"},
        {[](TillardProject& p) { p.surveyEndDate = "E"; }, "[GENERAL]SurveyEndDate=E"},
        {[](TillardProject& p) { p.seq.startColumn = 4; }, "[GENERAL]SeqStart=4"},
        {[](TillardProject& p) { p.seq.fromRight = false; }, "[GENERAL]SeqFromRight=0"},
        {[](TillardProject& p) { p.seq.length = 5; }, "[GENERAL]SeqLen=5"},
        {[](TillardProject& p) { p.lineNum.startColumn = 6; }, "[GENERAL]LineNumStart=6"},
        {[](TillardProject& p) { p.lineNum.fromRight = false; }, "[GENERAL]LineNumFromRight=0"},
        {[](TillardProject& p) { p.lineNum.length = 7; }, "[GENERAL]LineNumLen=7"},
        {[](TillardProject& p) { p.lineTypeCol = 9; }, "[GENERAL]LineTypeCol=9"},
        {[](TillardProject& p) { p.lineTypeLen = 2; }, "[GENERAL]LineTypeLen=2"},
        {[](TillardProject& p) { p.lineLastDeletedDate = 1.5; },
         "[GENERAL]LineLastDeletedDate=1899-12-31T12:00:00.000Z"},
        {[](TillardProject& p) { p.sps.sourceSeq.startColumn = 1; }, "[SPS]SPSSrcSeqStart=1"},
        {[](TillardProject& p) { p.sps.sourceSeq.length = 2; }, "[SPS]SPSSrcSeqLen=2"},
        {[](TillardProject& p) { p.sps.sourceLineNum.startColumn = 3; },
         "[SPS]SPSSrcLineNumFromCol=3"},
        {[](TillardProject& p) { p.sps.sourceLineNum.length = 5; }, "[SPS]SPSSrcLineNumLength=5"},
        {[](TillardProject& p) { p.sps.receiverLineNum.startColumn = 7; },
         "[SPS]SPSRxLineNumFromCol=7"},
        {[](TillardProject& p) { p.sps.receiverLineNum.length = 8; }, "[SPS]SPSRxLineNumLength=8"},
        {[](TillardProject& p) { p.projectedCrsCode = 23031; }, "[GEODETIC]ProjectedCRSCode=23031"},
        {[](TillardProject& p) { p.binGridOpCode = 1; }, "[GEODETIC]BinGridOpCode=1"},
        {[](TillardProject& p) { p.binGrid.method = 1049; }, "[BIN_GRID]Method=1049"},
        {[](TillardProject& p) { p.binGrid.iMax = 200.0; }, "[BIN_GRID]IMax=200"},
        {[](TillardProject& p) { p.binGrid.jMax = 300.0; }, "[BIN_GRID]JMax=300"},
        {[](TillardProject& p) { p.binGrid.nodePos = 1; }, "[BIN_GRID]NodePos=1"},
        {[](TillardProject& p) { p.binGrid.i0 = 2.5; }, "[BIN_GRID]I0=2.500000"},
        {[](TillardProject& p) { p.binGrid.j0 = 3.5; }, "[BIN_GRID]J0=3.500000"},
        {[](TillardProject& p) { p.binGrid.e0 = 4.5; }, "[BIN_GRID]E0=4.500000"},
        {[](TillardProject& p) { p.binGrid.n0 = 5.5; }, "[BIN_GRID]N0=5.500000"},
        {[](TillardProject& p) { p.binGrid.sf = 0.9996; }, "[BIN_GRID]sf=0.999600"},
        {[](TillardProject& p) { p.binGrid.iBinWidth = 6.25; }, "[BIN_GRID]I_bin_width=6.250000"},
        {[](TillardProject& p) { p.binGrid.jBinWidth = 12.5; }, "[BIN_GRID]J_bin_width=12.500000"},
        {[](TillardProject& p) { p.binGrid.jBearing = 45.0; }, "[BIN_GRID]J_bearing=45.000000"},
        {[](TillardProject& p) { p.binGrid.iInc = 2.0; }, "[BIN_GRID]I_inc=2.000000"},
        {[](TillardProject& p) { p.binGrid.jInc = 3.0; }, "[BIN_GRID]J_inc=3.000000"},
        {[](TillardProject& p) { p.binGrid.lastModifiedDate = 1.0; },
         "[BIN_GRID]LastModifiedDate=1899-12-31T00:00:00.000Z"},
        {[](TillardProject& p) { p.surveyLayout.numSources = 2; }, "[SURVEY LAYOUT]NumSources=2"},
        {[](TillardProject& p) { p.surveyLayout.spInt = 25.0; }, "[SURVEY LAYOUT]SPInt=25.0000"},
        {[](TillardProject& p) { p.surveyLayout.rxInterval = 12.5; },
         "[SURVEY LAYOUT]RxInterval=12.5000"},
        {[](TillardProject& p) { p.surveyLayout.numRxPerStreamer = 480; },
         "[SURVEY LAYOUT]NumRxPerStreamer=480"},
        {[](TillardProject& p) { p.surveyLayout.offsetMin = 1.0; },
         "[SURVEY LAYOUT]OffsetMin=1.0000"},
        {[](TillardProject& p) { p.surveyLayout.nominalStreamerLength = 2.0; },
         "[SURVEY LAYOUT]NominalStreamerLength=2.0000"},
        {[](TillardProject& p) { p.surveyLayout.nominalFold = 3.0; },
         "[SURVEY LAYOUT]NominalFold=3.0000"},
        {[](TillardProject& p) { p.surveyLayout.offsetStep = 4.0; },
         "[SURVEY LAYOUT]OffsetStep=4.0000"},
        {[](TillardProject& p) { p.surveyLayout.derivedValsManual = true; },
         "[SURVEY LAYOUT]DerivedValsManual=1"},
        {[](TillardProject& p) { p.surveyLayout.obsOffsetMin = 5.0; },
         "[SURVEY LAYOUT]OBSOffsetMin=5.0000"},
        {[](TillardProject& p) { p.surveyLayout.obsOffsetMax = 6.0; },
         "[SURVEY LAYOUT]OBSOffsetMax=6.0000"},
        {[](TillardProject& p) { p.surveyLayout.lastModifiedDate = 2.0; },
         "[SURVEY LAYOUT]LastModifiedDate=1900-01-01T00:00:00.000Z"},
        {[](TillardProject& p) { p.importNoOverwrite = false; }, "[IMPORT]no_overwrite=0"},
        {[](TillardProject& p) { p.importAutomaticWorkflow = true; },
         "[IMPORT]automatic_workflow=1"},
        {[](TillardProject& p) { p.applyAllSamplingSets = true; },
         "[SAMPLING]ApplyAllSamplingSets=1"},
        {[](TillardProject& p) { p.currentSamplingSet = 1; }, "[SAMPLING]CurrentSamplingSet=1"},
        {[](TillardProject& p) { p.plotSamplingSet = 2; }, "[SAMPLING]PlotSamplingSet=2"},
        {[](TillardProject& p) { p.plotOffsetGroup = 3; }, "[SAMPLING]PlotOffsetGroup=3"},
        {[](TillardProject& p) { p.azimuthSampling.applyAzimuthSampling = true; },
         "[SAMPLING]ApplyAzimuthSampling=1"},
        {[](TillardProject& p) { p.azimuthSampling.azimuthSamplingMode = 4; },
         "[SAMPLING]AzimuthSamplingMode=4"},
        {[](TillardProject& p) { p.applyAttributeSamplingWaterDepth = false; },
         "[SAMPLING]ApplyAttributeSamplingWaterDepth=0"},
        {[](TillardProject& p) { p.waterDepthSearchRadius = 75.0; },
         "[SAMPLING]WaterDepthSearchRadius=75"},
        {[](TillardProject& p) { p.plotLayers.coverage = false; }, "[PLOT LAYER]Coverage=0"},
        {[](TillardProject& p) { p.plotLayers.coverageOffset = false; },
         "[PLOT LAYER]CoverageOffset=0"},
        {[](TillardProject& p) { p.plotLayers.coverageAzimuth = true; },
         "[PLOT LAYER]CoverageAzimuth=1"},
        {[](TillardProject& p) { p.plotLayers.attribute = true; }, "[PLOT LAYER]Attribute=1"},
        {[](TillardProject& p) { p.plotLayers.attributeWaterDepth = false; },
         "[PLOT LAYER]AttributeWaterDepth=0"},
        {[](TillardProject& p) { p.plotLayers.binGrid = false; }, "[PLOT LAYER]BinGrid=0"},
        {[](TillardProject& p) { p.plotLayers.binGridOutline = false; },
         "[PLOT LAYER]BinGridOutline=0"},
        {[](TillardProject& p) { p.plotLayers.binGridLines = true; }, "[PLOT LAYER]BinGridLines=1"},
        {[](TillardProject& p) { p.plotLayers.binGridLabels = true; },
         "[PLOT LAYER]BinGridLabels=1"},
        {[](TillardProject& p) { p.plotLayers.binGridScale = false; },
         "[PLOT LAYER]BinGridScale=0"},
        {[](TillardProject& p) { p.plotLayers.shot = true; }, "[PLOT LAYER]Shot=1"},
        {[](TillardProject& p) { p.plotLayers.shotLabels = true; }, "[PLOT LAYER]ShotLabels=1"},
        {[](TillardProject& p) { p.plotLayers.shotLineNameLabels = false; },
         "[PLOT LAYER]ShotLineNameLabels=0"},
        {[](TillardProject& p) { p.plotLayers.shotSeqLabels = true; },
         "[PLOT LAYER]ShotSeqLabels=1"},
        {[](TillardProject& p) { p.plotLayers.spsRx = false; }, "[PLOT LAYER]SPSRx=0"},
        {[](TillardProject& p) { p.plotLayers.spsRxLabels = true; }, "[PLOT LAYER]SPSRxLabels=1"},
        {[](TillardProject& p) { p.plotLayers.auxContent = true; }, "[PLOT LAYER]AuxContent=1"},
        {[](TillardProject& p) { p.plotLayers.coastlines = false; }, "[PLOT LAYER]Coastlines=0"},
        {[](TillardProject& p) { p.plotLayers.coverageExpanded = true; },
         "[PLOT LAYER]CoverageExpanded=1"},
        {[](TillardProject& p) { p.plotLayers.attributeExpanded = true; },
         "[PLOT LAYER]AttributeExpanded=1"},
        {[](TillardProject& p) { p.plotLayers.binGridExpanded = true; },
         "[PLOT LAYER]BinGridExpanded=1"},
        {[](TillardProject& p) { p.plotLayers.shotExpanded = false; },
         "[PLOT LAYER]ShotExpanded=0"},
        {[](TillardProject& p) { p.plotLayers.spsRxExpanded = false; },
         "[PLOT LAYER]SPSRxExpanded=0"},
        {[](TillardProject& p) { p.plotLayers.auxContentExpanded = false; },
         "[PLOT LAYER]AuxContentExpanded=0"},
        {[](TillardProject& p) { p.plotZoom.eMin = 1.5; }, "[PLOT ZOOM]Emin=1.5"},
        {[](TillardProject& p) { p.plotZoom.eMax = 2.0; }, "[PLOT ZOOM]Emax=2.0"},
        {[](TillardProject& p) { p.plotZoom.nMin = 3.0; }, "[PLOT ZOOM]Nmin=3.0"},
        {[](TillardProject& p) { p.plotZoom.nMax = 4.0; }, "[PLOT ZOOM]Nmax=4.0"},
        {[](TillardProject& p) { p.plotColours.coverageNumColours = 8; },
         "[Plot]CoverageNumColours=8"},
        {[](TillardProject& p) { p.plotColours.coverageAutoThreshold = false; },
         "[Plot]CoverageAutoThreshold=0"},
        {[](TillardProject& p) { p.plotColours.coverageUseInterpolation = false; },
         "[Plot]CoverageUseInterpolation=0"},
        {[](TillardProject& p) { p.plotColours.colourThresholds[5].colour = 0x00010203; },
         "[Plot]CoverageColour5=0x00010203"},
        {[](TillardProject& p) { p.plotColours.colourThresholds[5].threshold = 50.0; },
         "[Plot]CoverageColourThreshold5=50.0"},
        {[](TillardProject& p) { p.plotColours.colourBinGrid = 0x00000001; },
         "[Plot]ColourBinGrid=0x00000001"},
        {[](TillardProject& p) { p.plotColours.colourShots = 0x00000002; },
         "[Plot]ColourShots=0x00000002"},
        {[](TillardProject& p) { p.plotColours.colourInfillAnalysis = 0x00000003; },
         "[Plot]ColourInfillAnalysis=0x00000003"},
        {[](TillardProject& p) { p.plotColours.colourSpsRx = 0x00000004; },
         "[Plot]ColourSPSRx=0x00000004"},
        {[](TillardProject& p) { p.plotColours.colourSpsXRel = 0x00000005; },
         "[Plot]ColourSPSXRel=0x00000005"},
        {[](TillardProject& p) { p.plotColours.colourBackground = 0x00000006; },
         "[Plot]ColourBackground=0x00000006"},
        {[](TillardProject& p) { p.plotTrueScale = false; }, "[Plot]PlotTueScale=0"},
        {[](TillardProject& p) { p.plotOrientation = 1; }, "[Plot]PlotOrientation=1"},
        {[](TillardProject& p) { p.pdfPageSize = 3; }, "[Plot]PDFPageSize=3"},
        {[](TillardProject& p) { p.binLayout = 2; }, "[Plot]BinLayout=2"},
        {[](TillardProject& p) { p.coverageMode = 1; }, "[PLOT COVERAGE]Mode=1"},
        {[](TillardProject& p) { p.coverageResolution = 2; }, "[PLOT COVERAGE]Resolution=2"},
        {[](TillardProject& p) { p.coastlines.resolution = 3; }, "[PLOT COASTLINES]Resolution=3"},
        {[](TillardProject& p) { p.coastlines.colour = 0x00000007; },
         "[PLOT COASTLINES]Colour=0x00000007"},
        {[](TillardProject& p) { p.coastlines.backgroundColour = 0x00000008; },
         "[PLOT COASTLINES]BackgroundColour=0x00000008"},
        {[](TillardProject& p) { p.coastlines.plotBoundary = true; },
         "[PLOT COASTLINES]PlotBoundary=1"},
        {[](TillardProject& p) { p.coastlines.autoBoundary = false; },
         "[PLOT COASTLINES]AutoBoundary=0"},
        {[](TillardProject& p) { p.coastlines.eMax = 1.0; }, "[PLOT COASTLINES]LimitsEmax=1.00"},
        {[](TillardProject& p) { p.coastlines.eMin = 2.0; }, "[PLOT COASTLINES]LimitsEmin=2.00"},
        {[](TillardProject& p) { p.coastlines.nMax = 3.0; }, "[PLOT COASTLINES]LimitsNMax=3.00"},
        {[](TillardProject& p) { p.coastlines.nMin = 4.0; }, "[PLOT COASTLINES]LimitsNMin=4.00"},
        {[](TillardProject& p) { p.autoLimitBorder = 7.5; },
         "[PLOT COASTLINES]AutoLimitBorder=7.50"},
        {[](TillardProject& p) { p.reports.includeProjectNotes = true; },
         "[REPORTS]IncludeProjectNotes=1"},
        {[](TillardProject& p) { p.reports.includeLineNotes = true; },
         "[REPORTS]IncludeLineNotes=1"},
        {[](TillardProject& p) { p.infillAnalysis.applyAreaLimits = true; },
         "[INFILL ANALYSIS]ApplyAreaLimits=1"},
        {[](TillardProject& p) { p.infillAnalysis.areaLimitFromI = 1.0; },
         "[INFILL ANALYSIS]AreaLimitFromI=1.00"},
        {[](TillardProject& p) { p.infillAnalysis.areaLimitFromJ = 2.0; },
         "[INFILL ANALYSIS]AreaLimitFromJ=2.00"},
        {[](TillardProject& p) { p.infillAnalysis.areaLimitToI = 3.0; },
         "[INFILL ANALYSIS]AreaLimitToI=3.00"},
        {[](TillardProject& p) { p.infillAnalysis.areaLimitToJ = 4.0; },
         "[INFILL ANALYSIS]AreaLimitToJ=4.00"},
        {[](TillardProject& p) { p.infillAnalysis.combineFailedRanges = false; },
         "[INFILL ANALYSIS]CombineFailedRanges=0"},
        {[](TillardProject& p) { p.infillAnalysis.createPdf = false; },
         "[INFILL ANALYSIS]CreatePDF=0"},
        {[](TillardProject& p) { p.infillAnalysis.createText = false; },
         "[INFILL ANALYSIS]CreateText=0"},
        {[](TillardProject& p) { p.showPlotDebugPanel = true; }, "[DEBUG]show_plot_debug_panel=1"},
    };

    TempFolder folder;
    const std::string defaultPath = folder / "default.prj";
    // The default model's file is the reference that each case is compared with.
    EXPECT_TRUE(TestSupport::writeKeysOver(defaultPath, [&](Ini::IniSettings& ini) {
                    Siblings::Tillard::writeTillardProject(ini, TillardProject{});
                }).ok());
    // keyLines keeps file order, so defaults[i] and lines[i] are the same key as long as both
    // files write the same keys in the same order.
    const std::vector<std::string> defaults = keyLines(readFile(defaultPath));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // A fresh default project for each case, so only this case's field differs.
        TillardProject project;
        c.change(project);
        // Every case reuses one path, writing over the previous case's file.
        const std::string path = folder / "changed.prj";
        EXPECT_TRUE(TestSupport::writeKeysOver(path, [&](Ini::IniSettings& ini) {
                        Siblings::Tillard::writeTillardProject(ini, project);
                    }).ok());
        const std::vector<std::string> lines = keyLines(readFile(path));
        // A change that adds or drops a key makes the lengths differ and stops the test here,
        // since a line-by-line comparison would then pair different keys.
        ASSERT_EQ(lines.size(), defaults.size());
        std::vector<std::string> changed;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (lines[i] != defaults[i])
                changed.push_back(lines[i]);
        }
        // Exactly one line may differ, and it must be the case's own.
        EXPECT_EQ(changed, std::vector<std::string>{c.line});
    }
}

} // namespace
