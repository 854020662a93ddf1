/*
 * Checks how the Meridale vessel layout spreads sources and streamers across the vessel, and how
 * that layout is written entry by entry. It also covers how section names depend on the project
 * version, and how list records are written. Last, it checks that keys written in Meridale's own
 * order still hold their own fields. Most write tests build a record, write it through
 * writeVesselSection, writeMeridaleProject or the list writers into a temporary file. They then
 * reopen the file with a fresh IniSettings and compare what was read back.
 */
#include "Ini/IniSettings.h"
#include "SiblingWriterTest.h"
#include "Siblings/Meridale/MeridaleProjectWriter.h"
#include "Siblings/Meridale/MeridaleSurveyWriters.h"
#include "Siblings/Meridale/ProjectSection.h"
#include "Siblings/Meridale/VesselParms.h"
#include "TestFiles.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace Siblings::Meridale;

// The X offsets of sources or streamers, in list order.
template <typename Definition> std::vector<double> xOf(const std::vector<Definition>& entries) {
    // Collects the x of each entry in order, so a whole layout can be compared with one expected
    // vector.
    std::vector<double> xs;
    for (const Definition& entry : entries)
        xs.push_back(entry.x);
    return xs;
}

// A VesselParms built with no calls already holds two sources at ±25 and one streamer at x 0 with
// no receivers.
TEST(MeridaleVessel, DefaultLayoutIsTwoSourcesAndOneStreamer) {
    const VesselParms vessel;
    ASSERT_EQ(vessel.sources.size(), 2u);
    EXPECT_EQ(vessel.sources[0].id, 1);
    EXPECT_EQ(vessel.sources[1].id, 2);
    // These are the same offsets setSourceLayout(2, 1, 50, 0) gives in the next test.
    EXPECT_EQ(xOf(vessel.sources), (std::vector<double>{25.0, -25.0}));
    ASSERT_EQ(vessel.streamers.size(), 1u);
    EXPECT_EQ(vessel.streamers[0].id, 1);
    EXPECT_EQ(vessel.streamers[0].numRx, 0);
    EXPECT_EQ(vessel.streamers[0].x, 0.0);
}

TEST(MeridaleVessel, SourcesLieSymmetricallyFromTheMostPositive) {
    struct Case {
        std::int32_t count;
        std::int32_t firstId;
        double separation;
        double yOffset;
        std::vector<double> xs;
    };
    // The first source sits at (count - 1) * separation / 2, and each next one sits one separation
    // lower. For 4 sources at 25 this is 37.5, 12.5, -12.5 and -37.5. A single source sits at 0,
    // and a count of 0 leaves the list empty.
    const Case cases[] = {
        {2, 1, 50.0, 0.0, {25.0, -25.0}},
        {3, 5, 40.0, -7.5, {40.0, 0.0, -40.0}},
        {4, 1, 25.0, 0.0, {37.5, 12.5, -12.5, -37.5}},
        {1, 9, 50.0, 3.0, {0.0}},
        {0, 1, 50.0, 0.0, {}},
    };
    for (const Case& c : cases) {
        VesselParms vessel;
        // A fresh vessel for each case, so the default two sources never leak into the expected
        // list.
        vessel.setSourceLayout(c.count, c.firstId, c.separation, c.yOffset);
        EXPECT_EQ(xOf(vessel.sources), c.xs) << c.count << " sources";
        for (std::size_t i = 0; i < vessel.sources.size(); ++i) {
            // Ids run on from firstId without gaps: with count 3 and firstId 5 they are 5, 6 and
            // 7.
            EXPECT_EQ(vessel.sources[i].id, c.firstId + static_cast<std::int32_t>(i));
            EXPECT_EQ(vessel.sources[i].y, c.yOffset);
        }
        // Besides building the list, setSourceLayout records its arguments in the dflt fields that
        // are written to the file.
        EXPECT_EQ(vessel.dfltNumSources, c.count);
        EXPECT_EQ(vessel.dfltSourceStartId, c.firstId);
        EXPECT_EQ(vessel.dfltSourceYOffset, c.yOffset);
    }
}

