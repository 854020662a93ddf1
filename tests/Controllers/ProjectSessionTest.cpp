/*
 * Drives a ProjectSession end to end through a scripted user interface and checks what reaches the
 * disk, the settings and the messages. Each test runs inside its own temporary folder, with the
 * application folder pointed there, so settings, master project files and sibling install folders
 * never touch the real machine. The ScriptedUserInterface records every message shown and answers
 * questions from a queue of answers, then from a default answer, so each test can play one user
 * choice and read back the exact texts. The session is used through its parts: document() for
 * edits, fileKeeper() for open, save, new, rename and delete, files() for Create Project Files,
 * launcher() for starting programs and opening documents, and transfer() for export and import.
 * LaunchTest, built only off Windows, installs small shell scripts as sibling executables that
 * record their working folder and arguments.
 */
#include "Controllers/ProjectSession.h"

#include "App/MasterProjectFields.h"
#include "App/MasterProjectFile.h"
#include "App/ProjectEditing.h"
#include "App/Settings.h"
#include "Controllers/MainWindowController.h"
#include "Controllers/OptionsGridRows.h"
#include "Ini/IniSettings.h"
#include "InputRuleCases.h"
#include "ScriptedUserInterface.h"
#include "Siblings/SiblingTable.h"
#include "TestFiles.h"
#include "Utils/DateTime.h"
#include "Utils/FileUtils.h"
#include "Utils/Platform.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <stdexcept>
#include <thread>

namespace {

using namespace App;
using Controllers::ProjectSession;
using TestSupport::readFile;
using TestSupport::writeFile;
using Utils::joinPath;

// The exact and whole text expected when Create Project Files runs while the project folder is
// empty.
const std::string noFolderWarning = "Please specify a project folder.";

// Members are built in declaration order, so folder exists before app takes its path, and ui is
// built last; moving app above folder would hand it the path of an unconstructed object.
class ProjectSessionTest : public ::testing::Test {
protected:
    // A folder of this test's own; `folder / "x"` yields a path string below it, which the tests
    // use for every file and folder they make.
    TestSupport::TempFolder folder;
    // Points the application folder at the temporary folder, so Settings and the master project
    // files are read and written below it; the tests that place a file named "Project" there show
    // the master project folder is "Project" inside it.
    TestSupport::ApplicationFolderOverride app{folder.path()};
    // Records each message with its kind, text, details and buttons, and answers questions from
    // script.answers in order, falling back to script.defaultAnswer.
    TestSupport::ScriptedUserInterface ui;

