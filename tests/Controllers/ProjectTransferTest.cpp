#include "App/ActivityLog.h"
#include "App/Settings.h"
#include "ProjectSessionFixture.h"
#include "Utils/FileUtils.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

using namespace App;
using Controllers::ProjectSession;
using TestSupport::writeFile;
using Utils::joinPath;

using ProjectTransferTest = TestSupport::ProjectSessionFixture;

// The window asks for the folder of an import once the archive is known good, with the default
// project folder and the project's name proposed; no answer imports nothing. The activity log
// records the export and the import.
TEST_F(ProjectTransferTest, ImportAsksForTheFolderOnceTheArchiveIsChecked) {
    installSiblings(true);
    Settings().writeDefaultProjectPath(folder / "projects");
    ProjectSession controller(ui);
    EXPECT_FALSE(controller.document().setProjectDetails("Handed", 0, folder / "survey"));
    ASSERT_EQ(controller.files().createProjectFiles(), Utils::Outcome::Done);
    const std::string archive = folder / "Handed.zip";
    ASSERT_EQ(controller.transfer().exportProject(archive), Utils::Outcome::Done);
    const auto lastActivity = [&controller] {
        const Activity& last = controller.activityLog().entries().back();
        return std::pair(last.subject, last.action);
    };
    EXPECT_EQ(lastActivity(), std::pair(archive, std::string("exported the project \"Handed\"")));
    writeFile(folder / "broken.zip", "not a zip archive");

    std::vector<std::string> proposed;
    std::optional<std::string> answer;
    const auto chooser = [&](const std::string& folder) {
        proposed.push_back(folder);
        return answer;
    };
    ui.script.messages.clear();
    EXPECT_NE(controller.transfer().importProject(folder / "broken.zip", {}, chooser),
              Utils::Outcome::Done);
    EXPECT_TRUE(proposed.empty());
    ASSERT_EQ(messageTexts().size(), 1u);
    EXPECT_NE(messageTexts().front().find("Nothing has been written."), std::string::npos);

    ui.script.messages.clear();
    EXPECT_NE(controller.transfer().importProject(archive, {}, chooser), Utils::Outcome::Done);
    EXPECT_EQ(proposed, std::vector<std::string>{joinPath(folder / "projects", "Handed")});
    EXPECT_TRUE(messageTexts().empty());

    // On this same machine the import replaces the project's own files: every question Yes.
    // The new project folder lies outside the program's own folder.
    const TestSupport::TempFolder elsewhere;
    answer = elsewhere / "aboard";
    ui.script.defaultAnswer = MessageResult::yes;
    ASSERT_EQ(controller.transfer().importProject(archive, {}, chooser), Utils::Outcome::Done);
    EXPECT_EQ(controller.document().projectParms().details.folder, elsewhere / "aboard");
    EXPECT_EQ(lastActivity(), std::pair(archive, "imported as the project \"Handed\" into " +
                                                     (elsewhere / "aboard")));
}

} // namespace
