#include "Siblings/Tillard/TillardProjectWriter.h"

#include "App/IniSettings.h"
#include "App/ProjectManager.h"
#include "ScriptedMessages.h"
#include "Siblings/SiblingWriters.h"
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
    const std::size_t begin = text.find("[" + from + "]");
    if (begin == std::string::npos)
        return "missing section " + from;
    const std::size_t end = to.empty() ? text.size() : text.find("[" + to + "]", begin);
    return text.substr(begin, end - begin);
}

App::ProjectParms sampleMasterProject(const TempFolder& folder) {
    App::ProjectParms project;
    project.details.name = "Block 7";
    project.details.folder = folder / "Survey";
    project.quayline.use = false;
    project.harrow.use = false;
    project.corrie.use = false;
    project.tillard.use = true;
    project.tillard.projectFolder = folder / "Survey";
    project.tillard.seq = {2, 5, false, true, "2024-01-01"};
    return project;
}

std::string tillardFileOf(const TempFolder& folder) {
    return Utils::joinPath(Utils::joinPath(folder / "Tillard", "Project"), "Block 7.prj");
}

std::string expectedDefaultFile(const TempFolder& folder) {
    std::string text = fixtureText("Tillard/default.prj");
    const std::string placeholder = "{PROJECT}";
    text.replace(text.find(placeholder), placeholder.size(), folder / "Survey");
    return text;
}

TEST(TillardProjectFile, CreateProjectFilesWritesTheDefaultFileWithTheMasterValues) {
    TempFolder folder;
    ScriptedMessages messages;
    App::ProjectManager manager(messages, Siblings::siblingWriters());
    App::ProjectParms project = sampleMasterProject(folder);
    App::ProgramFolders programs;
    programs.set(App::SiblingNumber::Tillard, folder / "Tillard");

    manager.createAllProjectFiles(project, programs);

    const std::string path = tillardFileOf(folder);
    EXPECT_EQ(readFile(path), expectedDefaultFile(folder));
    ASSERT_FALSE(messages.messages.empty());
    EXPECT_EQ(messages.messages.back().text,
              "The following project files have been created:\n\nTillard: \n" + path + "\n\n");
}

TEST(TillardProjectFile, DeclinedOverwriteLeavesTheOldFileAlone) {
    TempFolder folder;
    ScriptedMessages messages;
    messages.defaultAnswer = App::MessageResult::no;
    App::ProjectManager manager(messages, {});
    const std::string path = tillardFileOf(folder);
    writeFile(path, "[GENERAL]\nSurveyName=Old\n");

    EXPECT_EQ(
        Siblings::createTillardProject(manager, sampleMasterProject(folder), folder / "Tillard"),
        "");
    EXPECT_EQ(readFile(path), "[GENERAL]\nSurveyName=Old\n");
    EXPECT_FALSE(Utils::fileExists(path + "._bak"));
}

TEST(TillardProjectFile, AcceptedOverwriteKeepsABackupAndKeysTheWriterDoesNotKnow) {
    TempFolder folder;
    ScriptedMessages messages;
    messages.defaultAnswer = App::MessageResult::yes;
    App::ProjectManager manager(messages, {});
    const std::string path = tillardFileOf(folder);
    const std::string old = "[GENERAL]\nSurveyName=Old\nOperator=J. Smith\n\n[USER]\nNote=keep\n";
    writeFile(path, old);

    EXPECT_EQ(
        Siblings::createTillardProject(manager, sampleMasterProject(folder), folder / "Tillard"),
        path);
    EXPECT_EQ(readFile(path + "._bak"), old);
    App::IniSettings ini(path);
    EXPECT_EQ(ini.readString("GENERAL", "SurveyName"), "");
    EXPECT_EQ(ini.readString("GENERAL", "Operator"), "J. Smith");
    EXPECT_EQ(ini.readString("USER", "Note"), "keep");
    EXPECT_EQ(ini.readInteger("GENERAL", "SeqLen", 0), 5);
}