    // A pure function of the sibling, so a test can work out any expected path again: Harrow, for
    // example, gives "inst-Harrow" below the temporary folder.
    std::string installFolder(SiblingNumber sibling) const {
        return folder / ("inst-" + siblingName(sibling));
    }
    // Every sibling installed in its own folder, with or without its executable.
    void installSiblings(bool withExecutables) {
        // Writing through Settings stores each program folder where the session will look it up at
        // construction; without executables, only the setting is written and the folder itself is
        // never made.
        Settings settings;
        for (SiblingNumber sibling : programFolderOrder) {
            settings.writeProgramFolder(sibling, installFolder(sibling));
            if (withExecutables)
                writeFile(siblingExecutablePath(installFolder(sibling), sibling), "");
        }
    }
    // A copy of the recorded texts in the order they were shown; taking a copy lets a test compare
    // whole lists with EXPECT_EQ.
    std::vector<std::string> messageTexts() const { return ui.script.texts(); }
    // A project whose one sibling file, Quayline's, was created and then edited by hand to
    // "[MINE]\nrun=1\n": that file's path. The messages so far are cleared.
    std::string handEditedQuaylineFile(ProjectSession& controller, const std::string& name) {
        // With every executable present, the create run below adds no missing-program warnings to
        // the messages.
        installSiblings(true);
        // A falsy result is an accepted edit: the setters return an InputRefusal that is empty
        // when the value was taken.
        EXPECT_FALSE(controller.document().setProjectDetails(name, 0, folder / "survey"));
        // Turning off Harrow and Corrie leaves Quayline as the only active sibling whose file the
        // create run writes, so the hand edit below is the only file a later run can ask about.
        for (SiblingNumber s : {SiblingNumber::Harrow, SiblingNumber::Corrie})
            controller.document().setSiblingActive(s, false);
        // The first run finds no file, so it writes Quayline's file without a question.
        EXPECT_TRUE(controller.files().createProjectFiles());
        // The path is worked out the same way the session does, from the sibling's table entry,
        // the current parameters and the install folder.
        const std::string path = projectFilePath(*Siblings::siblingEntry(SiblingNumber::Quayline),
                                                 controller.document().projectParms(),
                                                 installFolder(SiblingNumber::Quayline));
        // Writing text the tool never produced makes the next create run treat the file as edited
        // by hand.
        writeFile(path, "[MINE]\nrun=1\n");
        // Drops the first run's summary so the calling test sees only its own messages.
        ui.script.messages.clear();
        return path;
    }
};

// Each field of each block, edited alone, reaches the project through its block: no block's
// edit is dropped and no field is left out of its block.
TEST_F(ProjectSessionTest, EveryFieldOfEveryBlockIsTaken) {
    // One session serves the whole loop; each field starts from whatever the previous edits left.
    ProjectSession controller(ui);
    // ASSERT rather than EXPECT: with no project details every block edit below would be tested
    // against an unset project.
    ASSERT_FALSE(controller.document().setProjectDetails("Survey", 0, folder / "survey"));
    for (const MasterProjectField& field : masterProjectFields()) {
        SCOPED_TRACE(std::string(field.section) + "." + field.key);
        // A fresh copy of what the controller holds, so the edited copy differs from it in this
        // one field only.
        ProjectParms edited = controller.document().projectParms();
        std::string text;
        switch (field.kind) {
        case FieldKind::Use:
        case FieldKind::Flag:
            // Use fields are booleans like flags, so both are toggled.
            field.flag(edited) = !field.flag(edited);
            break;
        case FieldKind::Name:
            field.text(edited) = "Renamed";
            break;
        case FieldKind::Folder:
            // Built from the field's key, so two folder fields never receive the same path.
            field.text(edited) = folder / ("new " + std::string(field.key));
            break;
        case FieldKind::File:
            field.text(edited) = folder / (std::string(field.key) + ".txt");
            break;
        case FieldKind::Type:
        case FieldKind::Number:
            // Always a value different from the current one and inside the range: current least 1
            // becomes 2, any other current value becomes 1; Type fields take the same route as
            // numbers.
            field.number(edited) = field.number(edited) == field.range.least ? field.range.least + 1
                                                                             : field.range.least;
            break;
        }
        // The whole copy is offered, yet only the given block is to be taken; the checks below
        // prove this field arrives through that block.
        ASSERT_FALSE(controller.document().setProjectBlock(field.block, edited));
        const ProjectParms now = controller.document().projectParms();
        // Compared by kind, since text, flag and number fields are read through different
        // accessors.
        if (field.isText())
            EXPECT_EQ(field.text(now), field.text(edited));
        else if (field.isFlag())
            EXPECT_EQ(field.flag(now), field.flag(edited));
        else
            EXPECT_EQ(field.number(now), field.number(edited));
    }
}

TEST_F(ProjectSessionTest, FirstStartWithoutSettings) {
    // No settings were written, so the session starts a default project with no folder and nothing
    // modified.
    ProjectSession controller(ui);
    EXPECT_EQ(controller.document().projectParms().details.name, "default");
    EXPECT_EQ(controller.document().projectParms().details.folder, "");
    EXPECT_FALSE(controller.document().modified());

    // Create refuses before writing anything, with a single warning.
    EXPECT_FALSE(controller.files().createProjectFiles());
    EXPECT_EQ(messageTexts(), std::vector<std::string>{noFolderWarning});
    EXPECT_EQ(ui.script.messages[0].kind, MessageKind::Warning);
    // Nothing at all was written, the master project file included.
    EXPECT_FALSE(Utils::folderExists(folder / "Project"));
}

TEST_F(ProjectSessionTest, StartReopensTheProjectUsedLast) {
    {
        // The block ends the Settings object before the first session is built.
        Settings settings;
        settings.writeDefaultProjectPath(folder / "data");
    }
    {
        ProjectSession first(ui);
        // A new project's folder is the default project path joined with the project name, which
        // starts as "default".
        EXPECT_EQ(first.document().projectParms().details.folder,
                  joinPath(folder / "data", "default"));
        EXPECT_FALSE(first.document().setProjectDetails("Reopened", 3, folder / "survey"));
        // Saving records the file as the current project, which is what the next session opens at
        // construction.
        ASSERT_TRUE(first.fileKeeper().saveProject());
        EXPECT_FALSE(first.document().modified());
    }
    // Opening at construction leaves the document unmodified, as a freshly read file.
    ProjectSession second(ui);
    EXPECT_EQ(second.document().projectParms().details.name, "Reopened");
    EXPECT_EQ(second.document().projectParms().details.type, 3);
    EXPECT_FALSE(second.document().modified());
    EXPECT_EQ(Settings().readCurrentProject(), masterProjectFilePath("Reopened"));

    // A last project whose file has gone is a new project of its name, not created until saved.
    std::filesystem::remove(Utils::Platform::toPath(masterProjectFilePath("Reopened")));
    // The name comes from the setting alone; the session does not write the file until a save.
    ProjectSession third(ui);
    EXPECT_EQ(third.document().projectParms().details.name, "Reopened");
    EXPECT_FALSE(third.fileKeeper().isSaved());
    EXPECT_FALSE(Utils::fileExists(masterProjectFilePath("Reopened")));
}

// Opening B after A gives exactly what opening B alone gives, field by field of the table.
TEST_F(ProjectSessionTest, OpeningAProjectTakesNothingFromTheOneBefore) {
    const std::string a = folder / "a.prj";
    {
        // A: every field holds a value that no default and no other field holds.
        Ini::IniSettings ini(a);
        // Counts fields so each text and numeric value is unique: field 3, for example, gets "a3"
        // as text or 103 as a number.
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
    // B names only its project and one flag; every other field must come from defaults, not from
    // A.
    writeFile(b, "[PROJECT]\nName=B\n[LARCHET]\nUse=0\n");

    ProjectSession after(ui);
    // Opening A first fills every field with A's values, which opening B must replace.
    ASSERT_TRUE(after.fileKeeper().openProjectFile(a));
    const ProjectParms fromA = after.document().projectParms();
    ASSERT_TRUE(after.fileKeeper().openProjectFile(b));
    // The openProjectFile call above records B as the current project, so this session opens B at
    // start-up.
    ProjectSession alone(ui); // opens B, the current project, at start-up
    const ProjectParms& fromB = alone.document().projectParms();
    for (const MasterProjectField& field : masterProjectFields()) {
        SCOPED_TRACE(std::string(field.section) + "." + field.key);
        // Each field must differ from A's value; an equal value would mean A's value was kept.
        if (field.isText())
            EXPECT_NE(field.text(fromA), field.text(fromB));
        else if (field.isFlag())
            EXPECT_NE(field.flag(fromA), field.flag(fromB));
        else
            EXPECT_NE(field.number(fromA), field.number(fromB));
    }
    // The whole parameter set equals the one opened alone, not only the fields in the table.
    EXPECT_EQ(after.document().projectParms(), fromB);
    EXPECT_TRUE(messageTexts().empty());
}

// A save that finds the file changed since it was read asks: Yes saves both sets of edits, No
// loads the file's version, Cancel changes nothing. The window's review of the file does the
// same, and takes the file's version silently when there is nothing of the user's to lose.
TEST_F(ProjectSessionTest, AFileChangedOnDiskIsNeverOverwrittenBlind) {
    const std::string theirs = folder / "theirs";
    const std::string mine = folder / "mine";
    // One case per answer to the changed-on-disk question, with the folder and code expected in
    // the project and in the file afterwards.
    struct Case {
        int answer;
        bool saved;
        std::string folder;     // the project folder the project holds afterwards
        std::string fileFolder; // and the file
        std::int32_t fileCode;  // the Wendle code the file holds afterwards
    };
    // The code on disk is the other session's in every case: Yes merges both edits, No takes the
    // file, Cancel leaves the file as the other session wrote it.
    const Case cases[] = {{MessageResult::yes, true, mine, mine, 4326},
                          {MessageResult::no, false, theirs, theirs, 4326},
                          {MessageResult::cancel, false, mine, theirs, 4326}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        // A fresh session each case reopens "Shared", the current project, so it starts from the
        // file as saved last.
        ProjectSession controller(ui);
        EXPECT_FALSE(controller.document().setProjectDetails("Shared", 0, folder / "start"));
        // Saving records what this session read, against which the later save compares the file.
        ASSERT_TRUE(controller.fileKeeper().saveProject());
        const std::string path = masterProjectFilePath("Shared");
        {
            // Another window or a command saves the same project meanwhile.
            ProjectSession other(ui);
            ProjectParms edited = other.document().projectParms();
            // A Wendle block change and a folder change, so the conflict holds both a field the
            // user also edits and one they do not.
            edited.wendle.crsCode = 4326;
            ASSERT_FALSE(
                other.document().setProjectBlock(static_cast<int>(SiblingNumber::Wendle), edited));
            EXPECT_FALSE(other.document().setProjectDetails("Shared", 0, theirs));
            ASSERT_TRUE(other.fileKeeper().saveProject());
        }
        // This session now holds an edit while the file on disk has moved on since it was read.
        EXPECT_FALSE(controller.document().setProjectDetails("Shared", 0, mine));
        ui.script.messages.clear();
        ui.script.answers = {c.answer};
        // The save finds the file changed and asks; its result is whether anything was written.
        EXPECT_EQ(controller.fileKeeper().saveProject(), c.saved);
        ASSERT_EQ(ui.script.messages.size(), 1u);
        EXPECT_NE(ui.script.messages[0].text.find("has been changed by another program"),
                  std::string::npos);
        // The details name the conflicting field, here the project folder both sides changed.
        EXPECT_NE(ui.script.messages[0].details.find("Folder"), std::string::npos);
        EXPECT_EQ(controller.document().projectParms().details.folder, c.folder);
        ProjectParms onDisk;
        std::optional<std::string> bytes;
        ASSERT_TRUE(readMasterProject(path, onDisk, bytes).ok());
        EXPECT_EQ(onDisk.details.folder, c.fileFolder);
        EXPECT_EQ(onDisk.wendle.crsCode, c.fileCode);
        // Yes saved and No loaded the file, so only Cancel leaves an unsaved edit.
        EXPECT_EQ(controller.document().modified(), c.answer == MessageResult::cancel);
    }

    // An unmodified window takes what another program saved, without a question.
    ProjectSession window(ui);
    ProjectSession command(ui);
    EXPECT_FALSE(command.document().setProjectDetails("Shared", 5, theirs));
    ASSERT_TRUE(command.fileKeeper().saveProject());
    ui.script.messages.clear();
    // The review returns true when it took the file's newer version.
    EXPECT_TRUE(window.fileKeeper().reviewProjectFileOnDisk());
    EXPECT_EQ(window.document().projectParms().details.type, 5);
    // A second review finds nothing new and returns false.
    EXPECT_FALSE(window.fileKeeper().reviewProjectFileOnDisk());
    EXPECT_TRUE(messageTexts().empty());
}

// A sibling that saves its file while the overwrite question is open is asked about again, and
// what it saved is the file the new text is made over.
TEST_F(ProjectSessionTest, AFileChangedWhileTheQuestionIsOpenIsAskedAboutAgain) {
    ProjectSession controller(ui);
    const std::string quayline = handEditedQuaylineFile(controller, "Busy");
    // Every question is answered Yes, however often it is asked.
    ui.script.defaultAnswer = MessageResult::yes;
    int questions = 0;
    // Runs while a message is shown; the first "already exists" question rewrites the file as a
    // sibling saving it would.
    ui.script.whileShown = [&](const TestSupport::RecordedMessage& message) {
        if (message.text.find("already exists") != std::string::npos && ++questions == 1)
            writeFile(quayline, "[MINE]\nrun=2\n");
    };
    // The run notices the change made during the question and asks once more before writing.
    ASSERT_TRUE(controller.files().createProjectFiles());
    ui.script.whileShown = nullptr;
    // Two questions: the first about run=1, the second about run=2.
    EXPECT_EQ(questions, 2);
    // The backup holds the version present when the file was written, not the one first asked
    // about.
    EXPECT_EQ(readFile(quayline + "._bak"), "[MINE]\nrun=2\n");
    EXPECT_NE(readFile(quayline).find("run=2"), std::string::npos);
}

TEST_F(ProjectSessionTest, NewProjectQuestion) {
    struct Case {
        const char* name;
        int answer;
        bool replaced;
        bool saved;
    };
    // An answer of 0 stands for a question closed with no button; it acts as Cancel.
    const Case cases[] = {{"Yes", MessageResult::yes, true, true},
                          {"No", MessageResult::no, true, false},
                          {"Cancel", MessageResult::cancel, false, false},
                          {"closed", 0, false, false}};
    for (const Case& c : cases) {
        // A folder, application override and interface of the case's own, so no settings, file or
        // message of an earlier case reaches this one.
        TestSupport::TempFolder caseFolder;
        TestSupport::ApplicationFolderOverride caseApp(caseFolder.path());
        TestSupport::ScriptedUserInterface caseUi;
        ProjectSession controller(caseUi);
        EXPECT_FALSE(controller.document().setProjectDetails("Edited", 0, caseFolder / "F"));
        caseUi.script.answers = {c.answer};
        // The result says whether the project was replaced by a new one.
        EXPECT_EQ(controller.fileKeeper().newProjectWithQuery(), c.replaced) << c.name;
        ASSERT_EQ(caseUi.script.messages.size(), 1u) << c.name;
        EXPECT_EQ(caseUi.script.messages[0].text,
                  "Current project has been changed, would you like to save it before creating a "
                  "new one?");
        EXPECT_EQ(caseUi.script.messages[0].buttons, MessageButtons::yesNoCancel);
        EXPECT_EQ(controller.document().projectParms().details.name,
                  c.replaced ? "default" : "Edited")
            << c.name;
        // Modified in every case: a replaced project is new and counts as changed, a kept one
        // still holds its edit.
        EXPECT_TRUE(controller.document().modified()) << c.name;
        // Only Yes saves the edited project's file.
        EXPECT_EQ(Utils::fileExists(masterProjectFilePath("Edited")), c.saved) << c.name;
    }
}

TEST_F(ProjectSessionTest, NewProjectOnAnUnchangedProjectAsksNothingButCountsAsChanged) {
    ProjectSession controller(ui);
    // Nothing was changed, so no question is asked, yet the new project itself is counted as a
    // change.
    EXPECT_TRUE(controller.fileKeeper().newProjectWithQuery());
    EXPECT_TRUE(messageTexts().empty());
    EXPECT_TRUE(controller.document().modified());
    ui.script.answers = {MessageResult::cancel};
    // Cancel keeps the project and returns false so the caller stops.
    EXPECT_FALSE(controller.fileKeeper().querySaveIfChanged());
    EXPECT_EQ(messageTexts(), std::vector<std::string>{
                                  "Current project has been changed, would you like to save it "
                                  "now?"});
    ui.script.answers = {MessageResult::no};
    // No goes on without saving, leaving the project modified.
    EXPECT_TRUE(controller.fileKeeper().querySaveIfChanged());
    ui.script.answers = {MessageResult::yes};
    // Yes saves, which clears modified.
    EXPECT_TRUE(controller.fileKeeper().querySaveIfChanged());
    EXPECT_FALSE(controller.document().modified());
    EXPECT_TRUE(controller.fileKeeper().querySaveIfChanged()); // nothing to ask any more
    // One question for each of the three answered calls; the last call asked nothing.
    EXPECT_EQ(messageTexts().size(), 3u);
}

TEST_F(ProjectSessionTest, OpeningNeverAsksAndClearsModified) {
    // A file with only a name; every other field comes from defaults.
    writeFile(folder / "other.prj", "[PROJECT]\nName=Other\n");
    ProjectSession controller(ui);
    EXPECT_FALSE(controller.document().setProjectDetails("Changed", 0, folder / "F"));
    // Opening drops the unsaved edit without asking and reads the file.
    ASSERT_TRUE(controller.fileKeeper().openProjectFile(folder / "other.prj"));
    EXPECT_TRUE(messageTexts().empty());
    EXPECT_EQ(controller.document().projectParms().details.name, "Other");
    EXPECT_FALSE(controller.document().modified());
    // The opened path, not a path under the master project folder, becomes the current project.
    EXPECT_EQ(Settings().readCurrentProject(), folder / "other.prj");
    // Saving goes to the master project folder under the project's name.
    ASSERT_TRUE(controller.fileKeeper().saveProject());
    EXPECT_EQ(Settings().readCurrentProject(), masterProjectFilePath("Other"));
}

TEST_F(ProjectSessionTest, AFileThatCannotBeOpenedKeepsTheProject) {
    // A plain file, so a path below it cannot be opened.
    writeFile(folder / "blocker", "");
    ProjectSession controller(ui);
    EXPECT_FALSE(controller.document().setProjectDetails("Kept", 0, folder / "F"));
    // The refused open leaves the edited project and its modified state as they were.
    EXPECT_FALSE(controller.fileKeeper().openProjectFile(joinPath(folder / "blocker", "x.prj")));
    EXPECT_EQ(controller.document().projectParms().details.name, "Kept");
    EXPECT_TRUE(controller.document().modified());
    ASSERT_EQ(ui.script.messages.size(), 1u);
    EXPECT_EQ(ui.script.messages[0].kind, MessageKind::Error);
    // rfind at position 0 returning 0 checks that the text begins with the given prefix.
    EXPECT_EQ(ui.script.messages[0].text.rfind("Unable to open the master project file:\n\n    " +
                                                   joinPath(folder / "blocker", "x.prj"),
                                               0),
              0u);
}

// Start-up goes on with a new project, but says why and lets its caller know.
TEST_F(ProjectSessionTest, AProjectThatCannotBeReopenedIsReported) {
    const std::string path = masterProjectFilePath("Gone");
    {
        ProjectSession first(ui);
        // An empty project folder is accepted for saving.
        EXPECT_FALSE(first.document().setProjectDetails("Gone", 0, ""));
        ASSERT_TRUE(first.fileKeeper().saveProject());
    }
    std::filesystem::remove(Utils::Platform::toPath(path));
    // A folder where the file was makes the open fail with an error; a simply missing file would
    // start a new project quietly instead.
    std::filesystem::create_directory(Utils::Platform::toPath(path));
    ui.script.messages.clear();

    ProjectSession second(ui);
    // The flag lets the caller know start-up fell back to a new project.
    EXPECT_TRUE(second.fileKeeper().startupOpenFailed());
    EXPECT_EQ(second.document().projectParms().details.name, "default");
    EXPECT_FALSE(second.document().modified());
    ASSERT_EQ(ui.script.messages.size(), 1u);
    EXPECT_EQ(ui.script.messages[0].kind, MessageKind::Error);
    EXPECT_EQ(ui.script.messages[0].text.rfind(
                  "Unable to open the master project file:\n\n    " + path, 0),
              0u);
    // The setting still points at the file that failed, not at the default project.
    EXPECT_EQ(Settings().readCurrentProject(), path);
}

TEST_F(ProjectSessionTest, CreateProjectFilesWritesAndWarnsAfterTheSummary) {
    // Program folders are set, but no executables exist.
    installSiblings(false);
    // Only Corrie's executable is present, so only Corrie is missing from the warnings.
    writeFile(siblingExecutablePath(installFolder(SiblingNumber::Corrie), SiblingNumber::Corrie),
              "");
    ProjectSession controller(ui);
    EXPECT_FALSE(controller.document().setProjectDetails("A", 0, folder / "survey"));
    // Missing executables do not stop the run; the master project is saved first, which clears
    // modified.
    ASSERT_TRUE(controller.files().createProjectFiles());
    EXPECT_FALSE(controller.document().modified());
    EXPECT_TRUE(Utils::fileExists(masterProjectFilePath("A")));

    const std::string quayline = projectFilePath(*Siblings::siblingEntry(SiblingNumber::Quayline),
                                                 controller.document().projectParms(),
                                                 installFolder(SiblingNumber::Quayline));
    const std::string harrow =
        projectFilePath(*Siblings::siblingEntry(SiblingNumber::Harrow),
                        controller.document().projectParms(), installFolder(SiblingNumber::Harrow));
    const std::string corrie =
        projectFilePath(*Siblings::siblingEntry(SiblingNumber::Corrie),
                        controller.document().projectParms(), installFolder(SiblingNumber::Corrie));
    // The warning shown after the summary for a sibling whose executable is not found.
    auto missing = [&](SiblingNumber s) {
        return "Unable to find " + siblingName(s) + " in:\n\n" +
               siblingExecutablePath(installFolder(s), s) +
               "\n\nPlease check your settings or download the program from the QARN website.";
    };
    // The summary comes first, then one warning per missing executable, in the summary's sibling
    // order.
    EXPECT_EQ(messageTexts(),
              (std::vector<std::string>{
                  "The following project files have been created:\n\nQuayline: \n" + quayline +
                      "\n\nHarrow: \n" + harrow + "\n\nCorrie: \n" + corrie + "\n\n",
                  missing(SiblingNumber::Quayline), missing(SiblingNumber::Harrow)}));
    // The run also creates folders below the project folder.
    EXPECT_TRUE(Utils::folderExists(joinPath(folder / "survey", "P2")));
    EXPECT_TRUE(Utils::folderExists(joinPath(folder / "survey", "Scan Reports")));
}

TEST_F(ProjectSessionTest, OverwritesAskAndKeepBackups) {
    ProjectSession controller(ui);
    const std::string quayline = handEditedQuaylineFile(controller, "A");
    // No keeps the hand-edited file, so the run writes nothing and says why.
    ui.script.answers = {MessageResult::no};
    ASSERT_TRUE(controller.files().createProjectFiles());
    EXPECT_EQ(messageTexts().back(), "No project files were created.\n\nThe following project "
                                     "files were kept as they were, as you answered No:\n\n"
                                     "Quayline: \n" +
                                         quayline + "\n\n");
    // The hand edit is untouched.
    EXPECT_EQ(readFile(quayline), "[MINE]\nrun=1\n");

    // The question says whose edits a Yes would replace.
    const std::string theirs = "It holds edits Tallyport did not write: No keeps them";
    // The first message is the question, which warns that a Yes would replace hand edits.
    EXPECT_NE(messageTexts().front().find(theirs), std::string::npos);
    // Yes replaces the file and keeps the hand edit as the backup.
    ui.script.answers = {MessageResult::yes};
    ASSERT_TRUE(controller.files().createProjectFiles());
    EXPECT_EQ(readFile(quayline + "._bak"), "[MINE]\nrun=1\n");
    // Changing the Quayline block makes the file out of date while it holds only what the tool
    // wrote.
    ProjectParms edited = controller.document().projectParms();
    edited.quayline.spsLineNumStart = 4;
    ASSERT_FALSE(
        controller.document().setProjectBlock(static_cast<int>(SiblingNumber::Quayline), edited));
    ui.script.messages.clear();
    // No answer is queued: the first message this time lacks the hand-edit wording.
    ASSERT_TRUE(controller.files().createProjectFiles());
    EXPECT_EQ(messageTexts().front().find(theirs), std::string::npos);
    // A new hand edit, so the next Yes makes a second backup.
    writeFile(quayline, "[MINE]\nrun=2\n");
    ui.script.answers = {MessageResult::yes};
    ASSERT_TRUE(controller.files().createProjectFiles());
    EXPECT_EQ(readFile(quayline + "._bak"), "[MINE]\nrun=2\n"); // the backup is replaced
}

// The overwrite question of each of three hand-edited files, answered in turn.
TEST_F(ProjectSessionTest, TheOverwriteQuestionsFourAnswers) {
    installSiblings(true);
    ProjectSession controller(ui);
    EXPECT_FALSE(controller.document().setProjectDetails("Four", 0, folder / "survey"));
    // The first run writes all three sibling files without questions.
    ASSERT_TRUE(controller.files().createProjectFiles());
    std::vector<std::string> files;
    // In Quayline, Harrow, Corrie order, matching each case's written list.
    for (SiblingNumber s : {SiblingNumber::Quayline, SiblingNumber::Harrow, SiblingNumber::Corrie})
        files.push_back(projectFilePath(*Siblings::siblingEntry(s),
                                        controller.document().projectParms(), installFolder(s)));
    const std::string mine = "[MINE]\nrun=1\n";
    struct Case {
        const char* name;
        std::vector<int> answers;
        std::size_t asked;
        std::vector<bool> written; // Quayline, Harrow, Corrie
        bool done;
    };
    const Case cases[] = {
        {"Yes writes this one and asks the next",
         {MessageResult::yes, MessageResult::no, MessageResult::no},
         3,
         {true, false, false},
         true},
        {"Yes to All writes the rest without asking",
         {MessageResult::no, MessageResult::yesToAll},
         2,
         {false, true, true},
         true},
        {"No skips this one",
         {MessageResult::no, MessageResult::no, MessageResult::no},
         3,
         {false, false, false},
         true},
        {"Cancel stops the run with nothing more written",
         {MessageResult::yes, MessageResult::cancel},
         2,
         {true, false, false},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from the same three hand-edited files.
        for (const std::string& file : files)
            writeFile(file, mine);
        ui.script.messages.clear();
        // Answers are taken in the order the questions come, one per file.
        ui.script.answers.assign(c.answers.begin(), c.answers.end());
        EXPECT_EQ(controller.files().createProjectFiles(), c.done);
        std::size_t asked = 0;
        for (const TestSupport::RecordedMessage& message : ui.script.messages) {
            // Each file holds edits Tallyport did not write: No is the default answer.
            if (message.buttons ==
                (MessageButtons::yesYesToAllNoCancel | MessageButtons::defaultNo))
                ++asked;
        }
        EXPECT_EQ(asked, c.asked);
        for (std::size_t i = 0; i < files.size(); ++i)
            EXPECT_EQ(readFile(files[i]) != mine, c.written[i]) << files[i];
        // Only a cancelled run ends with the cancelled message, and only it returns false.
        EXPECT_EQ(messageTexts().back().find("You cancelled the command") != std::string::npos,
                  !c.done);
    }
}

// The closing message lists each file as what happened to it, in the order of its headings.
TEST_F(ProjectSessionTest, TheClosingMessageListsEachFileAsWhatHappenedToIt) {
    installSiblings(true);
    ProjectSession controller(ui);
    EXPECT_FALSE(controller.document().setProjectDetails("Each", 0, folder / "survey"));
    // Larchet and Thornet join the default three, so five files are written.
    controller.document().setSiblingActive(SiblingNumber::Larchet, true);
    controller.document().setSiblingActive(SiblingNumber::Thornet, true);
    // The first run writes all five, so each later change below is the only thing that differs.
    ASSERT_TRUE(controller.files().createProjectFiles());
    const auto fileOf = [&](SiblingNumber s) {
        return projectFilePath(*Siblings::siblingEntry(s), controller.document().projectParms(),
                               installFolder(s));
    };
    // One summary entry: name, a line break, the path, then the entry's own ending from the
    // sibling table.
    const auto line = [&](SiblingNumber s) {
        return siblingName(s) + ": \n" + fileOf(s) +
               std::string(Siblings::siblingEntry(s)->summaryEnd);
    };
    // A removed file is created anew.
    std::filesystem::remove(Utils::Platform::toPath(fileOf(SiblingNumber::Quayline)));
    // A hand-edited Harrow file is asked about; the first queued Yes updates it with a backup.
    writeFile(fileOf(SiblingNumber::Harrow), "[MINE]\nrun=1\n");
    std::filesystem::remove(Utils::Platform::toPath(fileOf(SiblingNumber::Larchet)));
    // A folder in place of Larchet's file cannot be written over.
    std::filesystem::create_directory(Utils::Platform::toPath(fileOf(SiblingNumber::Larchet)));
    // Thornet is asked about second and the queued No keeps it; Corrie, untouched, is up to date.
    writeFile(fileOf(SiblingNumber::Thornet), "[MINE]\nrun=1\n");
    ui.script.messages.clear();
    ui.script.answers = {MessageResult::yes, MessageResult::no};

    // The run returns false because one file could not be written.
    EXPECT_FALSE(controller.files().createProjectFiles());
    std::vector<std::string> summaries;
    for (const TestSupport::RecordedMessage& message : ui.script.messages) {
        if (message.kind == MessageKind::Information)
            summaries.push_back(message.text);
    }
    // All five outcomes arrive in one information message, each heading with its files, in the
    // order created, updated, up to date, kept, not written.
    EXPECT_EQ(
        summaries,
        std::vector<std::string>{
            "The following project files have been created:\n\n" + line(SiblingNumber::Quayline) +
            "The following project files have been updated (each old file is kept with "
            "\"._bak\" appended):\n\n" +
            line(SiblingNumber::Harrow) +
            "The following project files are up to date and were left unchanged:\n\n" +
            line(SiblingNumber::Corrie) +
            "The following project files were kept as they were, as you answered No:\n\n" +
            line(SiblingNumber::Thornet) + "The following project files could not be written:\n\n" +
            line(SiblingNumber::Larchet)});
}

// What a create run with a backup and a launch leave in the activity log.
TEST_F(ProjectSessionTest, TheActivityLogRecordsWhatWasWrittenBackedUpAndLaunched) {
    ProjectSession controller(ui);
    const std::string quayline = handEditedQuaylineFile(controller, "Logged");
    // Counting the entries first lets the check below compare only what this run adds.
    const std::size_t before = controller.activityLog().entries().size();
    // Yes overwrites the hand-edited Quayline file.
    ui.script.answers = {MessageResult::yes};
    ASSERT_TRUE(controller.files().createProjectFiles());
#ifndef _WIN32
    const std::string exe =
        siblingExecutablePath(installFolder(SiblingNumber::Thornet), SiblingNumber::Thornet);
    // A script with a shebang line stands in for the program, made executable so the launch can
    // start it.
    writeFile(exe, "#!/bin/sh\n");
    std::filesystem::permissions(exe, std::filesystem::perms::owner_all);
    ASSERT_TRUE(controller.launcher().launchSibling(SiblingNumber::Thornet));
#endif
    std::vector<std::pair<std::string, std::string>> recorded;
    const std::vector<Activity>& entries = controller.activityLog().entries();
    for (std::size_t i = before; i < entries.size(); ++i)
        recorded.emplace_back(entries[i].subject, entries[i].action);
    // The backup is logged before the update of the same file, then the launch with the project
    // name.
    std::vector<std::pair<std::string, std::string>> expected = {
        {quayline, "backed up to " + quayline + "._bak"}, {quayline, "updated"}};
#ifndef _WIN32
    expected.emplace_back("Thornet", "launched with Logged");
#endif
    EXPECT_EQ(recorded, expected);
    // One entry renders as time, subject and action separated by tabs and ended by a newline.
    EXPECT_EQ(activityText({entries.back()}), activityTimeText(entries.back().time) + "\t" +
                                                  entries.back().subject + "\t" +
                                                  entries.back().action + "\n");
}

TEST_F(ProjectSessionTest, AMasterProjectThatCannotBeSavedStopsCreateProjectFiles) {
    installSiblings(true);
    ProjectSession controller(ui);
    // A project folder is set, but the master project's own folder runs through a file.
    EXPECT_FALSE(controller.document().setProjectDetails("A", 0, folder / "survey"));
    // A file where the master project folder would be makes the save fail.
    writeFile(folder / "Project", "not a folder");
    // The save failure stops the run before any sibling file or folder is written, and the project
    // stays modified.
    EXPECT_FALSE(controller.files().createProjectFiles());
    EXPECT_TRUE(controller.document().modified());
    ASSERT_EQ(ui.script.messages.size(), 1u);
    EXPECT_EQ(ui.script.messages[0].kind, MessageKind::Error);
    EXPECT_EQ(ui.script.messages[0].text.rfind("Unable to save the master project file:\n\n    " +
                                                   masterProjectFilePath("A"),
                                               0),
              0u);
    // Neither a sibling's project folder nor the survey folder was made.
    EXPECT_FALSE(Utils::folderExists(joinPath(installFolder(SiblingNumber::Quayline), "Project")));
    EXPECT_FALSE(Utils::folderExists(folder / "survey"));
}

// The field a case offers a value to.
const MasterProjectField& fieldOf(const TestSupport::InputRuleCase& c) {
    // A linear search of the section's fields; a case naming no field throws, failing the test
    // rather than checking the wrong field.
    for (const MasterProjectField* field : sectionFields(c.section)) {
        if (field->key == c.key)
            return *field;
    }
    throw std::invalid_argument("no field " + c.section + "." + c.key);
}

// The field's value as the controller holds it.
std::string valueOf(const MasterProjectField& field, const ProjectParms& p) {
    // Numbers as decimal text, so one string comparison serves text and number fields alike.
    return field.isText() ? field.text(p) : std::to_string(field.number(p));
}

TEST_F(ProjectSessionTest, TheInputRulesDecideWhatTheControllerTakes) {
    // Each case names a section and key, a given text, whether it is taken and the value then
    // stored.
    for (const TestSupport::InputRuleCase& c : TestSupport::inputRuleCases(folder / "data")) {
        SCOPED_TRACE(c.what);
        // A fresh session per case, so every case starts from the same default project.
        ProjectSession controller(ui);
        const ProjectParms before = controller.document().projectParms();
        const ProjectDetails& d = before.details;
        App::InputRefusal refusal;
        // Name and folder go through the details setter, the scan report file through its block,
        // the type as a code, the rest through the options grid.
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
            // The grid's rows for the field's block, built from the current project as the window
            // shows them.
            std::vector<Controllers::OptionsRow> rows =
                Controllers::optionsRows(field.block, before, {});
            // The given text is placed in the field's own row, as if typed there.
            rows[static_cast<std::size_t>(field.row)].text = c.given;
            // Commits the rows as the grid does, so the grid's parsing of the text is part of what
            // is checked.
            refusal = Controllers::commitOptionsRows(
                field.block, Controllers::isOptionsNodeActive(field.block, before), rows,
                controller.document());
        }
        // A falsy refusal means the value was taken.
        EXPECT_EQ(!refusal, c.taken);
        if (c.taken) {
            EXPECT_EQ(valueOf(fieldOf(c), controller.document().projectParms()), c.stored);
            // A value taken as it already was is no change.
            EXPECT_EQ(controller.document().modified(),
                      controller.document().projectParms() != before);
        } else {
            EXPECT_EQ(controller.document().projectParms(), before);
            EXPECT_FALSE(controller.document().modified());
            // A refusal carries the refused text and the field's section and key, for the caller's
            // message.
            EXPECT_EQ(refusal.value, c.given);
            EXPECT_EQ(refusal.section + "." + refusal.key, c.section + "." + c.key);
        }
    }
    EXPECT_TRUE(messageTexts().empty()); // the caller tells its user
}

TEST_F(ProjectSessionTest, ANewProjectsFilesGoBelowTheDefaultProjectFolder) {
    installSiblings(true);
    const std::string survey = folder / "survey";
    // A default project path makes new projects' folders fall below it.
    Settings().writeDefaultProjectPath(survey);
    ProjectSession controller(ui);
    // Nothing is modified, so no question is asked before the new project.
    ASSERT_TRUE(controller.fileKeeper().newProjectWithQuery());
    // Derived folders follow the project folder, itself the default path joined with the name.
    const std::string p1 = joinPath(joinPath(survey, "default"), "P1");
    EXPECT_EQ(controller.document().projectParms().harrow.projectFolder, p1);
    EXPECT_EQ(controller.document().projectParms().quayline.p2Folder,
              joinPath(joinPath(survey, "default"), "P2"));
    ASSERT_TRUE(controller.files().createProjectFiles());
    const std::string harrow = readFile(projectFilePath(
        *Siblings::siblingEntry(SiblingNumber::Harrow), controller.document().projectParms(),
        installFolder(SiblingNumber::Harrow)));
    // The Harrow file refers to its database folder below the derived project folder, and the run
    // creates that folder.
    EXPECT_NE(harrow.find("database_dir=" + joinPath(p1, "Harrow Database")), std::string::npos);
    EXPECT_TRUE(Utils::folderExists(joinPath(p1, "Harrow Database")));
}

// Every kind of edit the window makes, each taken back and made again through snapshots: the
// derived folders go and come with it, and the project is unmodified exactly when it is back
// at what was saved.
TEST_F(ProjectSessionTest, EveryEditIsUndoneAndRedoneWithWhatItDerives) {
    ProjectSession controller(ui);
    ASSERT_FALSE(controller.document().setProjectDetails("Survey", 0, folder / "survey"));
    // Saving first makes the starting state the saved one, so restoring it must clear modified.
    ASSERT_TRUE(controller.fileKeeper().saveProject());
    // Builds an edit that copies the project, applies one change and commits the given block.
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
        // Snapshots carry the derived values too, so before and after must differ for every edit.
        const Controllers::ProjectDocument::Snapshot before = controller.document().snapshot();
        e.edit(controller);
        const Controllers::ProjectDocument::Snapshot after = controller.document().snapshot();
        ASSERT_NE(after, before);
        ASSERT_TRUE(controller.document().modified());
        // Restoring the saved state reads as unmodified.
        controller.document().restore(before);
        EXPECT_EQ(controller.document().snapshot(), before);
        EXPECT_FALSE(controller.document().modified());
        controller.document().restore(after);
        EXPECT_EQ(controller.document().snapshot(), after);
        EXPECT_TRUE(controller.document().modified());
        // Back at the saved state, so the next edit starts from the same place.
        controller.document().restore(before);
    }
    // The derived values are part of what comes back, not worked out again.
    const ProjectParms saved = controller.document().projectParms();
    // A type of 10 with a new folder, to check the derived Larchet values in the snapshot.
    EXPECT_FALSE(controller.document().setProjectDetails("Survey", 10, folder / "obs"));
    const Controllers::ProjectDocument::Snapshot obs = controller.document().snapshot();
    EXPECT_TRUE(obs.project.larchet.use);
    EXPECT_EQ(obs.project.larchet.acousticDataFileFolder,
              joinPath(folder / "obs", "Acoustic Data"));
    // After a save the saved state is the new one: going back is a change.
    ASSERT_TRUE(controller.fileKeeper().saveProject());
    // A snapshot made by hand from the earlier parameters; restoring it is a change against the
    // new saved state.
    controller.document().restore({saved, false});
    EXPECT_EQ(controller.document().projectParms(), saved);
    EXPECT_TRUE(controller.document().modified());
    controller.document().restore(obs);
    EXPECT_FALSE(controller.document().modified());
}

// A new project's folder is the default folder joined with the name, following the name until
// the folder is edited by hand or the project saved, so that two new projects never share one.
TEST_F(ProjectSessionTest, ANewProjectsFolderFollowsItsName) {
    const std::string base = folder / "projects";
    Settings().writeDefaultProjectPath(base);
    ProjectSession controller(ui);
    const auto details = [&] { return controller.document().projectParms().details; };
    const auto rename = [&](const std::string& name, const std::string& folderGiven) {
        ASSERT_FALSE(controller.document().setProjectDetails(name, 0, folderGiven));
    };
    // A new project's folder is the default path joined with its name, "default".
    EXPECT_EQ(details().folder, joinPath(base, "default"));
    // Committing the folder that was following the old name keeps it following the new one.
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

    // Taken while the folder still follows the name, for the restore below.
    const Controllers::ProjectDocument::Snapshot following = controller.document().snapshot();
    // Committing another folder ends the following.
    rename("Block 12/B", folder / "mine");
    // An empty optional means the folder no longer follows the name.
    EXPECT_FALSE(controller.document().folderFollowingName("South"));
    rename("South", folder / "mine");
    EXPECT_EQ(details().folder, folder / "mine");
    // Undoing the hand edit brings the following back.
    controller.document().restore(following);
    // After the restore, renaming moves the folder again.
    rename("South", details().folder);
    EXPECT_EQ(details().folder, joinPath(base, "South"));
    // After the save the folder stays put when the name changes.
    ASSERT_TRUE(controller.fileKeeper().saveProject());
    rename("South 2", details().folder);
    EXPECT_EQ(details().folder, joinPath(base, "South"));
    // Each later question about unsaved edits is answered No.
    ui.script.defaultAnswer = MessageResult::no; // the edits are not saved

    // The next new project gets its own tree; without a default folder there is nothing to
    // follow.
    ASSERT_TRUE(controller.fileKeeper().newProjectWithQuery());
    rename("East", details().folder);
    EXPECT_EQ(details().folder, joinPath(base, "East"));
    // With no default path there is nothing for the folder to follow.
    Settings().writeDefaultProjectPath("");
    ASSERT_TRUE(controller.fileKeeper().newProjectWithQuery());
    rename("West", details().folder);
    EXPECT_EQ(details().folder, "");
    EXPECT_FALSE(controller.document().folderFollowingName("West"));
}

// Save As writes a new file and keeps the old; Rename moves the file; Delete removes the file
// alone. None of them writes over another project, or over what someone else saved.
TEST_F(ProjectSessionTest, SaveAsRenameAndDeleteTouchOnlyTheProjectsOwnFile) {
    ProjectSession controller(ui);
    ASSERT_FALSE(controller.document().setProjectDetails("A", 0, folder / "survey"));
    ASSERT_TRUE(controller.fileKeeper().saveProject());
    const std::string fileA = masterProjectFilePath("A");
    // An extra section the tool never writes, to check it is carried along.
    writeFile(fileA, readFile(fileA) + "[EXTRA]\nkeep=1\n");
    // Reopening makes what was read include the extra section.
    ASSERT_TRUE(controller.fileKeeper().openProjectFile(fileA));
    const std::string bytesA = readFile(fileA);

    // A name holding a path separator still maps to one file in the master project folder.
    ASSERT_TRUE(controller.fileKeeper().saveProjectAs("B/1"));
    const std::string fileB = masterProjectFilePath("B/1");
    EXPECT_EQ(readFile(fileA), bytesA);
    EXPECT_NE(readFile(fileB).find("Name=B/1"), std::string::npos);
    // Save As keeps unknown sections of the file it came from.
    EXPECT_NE(readFile(fileB).find("keep=1"), std::string::npos);
    EXPECT_EQ(controller.document().projectParms().details.name, "B/1");
    EXPECT_FALSE(controller.document().modified());
    EXPECT_EQ(Settings().readCurrentProject(), fileB);

    // Names that are taken or not names at all change nothing.
    const std::string bytesB = readFile(fileB);
    // Each refusal pairs a command with a name and the single message it must show.
    const struct {
        std::function<bool(const std::string&)> command;
        std::string name;
        std::string message;
    } refusals[] = {
        {[&](const std::string& n) { return controller.fileKeeper().saveProjectAs(n); }, "A",
         "A master project file of that name exists already:\n\n    " + fileA +
             "\n\nPlease choose another name."},
        {[&](const std::string& n) { return controller.fileKeeper().renameProject(n); }, "A",
         "A master project file of that name exists already:\n\n    " + fileA +
             "\n\nPlease choose another name."},
        {[&](const std::string& n) { return controller.fileKeeper().renameProject(n); }, " ",
         "\"Project name\" must not be empty:\n\n     \n\nThe master project file has not been "
         "renamed."},
    };
    // None of the refusals touches either file or the project's name.
    for (const auto& r : refusals) {
        ui.script.messages.clear();
        EXPECT_FALSE(r.command(r.name));
        EXPECT_EQ(messageTexts(), std::vector<std::string>{r.message});
        EXPECT_EQ(readFile(fileA), bytesA);
        EXPECT_EQ(readFile(fileB), bytesB);
        EXPECT_EQ(controller.document().projectParms().details.name, "B/1");
    }

    // Rename takes the file along; an unsaved edit stays unsaved.
    ASSERT_FALSE(controller.document().setProjectDetails("B/1", 3, folder / "survey"));
    ASSERT_TRUE(controller.fileKeeper().renameProject("C"));
    const std::string fileC = masterProjectFilePath("C");
    EXPECT_FALSE(Utils::fileExists(fileB));
    EXPECT_NE(readFile(fileC).find("Name=C"), std::string::npos);
    // The renamed file still holds type 0, the saved value.
    EXPECT_NE(readFile(fileC).find("Type=0"), std::string::npos);
    EXPECT_EQ(controller.document().projectParms().details.name, "C");
    EXPECT_EQ(controller.document().projectParms().details.type, 3);
    EXPECT_TRUE(controller.document().modified());
    EXPECT_EQ(Settings().readCurrentProject(), fileC);
    ASSERT_TRUE(controller.fileKeeper().saveProject());

    // A file someone else changed meanwhile is kept beside the new one.
    writeFile(fileC, readFile(fileC) + "[THEIRS]\nx=1\n");
    ui.script.messages.clear();
    ASSERT_TRUE(controller.fileKeeper().renameProject("D"));
    // Both files exist and one message tells the user the old one was kept.
    EXPECT_TRUE(Utils::fileExists(fileC));
    EXPECT_TRUE(Utils::fileExists(masterProjectFilePath("D")));
    ASSERT_EQ(ui.script.messages.size(), 1u);
    EXPECT_NE(messageTexts()[0].find("the old file has been kept"), std::string::npos);

    // Delete asks first, then removes the master project file and nothing else.
    installSiblings(true);
    ASSERT_TRUE(controller.files().createProjectFiles());
    const std::string fileD = masterProjectFilePath("D");
    const std::string quaylineFile = projectFilePath(
        *Siblings::siblingEntry(SiblingNumber::Quayline), controller.document().projectParms(),
        installFolder(SiblingNumber::Quayline));
    ASSERT_TRUE(Utils::fileExists(quaylineFile));
    // No keeps the file and returns false; Yes removes it and returns true.
    for (int answer : {MessageResult::no, MessageResult::yes}) {
        ui.script.messages.clear();
        ui.script.answers = {answer};
        EXPECT_EQ(controller.fileKeeper().deleteProject(), answer == MessageResult::yes);
        EXPECT_EQ(ui.script.messages.size(), 1u);
        EXPECT_EQ(Utils::fileExists(fileD), answer != MessageResult::yes);
    }
    EXPECT_TRUE(Utils::fileExists(fileC));
    EXPECT_TRUE(Utils::folderExists(folder / "survey"));
    EXPECT_TRUE(Utils::fileExists(quaylineFile));
    // After a delete the session holds a default project with no file, and the current project
    // setting is cleared.
    EXPECT_EQ(controller.document().projectParms().details.name, "default");
    EXPECT_FALSE(controller.fileKeeper().hasProjectFile());
    EXPECT_EQ(Settings().readCurrentProject(), "");
    // With no file there is nothing to delete.
    EXPECT_FALSE(controller.fileKeeper().deleteProject());

    // A file changed on disk since it was read is not deleted.
    ASSERT_TRUE(controller.fileKeeper().openProjectFile(fileC));
    // A change made after the open; delete compares and refuses, even after a Yes.
    writeFile(fileC, readFile(fileC) + "[LATER]\ny=1\n");
    ui.script.answers = {MessageResult::yes};
    EXPECT_FALSE(controller.fileKeeper().deleteProject());
    EXPECT_TRUE(Utils::fileExists(fileC));
}

// Values a hand-edited master project file brings, which no edit would let through.
TEST_F(ProjectSessionTest, CreateChecksEveryPathBeforeWritingAnything) {
    struct Case {
        const char* section;
        const char* key;
        const char* value;
        std::string told;
    };
    // Each case puts one value in a hand-written file that an edit would refuse, with the message
    // the run must show.
    const Case cases[] = {
        {"HARROW", "ProjectFolder", "", "Harrow \"Project folder\" must not be empty."},
        {"QUAYLINE", "P2Folder", "relproj",
         "Quayline \"P2 folder\" must be an absolute path:\n\n    relproj"},
        {"CORRIE", "ScanReportFile", "scan.txt",
         "Corrie \"Scan report file\" must be an absolute path:\n\n    scan.txt"},
        {"PROJECT", "Name", "", "Project \"Project name\" must not be empty."},
        {"PROJECT", "Folder", "relproj",
         "Project \"Project folder\" must be an absolute path:\n\n    relproj"},
        {"PROJECT", "Type", "999",
         "Project \"Project type\" must be one of the project types, codes 0 to 21:\n\n    999"},
        {"QUAYLINE", "SPSLineNumLength", "-7",
         "Quayline \"SPS line number from line name: length\" must be a whole number from 1 to "
         "2147483647:\n\n    -7"},
        {"HARROW", "SEQ_START", "0",
         "Harrow \"Sequence no. from line name - start column\" must be a whole number from 1 to "
         "2147483647:\n\n    0"},
        {"PROJECT", "Name", "A\tB",
         "Project \"Project name\" must not hold a control character such as a tab:\n\n    A\tB"},
    };
    installSiblings(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.told);
        // A folder of the case's own, so no file or folder of an earlier case remains.
        TestSupport::TempFolder caseFolder;
        const std::string file = caseFolder / "hand.prj";
        {
            // A valid project written as text, then one key overwritten through the INI layer.
            ProjectParms valid;
            setProjectDetails(valid, "Hand", 0, caseFolder / "survey");
            std::string text;
            ASSERT_TRUE(masterProjectText(valid, text).ok());
            writeFile(file, text);
            Ini::IniSettings ini(file);
            ini.writeString(c.section, c.key, c.value);
        }
        // The bytes before the run, to prove the run does not rewrite the file.
        const std::string before = readFile(file);
        TestSupport::ScriptedUserInterface caseUi;
        ProjectSession controller(caseUi);
        ASSERT_TRUE(controller.fileKeeper().openProjectFile(file));
        // Each value is checked before anything is written: the file is unchanged and no folder is
        // made.
        EXPECT_FALSE(controller.files().createProjectFiles());
        EXPECT_EQ(caseUi.script.texts(),
                  std::vector<std::string>{c.told + "\n\nNo project files have been created."});
        EXPECT_EQ(readFile(file), before);
        EXPECT_FALSE(Utils::fileExists(masterProjectFilePath("Hand")));
        EXPECT_FALSE(
            Utils::folderExists(joinPath(installFolder(SiblingNumber::Quayline), "Project")));
        EXPECT_FALSE(Utils::folderExists(caseFolder / "survey"));
    }
}

