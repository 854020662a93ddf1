/*
 * Tests the functions that turn a project's parameters into rows of the options grid and commit
 * edited rows back into the document. Node 0 is the project; each further node belongs to a
 * sibling with a project file. Each row carries a label, editor kind, text or check state, tip and
 * placeholder. The fixture's session owns the document that commits write into. optionsRows takes
 * a callback that supplies the folder shown greyed in place of an empty one. commitOptionsRows
 * parses the row texts into that node's block and returns a refusal when a text is rejected.
 */
#include "Controllers/OptionsGridRows.h"

#include "App/MasterProjectFields.h"
#include "Controllers/ProjectSession.h"
#include "ScriptedUserInterface.h"
#include "Siblings/SiblingTable.h"
#include "TestFiles.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <set>

namespace {

using Controllers::OptionsRow;
using Controllers::ParamKind;

// The document reference is bound from the session, so the session must be declared, and built,
// before it.
class OptionsGridRowsTest : public ::testing::Test {
protected:
    TestSupport::TempFolder folder;
    TestSupport::ApplicationFolderOverride app{folder.path()};
    TestSupport::ScriptedUserInterface ui;
    Controllers::ProjectSession session{ui};
    Controllers::ProjectDocument& document = session.document();

    // The callback returns the same folder for every sibling; the rows consult it only for an
    // empty folder.
    std::vector<OptionsRow> rows(int node) {
        return Controllers::optionsRows(node, document.projectParms(), [](App::SiblingNumber) {
            return std::string("/default/meridale");
        });
    }
};

// The project's node, then one node per sibling with a project file in the order of their
// numbers (Larchet, 5, before Corrie, 6), each showing its block's grid fields with the editor of
// their kind.
TEST_F(OptionsGridRowsTest, EachNodeShowsItsBlocksFieldsWithTheirEditors) {
    // The map pairs each field kind with its editor. at() throws for a kind missing here, which
    // fails the test instead of passing silently.
    const std::map<App::FieldKind, ParamKind> editors = {
        {App::FieldKind::Flag, ParamKind::Check},    {App::FieldKind::Number, ParamKind::Number},
        {App::FieldKind::Type, ParamKind::TypeList}, {App::FieldKind::Name, ParamKind::Name},
        {App::FieldKind::Folder, ParamKind::Folder}, {App::FieldKind::File, ParamKind::File}};
    std::vector<std::string> captions;
    // For each node, the rows must list exactly the grid fields of its block, in order and with
    // the matching editor. Block 0 stands for the project node.
    for (int node = 0; node < Controllers::optionsNodeCount(); ++node) {
        const std::optional<App::SiblingNumber> sibling = Controllers::optionsNodeSibling(node);
        EXPECT_EQ(sibling.has_value(), node > 0);
        captions.push_back(Controllers::optionsNodeCaption(node));
        std::vector<std::pair<std::string, ParamKind>> shown;
        for (const OptionsRow& row : rows(node))
            shown.emplace_back(row.label, row.kind);
        std::vector<std::pair<std::string, ParamKind>> fields;
        for (const App::MasterProjectField* field :
             App::gridFieldsOf(sibling ? static_cast<int>(*sibling) : 0))
            fields.emplace_back(field->label, editors.at(field->kind));
        EXPECT_FALSE(shown.empty()) << captions.back();
        EXPECT_EQ(shown, fields) << captions.back();
    }
    // The expected captions are built from the sibling table alone: the project, then every
    // sibling with a project file sorted by number. This checks the node order independently of
    // the functions under test.
    std::vector<std::string> expected{"Project"};
    std::vector<App::SiblingNumber> withFile;
    for (const App::SiblingEntry& entry : Siblings::siblingTable()) {
        if (entry.hasProjectFile())
            withFile.push_back(entry.number);
    }
    std::ranges::sort(withFile);
    for (const App::SiblingNumber sibling : withFile)
        expected.push_back(App::siblingName(sibling));
    EXPECT_EQ(captions, expected);
    EXPECT_EQ(Controllers::optionsNodeCaption(5), "Larchet");
    EXPECT_EQ(Controllers::optionsNodeCaption(6), "Corrie");
    // One past the last node has no sibling.
    EXPECT_EQ(Controllers::optionsNodeSibling(Controllers::optionsNodeCount()), std::nullopt);
}

// Each row's tooltip says what the sibling does with the value, not the label again; no two
// rows of a node share one.
TEST_F(OptionsGridRowsTest, EveryRowHasATipOfItsOwn) {
    // Within each node, every tip must be longer than its label, must not contain the label and
    // must not repeat another row's tip.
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
    // The flag records whether the rows ever needed a default folder; only Meridale has one to
    // offer.
    auto ask = [&](App::SiblingNumber sibling) {
        asked = true;
        return sibling == App::SiblingNumber::Meridale ? std::string("/default") : std::string();
    };
    EXPECT_EQ(Controllers::optionsRows(0, project, ask)[0].text, "North");
    EXPECT_EQ(Controllers::optionsRows(0, project, ask)[1].text, App::projectTypeName(4));
    // Row 2 of node 8 holds the CRS code, shown as its plain decimal number.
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

// The CRS code is an EPSG code, alone or as EPSG writes it, or 0 for none; it is kept as the
// number.
TEST_F(OptionsGridRowsTest, NumbersMustBeWholeDecimalNumbersInTheirRange) {
    // The cases run in order against the same document, so a refused text leaves the value of the
    // last accepted case. For example, "32768" follows "EPSG:32767" and leaves 32767; "1023" is
    // below the range and also leaves 32767. "0" is accepted, but "EPSG:0" is refused.
    struct Case {
        std::string text;
        bool taken;
        std::int32_t value; // a refused text keeps the value before it; 4326 is the default
    };
    const Case cases[] = {{"12a", false, 4326},          {"", false, 4326},
                          {" 1024 ", true, 1024},        {"EPSG:23031", true, 23031},
                          {" epsg: 4258 ", true, 4258},  {"EPSG:32767", true, 32767},
                          {"32768", false, 32767},       {"1023", false, 32767},
                          {"99999999999", false, 32767}, {"-3", false, 32767},
                          {"0x10", false, 32767},        {"0", true, 0},
                          {"EPSG:0", false, 0},          {"EPSG:", false, 0},
                          {"EPSG:EPSG:4326", false, 0},  {"EPSG4326", false, 0},
                          {"ESRI:102100", false, 0},     {"+5000", true, 5000},
                          {"+-5000", false, 5000},       {"-2147483648", false, 5000}};
    for (const Case& c : cases) {
        std::vector<OptionsRow> edited = rows(8);
        edited[2].text = c.text;
        // The second argument becomes the block's use flag, as the test on node 2 shows.
        const App::InputRefusal refusal = Controllers::commitOptionsRows(8, true, edited, document);
        EXPECT_EQ(document.projectParms().wendle.crsCode, c.value) << c.text;
        // A refusal converts to true only when the text was rejected.
        EXPECT_EQ(!refusal, c.taken) << c.text;
        if (refusal) {
            // The message ends in a full stop for empty text; otherwise it ends in a colon, a
            // blank line and the refused text indented by four spaces.
            EXPECT_EQ(refusal.describe(),
                      "\"Default CRS (EPSG Code)\" must be 0 for none or a whole number from "
                      "1024 to 32767, alone or after \"EPSG:\"" +
                          (c.text.empty() ? "." : ":\n\n    " + c.text));
        }
    }
}

TEST_F(OptionsGridRowsTest, ATypeNameOutsideTheListCommitsTypeZero) {
    std::vector<OptionsRow> edited = rows(0);
    edited[1].text = App::projectTypeName(9);
    EXPECT_FALSE(Controllers::commitOptionsRows(0, true, edited, document));
    EXPECT_EQ(document.projectParms().details.type, 9);
    edited[1].text = "NOT A TYPE";
    // An unknown name is not refused; it commits type 0.
    EXPECT_FALSE(Controllers::commitOptionsRows(0, true, edited, document));
    EXPECT_EQ(document.projectParms().details.type, 0);
}

// Node 2 holds the Harrow block. Committing with false clears its use flag, while the sequence
// length and start date, which the grid never shows, keep their earlier values.
TEST_F(OptionsGridRowsTest, ACommitSetsTheBlockWithItsUseFlagAndKeepsWhatTheGridDoesNotShow) {
    const App::ProjectHarrow before = document.projectParms().harrow;
    std::vector<OptionsRow> edited = rows(2);
    edited[0].text = folder / "harrow";
    edited[1].text = "5";
    edited[3].checked = !before.seq.fromRight;
    EXPECT_FALSE(Controllers::commitOptionsRows(2, false, edited, document));

    const App::ProjectHarrow after = document.projectParms().harrow;
    EXPECT_FALSE(after.use);
    EXPECT_EQ(after.projectFolder, folder / "harrow");
    EXPECT_EQ(after.seq.startColumn, 5);
    EXPECT_EQ(after.seq.length, before.seq.length);
    EXPECT_EQ(after.seq.fromRight, !before.seq.fromRight);
    EXPECT_EQ(after.seq.startDate, before.seq.startDate);
    EXPECT_TRUE(document.modified());
}

// Node 0 is active regardless of the parameters; node 3 follows the Tillard block's use flag.
TEST_F(OptionsGridRowsTest, OnlyTheProjectNodeIsAlwaysActive) {
    App::ProjectParms project;
    project.tillard.use = false;
    EXPECT_TRUE(Controllers::isOptionsNodeActive(0, project));
    EXPECT_FALSE(Controllers::isOptionsNodeActive(3, project));
    project.tillard.use = true;
    EXPECT_TRUE(Controllers::isOptionsNodeActive(3, project));
}

} // namespace
