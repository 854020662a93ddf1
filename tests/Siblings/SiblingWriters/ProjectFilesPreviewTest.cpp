/*
 * Checks that the preview of every project file matches what the project manager then writes. The
 * fixture builds one project with every file-writing sibling active under a temporary folder, and
 * answers yes to every question so that writes go ahead. Previews are taken before the files
 * exist, after a hand edit and after a rewrite. The states NewFile, Changes, Unchanged, LayoutOnly
 * and Unreadable are each checked against the files on disk.
 */
#include "App/ProjectFilesPreview.h"

#include "App/ProjectEditing.h"
#include "App/ProjectManager.h"
#include "Ini/IniSettings.h"
#include "ScriptedMessages.h"
#include "Siblings/SiblingTable.h"
#include "TestFiles.h"
#include "Utils/FileUtils.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using App::PreviewState;
using TestSupport::readFile;

class ProjectFilesPreviewTest : public ::testing::Test {
protected:
    // Every path lies under the temporary folder, so each test starts with no project files on
    // disk.
    ProjectFilesPreviewTest() {
        App::setProjectDetails(project, "North Sea 3D", 4, temp / "Survey");
        project.meridale.masterProjectFolder = temp / "Meridale";
        project.larchet = {false, temp / "Source", temp / "Acoustic", temp / "Preplot",
                           temp / "Postplot"};
        for (const App::SiblingEntry& entry : Siblings::siblingTable()) {
            App::setSiblingActive(project, entry.number, entry.hasProjectFile());
            // Each sibling gets its own program folder named after it.
            folders.set(entry.number, temp / App::siblingName(entry.number));
        }
        // Overwrite questions are answered yes, so createAllProjectFiles replaces existing files
        // instead of stopping.
        messages.defaultAnswer = App::MessageResult::yes;
    }

    // preview is given the same manager, project and folders that createAllProjectFiles is given,
    // so the two describe the same files.
    std::vector<App::FilePreview> preview() const {
        return App::previewProjectFiles(manager, project, folders);
    }
    // Every sibling with a file is active.
    static std::size_t filesCount() {
        return static_cast<std::size_t>(
            std::ranges::count_if(Siblings::siblingTable(), &App::SiblingEntry::hasProjectFile));
    }

    TestSupport::TempFolder temp;
    App::ProjectParms project;
    App::ProgramFolders folders;
    TestSupport::ScriptedMessages messages;
    App::ProjectManager manager{messages, Siblings::siblingTable()};
};

// A crew's own tuning: the first value of the file changed, and a section of its own.
std::string tunedByHand(const std::string& text, std::string& section, std::string& key) {
    // Takes the first key of the first section, so the rendered text must hold at least one
    // section with a key. The section and key are handed back so the caller can look for them
    // among the changes.
    Ini::IniSettings ini(Ini::IniSettings::FileBytes{text});
    section = ini.sectionNames().front();
    key = ini.keyNames(section).front();
    ini.writeString(section, key, "tuned by hand");
    ini.writeString("Crew Notes", "Seen", "1");
    return ini.text();
}