TEST_F(ProjectSessionTest, CreateRefusesAProgramFolderThatIsNotAbsolute) {
    installSiblings(true);
    // A relative program folder is refused like a relative project path.
    Settings().writeProgramFolder(SiblingNumber::Corrie, "relinst");
    ProjectSession controller(ui);
    EXPECT_FALSE(controller.document().setProjectDetails("A", 0, folder / "survey"));
    EXPECT_FALSE(controller.files().createProjectFiles());
    EXPECT_EQ(messageTexts(),
              std::vector<std::string>{"Corrie \"Program folder\" must be an absolute path:\n\n    "
                                       "relinst\n\nNo project files have been created."});
    EXPECT_FALSE(Utils::fileExists(masterProjectFilePath("A")));
}

TEST_F(ProjectSessionTest, CreateUsesFoldersAsTidiedAndTheMeridaleFolderAsShown) {
    installSiblings(true);
    const std::string survey = folder / "survey";
    ProjectSession controller(ui);
    EXPECT_FALSE(controller.document().setProjectDetails("A", 0, survey));
    // Meridale active with an empty folder, which stands for the planning tool's own folder.
    controller.document().setSiblingActive(SiblingNumber::Meridale, true);
    // A trailing delimiter from a hand-edited file is dropped before anything is written.
    const std::string file = masterProjectFilePath("A");
    ASSERT_TRUE(controller.fileKeeper().saveProject());
    {
        Ini::IniSettings ini(file);
        // A trailing delimiter, as a hand-edited file might hold.
        ini.writeString("QUAYLINE", "P2Folder", joinPath(survey, "P2") + Utils::pathDelimiter);
        // An inactive block is not used, so nothing in it stops the command.
        ini.writeString("TILLARD", "ProjectFolder", "relproj");
    }
    // Reopening makes the session take the hand-edited values.
    ASSERT_TRUE(controller.fileKeeper().openProjectFile(file));
    ASSERT_TRUE(controller.files().createProjectFiles());
    const std::string quayline = readFile(projectFilePath(
        *Siblings::siblingEntry(SiblingNumber::Quayline), controller.document().projectParms(),
        installFolder(SiblingNumber::Quayline)));
    // Quayline's file gets the folder without the delimiter.
    EXPECT_NE(
        quayline.find(TestSupport::nativeLines("ImportPath=" + joinPath(survey, "P2") + "\n")),
        std::string::npos);
    // The master project file, saved by the run, no longer holds the delimiter either.
    EXPECT_EQ(readFile(file).find(joinPath(survey, "P2") + Utils::pathDelimiter),
              std::string::npos);
    // An inactive block's value is kept as it was, not checked or tidied.
    EXPECT_EQ(controller.document().projectParms().tillard.projectFolder, "relproj");

    // The empty Meridale folder stays empty; its file goes where the grid shows.
    const std::string meridaleFolder = joinPath(installFolder(SiblingNumber::Meridale), "Project");
    // The empty Meridale folder is kept empty; the file goes to install/Project/A/A.mdprj, the
    // folder the window shows.
    EXPECT_EQ(controller.document().projectParms().meridale.masterProjectFolder, "");
    EXPECT_NE(readFile(file).find(TestSupport::nativeLines("[MERIDALE]\nUse=1\nProjectFolder=\n")),
              std::string::npos);
    EXPECT_TRUE(Utils::fileExists(joinPath(joinPath(meridaleFolder, "A"), "A.mdprj")));
    EXPECT_NE(messageTexts().front().find(joinPath(joinPath(meridaleFolder, "A"), "A.mdprj")),
              std::string::npos);
}