TEST(TillardProjectFile, AFileThatCannotBeOpenedIsReportedAndNotListed) {
    TempFolder folder;
    ScriptedMessages messages;
    App::ProjectManager manager(messages, {});
    // The Project folder would have to be made inside a regular file.
    const std::string programFolder = folder / "Tillard";
    writeFile(programFolder, "not a folder");

    const std::string path =
        Siblings::createTillardProject(manager, sampleMasterProject(folder), programFolder);

    EXPECT_EQ(path, "");
    EXPECT_FALSE(Utils::fileExists(tillardFileOf(folder)));
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].kind, App::MessageKind::Error);
    EXPECT_EQ(
        messages.messages[0].text.rfind("Unable to write file:\n\n    " + tillardFileOf(folder), 0),
        0u);
}

Siblings::TillardProject projectWithRepeatedParts() {
    Siblings::TillardProject project;
    project.applyAllSamplingSets = true;
    project.currentSamplingSet = 1;
    project.plotSamplingSet = 1;
    Siblings::SamplingParms nearSet;
    nearSet.name = "Near";
    nearSet.offsetGroupsAuto = true;
    nearSet.numOffsetGroupsSelected = 2;
    nearSet.offsetGroupsBinExpansion = 1;
    nearSet.binExpansionINear = 2;
    nearSet.binExpansionIFar = 3;
    nearSet.binExpansionJNear = 4;
    nearSet.binExpansionJFar = 5;
    nearSet.offsetGroups = {{"0-1000", 0.0, 1000.0, 1.5, 2.25, 0.0, 0.0, 95.5, true},
                            {"1000-2000", 1000.0, 2000.0, 0.0, 0.0, 0.0, 0.0, 0.0, false}};
    nearSet.lastModifiedDate = Utils::encodeDateTime({2024, 3, 5, 14, 30, 15, 250});
    Siblings::SamplingParms farSet;
    farSet.name = "Far";
    farSet.offsetGroups = {{"All", 0.0, 6000.125, -1.0, 1.0, -2.0, 2.0, 80.0, true}};
    project.samplingSets = {nearSet, farSet};
    project.azimuthSampling = {true, 2, {{0, 90}, {180, 270}}};
    project.applyAttributeSamplingWaterDepth = false;
    project.waterDepthSearchRadius = 250.9;
    project.auxContent = {{1, "perimeter.shp", "Outline", 0x000000FF, true, 2, 1},
                          {3, "wells.txt", "", 0x00FF0000, false, 0, 0}};
    project.infillAnalysis.sampleSets = {
        {{{12.9, 8.1, 2.99, 10, 5}, {-3.7, 0.0, 1.0, 0, 0}}},
        {{{100.0, 100.0, 50.0, 20, 1}}},
    };
    return project;
}

TEST(TillardProjectFile, RepeatedPartsGoToTheirNumberedSections) {
    TempFolder folder;
    const std::string path = folder / "two sets.prj";
    Siblings::writeTillardProject(projectWithRepeatedParts(), path);
    const std::string text = readFile(path);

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

    Siblings::writeTillardProject(projectWithRepeatedParts(), path);

    App::IniSettings ini(path);
    for (const char* erased : {"OFFSET_GROUP_2", "OFFSET_GROUP_3", "OFFSET_GROUP_4",
                               "OFFSET_GROUP_1_1", "OFFSET_GROUP_1_2"})
        EXPECT_FALSE(ini.sectionExists(erased)) << erased;
    EXPECT_EQ(ini.readString("OFFSET_GROUP_0", "Name"), "0-1000");
    EXPECT_EQ(ini.readString("OFFSET_GROUP_1", "Name"), "1000-2000");
    EXPECT_EQ(ini.readString("OFFSET_GROUP_1_0", "Name"), "All");
    EXPECT_EQ(ini.readInteger("SAMPLING", "NumOffsetGroups", 0), 2);
    EXPECT_EQ(ini.readInteger("SAMPLING_1", "NumOffsetGroups", 0), 1);
    EXPECT_EQ(ini.readString("OFFSET_GROUP_7", "Name"), "beyond the count");
    EXPECT_EQ(ini.readString("SAMPLING_3", "Name"), "old set");
    EXPECT_EQ(ini.readString("OFFSET_GROUP_3_0", "Name"), "old 3 0");
    EXPECT_EQ(ini.readString("USER NOTES", "Note"), "keep me");
    EXPECT_EQ(ini.readString("GENERAL", "Operator"), "J. Smith");
}