TEST_F(ProjectFilesPreviewTest, ShowsExactlyWhatCreateProjectFilesWrites) {
    // Nothing is on disk yet, so each file is new and every key counts as a change.
    const std::vector<App::FilePreview> fresh = preview();
    ASSERT_EQ(fresh.size(), filesCount());
    for (const App::FilePreview& file : fresh) {
        EXPECT_EQ(file.state, PreviewState::NewFile) << file.name;
        EXPECT_FALSE(Utils::fileExists(file.path)) << file.name;
        EXPECT_GT(Ini::changedKeyCount(file.changes), 0u) << file.name;
    }
    ASSERT_EQ(manager.createAllProjectFiles(project, folders), Utils::Outcome::Done);
    // Each written file must equal, byte for byte, the text the preview rendered for it.
    for (const App::FilePreview& file : fresh)
        EXPECT_EQ(readFile(file.path), file.rendered) << file.name;

    std::vector<std::pair<std::string, std::string>> tunedKeys;
    // tunedKeys keeps the order of fresh, so tunedKeys[i] belongs to tuned[i] only while the
    // preview lists the files in the same order each time.
    for (const App::FilePreview& file : fresh) {
        std::string section, key;
        TestSupport::writeFile(file.path, tunedByHand(file.rendered, section, key));
        tunedKeys.emplace_back(section, key);
    }
    // Previewed after the hand edit and before the rewrite, so the changes are measured against
    // the tuned files.
    const std::vector<App::FilePreview> tuned = preview();
    // Cleared so that messages[i] is the overwrite question for the i-th file, which assumes one
    // question per file, asked in preview order.
    messages.messages.clear();
    ASSERT_EQ(manager.createAllProjectFiles(project, folders), Utils::Outcome::Done);
    ASSERT_EQ(tuned.size(), filesCount());
    for (std::size_t i = 0; i < tuned.size(); ++i) {
        const App::FilePreview& file = tuned[i];
        SCOPED_TRACE(file.name);
        EXPECT_EQ(file.state, PreviewState::Changes);
        const auto& [section, key] = tunedKeys[i];
        EXPECT_NE(std::find_if(file.changes.begin(), file.changes.end(),
                               [&](const Ini::IniChange& change) {
                                   return change.kind == Ini::IniChangeKind::ValueChanged &&
                                          change.section == section && change.key == key &&
                                          change.oldValue == "tuned by hand";
                               }),
                  file.changes.end());
        // What was written over the tuned file is exactly the text the preview rendered over it.
        EXPECT_EQ(readFile(file.path), file.rendered);
        // The overwrite question for this file carried the same changes as its details.
        ASSERT_GT(messages.messages.size(), i);
        const std::size_t keys = Ini::changedKeyCount(file.changes);
        // The count wording follows the number: 1 gives "It changes 1 key." and 3 gives "It
        // changes 3 keys.".
        EXPECT_EQ(messages.messages[i].text,
                  file.name + " project file already exists:\n\n    " + file.path +
                      "\n\nIt changes " + std::to_string(keys) + (keys == 1 ? " key." : " keys.") +
                      "\n\nDo you want to overwrite it?");
        EXPECT_EQ(messages.messages[i].details, Ini::describeIniChanges(file.changes));
    }

    // Written once more over itself, nothing changes.
    for (const App::FilePreview& file : preview())
        EXPECT_EQ(file.state, PreviewState::Unchanged) << file.name;
}

// A file whose keys and values would stay is not shown as changes of no keys: a note of the
// crew's that the rewrite drops is the layout alone, and its diff shows it.
TEST_F(ProjectFilesPreviewTest, ARewriteOfTheLayoutAloneIsShownSo) {
    ASSERT_EQ(manager.createAllProjectFiles(project, folders), Utils::Outcome::Done);
    // The first previewed file is used; createAllProjectFiles has just written it.
    const App::FilePreview written = preview().front();
    // The note is a comment line put before the rendered text, so every section, key and value
    // still matches.
    TestSupport::writeFile(written.path, "; crew note\n" + written.rendered);
    const App::FilePreview noted = preview().front();
    EXPECT_EQ(noted.state, PreviewState::LayoutOnly);
    EXPECT_EQ(App::previewStateText(noted.state), "layout only");
    EXPECT_TRUE(noted.changes.empty());
    // The diff marks the dropped note with a leading minus.
    EXPECT_NE(App::previewDiff(noted).find("-; crew note"), std::string::npos);
}

TEST_F(ProjectFilesPreviewTest, AFileThatCannotBeReadIsShownSo) {
    const App::FilePreview quayline = preview().front();
    // A folder at the file's path makes the path exist but unreadable as a file.
    Utils::forceFolders(quayline.path); // a folder where the file should be
    const App::FilePreview blocked = preview().front();
    EXPECT_EQ(blocked.state, PreviewState::Unreadable);
    EXPECT_FALSE(blocked.error.empty());
    // No diff text is produced when the existing file could not be read.
    EXPECT_EQ(App::previewDiff(blocked), "");
    EXPECT_EQ(App::previewStateText(blocked.state), "existing file unreadable");
}

} // namespace