TEST_F(ProjectSessionTest, AProjectWithoutANameIsNotSaved) {
    // A file with an empty name opens, but cannot be saved.
    writeFile(folder / "unnamed.prj", "[PROJECT]\nName=\n");
    ProjectSession controller(ui);
    ASSERT_TRUE(controller.fileKeeper().openProjectFile(folder / "unnamed.prj"));
    // Refused with a message; nothing is written under an empty name.
    EXPECT_FALSE(controller.fileKeeper().saveProject());
    EXPECT_EQ(messageTexts(), std::vector<std::string>{"\"Project name\" must not be empty.\n\n"
                                                       "The master project has not been saved."});
    EXPECT_FALSE(Utils::fileExists(masterProjectFilePath("")));
}

TEST_F(ProjectSessionTest, ARecentProjectOpensItsOwnFileAndIsNeverCreated) {
    // Characters not allowed in file names on some systems, mapped by masterProjectFileName.
    const std::string name = "Line/01: test*?";
    ProjectSession controller(ui);
    EXPECT_FALSE(controller.document().setProjectDetails(name, 0, folder / "survey"));
    ASSERT_TRUE(controller.fileKeeper().saveProject());
    // An unsaved edit, so opening a recent project asks first.
    EXPECT_FALSE(controller.document().setProjectDetails("Other", 0, folder / "other"));

    // Unsaved changes are offered first; Cancel keeps the current project.
    ui.script.answers = {MessageResult::cancel};
    // Cancel leaves the current project.
    EXPECT_EQ(controller.fileKeeper().openRecentProject(masterProjectFileName(name)),
              Controllers::MasterProjectFileKeeper::RecentChoice::kept);
    EXPECT_EQ(controller.document().projectParms().details.name, "Other");
    ui.script.answers = {MessageResult::no};
    // No discards the edit and opens the recent file.
    EXPECT_EQ(controller.fileKeeper().openRecentProject(masterProjectFileName(name)),
              Controllers::MasterProjectFileKeeper::RecentChoice::opened);
    EXPECT_EQ(controller.document().projectParms().details.name, name);
    EXPECT_EQ(messageTexts(),
              (std::vector<std::string>(
                  2, "Current project has been changed, would you like to save it now?")));

    // A file that has gone is reported, with the offer to drop the entry.
    ui.script.messages.clear();
    const std::string gone = masterProjectFilePath("Gone");
    // A missing file is reported; No keeps the entry, Yes asks the caller to remove it.
    for (const int answer : {MessageResult::no, MessageResult::yes}) {
        ui.script.answers = {answer};
        EXPECT_EQ(controller.fileKeeper().openRecentProject("Gone"),
                  answer == MessageResult::yes
                      ? Controllers::MasterProjectFileKeeper::RecentChoice::removeEntry
                      : Controllers::MasterProjectFileKeeper::RecentChoice::kept);
    }
    EXPECT_EQ(messageTexts(), std::vector<std::string>(
                                  2, "The master project file was not found:\n\n    " + gone +
                                         "\n\nDo you want to remove it from the recent projects?"));
    // The missing file is never created, and the current project is unchanged.
    EXPECT_FALSE(Utils::fileExists(gone));
    EXPECT_EQ(controller.document().projectParms().details.name, name);
}

