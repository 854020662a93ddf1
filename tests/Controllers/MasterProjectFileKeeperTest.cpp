/*
 * Tests how a project session's master project file keeper opens, saves, renames, copies, deletes
 * and reopens master project files, and how it keeps edits from being lost. Each test builds
 * ProjectSession objects over the fixture's scripted user interface, so questions are answered
 * from ui.script and every shown message can be read back. Several sessions in one test stand for
 * separate windows or commands working on the same file in the same application folder. That is
 * how files changed on disk are produced. The current project stored in Settings links the
 * sessions, since a new session reopens it at start-up. Results are checked through Outcome
 * values, the document's parameters and modified flag, the bytes on disk and the messages shown.
 */
#include "App/MasterProjectFields.h"
#include "App/MasterProjectFile.h"
#include "App/ProjectManager.h"
#include "App/Settings.h"
#include "Ini/IniSettings.h"
#include "ProjectSessionFixture.h"
#include "Siblings/SiblingTable.h"
#include "Utils/FileUtils.h"
#include "Utils/Platform.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <optional>

namespace {

using namespace App;
using Controllers::ProjectSession;
using TestSupport::readFile;
using TestSupport::writeFile;
using Utils::joinPath;

using MasterProjectFileKeeperTest = TestSupport::ProjectSessionFixture;

// The only message a first start shows when project files are requested, because the default
// project has no folder yet.
const std::string noFolderWarning = "Please specify a project folder.";

// With no settings, a session starts on an unmodified project named default whose folder is empty.
TEST_F(MasterProjectFileKeeperTest, FirstStartWithoutSettings) {
    ProjectSession controller(ui);
    EXPECT_EQ(controller.document().projectParms().details.name, "default");
    EXPECT_EQ(controller.document().projectParms().details.folder, "");
    EXPECT_FALSE(controller.document().modified());

    // createProjectFiles refuses with the empty folder, shows one warning and writes nothing.
    EXPECT_NE(controller.files().createProjectFiles(), Utils::Outcome::Done);
    EXPECT_EQ(messageTexts(), std::vector<std::string>{noFolderWarning});
    EXPECT_EQ(ui.script.messages[0].kind, MessageKind::Warning);
    // Nothing at all was written, the master project file included.
    EXPECT_FALSE(Utils::folderExists(folder / "Project"));
}

TEST_F(MasterProjectFileKeeperTest, StartReopensTheProjectUsedLast) {
    {
        // The scope ends this Settings before any session reads the same file.
        Settings settings;
        settings.writeDefaultProjectPath(folder / "data");
    }
    {
        ProjectSession first(ui);
        // The default project's folder is the default project path joined with the project's name.
        EXPECT_EQ(first.document().projectParms().details.folder,
                  joinPath(folder / "data", "default"));
        EXPECT_FALSE(first.document().setProjectDetails("Reopened", 3, folder / "survey"));
        ASSERT_EQ(first.fileKeeper().saveProject(), Utils::Outcome::Done);
        EXPECT_FALSE(first.document().modified());
    }
    // A new session opens the file stored as current project, so it sees the saved name and type
    // and starts unmodified.
    ProjectSession second(ui);
    EXPECT_EQ(second.document().projectParms().details.name, "Reopened");
    EXPECT_EQ(second.document().projectParms().details.type, 3);
    EXPECT_FALSE(second.document().modified());
    EXPECT_EQ(Settings().readCurrentProject(), masterProjectFilePath("Reopened"));

    // A last project whose file has gone is a new project of its name, not created until saved.
    std::filesystem::remove(Utils::Platform::toPath(masterProjectFilePath("Reopened")));
    ProjectSession third(ui);
    EXPECT_EQ(third.document().projectParms().details.name, "Reopened");
    // The session carries the name but no file stands behind it until a save.
    EXPECT_FALSE(third.fileKeeper().isSaved());
    EXPECT_FALSE(Utils::fileExists(masterProjectFilePath("Reopened")));
}

// Opening B after A gives exactly what opening B alone gives, field by field of the table.
TEST_F(MasterProjectFileKeeperTest, OpeningAProjectTakesNothingFromTheOneBefore) {
    const std::string a = folder / "a.prj";
    {
        // A: every field holds a value that no default and no other field holds.
        Ini::IniSettings ini(a);
        // n counts the table's fields from 1. A third field of number kind gets 103 and a third
        // text field gets folder/a3, so numbers and texts differ from field to field.
        int n = 0;
        for (const MasterProjectField& field : masterProjectFields()) {
            ++n;
            if (field.isText())
                ini.writeString(field.section, field.key, folder / ("a" + std::to_string(n)));
            else if (field.isFlag())
                ini.writeBool(field.section, field.key, field.readDefault == 0);
            else if (field.kind == FieldKind::Type)
                ini.writeInteger(field.section, field.key, 7);
            else
                ini.writeInteger(field.section, field.key, 100 + n);
        }
    }
    const std::string b = folder / "b.prj";
    // B gives only a name and one flag; every other field of B comes from defaults.
    writeFile(b, "[PROJECT]\nName=B\n[LARCHET]\nUse=0\n");

    // One session opens A and then B, so any field B leaves unset that still showed A's value
    // would differ from B opened alone.
    ProjectSession after(ui);
    ASSERT_EQ(after.fileKeeper().openProjectFile(a), Utils::Outcome::Done);
    const ProjectParms fromA = after.document().projectParms();
    ASSERT_EQ(after.fileKeeper().openProjectFile(b), Utils::Outcome::Done);
    ProjectSession alone(ui); // opens B, the current project, at start-up
    const ProjectParms& fromB = alone.document().projectParms();
    // Each field of A must differ from B alone; otherwise a value carried over from A could not be
    // told apart in the comparison at the end.
    for (const MasterProjectField& field : masterProjectFields()) {
        SCOPED_TRACE(std::string(field.section) + "." + field.key);
        if (field.isText())
            EXPECT_NE(field.text(fromA), field.text(fromB));
        else if (field.isFlag())
            EXPECT_NE(field.flag(fromA), field.flag(fromB));
        else
            EXPECT_NE(field.number(fromA), field.number(fromB));
    }
    // Equal field by field to the session that opened B alone, and no message was shown on the
    // way.
    EXPECT_EQ(after.document().projectParms(), fromB);
    EXPECT_TRUE(messageTexts().empty());
}

// A save that finds the file changed since it was read asks: Yes saves both sets of edits, No
// loads the file's version, Cancel changes nothing. The window's review of the file does the
// same, and takes the file's version silently when there is nothing of the user's to lose.
TEST_F(MasterProjectFileKeeperTest, AFileChangedOnDiskIsNeverOverwrittenBlind) {
    const std::string theirs = folder / "theirs";
    const std::string mine = folder / "mine";
    struct Case {
        int answer;
        Utils::Outcome saved;
        std::string folder;     // the project folder the project holds afterwards
        std::string fileFolder; // and the file
        std::int32_t fileCode;  // the Wendle code the file holds afterwards
    };
    // Worked: Yes writes my folder over the file and keeps the other session's code; No reloads
    // their folder and code, and the save counts as Cancelled; Cancel keeps my folder in the
    // session, unsaved, while the file keeps theirs.
    const Case cases[] = {{MessageResult::yes, Utils::Outcome::Done, mine, mine, 25831},
                          {MessageResult::no, Utils::Outcome::Cancelled, theirs, theirs, 25831},
                          {MessageResult::cancel, Utils::Outcome::Cancelled, mine, theirs, 25831}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        // A new session each round, which saves Shared before anything else so the round begins
        // from a known file.
        ProjectSession controller(ui);
        EXPECT_FALSE(controller.document().setProjectDetails("Shared", 0, folder / "start"));
        ASSERT_EQ(controller.fileKeeper().saveProject(), Utils::Outcome::Done);
        const std::string path = masterProjectFilePath("Shared");
        {
            // Another window or a command saves the same project meanwhile.
            ProjectSession other(ui);
            // other opens Shared at start-up because controller has just saved it as current
            // project.
            ProjectParms edited = other.document().projectParms();
            edited.wendle.crsCode = 25831;
            ASSERT_FALSE(
                other.document().setProjectBlock(static_cast<int>(SiblingNumber::Wendle), edited));
            EXPECT_FALSE(other.document().setProjectDetails("Shared", 0, theirs));
            ASSERT_EQ(other.fileKeeper().saveProject(), Utils::Outcome::Done);
        }
        // This edit follows the other session's save, so controller's save meets a file changed
        // since it was read.
        EXPECT_FALSE(controller.document().setProjectDetails("Shared", 0, mine));
        ui.script.messages.clear();
        ui.script.answers = {c.answer};
        EXPECT_EQ(controller.fileKeeper().saveProject(), c.saved);
        // Exactly one question, and its details name the field that differs, here the folder.
        ASSERT_EQ(ui.script.messages.size(), 1u);
        EXPECT_NE(ui.script.messages[0].text.find("has been changed by another program"),
                  std::string::npos);
        EXPECT_NE(ui.script.messages[0].details.find("Folder"), std::string::npos);
        EXPECT_EQ(controller.document().projectParms().details.folder, c.folder);
        ProjectParms onDisk;
        std::optional<std::string> bytes;
        ASSERT_TRUE(readMasterProject(path, onDisk, bytes).ok());
        EXPECT_EQ(onDisk.details.folder, c.fileFolder);
        EXPECT_EQ(onDisk.wendle.crsCode, c.fileCode);
        // Only Cancel leaves the session modified: Yes saved both edits and No reloaded the file.
        EXPECT_EQ(controller.document().modified(), c.answer == MessageResult::cancel);
    }

    // An unmodified window takes what another program saved, without a question.
    ProjectSession window(ui);
    ProjectSession command(ui);
    EXPECT_FALSE(command.document().setProjectDetails("Shared", 5, theirs));
    ASSERT_EQ(command.fileKeeper().saveProject(), Utils::Outcome::Done);
    ui.script.messages.clear();
    // The first review finds the changed file and loads it, answering true. The second finds
    // nothing new and answers false.
    EXPECT_TRUE(window.fileKeeper().reviewProjectFileOnDisk());
    EXPECT_EQ(window.document().projectParms().details.type, 5);
    EXPECT_FALSE(window.fileKeeper().reviewProjectFileOnDisk());
    EXPECT_TRUE(messageTexts().empty());
}

// The window's look at a file changed on disk asks about an unsaved edit once: Yes writes both
// sets of edits to the file there and then, and whatever would ask again while the question is
// open (another look, a save) asks nothing.
TEST_F(MasterProjectFileKeeperTest, TheReviewsYesSavesBothEditsAndAsksOnlyOnce) {
    // window saves Shared, then changes the type without saving. command then saves a change to
    // another block, so the file and the window each hold an edit the other lacks.
    ProjectSession window(ui);
    ASSERT_FALSE(window.document().setProjectDetails("Shared", 0, folder / "survey"));
    ASSERT_EQ(window.fileKeeper().saveProject(), Utils::Outcome::Done);
    ASSERT_FALSE(window.document().setProjectDetails("Shared", 3, folder / "survey"));
    {
        ProjectSession command(ui);
        ProjectParms edited = command.document().projectParms();
        edited.wendle.crsCode = 25831;
        ASSERT_FALSE(
            command.document().setProjectBlock(static_cast<int>(SiblingNumber::Wendle), edited));
        ASSERT_EQ(command.fileKeeper().saveProject(), Utils::Outcome::Done);
    }
    ui.script.messages.clear();
    ui.script.answers = {MessageResult::yes};
    // Runs while the question is open: a review there answers false and a save there is Cancelled,
    // and neither adds a message, as the count of one below shows.
    ui.script.whileShown = [&](const TestSupport::RecordedMessage&) {
        EXPECT_FALSE(window.fileKeeper().reviewProjectFileOnDisk());
        EXPECT_EQ(window.fileKeeper().saveProject(), Utils::Outcome::Cancelled);
    };
    EXPECT_TRUE(window.fileKeeper().reviewProjectFileOnDisk());
    ui.script.whileShown = nullptr;
    ASSERT_EQ(messageTexts().size(), 1u);
    EXPECT_NE(messageTexts()[0].find("Yes saves your changes"), std::string::npos);
    EXPECT_FALSE(window.document().modified());
    const std::string bytes = readFile(masterProjectFilePath("Shared"));
    // The file now holds both edits: the type from the window and the code from command. The
    // window also takes command's code.
    EXPECT_NE(bytes.find("Type=3"), std::string::npos);
    EXPECT_NE(bytes.find("CRSCode=25831"), std::string::npos);
    EXPECT_EQ(window.document().projectParms().wendle.crsCode, 25831);
    // After that save the file matches what the window read, so a further review finds nothing.
    EXPECT_FALSE(window.fileKeeper().reviewProjectFileOnDisk());
}

// A sibling that saves its file while the overwrite question is open is asked about again, and
// what it saved is the file the new text is made over.
TEST_F(MasterProjectFileKeeperTest, AFileChangedWhileTheQuestionIsOpenIsAskedAboutAgain) {
    ProjectSession controller(ui);
    // The fixture helper gives a sibling project file for project Busy that already exists, so
    // creating project files asks before overwriting it.
    const std::string quayline = handEditedQuaylineFile(controller, "Busy");
    ui.script.defaultAnswer = MessageResult::yes;
    int questions = 0;
    // The first "already exists" question rewrites the file as if the sibling had saved it
    // meanwhile; the counter then shows the question comes a second time.
    ui.script.whileShown = [&](const TestSupport::RecordedMessage& message) {
        if (message.text.find("already exists") != std::string::npos && ++questions == 1)
            writeFile(quayline, "[MINE]\nrun=2\n");
    };
    ASSERT_EQ(controller.files().createProjectFiles(), Utils::Outcome::Done);
    ui.script.whileShown = nullptr;
    EXPECT_EQ(questions, 2);
    // The ._bak copy holds what the sibling saved during the question, and the new file keeps its
    // run=2, so the new text was made over the changed file.
    EXPECT_EQ(readFile(quayline + "._bak"), "[MINE]\nrun=2\n");
    EXPECT_NE(readFile(quayline).find("run=2"), std::string::npos);
}

TEST_F(MasterProjectFileKeeperTest, NewProjectQuestion) {
    struct Case {
        const char* name;
        int answer;
        bool replaced;
        bool saved;
    };
    // Worked: Yes saves Edited and then starts the new project; No starts it without saving;
    // Cancel and a closed box (answer 0) keep Edited and save nothing.
    const Case cases[] = {{"Yes", MessageResult::yes, true, true},
                          {"No", MessageResult::no, true, false},
                          {"Cancel", MessageResult::cancel, false, false},
                          {"closed", 0, false, false}};
    for (const Case& c : cases) {
        // Each case gets its own folder, application folder override and user interface, so a file
        // saved by Yes cannot show up in a later case.
        TestSupport::TempFolder caseFolder;
        TestSupport::ApplicationFolderOverride caseApp(caseFolder.path());
        TestSupport::ScriptedUserInterface caseUi;
        ProjectSession controller(caseUi);
        EXPECT_FALSE(controller.document().setProjectDetails("Edited", 0, caseFolder / "F"));
        caseUi.script.answers = {c.answer};
        EXPECT_EQ(Utils::done(controller.fileKeeper().newProjectWithQuery()), c.replaced) << c.name;
        ASSERT_EQ(caseUi.script.messages.size(), 1u) << c.name;
        EXPECT_EQ(caseUi.script.messages[0].text,
                  "Current project has been changed, would you like to save it before creating a "
                  "new one?");
        EXPECT_EQ(caseUi.script.messages[0].buttons, MessageButtons::yesNoCancel);
        EXPECT_EQ(controller.document().projectParms().details.name,
                  c.replaced ? "default" : "Edited")
            << c.name;
        // Modified in every case: a kept project was edited, and a replaced one counts as changed
        // too.
        EXPECT_TRUE(controller.document().modified()) << c.name;
        EXPECT_EQ(Utils::fileExists(masterProjectFilePath("Edited")), c.saved) << c.name;
    }
}

// Because the new project counts as changed, querySaveIfChanged asks about it below even though
// nothing was edited.
TEST_F(MasterProjectFileKeeperTest, NewProjectOnAnUnchangedProjectAsksNothingButCountsAsChanged) {
    ProjectSession controller(ui);
    EXPECT_EQ(controller.fileKeeper().newProjectWithQuery(), Utils::Outcome::Done);
    EXPECT_TRUE(messageTexts().empty());
    EXPECT_TRUE(controller.document().modified());
    ui.script.answers = {MessageResult::cancel};
    // Cancel gives anything but Done. No is Done without saving, so the next call asks again. Yes
    // saves and clears modified.
    EXPECT_NE(controller.fileKeeper().querySaveIfChanged(), Utils::Outcome::Done);
    EXPECT_EQ(messageTexts(), std::vector<std::string>{
                                  "Current project has been changed, would you like to save it "
                                  "now?"});
    ui.script.answers = {MessageResult::no};
    EXPECT_EQ(controller.fileKeeper().querySaveIfChanged(), Utils::Outcome::Done);
    ui.script.answers = {MessageResult::yes};
    EXPECT_EQ(controller.fileKeeper().querySaveIfChanged(), Utils::Outcome::Done);
    EXPECT_FALSE(controller.document().modified());
    EXPECT_EQ(controller.fileKeeper().querySaveIfChanged(),
              Utils::Outcome::Done); // nothing to ask any more
    // Three questions, for Cancel, No and Yes; the call after the save asked nothing.
    EXPECT_EQ(messageTexts().size(), 3u);
}

TEST_F(MasterProjectFileKeeperTest, OpeningNeverAsksAndClearsModified) {
    // A file giving only its name; every other field comes from defaults.
    writeFile(folder / "other.prj", "[PROJECT]\nName=Other\n");
    ProjectSession controller(ui);
    EXPECT_FALSE(controller.document().setProjectDetails("Changed", 0, folder / "F"));
    // Opening replaces an edited project without the save question that a new project asks.
    ASSERT_EQ(controller.fileKeeper().openProjectFile(folder / "other.prj"), Utils::Outcome::Done);
    EXPECT_TRUE(messageTexts().empty());
    EXPECT_EQ(controller.document().projectParms().details.name, "Other");
    EXPECT_FALSE(controller.document().modified());
    // The current project is the opened file's own path, not a path in the master projects folder.
    EXPECT_EQ(Settings().readCurrentProject(), folder / "other.prj");
    // Saving goes to the master project folder under the project's name.
    ASSERT_EQ(controller.fileKeeper().saveProject(), Utils::Outcome::Done);
    // After the save the current project moves to the file named after the project.
    EXPECT_EQ(Settings().readCurrentProject(), masterProjectFilePath("Other"));
}

TEST_F(MasterProjectFileKeeperTest, AFileThatCannotBeOpenedKeepsTheProject) {
    // A plain file used as a folder below, so the path under it cannot be opened.
    writeFile(folder / "blocker", "");
    ProjectSession controller(ui);
    EXPECT_FALSE(controller.document().setProjectDetails("Kept", 0, folder / "F"));
    EXPECT_NE(controller.fileKeeper().openProjectFile(joinPath(folder / "blocker", "x.prj")),
              Utils::Outcome::Done);
    // The edited project stays, still modified, and a single error names the path it could not
    // open.
    EXPECT_EQ(controller.document().projectParms().details.name, "Kept");
    EXPECT_TRUE(controller.document().modified());
    ASSERT_EQ(ui.script.messages.size(), 1u);
    EXPECT_EQ(ui.script.messages[0].kind, MessageKind::Error);
    EXPECT_EQ(ui.script.messages[0].text.rfind("Unable to open the master project file:\n\n    " +
                                                   joinPath(folder / "blocker", "x.prj"),
                                               0),
              0u);
}

// Start-up goes on with a new project, but says why and lets its caller know.
TEST_F(MasterProjectFileKeeperTest, AProjectThatCannotBeReopenedIsReported) {
    // Saved, then replaced by a folder of the same name, so the path stored as current project
    // exists but cannot be read as a file.
    const std::string path = masterProjectFilePath("Gone");
    {
        ProjectSession first(ui);
        EXPECT_FALSE(first.document().setProjectDetails("Gone", 0, ""));
        ASSERT_EQ(first.fileKeeper().saveProject(), Utils::Outcome::Done);
    }
    std::filesystem::remove(Utils::Platform::toPath(path));
    std::filesystem::create_directory(Utils::Platform::toPath(path));
    ui.script.messages.clear();

    ProjectSession second(ui);
    // The session carries on with the default project, unmodified, and startupFailed answers true
    // for its caller.
    EXPECT_TRUE(second.fileKeeper().startupFailed());
    EXPECT_EQ(second.document().projectParms().details.name, "default");
    EXPECT_FALSE(second.document().modified());
    ASSERT_EQ(ui.script.messages.size(), 1u);
    EXPECT_EQ(ui.script.messages[0].kind, MessageKind::Error);
    EXPECT_EQ(ui.script.messages[0].text.rfind(
                  "Unable to open the master project file:\n\n    " + path, 0),
              0u);
    // The stored current project is left as it was, so the next session tries the same path again.
    EXPECT_EQ(Settings().readCurrentProject(), path);
}

// Save As writes a new file and keeps the old; Rename moves the file; Delete removes the file
// alone. None of them writes over another project, or over what someone else saved.
TEST_F(MasterProjectFileKeeperTest, SaveAsRenameAndDeleteTouchOnlyTheProjectsOwnFile) {
    ProjectSession controller(ui);
    ASSERT_FALSE(controller.document().setProjectDetails("A", 0, folder / "survey"));
    ASSERT_EQ(controller.fileKeeper().saveProject(), Utils::Outcome::Done);
    const std::string fileA = masterProjectFilePath("A");
    // An extra section outside the field table, appended and then reread, so the checks below can
    // see whether Save As carries it.
    writeFile(fileA, readFile(fileA) + "[EXTRA]\nkeep=1\n");
    ASSERT_EQ(controller.fileKeeper().openProjectFile(fileA), Utils::Outcome::Done);
    const std::string bytesA = readFile(fileA);

    // A name with a slash; masterProjectFilePath gives its file, and the checks below use that
    // path.
    ASSERT_EQ(controller.fileKeeper().saveProjectAs("B/1", folder / "survey B"),
              Utils::Outcome::Done);
    const std::string fileB = masterProjectFilePath("B/1");
    // Save As leaves A's bytes as they were and carries the extra section into B.
    EXPECT_EQ(readFile(fileA), bytesA);
    EXPECT_NE(readFile(fileB).find("Name=B/1"), std::string::npos);
    EXPECT_NE(readFile(fileB).find("keep=1"), std::string::npos);
    EXPECT_EQ(controller.document().projectParms().details.name, "B/1");
    EXPECT_FALSE(controller.document().modified());
    EXPECT_EQ(Settings().readCurrentProject(), fileB);

    // Names that are taken or not names at all change nothing.
    const std::string bytesB = readFile(fileB);
    // Worked refusals: Save As or Rename to A meets A's existing file; Rename to a single space
    // counts as empty, and the message quotes the space after its four-space indent.
    const struct {
        std::function<Utils::Outcome(const std::string&)> command;
        std::string name;
        std::string message;
    } refusals[] = {
        {[&](const std::string& n) {
             return controller.fileKeeper().saveProjectAs(n, folder / "other");
         },
         "A",
         "A master project file of that name exists already:\n\n    " + fileA +
             "\n\nPlease choose another name."},
        {[&](const std::string& n) { return controller.fileKeeper().renameProject(n); }, "A",
         "A master project file of that name exists already:\n\n    " + fileA +
             "\n\nPlease choose another name."},
        {[&](const std::string& n) { return controller.fileKeeper().renameProject(n); }, " ",
         "\"Project name\" must not be empty:\n\n     \n\nThe master project file has not been "
         "renamed."},
    };
    for (const auto& r : refusals) {
        ui.script.messages.clear();
        // Each refusal returns Told, shows just its one message, and leaves both files and the
        // session's name as they were.
        EXPECT_EQ(r.command(r.name), Utils::Outcome::Told);
        EXPECT_EQ(messageTexts(), std::vector<std::string>{r.message});
        EXPECT_EQ(readFile(fileA), bytesA);
        EXPECT_EQ(readFile(fileB), bytesB);
        EXPECT_EQ(controller.document().projectParms().details.name, "B/1");
    }

    // Rename takes the file along; an unsaved edit stays unsaved.
    ASSERT_FALSE(controller.document().setProjectDetails("B/1", 3, folder / "survey"));
    ASSERT_EQ(controller.fileKeeper().renameProject("C"), Utils::Outcome::Done);
    const std::string fileC = masterProjectFilePath("C");
    EXPECT_FALSE(Utils::fileExists(fileB));
    EXPECT_NE(readFile(fileC).find("Name=C"), std::string::npos);
    EXPECT_NE(readFile(fileC).find("Type=0"), std::string::npos);
    EXPECT_EQ(controller.document().projectParms().details.name, "C");
    EXPECT_EQ(controller.document().projectParms().details.type, 3);
    EXPECT_TRUE(controller.document().modified());
    EXPECT_EQ(Settings().readCurrentProject(), fileC);
    ASSERT_EQ(controller.fileKeeper().saveProject(), Utils::Outcome::Done);

    // A file someone else changed meanwhile is kept beside the new one.
    writeFile(fileC, readFile(fileC) + "[THEIRS]\nx=1\n");
    ui.script.messages.clear();
    ASSERT_EQ(controller.fileKeeper().renameProject("D"), Utils::Outcome::Done);
    EXPECT_TRUE(Utils::fileExists(fileC));
    EXPECT_TRUE(Utils::fileExists(masterProjectFilePath("D")));
    ASSERT_EQ(ui.script.messages.size(), 1u);
    EXPECT_NE(messageTexts()[0].find("the old file has been kept"), std::string::npos);

    // Delete asks first, then removes the master project file and nothing else.
    installSiblings(true);
    // With siblings installed, creating project files writes a sibling project file, so the test
    // can show that Delete leaves it alone.
    ASSERT_EQ(controller.files().createProjectFiles(), Utils::Outcome::Done);
    const std::string fileD = masterProjectFilePath("D");
    const std::string quaylineFile = projectFilePath(
        *Siblings::siblingEntry(SiblingNumber::Quayline), controller.document().projectParms(),
        installFolder(SiblingNumber::Quayline));
    ASSERT_TRUE(Utils::fileExists(quaylineFile));
    // No comes first: Cancelled, and the file stays. Then Yes: Done, and only the master project
    // file goes.
    for (int answer : {MessageResult::no, MessageResult::yes}) {
        ui.script.messages.clear();
        ui.script.answers = {answer};
        EXPECT_EQ(controller.fileKeeper().deleteProject(),
                  answer == MessageResult::yes ? Utils::Outcome::Done : Utils::Outcome::Cancelled);
        EXPECT_EQ(ui.script.messages.size(), 1u);
        EXPECT_EQ(Utils::fileExists(fileD), answer != MessageResult::yes);
    }
    EXPECT_TRUE(Utils::fileExists(fileC));
    EXPECT_TRUE(Utils::folderExists(folder / "survey"));
    EXPECT_TRUE(Utils::fileExists(quaylineFile));
    // Afterwards the session is on the default project with no file and nothing is current, so a
    // second delete has nothing to remove.
    EXPECT_EQ(controller.document().projectParms().details.name, "default");
    EXPECT_FALSE(controller.fileKeeper().hasProjectFile());
    EXPECT_EQ(Settings().readCurrentProject(), "");
    EXPECT_NE(controller.fileKeeper().deleteProject(), Utils::Outcome::Done);

    // A file changed on disk since it was read is not deleted.
    ASSERT_EQ(controller.fileKeeper().openProjectFile(fileC), Utils::Outcome::Done);
    // Changed after opening, so Delete refuses and the file stays on disk.
    writeFile(fileC, readFile(fileC) + "[LATER]\ny=1\n");
    ui.script.answers = {MessageResult::yes};
    EXPECT_NE(controller.fileKeeper().deleteProject(), Utils::Outcome::Done);
    EXPECT_TRUE(Utils::fileExists(fileC));
}

// Save As puts the copy in the folder given, its siblings' folders following, and says so when
// another master project names that folder.
TEST_F(MasterProjectFileKeeperTest, SaveAsTakesItsFolderAndSaysWhenTwoProjectsWouldShareOne) {
    ProjectSession controller(ui);
    ASSERT_FALSE(controller.document().setProjectDetails("A", 0, folder / "A"));
    ASSERT_EQ(controller.fileKeeper().saveProject(), Utils::Outcome::Done);
    // The sibling's folder lies inside folder A, which lets the test see Save As move it along
    // with the project.
    const std::string quaylineFolder = controller.document().projectParms().quayline.p2Folder;
    ASSERT_TRUE(quaylineFolder.starts_with(folder / "A"));

    // Save As into A's own folder asks first; No cancels it and writes nothing.
    ui.script.answers = {MessageResult::no};
    EXPECT_EQ(controller.fileKeeper().saveProjectAs("B", folder / "A"), Utils::Outcome::Cancelled);
    ASSERT_EQ(messageTexts().size(), 1u);
    EXPECT_EQ(messageTexts()[0].find("The project folder\n\n    " + folder / "A" +
                                     "\n\nis the project folder of \"A\" as well."),
              0u);
    EXPECT_FALSE(Utils::fileExists(masterProjectFilePath("B")));
    EXPECT_EQ(controller.document().projectParms().details.name, "A");

    ui.script.messages.clear();
    ASSERT_EQ(controller.fileKeeper().saveProjectAs("B", folder / "B"), Utils::Outcome::Done);
    EXPECT_TRUE(messageTexts().empty());
    EXPECT_EQ(controller.document().projectParms().details.folder, folder / "B");
    // Worked: a sibling folder folder/A/rest becomes folder/B/rest, keeping the part after
    // folder/A.
    EXPECT_EQ(controller.document().projectParms().quayline.p2Folder,
              folder / "B" + quaylineFolder.substr((folder / "A").size()));
    ProjectParms copy;
    std::optional<std::string> bytes;
    ASSERT_TRUE(readMasterProject(masterProjectFilePath("B"), copy, bytes).ok());
    // The file holds the project as it is shown (a reading leaves an unused block's folders out).
    EXPECT_EQ(bytes, renderMasterProject(controller.document().projectParms(), *bytes));
    // Only A names folder A, so the cancelled attempt registered nothing there.
    EXPECT_EQ(projectsWithFolder(folder / "A"), std::vector<std::string>{"A"});
}

// A stored project whose name is edited and saved is renamed by the rules of Rename, never
// saved into a second file; a folder its name gave follows it until the folder is made. Lock
// files go with the projects that have gone.
TEST_F(MasterProjectFileKeeperTest, SavingAnEditedNameRenamesAndLockFilesGoWithTheirProjects) {
    // Lists the .lock files in the master projects folder, sorted so the comparisons do not depend
    // on directory order.
    const auto lockFiles = [&] {
        std::vector<std::string> names;
        // The directory of any master project file path is the master projects folder; x only
        // serves to build such a path.
        for (const auto& entry : std::filesystem::directory_iterator(
                 Utils::Platform::toPath(Utils::directoryOf(masterProjectFilePath("x")))))
            if (entry.path().extension() == ".lock")
                names.push_back(Utils::Platform::fromPath(entry.path().filename()));
        std::sort(names.begin(), names.end());
        return names;
    };
    const std::string data = folder / "data";
    Settings().writeDefaultProjectPath(data);
    ProjectSession controller(ui);
    // Passes the folder the session holds now, with type 3, so only the name changes. The asserts
    // show that a folder derived from the name follows it, e.g. data/default becomes data/North.
    const auto setDetails = [&](const std::string& name) {
        return controller.document().setProjectDetails(
            name, 3, controller.document().projectParms().details.folder);
    };
    ASSERT_FALSE(setDetails("North"));
    ASSERT_EQ(controller.document().projectParms().details.folder, joinPath(data, "North"));
    ASSERT_EQ(controller.fileKeeper().saveProject(), Utils::Outcome::Done);
    {
        ProjectSession other(ui);
        // other starts on North as current project, so it starts a new project before naming and
        // saving East.
        ASSERT_EQ(other.fileKeeper().newProjectWithQuery(), Utils::Outcome::Done);
        ASSERT_FALSE(other.document().setProjectDetails("East", 0, folder / "east"));
        ASSERT_EQ(other.fileKeeper().saveProject(), Utils::Outcome::Done);
    }
    ASSERT_EQ(controller.fileKeeper().openProjectByName("North"), Utils::Outcome::Done);
    // One lock file per stored project: East's remains after its session has ended.
    EXPECT_EQ(lockFiles(), (std::vector<std::string>{"East.prj.lock", "North.prj.lock"}));

    ASSERT_FALSE(setDetails("South"));
    // Saving an edited name renames: North's file is gone, and South's file holds the folder
    // derived from South.
    ASSERT_EQ(controller.fileKeeper().saveProject(), Utils::Outcome::Done);
    EXPECT_FALSE(Utils::fileExists(masterProjectFilePath("North")));
    ProjectParms south;
    std::optional<std::string> bytes;
    ASSERT_TRUE(readMasterProject(masterProjectFilePath("South"), south, bytes).ok());
    EXPECT_EQ(bytes, renderMasterProject(controller.document().projectParms(), *bytes));
    EXPECT_EQ(south.details.folder, joinPath(data, "South"));
    EXPECT_TRUE(south.quayline.p2Folder.starts_with(joinPath(data, "South")));
    EXPECT_FALSE(controller.document().modified());
    EXPECT_EQ(Settings().readCurrentProject(), masterProjectFilePath("South"));
    EXPECT_EQ(lockFiles(), (std::vector<std::string>{"East.prj.lock", "South.prj.lock"}));

    // A name that is taken is refused as Rename refuses it; no file changes.
    const std::string east = readFile(masterProjectFilePath("East"));
    const std::string southBytes = readFile(masterProjectFilePath("South"));
    ui.script.messages.clear();
    // Saving under East is refused as Rename refuses it, and both files stay the same byte for
    // byte.
    ASSERT_FALSE(setDetails("East"));
    EXPECT_EQ(controller.fileKeeper().saveProject(), Utils::Outcome::Told);
    EXPECT_EQ(messageTexts(),
              std::vector<std::string>{
                  "A master project file of that name exists already:\n\n    " +
                  masterProjectFilePath("East") + "\n\nPlease choose another name."});
    EXPECT_EQ(readFile(masterProjectFilePath("East")), east);
    EXPECT_EQ(readFile(masterProjectFilePath("South")), southBytes);

    ASSERT_FALSE(setDetails("South"));
    // Once data/South exists on disk, the folder no longer follows the name, so West keeps
    // data/South.
    std::filesystem::create_directories(Utils::Platform::toPath(joinPath(data, "South")));
    ASSERT_EQ(controller.fileKeeper().renameProject("West"), Utils::Outcome::Done);
    EXPECT_EQ(controller.document().projectParms().details.folder, joinPath(data, "South"));
    EXPECT_EQ(lockFiles(), (std::vector<std::string>{"East.prj.lock", "West.prj.lock"}));
    ui.script.answers = {MessageResult::yes};
    // Deleting West takes its lock file along and leaves East's.
    ASSERT_EQ(controller.fileKeeper().deleteProject(), Utils::Outcome::Done);
    EXPECT_EQ(lockFiles(), std::vector<std::string>{"East.prj.lock"});
}

TEST_F(MasterProjectFileKeeperTest, AProjectWithoutANameIsNotSaved) {
    // A file with an empty name: opening it works, saving it is refused.
    writeFile(folder / "unnamed.prj", "[PROJECT]\nName=\n");
    ProjectSession controller(ui);
    ASSERT_EQ(controller.fileKeeper().openProjectFile(folder / "unnamed.prj"),
              Utils::Outcome::Done);
    EXPECT_NE(controller.fileKeeper().saveProject(), Utils::Outcome::Done);
    EXPECT_EQ(messageTexts(), std::vector<std::string>{"\"Project name\" must not be empty.\n\n"
                                                       "The master project has not been saved."});
    // No file named after the empty name appears.
    EXPECT_FALSE(Utils::fileExists(masterProjectFilePath("")));
}

TEST_F(MasterProjectFileKeeperTest, ARecentProjectOpensItsOwnFileAndIsNeverCreated) {
    // The recent entry below is masterProjectFileName of this name, which holds a slash, a colon,
    // a space and wildcard characters.
    const std::string name = "Line/01: test*?";
    ProjectSession controller(ui);
    EXPECT_FALSE(controller.document().setProjectDetails(name, 0, folder / "survey"));
    ASSERT_EQ(controller.fileKeeper().saveProject(), Utils::Outcome::Done);
    EXPECT_FALSE(controller.document().setProjectDetails("Other", 0, folder / "other"));

    // Unsaved changes are offered first; Cancel keeps the current project.
    ui.script.answers = {MessageResult::cancel};
    // Each open asks the save question first. Cancel answers kept; No opens the file without
    // saving Other.
    EXPECT_EQ(controller.fileKeeper().openRecentProject(masterProjectFileName(name)),
              Controllers::MasterProjectFileKeeper::RecentChoice::kept);
    EXPECT_EQ(controller.document().projectParms().details.name, "Other");
    ui.script.answers = {MessageResult::no};
    EXPECT_EQ(controller.fileKeeper().openRecentProject(masterProjectFileName(name)),
              Controllers::MasterProjectFileKeeper::RecentChoice::opened);
    EXPECT_EQ(controller.document().projectParms().details.name, name);
    EXPECT_EQ(messageTexts(),
              (std::vector<std::string>(
                  2, "Current project has been changed, would you like to save it now?")));

    // A file that has gone is reported, with the offer to drop the entry.
    ui.script.messages.clear();
    const std::string gone = masterProjectFilePath("Gone");
    // Worked: No answers kept and Yes answers removeEntry. Either way the missing file is not
    // created and the current project stays.
    for (const int answer : {MessageResult::no, MessageResult::yes}) {
        ui.script.answers = {answer};
        // A bare name, resolved in the master projects folder, as the path in the message shows.
        EXPECT_EQ(controller.fileKeeper().openRecentProject("Gone"),
                  answer == MessageResult::yes
                      ? Controllers::MasterProjectFileKeeper::RecentChoice::removeEntry
                      : Controllers::MasterProjectFileKeeper::RecentChoice::kept);
    }
    EXPECT_EQ(messageTexts(), std::vector<std::string>(
                                  2, "The master project file was not found:\n\n    " + gone +
                                         "\n\nDo you want to remove it from the recent projects?"));
    EXPECT_FALSE(Utils::fileExists(gone));
    EXPECT_EQ(controller.document().projectParms().details.name, name);
}

TEST_F(MasterProjectFileKeeperTest, DefaultMasterProjectsFolder) {
    installSiblings(false);
    const std::string meridale = installFolder(SiblingNumber::Meridale);
    ProjectSession controller(ui);
    // With no settings file of its own, the sibling's folder is Project under its install folder.
    EXPECT_EQ(controller.files().defaultOwnFileFolder(SiblingNumber::Meridale),
              joinPath(meridale, "Project"));
    const std::string settingsFile = joinPath(meridale, "Meridale.ini");
    // Looking the folder up reads the planning tool's settings and never writes them.
    EXPECT_FALSE(Utils::folderExists(meridale));
    // Once the sibling's settings name a folder, that folder is the answer.
    writeFile(settingsFile, "[APPLICATION]\nMasterProjectsDir=/data/meridale\n");
    EXPECT_EQ(controller.files().defaultOwnFileFolder(SiblingNumber::Meridale), "/data/meridale");
}

} // namespace
