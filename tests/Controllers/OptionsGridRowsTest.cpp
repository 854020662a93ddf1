#include "Controllers/OptionsGridRows.h"

#include "Controllers/ProjectSession.h"
#include "ScriptedUserInterface.h"
#include "TestFiles.h"

#include <gtest/gtest.h>
#include <set>

namespace {

using Controllers::OptionsRow;
using Controllers::ParamKind;

class OptionsGridRowsTest : public ::testing::Test {
protected:
    TestSupport::TempFolder folder;
    TestSupport::ApplicationFolderOverride app{folder.path()};
    TestSupport::ScriptedUserInterface ui;
    Controllers::ProjectSession session{ui};
    Controllers::ProjectDocument& document = session.document();

    std::vector<OptionsRow> rows(int node) {
        return Controllers::optionsRows(node, document.projectParms(), [](App::SiblingNumber) {
            return std::string("/default/meridale");
        });
    }
};

TEST_F(OptionsGridRowsTest, EachNodeHasItsLabelsAndEditors) {
    using K = ParamKind;
    const std::vector<std::vector<std::pair<std::string, ParamKind>>> expected = {
        {{"Project name", K::Name}, {"Project type", K::TypeList}, {"Project folder", K::Folder}},
        {{"P2 folder", K::Folder},
         {"Database folder", K::Folder},
         {"Output folder", K::Folder},
         {"Reports folder", K::Folder},
         {"Acoustic output folder", K::Folder},
         {"SPS line number from line name: start", K::Number},
         {"SPS line number from line name: length", K::Number}},
        {{"Project folder", K::Folder},
         {"Sequence no. from line name - start column", K::Number},
         {"Sequence no. from line name - length", K::Number},
         {"Sequence no. from line name - from right", K::Check}},
        {{"Project folder", K::Folder},
         {"Sequence no. from line name - start column", K::Number},
         {"Sequence no. from line name - length", K::Number},
         {"Sequence no. from line name - from right", K::Check}},
        {{"Master project folder", K::Folder}},
        {{"Source/pinger SPS file folder", K::Folder},
         {"Receiver preplot SPS file folder", K::Folder},
         {"Receiver postplot SPS file folder", K::Folder},
         {"Acoustic data file folder", K::Folder}},
        {{"Source file folder", K::Folder},
         {"Receiver file folder", K::Folder},
         {"Relational file folder", K::Folder},
         {"Auxiliary file folder", K::Folder},
         {"Scan report file", K::File}},
        {{"SegY folder", K::Folder}, {"Output folder", K::Folder}},
        {{"Work Folder", K::Folder},
         {"Station File", K::File},
         {"Default CRS (EPSG Code)", K::Number}},
    };
    for (int node = 0; node < Controllers::optionsNodeCount(); ++node) {
        std::vector<std::pair<std::string, ParamKind>> actual;
        for (const OptionsRow& row : rows(node))
            actual.emplace_back(row.label, row.kind);
        EXPECT_EQ(actual, expected[static_cast<size_t>(node)])
            << Controllers::optionsNodeCaption(node);
    }
    EXPECT_EQ(Controllers::optionsNodeCaption(5), "Larchet");
    EXPECT_EQ(Controllers::optionsNodeCaption(6), "Corrie");
}

// Each row's tooltip says what the sibling does with the value, not the label again; no two
// rows of a node share one.
TEST_F(OptionsGridRowsTest, EveryRowHasATipOfItsOwn) {
    for (int node = 0; node < Controllers::optionsNodeCount(); ++node) {
        std::set<std::string> tips;
        for (const OptionsRow& row : rows(node)) {
            EXPECT_GT(row.tip.size(), row.label.size()) << row.label;
            EXPECT_EQ(row.tip.find(row.label), std::string::npos) << row.label;
            EXPECT_TRUE(tips.insert(row.tip).second) << row.label;
        }
    }
}

TEST_F(OptionsGridRowsTest, ValuesAreShownAsText) {
    App::ProjectParms project;
    project.details.name = "North";
    project.details.type = 4;
    project.wendle.crsCode = 23031;
    project.harrow.seq.fromRight = false;
    project.meridale.masterProjectFolder = "/plans";
    bool asked = false;
    auto ask = [&](App::SiblingNumber sibling) {
        asked = true;
        return sibling == App::SiblingNumber::Meridale ? std::string("/default") : std::string();
    };
    EXPECT_EQ(Controllers::optionsRows(0, project, ask)[0].text, "North");
    EXPECT_EQ(Controllers::optionsRows(0, project, ask)[1].text, App::projectTypeName(4));
    EXPECT_EQ(Controllers::optionsRows(8, project, ask)[2].text, "23031");
    EXPECT_FALSE(Controllers::optionsRows(2, project, ask)[3].checked);
    EXPECT_EQ(Controllers::optionsRows(4, project, ask)[0].text, "/plans");
    EXPECT_FALSE(asked); // the planning tool is asked only for an empty folder
    EXPECT_EQ(Controllers::optionsRows(4, project, ask)[0].placeholder, "");
    // An empty folder stays empty and shows, greyed, the folder used in its place.
    project.meridale.masterProjectFolder.clear();
    EXPECT_EQ(Controllers::optionsRows(4, project, ask)[0].text, "");
    EXPECT_EQ(Controllers::optionsRows(4, project, ask)[0].placeholder, "/default");
}

// The CRS code is an EPSG code, or 0 for none.
TEST_F(OptionsGridRowsTest, NumbersMustBeWholeDecimalNumbersInTheirRange) {
    struct Case {
        std::string text;
        bool taken;
        std::int32_t value; // a refused text keeps the value before it; 4326 is the default
    };
    const Case cases[] = {{"12a", false, 4326},
                          {"", false, 4326},
                          {" 7 ", true, 7},
                          {"EPSG:23031", false, 7},
                          {"99999999999", false, 7},
                          {"-3", false, 7},
                          {"0x10", false, 7},
                          {"0", true, 0},
                          {"2147483647", true, 2147483647},
                          {"2147483648", false, 2147483647},
                          {"-2147483648", false, 2147483647},
                          {"+5", true, 5},
                          {"+-5", false, 5}};
    for (const Case& c : cases) {
        std::vector<OptionsRow> edited = rows(8);
        edited[2].text = c.text;
        const App::InputRefusal refusal = Controllers::commitOptionsRows(8, true, edited, document);
        EXPECT_EQ(document.projectParms().wendle.crsCode, c.value) << c.text;
        EXPECT_EQ(!refusal, c.taken) << c.text;
        if (refusal) {
            EXPECT_EQ(refusal.describe(),
                      "\"Default CRS (EPSG Code)\" must be a whole number from 0 "
                      "to 2147483647" +
                          (c.text.empty() ? "." : ":\n\n    " + c.text));
        }
    }
}

TEST_F(OptionsGridRowsTest, ATypeNameOutsideTheListCommitsTypeZero) {
    std::vector<OptionsRow> edited = rows(0);
    edited[1].text = App::projectTypeName(9);
    Controllers::commitOptionsRows(0, true, edited, document);
    EXPECT_EQ(document.projectParms().details.type, 9);
    edited[1].text = "NOT A TYPE";
    Controllers::commitOptionsRows(0, true, edited, document);
    EXPECT_EQ(document.projectParms().details.type, 0);
}

TEST_F(OptionsGridRowsTest, ACommitSetsTheBlockWithItsUseFlagAndKeepsWhatTheGridDoesNotShow) {
    const App::ProjectHarrow before = document.projectParms().harrow;
    std::vector<OptionsRow> edited = rows(2);
    edited[0].text = folder / "harrow";
    edited[1].text = "5";
    edited[3].checked = !before.seq.fromRight;
    Controllers::commitOptionsRows(2, false, edited, document);

    const App::ProjectHarrow after = document.projectParms().harrow;
    EXPECT_FALSE(after.use);
    EXPECT_EQ(after.projectFolder, folder / "harrow");
    EXPECT_EQ(after.seq.startColumn, 5);
    EXPECT_EQ(after.seq.length, before.seq.length);
    EXPECT_EQ(after.seq.fromRight, !before.seq.fromRight);
    EXPECT_EQ(after.seq.startDate, before.seq.startDate);
    EXPECT_TRUE(document.modified());
}

TEST_F(OptionsGridRowsTest, OnlyTheProjectNodeIsAlwaysActive) {
    App::ProjectParms project;
    project.tillard.use = false;
    EXPECT_TRUE(Controllers::isOptionsNodeActive(0, project));
    EXPECT_FALSE(Controllers::isOptionsNodeActive(3, project));
    project.tillard.use = true;
    EXPECT_TRUE(Controllers::isOptionsNodeActive(3, project));
}

} // namespace