TEST_F(ProjectSessionTest, DocumentsAndFoldersWarnWhenMissing) {
    installSiblings(false);
    ProjectSession controller(ui);
    // No installs exist, so each lookup fails and warns.
    controller.launcher().openUserManual(SiblingNumber::Harrow);
    controller.launcher().openReleaseNotes(SiblingNumber::Gorsey);
    controller.launcher().openInstallationFolder(SiblingNumber::Wendle);
    EXPECT_EQ(messageTexts(),
              (std::vector<std::string>{
                  "Unable to find file:\n\n" +
                      joinPath(joinPath(installFolder(SiblingNumber::Harrow), "Manual"),
                               "Harrow_Manual.pdf"),
                  "Unable to find file:\n\n" +
                      joinPath(installFolder(SiblingNumber::Gorsey), "Gorsey_Release.pdf"),
                  "Unable to find folder:\n\n" + installFolder(SiblingNumber::Wendle)}));

    // Only a folder is handed to the system: a project "folder" naming a program opens nothing.
    ui.script.messages.clear();
    const std::string program = folder / "x.exe";
    writeFile(program, "");
    // A project folder that names a file is refused before anything is handed to the system.
    EXPECT_FALSE(controller.document().setProjectDetails("P", 0, program));
    controller.launcher().openProjectFolder();
    EXPECT_EQ(messageTexts(), std::vector<std::string>{"Unable to find folder:\n\n" + program});
#ifndef _WIN32
    // No opener at all: the user is told, not left waiting.
    ui.script.messages.clear();
    // PATH is saved, pointed at a folder with no programs so no opener can be found, then
    // restored.
    const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    ::setenv("PATH", (folder / "no-programs").c_str(), 1);
    EXPECT_FALSE(controller.document().setProjectDetails("P", 0, folder.path()));
    controller.launcher().openProjectFolder();
    ::setenv("PATH", path.c_str(), 1);
    ASSERT_EQ(messageTexts().size(), 1u);
    // The message begins with the refusal and the folder.
    EXPECT_EQ(messageTexts()[0].find("Unable to open folder:\n\n" + folder.path()), 0u);
#endif
}