TEST(MeridaleVessel, StoredSourceSeparationIsTruncated) {
    VesselParms vessel;
    // 37.9 is stored as 37, so the fractional part of a separation is lost in dfltSourceSep even
    // though the offsets use the full value.
    vessel.setSourceLayout(2, 1, 37.9, 0.0);
    EXPECT_EQ(vessel.dfltSourceSep, 37);
}

TEST(MeridaleVessel, StreamersLieSymmetricallyWithTheirReceivers) {
    VesselParms vessel;
    // Two streamers 100 apart sit at +50 and -50. Each one gets the same receiver count and y
    // offset, and ids count up from 11.
    vessel.setStreamerLayout(2, 11, 240, 100.0, -4.0);
    EXPECT_EQ(xOf(vessel.streamers), (std::vector<double>{50.0, -50.0}));
    ASSERT_EQ(vessel.streamers.size(), 2u);
    EXPECT_EQ(vessel.streamers[0].id, 11);
    EXPECT_EQ(vessel.streamers[1].id, 12);
    for (const StreamerDefinition& streamer : vessel.streamers) {
        EXPECT_EQ(streamer.numRx, 240);
        EXPECT_EQ(streamer.y, -4.0);
    }
    EXPECT_EQ(vessel.dfltNumStreamers, 2);
    EXPECT_EQ(vessel.dfltStreamerStartId, 11);
    EXPECT_EQ(vessel.dfltNumRxPerStreamer, 240);
    EXPECT_EQ(vessel.streamerSep, 100.0);
    EXPECT_EQ(vessel.dfltStreamerYOffset, -4.0);

    // A new layout replaces the old one.
    vessel.setStreamerLayout(1, 1, 0, 100.0, 0.0);
    // The one remaining streamer sits at 0, so the earlier two entries were cleared rather than
    // added to.
    EXPECT_EQ(xOf(vessel.streamers), (std::vector<double>{0.0}));
}

TEST(MeridaleVessel, LayoutIsWrittenEntryByEntry) {
    TestSupport::TempFolder temp;
    VesselParms vessel;
    vessel.setSourceLayout(3, 1, 40.0, 0.0);
    vessel.setStreamerLayout(2, 1, 8, 100.0, 0.0);
    {
        // The inner scope ends this IniSettings before the file is reopened below, so the check
        // reads what the first object left on disk.
        Ini::IniSettings ini(temp / "v.ini");
        writeVesselSection(ini, "VESSEL", vessel);
    }
    Ini::IniSettings ini(temp / "v.ini");
    // Each list is written as a count key followed by keys suffixed with the entry index, starting
    // at 0.
    EXPECT_EQ(ini.readString("VESSEL", "SourceDefinitionCount"), "3");
    // Entry offsets are written with eight decimals, while the scalar dflt_source_sep below has
    // six.
    EXPECT_EQ(ini.readString("VESSEL", "SourceDefinition_X_0"), "40.00000000");
    EXPECT_EQ(ini.readString("VESSEL", "SourceDefinition_X_1"), "0.00000000");
    EXPECT_EQ(ini.readString("VESSEL", "SourceDefinition_X_2"), "-40.00000000");
    EXPECT_EQ(ini.readString("VESSEL", "SourceDefinition_id_2"), "3");
    EXPECT_EQ(ini.readString("VESSEL", "dflt_source_sep"), "40.000000");
    EXPECT_EQ(ini.readString("VESSEL", "StreamerDefinitionCount"), "2");
    EXPECT_EQ(ini.readString("VESSEL", "StreamerDefinition_X_0"), "50.00000000");
    EXPECT_EQ(ini.readString("VESSEL", "StreamerDefinition_X_1"), "-50.00000000");
    EXPECT_EQ(ini.readString("VESSEL", "StreamerDefinition_num_rx_1"), "8");
}