TEST(TillardProjectFile, AHugeOldOffsetGroupCountErasesOnlyThatSetsGroups) {
    TempFolder folder;
    const std::string path = folder / "corrupt.prj";
    writeFile(path, "[SAMPLING]\nNumOffsetGroups=2147483647\n\n"
                    "[offset_group_5]\nName=other case\n\n"
                    "[OFFSET_GROUP_2000000000]\nName=far away\n\n"
                    "[OFFSET_GROUP_05]\nName=not a group name\n\n"
                    "[OFFSET_GROUP_1_5]\nName=set 1\n");
    Siblings::TillardProject project;
    project.samplingSets.resize(1);
    project.samplingSets[0].offsetGroups.resize(1);

    Siblings::writeTillardProject(project, path);

    App::IniSettings ini(path);
    EXPECT_TRUE(ini.sectionExists("OFFSET_GROUP_0"));
    EXPECT_FALSE(ini.sectionExists("OFFSET_GROUP_5"));
    EXPECT_FALSE(ini.sectionExists("OFFSET_GROUP_2000000000"));
    EXPECT_TRUE(ini.sectionExists("OFFSET_GROUP_05"));
    EXPECT_TRUE(ini.sectionExists("OFFSET_GROUP_1_5"));
}

TEST(TillardProjectFile, AlwaysTenCoverageColoursWhateverTheSequenceHolds) {
    TempFolder folder;
    Siblings::TillardProject shortList;
    shortList.plotColours.colourThresholds.resize(3);
    Siblings::TillardProject longList;
    longList.plotColours.colourThresholds.assign(12, {0x00123456, 7.26});
    longList.plotColours.coverageNumColours = 12;

    Siblings::writeTillardProject(shortList, folder / "short.prj");
    Siblings::writeTillardProject(longList, folder / "long.prj");

    App::IniSettings shortIni(folder / "short.prj");
    EXPECT_EQ(shortIni.readString("Plot", "CoverageColour2"), "0x0000A5FF");
    EXPECT_EQ(shortIni.readString("Plot", "CoverageColourThreshold2"), "22.2");
    EXPECT_EQ(shortIni.readString("Plot", "CoverageColour3"), "0x00FFFFFF");
    EXPECT_EQ(shortIni.readString("Plot", "CoverageColourThreshold9"), "0.0");
    App::IniSettings longIni(folder / "long.prj");
    EXPECT_EQ(longIni.readString("Plot", "CoverageColour9"), "0x00123456");
    EXPECT_EQ(longIni.readString("Plot", "CoverageColourThreshold9"), "7.3");
    EXPECT_FALSE(longIni.keyExists("Plot", "CoverageColour10"));
    EXPECT_FALSE(longIni.keyExists("Plot", "CoverageColourThreshold10"));
}

TEST(TillardProjectFile, RealsStoredAsIntegersDropTheFractionAndStayInRange) {
    struct Case {
        double value;
        const char* written;
    };
    const Case cases[] = {
        {99.9, "99"},
        {-2.5, "-2"},
        {1e12, "2147483647"},
        {-1e12, "-2147483648"},
        {std::numeric_limits<double>::quiet_NaN(), "0"},
    };
    TempFolder folder;
    for (const Case& c : cases) {
        Siblings::TillardProject project;
        project.binGrid.iMax = c.value;
        project.binGrid.jMax = c.value;
        project.waterDepthSearchRadius = c.value;
        project.infillAnalysis.sampleSets = {{{{c.value, c.value, c.value, 0, 0}}}};
        const std::string path = folder / "reals.prj";
        Siblings::writeTillardProject(project, path);
        App::IniSettings ini(path);
        EXPECT_EQ(ini.readString("BIN_GRID", "IMax"), c.written) << c.value;
        EXPECT_EQ(ini.readString("BIN_GRID", "JMax"), c.written) << c.value;
        EXPECT_EQ(ini.readString("SAMPLING", "WaterDepthSearchRadius"), c.written) << c.value;
        EXPECT_EQ(ini.readString("INFILL ANALYSIS_0_0", "WidthI"), c.written) << c.value;
        EXPECT_EQ(ini.readString("INFILL ANALYSIS_0_0", "Step"), c.written) << c.value;
    }
}

} // namespace