TEST_F(ProjectSessionTest, DefaultMasterProjectsFolder) {
    installSiblings(false);
    const std::string meridale = installFolder(SiblingNumber::Meridale);
    ProjectSession controller(ui);
    // Without the planning tool's settings file, the default is the install folder's "Project".
    EXPECT_EQ(controller.files().defaultOwnFileFolder(SiblingNumber::Meridale),
              joinPath(meridale, "Project"));
    const std::string settingsFile = joinPath(meridale, "Meridale.ini");
    // Looking the folder up reads the planning tool's settings and never writes them.
    EXPECT_FALSE(Utils::folderExists(meridale));
    // A settings file naming a folder changes the default to that folder.
    writeFile(settingsFile, "[APPLICATION]\nMasterProjectsDir=/data/meridale\n");
    EXPECT_EQ(controller.files().defaultOwnFileFolder(SiblingNumber::Meridale), "/data/meridale");
}

TEST_F(ProjectSessionTest, AboutAndOptionsGoThroughTheInterface) {
    // The window controller shares the same scripted interface, which counts options shown and
    // records about boxes.
    Controllers::MainWindowController window(ui);
    window.showProgramAbout("QARN - Tallyport - 1.30");
    window.showOptions();
    EXPECT_EQ(ui.optionsShown, 1);
    ASSERT_EQ(ui.aboutInfos.size(), 1u);
    EXPECT_EQ(ui.aboutCaptions[0], "QARN - Tallyport - 1.30");
    EXPECT_EQ(ui.aboutInfos[0].productName, "Tallyport");
    // The day the build was made: not before this rule was written, not after today.
    EXPECT_GE(ui.aboutInfos[0].buildDay, Utils::encodeDateTime({2026, 12, 14}));
    EXPECT_LE(ui.aboutInfos[0].buildDay, Utils::now());
}