// From version 2 on, the section name takes the version and an underscore as a prefix. Version 1,
// 0 or a negative version gives the bare name.
TEST(MeridaleSectionName, VersionPrefixFromVersionTwoOn) {
    struct Case {
        std::int32_t version;
        ProjectSection section;
        const char* name;
    };
    const Case cases[] = {
        {1, ProjectSection::General, "GENERAL"},
        {1, ProjectSection::BinningGrid, "BINNING_GRID"},
        {1, ProjectSection::ShotPoints, "SHOT_POINTS"},
        {1, ProjectSection::PxHeader, "PX_HEADER"},
        {1, ProjectSection::GeneralInfo, "GENERAL_INFO"},
        {1, ProjectSection::PlotEdit, "PLOTEDIT"},
        {0, ProjectSection::Map, "MAP"},
        {-3, ProjectSection::OBN, "OBN"},
        {2, ProjectSection::Output, "2_OUTPUT"},
        {3, ProjectSection::General, "3_GENERAL"},
        {12, ProjectSection::SurveyOffset, "12_SURVEY_OFFSET"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(meridaleSectionName(c.version, c.section), c.name) << c.name;
}

TEST(MeridaleSectionName, DisplayNamesAndNumbersOutsideTheFifteen) {
    EXPECT_EQ(projectSectionName(ProjectSection::General), "General");
    EXPECT_EQ(projectSectionName(ProjectSection::SurveyOffset), "Survey Offset");
    EXPECT_EQ(projectSectionName(ProjectSection::PlotEdit), "PlotEdit");
    // Values cast from outside the enum's range, here 15 and -1, get an empty display name rather
    // than failing.
    EXPECT_EQ(projectSectionName(static_cast<ProjectSection>(15)), "");
    EXPECT_EQ(projectSectionName(static_cast<ProjectSection>(-1)), "");
}

TEST(MeridaleVersion, LaterVersionsPrefixTheSettingSectionsOnly) {
    TestSupport::TempFolder temp;
    MeridaleProject project;
    project.currentVersion = 2;
    project.filePath = temp / "v2.mdprj";
    // writeKeysOver must report success, or the checks on the file below mean nothing.
    ASSERT_TRUE(TestSupport::writeKeysOver(project.filePath, [&](Ini::IniSettings& ini) {
                    writeMeridaleProject(ini, project);
                }).ok());

    Ini::IniSettings ini(project.filePath);
    // Only VERSION, MULTIUSER, the unversioned GENERAL and PLOT_LAYER keep bare names. Every other
    // section carries the 2_ prefix, and 2_GENERAL and GENERAL are separate sections with
    // different keys.
    EXPECT_EQ(ini.sectionNames(),
              (std::vector<std::string>{"VERSION", "2_GENERAL", "MULTIUSER", "GENERAL",
                                        "2_GEODETIC", "2_BINNING_GRID", "2_VESSEL", "2_GEOMETRY",
                                        "2_OBN", "2_SHOT_POINTS", "2_SURVEY_OFFSET", "2_LINE_NAME",
                                        "2_PX_HEADER", "2_GENERAL_INFO", "2_IMPORT", "2_OUTPUT",
                                        "2_MAP", "2_PLOTEDIT", "PLOT_LAYER"}));
    EXPECT_EQ(ini.keyNames("VERSION"),
              (std::vector<std::string>{"current_version", "max_version", "final_version"}));
    EXPECT_EQ(ini.readString("VERSION", "current_version"), "2");
    EXPECT_EQ(ini.keyNames("MULTIUSER"), std::vector<std::string>{"multiuser"});
    EXPECT_EQ(ini.keyNames("GENERAL"), std::vector<std::string>{"auto_refresh"});
    EXPECT_EQ(ini.keyNames("2_GENERAL"),
              (std::vector<std::string>{"parms_changed_date", "preplot_last_run_date",
                                        "version_date", "version_author", "version_description",
                                        "survey_type", "is_4d_base"}));
}

// The whole file is compared with a fixture, so both the key order and the value formatting of
// each list are checked at once.
TEST(MeridaleLists, PolygonAndReceiverFileEntriesCarryTheirIndex) {
    TestSupport::TempFolder temp;
    PreplotPolygonParms polygon;
    polygon.file.dataFilePath = "C:\\Poly\\excl.txt";
    polygon.file.format = " fmt ";
    polygon.type = 2;
    polygon.target = 3;
    polygon.action = 4;
    polygon.exclDist = 12.3456;
    polygon.plot = true;
    polygon.plotColour = 255;
    OBNReceiverFileParms receivers;
    receivers.nodeLineDirection = 90.5;
    receivers.nodeAlonglineInterval = 25.0;
    receivers.nodeAcrosslineInterval = 50.0;
    receivers.nodeAlonglineAdjacentOffset = -1.25;
    receivers.plotColour = 16711680;
    {
        Ini::IniSettings ini(temp / "l.ini");
        writePolygonFileList(ini, "P", "excl", {polygon});
        // An empty list is still written under its own section, so the fixture also shows what a
        // zero-entry list looks like.
        writePolygonFileList(ini, "E", "excl", {});
        writeReceiverFileList(ini, "R", "rcv", {receivers});
    }
    EXPECT_EQ(TestSupport::readFile(temp / "l.ini"),
              TestSupport::fixtureText("Meridale/lists.ini"));
}

TEST(MeridaleLists, OutputListsAndMapLayers) {
    TestSupport::TempFolder temp;
    const std::string path = temp / "o.mdprj";
    // Stale map layers beyond the eleven are removed, not left for Meridale to read.
    TestSupport::writeFile(path, "[MAP]\nlayer_0=0\nlayer_11=1\nlayer_12=1\n");
    // The file already holds MAP layers 11 and 12 before the write, so this checks that the writer
    // clears stale keys.
    MeridaleProject project;
    project.filePath = path;
    // Two graphics entries give keys with indices 0 and 1. Each entry has four keys, and the order
    // checked below is by entry first, then by field.
    project.graphics.files = {{"C:\\a.dxf", 255, true, false}, {"b.shp", 65280, false, true}};
    project.info.entries = {{"Client", "Oil Co"}};
    project.info.headerClientComment = {"first", "second"};
    project.geometry.segmentDirectionNodes = {4, 9};
    ASSERT_TRUE(TestSupport::writeKeysOver(project.filePath, [&](Ini::IniSettings& ini) {
                    writeMeridaleProject(ini, project);
                }).ok());

    Ini::IniSettings ini(path);
    // GraphicsFileCount comes before every entry key, and nothing else is written to IMPORT for
    // this project.
    EXPECT_EQ(ini.keyNames("IMPORT"),
              (std::vector<std::string>{
                  "GraphicsFileCount", "GraphicsFile_path_0", "GraphicsFile_colour_0",
                  "GraphicsFile_plot_0", "GraphicsFile_report_plot_0", "GraphicsFile_path_1",
                  "GraphicsFile_colour_1", "GraphicsFile_plot_1", "GraphicsFile_report_plot_1"}));
    EXPECT_EQ(ini.readString("IMPORT", "GraphicsFileCount"), "2");
    EXPECT_EQ(ini.readString("IMPORT", "GraphicsFile_path_0"), "C:\\a.dxf");
    EXPECT_EQ(ini.readString("IMPORT", "GraphicsFile_colour_1"), "65280");
    EXPECT_EQ(ini.readString("IMPORT", "GraphicsFile_report_plot_1"), "1");
    EXPECT_EQ(ini.keyNames("GENERAL_INFO"),
              (std::vector<std::string>{"InfoCount", "Info_title_0", "Info_text_0"}));
    EXPECT_EQ(ini.readString("GENERAL_INFO", "Info_text_0"), "Oil Co");
    // Plain string and number lists use a name_Count key, then name_0, name_1 and so on.
    EXPECT_EQ(ini.readString("PX_HEADER", "header_client_comment_Count"), "2");
    EXPECT_EQ(ini.readString("PX_HEADER", "header_client_comment_1"), "second");
    EXPECT_EQ(ini.readString("GEOMETRY", "segment_direction_nodes_Count"), "2");
    EXPECT_EQ(ini.readString("GEOMETRY", "segment_direction_nodes_1"), "9");
    // layer_0 is rewritten from the stale 0 to 1. The other stale layers are gone, and no count
    // key is added for MAP.
    EXPECT_EQ(ini.readString("MAP", "layer_0"), "1");
    EXPECT_FALSE(ini.keyExists("MAP", "layer_11"));
    EXPECT_FALSE(ini.keyExists("MAP", "layer_12"));
    EXPECT_FALSE(ini.keyExists("MAP", "layer_Count"));
}

// Where Meridale's key order differs from the order of the record's fields, each key must still
// carry its own field: distinct values, read back key by key.
TEST(MeridaleKeys, ReorderedKeysCarryTheirOwnFields) {
    // Every field set below has a value distinct from its default and from its neighbours, so a
    // key holding the wrong field would show a different string.
    TestSupport::TempFolder temp;
    MeridaleProject project;
    project.filePath = temp / "k.mdprj";
    project.versionDate = 46086.0; // 2026-03-05
    project.versionAuthor = "ann";
    project.general.surveyType = 3;
    project.general.is4dBase = true;
    project.general.versionDescription = "second";
    project.vessel.id = 7;
    project.vessel.rxInterval = 6.25;
    project.vessel.streamerSep = 75.5;
    // Source layout with 3 sources from id 4 at a y of 1.5. The third entry has id 6, and the
    // stored separation is truncated to 37.
    project.vessel.setSourceLayout(3, 4, 37.9, 1.5);
    project.shotPoints.numSource = 2;
    project.shotPoints.firstNum = 1001.0;
    project.shotPoints.inc = 2.0;
    project.shotPoints.ndp = 3;
    project.shotPoints.distanceMode = 5;
    project.shotPoints.interval = 25.0;
    project.shotPoints.alignSps = true;
    project.shotPoints.instrumentCodeSrc = 'S';
    project.shotPoints.instrumentCodeRcvr = 'N';
    project.output.cmpLineFileNameSuffix = "C2";
    project.output.outputSpsS = true;
    project.output.outputBinDefinitionP611FormatVersion = 2;
    project.map.coastlineLimitMinLon = -4.5;
    project.map.coastlineLimitMaxLon = 3.25;
    project.map.coastlineLimitMinLat = 51.125;
    project.map.coastlineLimitMaxLat = 61.0625;
    project.map.coastlinesAutoLimitBorderDeg = 2;
    ASSERT_TRUE(TestSupport::writeKeysOver(project.filePath, [&](Ini::IniSettings& ini) {
                    writeMeridaleProject(ini, project);
                }).ok());

    struct Case {
        const char* section;
        const char* key;
        const char* value;
    };
    // Booleans read back as 1, the truncated separation as 37.000000, and the integer border field
    // as 2.000000. SourceDefinition values keep their eight decimals.
    const Case cases[] = {
        {"GENERAL", "version_date", "2026-03-05T00:00:00.000Z"},
        {"GENERAL", "version_author", "ann"},
        {"GENERAL", "version_description", "second"},
        {"GENERAL", "survey_type", "3"},
        {"GENERAL", "is_4d_base", "1"},
        {"VESSEL", "id", "7"},
        {"VESSEL", "rx_interval", "6.250000"},
        {"VESSEL", "streamer_sep", "75.500000"},
        {"VESSEL", "dflt_num_sources", "3"},
        {"VESSEL", "dflt_source_start_id", "4"},
        {"VESSEL", "dflt_source_sep", "37.000000"},
        {"VESSEL", "dflt_source_Y_offset", "1.500000"},
        {"VESSEL", "SourceDefinition_id_2", "6"},
        {"VESSEL", "SourceDefinition_Y_2", "1.50000000"},
        {"SHOT_POINTS", "distance_mode", "5"},
        {"SHOT_POINTS", "num_source", "2"},
        {"SHOT_POINTS", "first_num", "1001.000000"},
        {"SHOT_POINTS", "inc", "2.000000"},
        {"SHOT_POINTS", "ndp", "3"},
        {"SHOT_POINTS", "interval", "25.000000"},
        {"SHOT_POINTS", "align_sps", "1"},
        {"SHOT_POINTS", "instrument_code_src", "S"},
        {"SHOT_POINTS", "instrument_code_rcvr", "N"},
        {"OUTPUT", "cmp_line_file_name_suffix", "C2"},
        {"OUTPUT", "output_sps_s", "1"},
        {"OUTPUT", "output_bin_definition_p611_format_version", "2"},
        {"MAP", "coastline_limit_max_lat", "61.062500"},
        {"MAP", "coastline_limit_min_lat", "51.125000"},
        {"MAP", "coastline_limit_max_lon", "3.250000"},
        {"MAP", "coastline_limit_min_lon", "-4.500000"},
        {"MAP", "coastlines_auto_limit_border_deg", "2.000000"},
    };
    Ini::IniSettings ini(project.filePath);
    // The default "-" marks a missing key, so an absent key fails the comparison instead of
    // matching an empty value.
    for (const Case& c : cases)
        EXPECT_EQ(ini.readString(c.section, c.key, "-"), c.value) << c.section << "/" << c.key;
}

} // namespace
