#include "App/MasterProjectFields.h"
#include "App/ProjectEditing.h"
#include "App/Settings.h"
#include "Controllers/OptionsGridRows.h"
#include "InputRuleCases.h"
#include "ProjectSessionFixture.h"
#include "Utils/FileUtils.h"

#include <gtest/gtest.h>

namespace {

using namespace App;
using Controllers::ProjectSession;
using Utils::joinPath;

using ProjectDocumentTest = TestSupport::ProjectSessionFixture;

// Each field of each block, edited alone, reaches the project through its block: no block's
// edit is dropped and no field is left out of its block.
TEST_F(ProjectDocumentTest, EveryFieldOfEveryBlockIsTaken) {
    ProjectSession controller(ui);
    ASSERT_FALSE(controller.document().setProjectDetails("Survey", 0, folder / "survey"));
    for (const MasterProjectField& field : masterProjectFields()) {
        SCOPED_TRACE(std::string(field.section) + "." + field.key);
        ProjectParms edited = controller.document().projectParms();
        std::string text;
        switch (field.kind) {
        case FieldKind::Use:
        case FieldKind::Flag:
            field.flag(edited) = !field.flag(edited);
            break;
        case FieldKind::Name:
            field.text(edited) = "Renamed";
            break;
        case FieldKind::Folder:
            field.text(edited) = folder / ("new " + std::string(field.key));
            break;
        case FieldKind::File:
            field.text(edited) = folder / (std::string(field.key) + ".txt");
            break;
        case FieldKind::Type:
        case FieldKind::Number:
            field.number(edited) = field.number(edited) == field.range.least ? field.range.least + 1
                                                                             : field.range.least;
            break;
        }
        ASSERT_FALSE(controller.document().setProjectBlock(field.block, edited));
        const ProjectParms now = controller.document().projectParms();
        if (field.isText())
            EXPECT_EQ(field.text(now), field.text(edited));
        else if (field.isFlag())
            EXPECT_EQ(field.flag(now), field.flag(edited));
        else
            EXPECT_EQ(field.number(now), field.number(edited));
    }
}

// The field a case offers a value to.
const MasterProjectField& fieldOf(const TestSupport::InputRuleCase& c) {
    for (const MasterProjectField* field : sectionFields(c.section)) {
        if (field->key == c.key)
            return *field;
    }
    throw std::invalid_argument("no field " + c.section + "." + c.key);
}

// The field's value as the controller holds it.
std::string valueOf(const MasterProjectField& field, const ProjectParms& p) {
    return field.isText() ? field.text(p) : std::to_string(field.number(p));
}

TEST_F(ProjectDocumentTest, TheInputRulesDecideWhatTheControllerTakes) {
    for (const TestSupport::InputRuleCase& c : TestSupport::inputRuleCases(folder / "data")) {
        SCOPED_TRACE(c.what);
        ProjectSession controller(ui);
        const ProjectParms before = controller.document().projectParms();
        const ProjectDetails& d = before.details;
        App::InputRefusal refusal;
        if (c.key == "Name") {
            refusal = controller.document().setProjectDetails(c.given, d.type, d.folder);
        } else if (c.key == "Folder") {
            refusal = controller.document().setProjectDetails(d.name, d.type, c.given);
        } else if (c.key == "ScanReportFile") {
            ProjectParms edited = before;
            edited.corrie.scanReportFile = c.given;
            refusal = controller.document().setProjectBlock(static_cast<int>(SiblingNumber::Corrie),
                                                            edited);
        } else if (c.key == "Type") {
            // The grid offers types by name; a code reaches the controller from a file.
            refusal = controller.document().setProjectDetails(d.name, std::stoi(c.given), d.folder);
        } else {
            // Numbers reach the controller as the grid reads them.
            const MasterProjectField& field = fieldOf(c);
            std::vector<Controllers::OptionsRow> rows =
                Controllers::optionsRows(field.block, before, {});
            rows[static_cast<std::size_t>(field.row)].text = c.given;
            refusal = Controllers::commitOptionsRows(
                field.block, Controllers::isOptionsNodeActive(field.block, before), rows,
                controller.document());
        }
        EXPECT_EQ(!refusal, c.taken);
        if (c.taken) {
            EXPECT_EQ(valueOf(fieldOf(c), controller.document().projectParms()), c.stored);
            // A value taken as it already was is no change.
            EXPECT_EQ(controller.document().modified(),
                      controller.document().projectParms() != before);
        } else {
            EXPECT_EQ(controller.document().projectParms(), before);
            EXPECT_FALSE(controller.document().modified());
            EXPECT_EQ(refusal.value, c.given);
            EXPECT_EQ(refusal.section + "." + refusal.key, c.section + "." + c.key);
        }
    }
    EXPECT_TRUE(messageTexts().empty()); // the caller tells its user
}

// Every kind of edit the window makes, each taken back and made again through snapshots: the
// derived folders go and come with it, and the project is unmodified exactly when it is back
// at what was saved.
TEST_F(ProjectDocumentTest, EveryEditIsUndoneAndRedoneWithWhatItDerives) {
    ProjectSession controller(ui);
    ASSERT_FALSE(controller.document().setProjectDetails("Survey", 0, folder / "survey"));
    ASSERT_EQ(controller.fileKeeper().saveProject(), Utils::Outcome::Done);
    const auto withBlock = [](int block, auto change) {
        return [block, change](ProjectSession& c) {
            ProjectParms edited = c.document().projectParms();
            change(edited);
            ASSERT_FALSE(c.document().setProjectBlock(block, edited));
        };
    };
    const struct {
        const char* name;
        std::function<void(ProjectSession&)> edit;
    } edits[] = {
        {"name", withBlock(0, [](ProjectParms& p) { p.details.name = "North"; })},
        // An OBS receiver type turns Larchet on and moves the output folders.
        {"type", withBlock(0, [](ProjectParms& p) { p.details.type = 10; })},
        {"folder", withBlock(0, [&](ProjectParms& p) { p.details.folder = folder / "other"; })},
        {"Quayline output folder",
         withBlock(1, [&](ProjectParms& p) { p.quayline.outputFolder = folder / "out"; })},
        {"Harrow from right",
         withBlock(2, [](ProjectParms& p) { p.harrow.seq.fromRight = false; })},
        {"Wendle EPSG code", withBlock(8, [](ProjectParms& p) { p.wendle.crsCode = 32631; })},
        {"use Meridale",
         [](ProjectSession& c) { c.document().setSiblingActive(SiblingNumber::Meridale, true); }},
        {"stop using Harrow",
         [](ProjectSession& c) { c.document().setSiblingActive(SiblingNumber::Harrow, false); }},
    };
    for (const auto& e : edits) {
        SCOPED_TRACE(e.name);
        const Controllers::ProjectDocument::Snapshot before = controller.document().snapshot();
        e.edit(controller);
        const Controllers::ProjectDocument::Snapshot after = controller.document().snapshot();
        ASSERT_NE(after, before);
        ASSERT_TRUE(controller.document().modified());
        controller.document().restore(before);
        EXPECT_EQ(controller.document().snapshot(), before);
        EXPECT_FALSE(controller.document().modified());
        controller.document().restore(after);
        EXPECT_EQ(controller.document().snapshot(), after);
        EXPECT_TRUE(controller.document().modified());
        controller.document().restore(before);
    }
    // The derived values are part of what comes back, not worked out again.
    const ProjectParms saved = controller.document().projectParms();
    EXPECT_FALSE(controller.document().setProjectDetails("Survey", 10, folder / "obs"));
    const Controllers::ProjectDocument::Snapshot obs = controller.document().snapshot();
    EXPECT_TRUE(obs.project.larchet.use);
    EXPECT_EQ(obs.project.larchet.acousticDataFileFolder,
              joinPath(folder / "obs", "Acoustic Data"));
    // After a save the saved state is the new one: going back is a change.
    ASSERT_EQ(controller.fileKeeper().saveProject(), Utils::Outcome::Done);
    controller.document().restore({saved, false});
    EXPECT_EQ(controller.document().projectParms(), saved);
    EXPECT_TRUE(controller.document().modified());
    controller.document().restore(obs);
    EXPECT_FALSE(controller.document().modified());
}

// A new project's folder is the default folder joined with the name, following the name until
// the folder is edited by hand or the project saved, so that two new projects never share one.
TEST_F(ProjectDocumentTest, ANewProjectsFolderFollowsItsName) {
    const std::string base = folder / "projects";
    Settings().writeDefaultProjectPath(base);
    ProjectSession controller(ui);
    const auto details = [&] { return controller.document().projectParms().details; };
    const auto rename = [&](const std::string& name, const std::string& folderGiven) {
        ASSERT_FALSE(controller.document().setProjectDetails(name, 0, folderGiven));
    };
    EXPECT_EQ(details().folder, joinPath(base, "default"));
    rename("North", details().folder);
    EXPECT_EQ(details().folder, joinPath(base, "North"));
    EXPECT_EQ(controller.document().projectParms().quayline.p2Folder,
              joinPath(joinPath(base, "North"), "P2"));
    // The window shows the folder as the name is typed; committing that folder keeps following.
    ASSERT_EQ(controller.document().folderFollowingName(" Block 12/B "),
              joinPath(base, "Block 12_B"));
    rename("Block 12/B", joinPath(base, "Block 12_B"));
    EXPECT_EQ(details().folder, joinPath(base, "Block 12_B"));
    // A name of dots alone never leads out of the default folder.
    EXPECT_EQ(controller.document().folderFollowingName(".."), base);

    const Controllers::ProjectDocument::Snapshot following = controller.document().snapshot();
    rename("Block 12/B", folder / "mine");
    EXPECT_FALSE(controller.document().folderFollowingName("South"));
    rename("South", folder / "mine");
    EXPECT_EQ(details().folder, folder / "mine");
    // Undoing the hand edit brings the following back.
    controller.document().restore(following);
    rename("South", details().folder);
    EXPECT_EQ(details().folder, joinPath(base, "South"));
    ASSERT_EQ(controller.fileKeeper().saveProject(), Utils::Outcome::Done);
    rename("South 2", details().folder);
    EXPECT_EQ(details().folder, joinPath(base, "South"));
    ui.script.defaultAnswer = MessageResult::no; // the edits are not saved

    // The next new project gets its own tree; without a default folder there is nothing to
    // follow.
    ASSERT_EQ(controller.fileKeeper().newProjectWithQuery(), Utils::Outcome::Done);
    rename("East", details().folder);
    EXPECT_EQ(details().folder, joinPath(base, "East"));
    Settings().writeDefaultProjectPath("");
    ASSERT_EQ(controller.fileKeeper().newProjectWithQuery(), Utils::Outcome::Done);
    rename("West", details().folder);
    EXPECT_EQ(details().folder, "");
    EXPECT_FALSE(controller.document().folderFollowingName("West"));
}

} // namespace