TEST_F(ProjectSessionTest, AMissingExecutableIsExplained) {
    installSiblings(false);
    ProjectSession controller(ui);
    // The launch fails with one message giving the expected path.
    EXPECT_FALSE(controller.launcher().launchSibling(SiblingNumber::Tillard));
    const std::string exe =
        siblingExecutablePath(installFolder(SiblingNumber::Tillard), SiblingNumber::Tillard);
    EXPECT_EQ(messageTexts(),
              std::vector<std::string>{"Unable to find Tillard at:\n\n    " + exe +
                                       "\n\nPlease check that Tillard is installed and that the "
                                       "path in \"Tools/Options\" is set correctly."});
}

#ifndef _WIN32
// A stand-in sibling: a script that records its working folder and its arguments.
class LaunchTest : public ProjectSessionTest {
protected:
    // Each sibling gets a script that records its working folder and each argument wrapped in
    // angle brackets.
    void SetUp() override {
        installSiblings(false);
        for (SiblingNumber s : programFolderOrder) {
            const std::string exe = siblingExecutablePath(installFolder(s), s);
            // Writing to a temporary file then moving it makes args.txt appear only when complete.
            writeFile(exe, "#!/bin/sh\n{ pwd; for a in \"$@\"; do printf '<%s>\\n' \"$a\"; done; "
                           "} > \"$(dirname \"$0\")/args.tmp\"\nmv \"$(dirname \"$0\")/args.tmp\" "
                           "\"$(dirname \"$0\")/args.txt\"\n");
            // Owner read, write and execute, so the script can be run.
            std::filesystem::permissions(exe, std::filesystem::perms::owner_all);
        }
    }
    // What the sibling recorded, once it has run: only a sibling that never runs takes the
    // whole minute.
    std::string recorded(SiblingNumber s) const {
        // Polls every 10 milliseconds, up to one minute, for the file the script writes when done.
        const std::string path = joinPath(installFolder(s), "args.txt");
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        while (!Utils::fileExists(path) && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return Utils::fileExists(path) ? readFile(path) : "(did not run)";
    }
    // Whether the controller started the sibling: every start is logged as it happens, while
    // the started program records itself only some time later.
    static bool started(ProjectSession& controller, SiblingNumber s) {
        // The activity log records each start when it happens, which shows a launch even before
        // the script has written anything.
        return std::ranges::any_of(controller.activityLog().entries(), [&](const Activity& a) {
            return a.subject == siblingName(s) && a.action.starts_with("launched");
        });
    }
};

TEST_F(LaunchTest, ArgumentsPerSibling) {
    ProjectSession controller(ui);
    EXPECT_FALSE(controller.document().setProjectDetails("A", 0, folder / "survey"));
    // An inactive sibling is still started.
    controller.document().setSiblingActive(SiblingNumber::Harrow, false);
    ASSERT_TRUE(controller.fileKeeper().saveProject());
    // The session's own working folder must not change, though each sibling runs in its install
    // folder.
    const std::string before = Utils::Platform::fromPath(std::filesystem::current_path());
    for (SiblingNumber s : programFolderOrder)
        ASSERT_TRUE(controller.launcher().launchSibling(s)) << siblingName(s);
    EXPECT_EQ(Utils::Platform::fromPath(std::filesystem::current_path()), before);

    const ProjectParms project = controller.document().projectParms();
    // These siblings get their project file path as their one argument.
    for (SiblingNumber s : {SiblingNumber::Quayline, SiblingNumber::Harrow, SiblingNumber::Tillard,
                            SiblingNumber::Larchet, SiblingNumber::Corrie})
        EXPECT_EQ(recorded(s),
                  installFolder(s) + "\n<" +
                      projectFilePath(*Siblings::siblingEntry(s), project, installFolder(s)) +
                      ">\n")
            << siblingName(s);
    // An empty Meridale folder stands for the planning tool's own, as the window shows it.
    ProjectParms meridale = project;
    // Meridale's empty folder is replaced by the tool's own folder to work out the expected path.
    meridale.meridale.masterProjectFolder =
        joinPath(installFolder(SiblingNumber::Meridale), "Project");
    EXPECT_EQ(recorded(SiblingNumber::Meridale),
              installFolder(SiblingNumber::Meridale) + "\n<" +
                  projectFilePath(*Siblings::siblingEntry(SiblingNumber::Meridale), meridale, "") +
                  ">\n");
    // Thornet and Wendle get the project name; Gorsey gets no argument.
    EXPECT_EQ(recorded(SiblingNumber::Thornet), installFolder(SiblingNumber::Thornet) + "\n<A>\n");
    EXPECT_EQ(recorded(SiblingNumber::Wendle), installFolder(SiblingNumber::Wendle) + "\n<A>\n");
    EXPECT_EQ(recorded(SiblingNumber::Gorsey), installFolder(SiblingNumber::Gorsey) + "\n");
}

TEST_F(LaunchTest, AHostileNameArrivesAsOneArgumentAndRunsNothing) {
    const std::string witness = folder / "pwned";
    // Quotes, a separator, command substitutions and a trailing backslash; if any reached a shell,
    // it would create the witness file.
    const std::string hostile =
        "A \"B\"; touch " + witness + " & $(touch " + witness + ") `touch " + witness + "` \\";
    ProjectSession controller(ui);
    EXPECT_FALSE(controller.document().setProjectDetails(hostile, 0, folder / "survey"));
    ASSERT_TRUE(controller.fileKeeper().saveProject());
    ASSERT_TRUE(controller.launcher().launchSibling(SiblingNumber::Thornet));
    // The whole name arrives unchanged as a single argument.
    EXPECT_EQ(recorded(SiblingNumber::Thornet),
              installFolder(SiblingNumber::Thornet) + "\n<" + hostile + ">\n");
    // No witness file was made.
    EXPECT_FALSE(Utils::fileExists(witness));
}

// A sibling whose file is missing or out of date is offered its file first: Yes writes it (with
// its backup) and starts the sibling, No starts it as it is, Cancel starts nothing.
TEST_F(LaunchTest, AStaleFileIsOfferedBeforeTheLaunch) {
    ProjectSession controller(ui);
    EXPECT_FALSE(controller.document().setProjectDetails("Stale", 0, folder / "survey"));
    ASSERT_TRUE(controller.fileKeeper().saveProject());
    const std::string file = projectFilePath(*Siblings::siblingEntry(SiblingNumber::Quayline),
                                             controller.document().projectParms(),
                                             installFolder(SiblingNumber::Quayline));
    const std::string args = joinPath(installFolder(SiblingNumber::Quayline), "args.txt");
    struct Case {
        int answer;
        bool launched;
        bool written;
    };
    // Cancel starts nothing, No starts with no file, Yes writes the file first.
    for (const Case c :
         {Case{MessageResult::cancel, false, false}, Case{MessageResult::no, true, false},
          Case{MessageResult::yes, true, true}}) {
        SCOPED_TRACE(c.answer);
        // Removing the record makes each case see only its own run.
        std::filesystem::remove(Utils::Platform::toPath(args));
        ui.script.messages.clear();
        ui.script.answers = {c.answer};
        EXPECT_EQ(controller.launcher().launchSibling(SiblingNumber::Quayline), c.launched);
        ASSERT_EQ(messageTexts().size(), 1u);
        EXPECT_EQ(messageTexts()[0], "Quayline project file does not exist yet:\n\n    " + file +
                                         "\n\nDo you want to create it now, before Quayline "
                                         "starts?");
        EXPECT_EQ(Utils::fileExists(file), c.written);
        // Whether a launch happened is read from the log.
        EXPECT_EQ(started(controller, SiblingNumber::Quayline), c.launched);
        if (c.launched) {
            EXPECT_NE(recorded(SiblingNumber::Quayline), "(did not run)");
        }
        EXPECT_EQ(Utils::fileExists(args), c.launched);
    }
    // Up to date: no question. Out of date after an edit: asked again, and updated with a backup.
    ui.script.messages.clear();
    // With the file written and current, no question is asked.
    EXPECT_TRUE(controller.launcher().launchSibling(SiblingNumber::Quayline));
    EXPECT_TRUE(messageTexts().empty());
    ProjectParms edited = controller.document().projectParms();
    edited.quayline.spsLineNumStart = 9;
    ASSERT_FALSE(
        controller.document().setProjectBlock(static_cast<int>(SiblingNumber::Quayline), edited));
    const std::string before = readFile(file);
    // The first Yes saves the unsaved edit, the second updates the out-of-date file.
    ui.script.answers = {MessageResult::yes, MessageResult::yes};
    EXPECT_TRUE(controller.launcher().launchSibling(SiblingNumber::Quayline));
    EXPECT_FALSE(controller.document().modified());
    ASSERT_EQ(messageTexts().size(), 2u);
    EXPECT_EQ(messageTexts()[1].find("Quayline project file is out of date:"), 0u);
    // The backup holds the file as it was before the update.
    EXPECT_EQ(readFile(file + "._bak"), before);
    EXPECT_NE(readFile(file).find("SPSLinenumCol=9"), std::string::npos);
}

// A file someone else changed since it was written is never overwritten by default: the
// question offers to take its values (saved), to overwrite it (with its backup) or to start the
// sibling with it as it is. A file whose layout alone differs asks nothing.
TEST_F(LaunchTest, ASiblingsOwnEditIsKeptUnlessOverwritingIsChosen) {
    ProjectSession controller(ui);
    ASSERT_FALSE(controller.document().setProjectDetails("Edits", 0, folder / "survey"));
    controller.document().setSiblingActive(SiblingNumber::Wendle, true);
    ProjectParms project = controller.document().projectParms();
    project.wendle.crsCode = 32631;
    ASSERT_FALSE(
        controller.document().setProjectBlock(static_cast<int>(SiblingNumber::Wendle), project));
    ASSERT_TRUE(controller.fileKeeper().saveProject());
    // Every question during the create run is answered Yes.
    ui.script.defaultAnswer = MessageResult::yes;
    ASSERT_TRUE(controller.files().createProjectFiles());
    const std::string file =
        projectFilePath(*Siblings::siblingEntry(SiblingNumber::Wendle),
                        controller.document().projectParms(), installFolder(SiblingNumber::Wendle));
    const std::string written = readFile(file);
    std::string edited = written;
    // 14 is the length of "CRS_Code=32631", the text being replaced.
    edited.replace(edited.find("CRS_Code=32631"), 14, "CRS_Code=4230");
    struct Case {
        int answer;
        bool launched;
        std::string fileAfter;
        std::int32_t crsAfter;
    };
    // Cancel starts nothing; Ignore starts with the edited file; Yes takes and saves its value; No
    // overwrites the file with a backup.
    for (const Case& c : {Case{MessageResult::cancel, false, edited, 32631},
                          Case{MessageResult::ignore, true, edited, 32631},
                          Case{MessageResult::yes, true, edited, 4230},
                          Case{MessageResult::no, true, written, 32631}}) {
        SCOPED_TRACE(c.answer);
        writeFile(file, edited);
        ui.script.messages.clear();
        ui.script.answers = {c.answer};
        EXPECT_EQ(controller.launcher().launchSibling(SiblingNumber::Wendle), c.launched);
        ASSERT_FALSE(ui.script.messages.empty());
        EXPECT_EQ(ui.script.messages[0].buttons, MessageButtons::takeOverwriteKeepCancel);
        EXPECT_EQ(messageTexts()[0].find("Wendle project file was changed by another program"), 0u);
        EXPECT_NE(ui.script.messages[0].details.find("4230"), std::string::npos);
        EXPECT_EQ(readFile(file), c.fileAfter);
        EXPECT_EQ(controller.document().projectParms().wendle.crsCode, c.crsAfter);
        // Every case leaves the project unmodified: Yes saves what it takes.
        EXPECT_FALSE(controller.document().modified());
        EXPECT_EQ(started(controller, SiblingNumber::Wendle), c.launched);
        if (c.launched) {
            EXPECT_NE(recorded(SiblingNumber::Wendle), "(did not run)");
            std::filesystem::remove(joinPath(installFolder(SiblingNumber::Wendle), "args.txt"));
        }
        // Undoing the taken value keeps later cases starting from code 32631.
        if (c.crsAfter != 32631) {
            // Taken and saved: undone here for the next case.
            project = controller.document().projectParms();
            project.wendle.crsCode = 32631;
            ASSERT_FALSE(controller.document().setProjectBlock(
                static_cast<int>(SiblingNumber::Wendle), project));
            ASSERT_TRUE(controller.fileKeeper().saveProject());
        }
    }
    // The backup comes from the No case, which overwrote the edited file.
    EXPECT_EQ(readFile(file + "._bak"), edited);
    // Only the layout changed (a blank line): not out of date, no question.
    writeFile(file, "\n" + written);
    ui.script.messages.clear();
    EXPECT_TRUE(controller.launcher().launchSibling(SiblingNumber::Wendle));
    EXPECT_TRUE(messageTexts().empty());
}

// A sibling starts only on a project that Create Project Files would take: a file written by
// hand with a name like an option, or a relative folder, starts nothing.
TEST_F(LaunchTest, AProjectCreateWouldRefuseStartsNothing) {
    // Each crafted file gives a name or folder that Create Project Files would refuse, with a
    // fragment of the expected message.
    const struct {
        std::string project;
        std::string message;
    } cases[] = {
        {"Name=--delete-all\nFolder=" + folder / "survey", "must not begin with '-'"},
        {"Name=--delete-all\n", "must not begin with '-'"},
        {"Name=A\nFolder=survey", "must be an absolute path"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.project);
        const std::string crafted = folder / "crafted.prj";
        // Only the project section, so every other value comes from defaults.
        writeFile(crafted, "[PROJECT]\n" + c.project + "\n");
        ProjectSession controller(ui);
        ASSERT_TRUE(controller.fileKeeper().openProjectFile(crafted));
        ui.script.messages.clear();
        // Refused before starting: one message with the reason, and no record written by the
        // script.
        EXPECT_FALSE(controller.launcher().launchSibling(SiblingNumber::Thornet));
        ASSERT_EQ(messageTexts().size(), 1u);
        EXPECT_NE(messageTexts()[0].find(c.message), std::string::npos) << messageTexts()[0];
        EXPECT_NE(messageTexts()[0].find("Thornet has not been started."), std::string::npos);
        EXPECT_FALSE(
            Utils::fileExists(joinPath(installFolder(SiblingNumber::Thornet), "args.txt")));
    }
}

TEST_F(LaunchTest, UnsavedChangesAreOfferedFirst) {
    ProjectSession controller(ui);
    EXPECT_FALSE(controller.document().setProjectDetails("A", 0, folder / "survey"));
    // Cancel at the save question stops the launch.
    ui.script.answers = {MessageResult::cancel};
    EXPECT_FALSE(controller.launcher().launchSibling(SiblingNumber::Gorsey));
    EXPECT_EQ(messageTexts(), std::vector<std::string>{
                                  "Current project has been changed, would you like to save it "
                                  "now?"});
    EXPECT_FALSE(started(controller, SiblingNumber::Gorsey));
    EXPECT_FALSE(Utils::fileExists(joinPath(installFolder(SiblingNumber::Gorsey), "args.txt")));
}
#endif

// The window asks for the folder of an import once the archive is known good, with the default
// project folder and the project's name proposed; no answer imports nothing.
TEST_F(ProjectSessionTest, ImportAsksForTheFolderOnceTheArchiveIsChecked) {
    installSiblings(true);
    Settings().writeDefaultProjectPath(folder / "projects");
    ProjectSession controller(ui);
    EXPECT_FALSE(controller.document().setProjectDetails("Handed", 0, folder / "survey"));
    // Writing the sibling files first gives the export something to archive.
    ASSERT_TRUE(controller.files().createProjectFiles());
    const std::string archive = folder / "Handed.zip";
    ASSERT_TRUE(controller.transfer().exportProject(archive));
    // Text that is not an archive, to check it is refused before the folder is asked for.
    writeFile(folder / "broken.zip", "not a zip archive");

    std::vector<std::string> proposed;
    std::optional<std::string> answer;
    // Records each proposed folder and returns the answer; an empty optional stands for a declined
    // choice.
    const auto chooser = [&](const std::string& folder) {
        proposed.push_back(folder);
        return answer;
    };
    ui.script.messages.clear();
    // The broken archive is refused before the chooser is called, with a message that nothing was
    // written.
    EXPECT_FALSE(controller.transfer().importProject(folder / "broken.zip", {}, chooser));
    EXPECT_TRUE(proposed.empty());
    ASSERT_EQ(messageTexts().size(), 1u);
    EXPECT_NE(messageTexts().front().find("Nothing has been written."), std::string::npos);

    ui.script.messages.clear();
    // The chooser is offered the default project path joined with the project name; declining
    // imports nothing and shows nothing.
    EXPECT_FALSE(controller.transfer().importProject(archive, {}, chooser));
    EXPECT_EQ(proposed, std::vector<std::string>{joinPath(folder / "projects", "Handed")});
    EXPECT_TRUE(messageTexts().empty());

    // On this same machine the import replaces the project's own files: every question Yes.
    // The new project folder lies outside the program's own folder.
    const TestSupport::TempFolder elsewhere;
    answer = elsewhere / "aboard";
    // Every question of the import is answered Yes.
    ui.script.defaultAnswer = MessageResult::yes;
    ASSERT_TRUE(controller.transfer().importProject(archive, {}, chooser));
    EXPECT_EQ(controller.document().projectParms().details.folder, elsewhere / "aboard");
}

} // namespace
