/*
 * Tests of creating the siblings' project files, each driving a ProjectSession through a scripted
 * user interface and checking the questions it asks, the files and folders it writes and the
 * messages and activity entries it leaves. A test usually sets the project details, picks the
 * active siblings, queues answers in ui.script.answers and calls createProjectFiles; the answers
 * are used in the order the questions come. ui.script.messages gathers every message across calls,
 * so a test clears it before a run whose messages it checks on their own. Invalid values and a
 * master project that cannot be saved stop a run before any sibling file or project folder is
 * written.
 */
#include "App/MasterProjectFile.h"
#include "App/ProjectEditing.h"
#include "App/ProjectManager.h"
#include "App/Settings.h"
#include "Ini/IniSettings.h"
#include "ProjectSessionFixture.h"
#include "Siblings/SiblingTable.h"
#include "Utils/FileUtils.h"
#include "Utils/Platform.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

using namespace App;
using Controllers::ProjectSession;
using TestSupport::readFile;
using TestSupport::writeFile;
using Utils::joinPath;

using ProjectFilesTest = TestSupport::ProjectSessionFixture;

// A new project ticks the siblings installed here. One whose program is not found is named in a
// question before anything is written: Cancel writes nothing, No leaves it out (its program
// folder is not made), Yes writes its file all the same.
TEST_F(ProjectFilesTest, SiblingsWhoseProgramsAreNotFoundAreAskedAboutFirst) {
    installSiblings(false);
    // With only Corrie's program written into its install folder, the new project below starts
    // with Corrie active and every other sibling inactive, which the loop checks across
    // programFolderOrder.
    writeFile(siblingExecutablePath(installFolder(SiblingNumber::Corrie), SiblingNumber::Corrie),
              "");
    ProjectSession controller(ui);
    for (const SiblingNumber s : programFolderOrder)
        EXPECT_EQ(isSiblingActive(controller.document().projectParms(), s),
                  s == SiblingNumber::Corrie)
            << siblingName(s);
    EXPECT_FALSE(controller.document().setProjectDetails("A", 0, folder / "survey"));
    // Of these three, only Corrie's program exists, so Quayline and Harrow are the ones the
    // question names, in that order.
    useOnly(controller, {SiblingNumber::Quayline, SiblingNumber::Harrow, SiblingNumber::Corrie});
    const auto fileOf = [&](SiblingNumber s) {
        return projectFilePath(*Siblings::siblingEntry(s), controller.document().projectParms(),
                               installFolder(s));
    };
    // The whole question is compared, so its wording, the order of the siblings and the four-space
    // indent before each program path must all match.
    const std::string question =
        "Unable to find the programs of these siblings, which the project uses:\n\n    "
        "Quayline: " +
        siblingExecutablePath(installFolder(SiblingNumber::Quayline), SiblingNumber::Quayline) +
        "\n    Harrow: " +
        siblingExecutablePath(installFolder(SiblingNumber::Harrow), SiblingNumber::Harrow) +
        "\n\nPlease check your settings or download the programs from the QARN website.\n\n"
        "Yes creates their project files all the same, No leaves them out and creates the "
        "others, Cancel creates nothing.\n\nDo you want to create their project files?";

    // Cancel returns Cancelled after the one question, which offers Yes, No and Cancel with No as
    // the default; neither the master project file nor the project folder exists, so the question
    // comes before anything is written.
    ui.script.answers = {MessageResult::cancel};
    EXPECT_EQ(controller.files().createProjectFiles(), Utils::Outcome::Cancelled);
    EXPECT_EQ(messageTexts(), std::vector<std::string>{question});
    EXPECT_EQ(ui.script.messages.front().buttons,
              MessageButtons::yesNoCancel | MessageButtons::defaultNo);
    EXPECT_FALSE(Utils::fileExists(masterProjectFilePath("A")));
    EXPECT_FALSE(Utils::folderExists(folder / "survey"));

    ui.script.messages.clear();
    // No writes Corrie's file and lists the other two as left out; Quayline's install folder and
    // its P2 folder are not made, while the Scan Reports folder is.
    ui.script.answers = {MessageResult::no};
    ASSERT_EQ(controller.files().createProjectFiles(), Utils::Outcome::Done);
    EXPECT_EQ(messageTexts(),
              (std::vector<std::string>{
                  question, "The following project files have been created:\n\nCorrie: \n" +
                                fileOf(SiblingNumber::Corrie) +
                                "\n\nThe following project files were left out, as their "
                                "programs were not found:\n\nQuayline: \n" +
                                fileOf(SiblingNumber::Quayline) + "\n\nHarrow: \n" +
                                fileOf(SiblingNumber::Harrow) + "\n\n"}));
    EXPECT_FALSE(Utils::folderExists(installFolder(SiblingNumber::Quayline)));
    EXPECT_FALSE(Utils::folderExists(joinPath(folder / "survey", "P2")));
    EXPECT_TRUE(Utils::folderExists(joinPath(folder / "survey", "Scan Reports")));

    ui.script.messages.clear();
    // Yes writes the two left-out files and their P2 folder; only the question and the closing
    // message appear.
    ui.script.answers = {MessageResult::yes};
    ASSERT_EQ(controller.files().createProjectFiles(), Utils::Outcome::Done);
    EXPECT_EQ(messageTexts().size(), 2u); // nothing more after the closing message
    EXPECT_TRUE(Utils::fileExists(fileOf(SiblingNumber::Quayline)));
    EXPECT_TRUE(Utils::fileExists(fileOf(SiblingNumber::Harrow)));
    EXPECT_TRUE(Utils::folderExists(joinPath(folder / "survey", "P2")));
}

TEST_F(ProjectFilesTest, OverwritesAskAndKeepBackups) {
    ProjectSession controller(ui);
    // The helper leaves a Quayline file holding "[MINE]\nrun=1\n", so the run asks before
    // overwriting it; No keeps it, and the closing message lists it as kept.
    const std::string quayline = handEditedQuaylineFile(controller, "A");
    ui.script.answers = {MessageResult::no};
    ASSERT_EQ(controller.files().createProjectFiles(), Utils::Outcome::Done);
    EXPECT_EQ(messageTexts().back(), "No project files were created.\n\nThe following project "
                                     "files were kept as they were, as you answered No:\n\n"
                                     "Quayline: \n" +
                                         quayline + "\n\n");
    EXPECT_EQ(readFile(quayline), "[MINE]\nrun=1\n");

    // The question says whose edits a Yes would replace.
    const std::string theirs = "It holds edits Tallyport did not write: No keeps them";
    // The first message is the overwrite question, and for a file with outside edits it carries
    // this sentence.
    EXPECT_NE(messageTexts().front().find(theirs), std::string::npos);
    ui.script.answers = {MessageResult::yes};
    ASSERT_EQ(controller.files().createProjectFiles(), Utils::Outcome::Done);
    // Before overwriting on Yes, the old content is copied to the file's path with "._bak"
    // appended.
    EXPECT_EQ(readFile(quayline + "._bak"), "[MINE]\nrun=1\n");
    ProjectParms edited = controller.document().projectParms();
    edited.quayline.spsLineNumStart = 4;
    ASSERT_FALSE(
        controller.document().setProjectBlock(static_cast<int>(SiblingNumber::Quayline), edited));
    // The file now holds exactly what the last run wrote, so after this edit the first message of
    // the next run no longer carries the hand-edit sentence.
    ui.script.messages.clear();
    ASSERT_EQ(controller.files().createProjectFiles(), Utils::Outcome::Done);
    EXPECT_EQ(messageTexts().front().find(theirs), std::string::npos);
    // New hand edits and another Yes replace the earlier backup rather than keeping both.
    writeFile(quayline, "[MINE]\nrun=2\n");
    ui.script.answers = {MessageResult::yes};
    ASSERT_EQ(controller.files().createProjectFiles(), Utils::Outcome::Done);
    EXPECT_EQ(readFile(quayline + "._bak"), "[MINE]\nrun=2\n"); // the backup is replaced
}

// The overwrite question of each of three hand-edited files, answered in turn.
TEST_F(ProjectFilesTest, TheOverwriteQuestionsFourAnswers) {
    installSiblings(true);
    ProjectSession controller(ui);
    EXPECT_FALSE(controller.document().setProjectDetails("Four", 0, folder / "survey"));
    // The first run writes all three files, so each case below only has to overwrite them with its
    // own content to make each one hand edited.
    ASSERT_EQ(controller.files().createProjectFiles(), Utils::Outcome::Done);
    std::vector<std::string> files;
    for (SiblingNumber s : {SiblingNumber::Quayline, SiblingNumber::Harrow, SiblingNumber::Corrie})
        files.push_back(projectFilePath(*Siblings::siblingEntry(s),
                                        controller.document().projectParms(), installFolder(s)));
    const std::string mine = "[MINE]\nrun=1\n";
    // answers are queued in order; asked counts the overwrite questions the run should show;
    // written says per file whether its content should change; done is the expected outcome.
    struct Case {
        const char* name;
        std::vector<int> answers;
        std::size_t asked;
        std::vector<bool> written; // Quayline, Harrow, Corrie
        Utils::Outcome done;
    };
    // In "Yes to All", No keeps Quayline and Yes to All on Harrow writes both Harrow and Corrie,
    // so only two questions are asked.
    const Case cases[] = {
        {"Yes writes this one and asks the next",
         {MessageResult::yes, MessageResult::no, MessageResult::no},
         3,
         {true, false, false},
         Utils::Outcome::Done},
        {"Yes to All writes the rest without asking",
         {MessageResult::no, MessageResult::yesToAll},
         2,
         {false, true, true},
         Utils::Outcome::Done},
        {"No skips this one",
         {MessageResult::no, MessageResult::no, MessageResult::no},
         3,
         {false, false, false},
         Utils::Outcome::Done},
        {"Cancel stops the run with nothing more written",
         {MessageResult::yes, MessageResult::cancel},
         2,
         {true, false, false},
         Utils::Outcome::Cancelled},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from all three files holding the same hand edits, so earlier cases do
        // not change what a later case sees.
        for (const std::string& file : files)
            writeFile(file, mine);
        ui.script.messages.clear();
        ui.script.answers.assign(c.answers.begin(), c.answers.end());
        EXPECT_EQ(controller.files().createProjectFiles(), c.done);
        std::size_t asked = 0;
        // Only messages with the Yes, Yes to All, No, Cancel buttons and No as the default count,
        // so the closing message is never counted as a question.
        for (const TestSupport::RecordedMessage& message : ui.script.messages) {
            // Each file holds edits Tallyport did not write: No is the default answer.
            if (message.buttons ==
                (MessageButtons::yesYesToAllNoCancel | MessageButtons::defaultNo))
                ++asked;
        }
        EXPECT_EQ(asked, c.asked);
        // A file counts as written when its content no longer equals the hand edits.
        for (std::size_t i = 0; i < files.size(); ++i)
            EXPECT_EQ(readFile(files[i]) != mine, c.written[i]) << files[i];
        // The closing message mentions the cancel exactly when the run did not end Done.
        EXPECT_EQ(messageTexts().back().find("You cancelled the command") != std::string::npos,
                  c.done != Utils::Outcome::Done);
    }
}

// The closing message lists each file as what happened to it, in the order of its headings.
TEST_F(ProjectFilesTest, TheClosingMessageListsEachFileAsWhatHappenedToIt) {
    installSiblings(true);
    ProjectSession controller(ui);
    EXPECT_FALSE(controller.document().setProjectDetails("Each", 0, folder / "survey"));
    // Each of these five files is put into a different state below, one for each heading of the
    // closing message.
    useOnly(controller, {SiblingNumber::Quayline, SiblingNumber::Harrow, SiblingNumber::Corrie,
                         SiblingNumber::Larchet, SiblingNumber::Thornet});
    ASSERT_EQ(controller.files().createProjectFiles(), Utils::Outcome::Done);
    const auto fileOf = [&](SiblingNumber s) {
        return projectFilePath(*Siblings::siblingEntry(s), controller.document().projectParms(),
                               installFolder(s));
    };
    const auto line = [&](SiblingNumber s) {
        return siblingName(s) + ": \n" + fileOf(s) +
               std::string(Siblings::siblingEntry(s)->summaryEnd);
    };
    // A missing Quayline file is created; Harrow's hand edits get the first answer, Yes, and are
    // updated; Corrie is left up to date; Larchet's path is made a folder, so its file cannot be
    // written; Thornet's hand edits get the second answer, No, and are kept.
    std::filesystem::remove(Utils::Platform::toPath(fileOf(SiblingNumber::Quayline)));
    writeFile(fileOf(SiblingNumber::Harrow), "[MINE]\nrun=1\n");
    std::filesystem::remove(Utils::Platform::toPath(fileOf(SiblingNumber::Larchet)));
    std::filesystem::create_directory(Utils::Platform::toPath(fileOf(SiblingNumber::Larchet)));
    writeFile(fileOf(SiblingNumber::Thornet), "[MINE]\nrun=1\n");
    ui.script.messages.clear();
    ui.script.answers = {MessageResult::yes, MessageResult::no};

    // A file that could not be written keeps the outcome from being Done.
    EXPECT_NE(controller.files().createProjectFiles(), Utils::Outcome::Done);
    std::vector<std::string> summaries;
    for (const TestSupport::RecordedMessage& message : ui.script.messages) {
        if (message.kind == MessageKind::Information)
            summaries.push_back(message.text);
    }
    // There is one information message, and its headings follow a fixed order (created, updated,
    // up to date, kept, not written), not the order of the siblings; each line ends with its
    // sibling's summaryEnd.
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

// A Cancel leaves unwritten only the files that needed writing: those after it that were up to
// date already are listed as such.
TEST_F(ProjectFilesTest, TheCancelMessageListsOnlyTheFilesLeftUnwritten) {
    ProjectSession controller(ui);
    const std::string quayline = handEditedQuaylineFile(controller, "Cancelled");
    // The first run, answered No, writes Harrow's file and keeps Quayline's, so at the next run
    // Harrow's file is already up to date.
    controller.document().setSiblingActive(SiblingNumber::Harrow, true);
    ui.script.answers = {MessageResult::no};
    ASSERT_EQ(controller.files().createProjectFiles(), Utils::Outcome::Done);
    const std::string harrow =
        projectFilePath(*Siblings::siblingEntry(SiblingNumber::Harrow),
                        controller.document().projectParms(), installFolder(SiblingNumber::Harrow));
    ui.script.messages.clear();
    ui.script.answers = {MessageResult::cancel};
    EXPECT_EQ(controller.files().createProjectFiles(), Utils::Outcome::Cancelled);
    // Cancelling Quayline's question still lists Harrow as up to date, and only Quayline among the
    // files that were not written.
    EXPECT_EQ(messageTexts().back(),
              "The following project files are up to date and were left unchanged:\n\nHarrow: \n" +
                  harrow +
                  "\n\nYou cancelled the command: the following project files and the project "
                  "folders were not written:\n\nQuayline: \n" +
                  quayline + "\n\n");
}

// What a create run with a backup and a launch leave in the activity log.
TEST_F(ProjectFilesTest, TheActivityLogRecordsWhatWasWrittenBackedUpAndLaunched) {
    ProjectSession controller(ui);
    const std::string quayline = handEditedQuaylineFile(controller, "Logged");
    const std::size_t before = controller.activityLog().entries().size();
    // Yes on the hand-edited file logs its backup and then its update, in that order.
    ui.script.answers = {MessageResult::yes};
    ASSERT_EQ(controller.files().createProjectFiles(), Utils::Outcome::Done);
#ifndef _WIN32
    const std::string exe =
        siblingExecutablePath(installFolder(SiblingNumber::Thornet), SiblingNumber::Thornet);
    // Outside Windows an executable shell script is written at Thornet's program path, so the
    // launch succeeds and logs the project name.
    writeFile(exe, "#!/bin/sh\n");
    std::filesystem::permissions(exe, std::filesystem::perms::owner_all);
    ASSERT_EQ(controller.launcher().launchSibling(SiblingNumber::Thornet), Utils::Outcome::Done);
#endif
    std::vector<std::pair<std::string, std::string>> recorded;
    const std::vector<Activity>& entries = controller.activityLog().entries();
    // Only entries added after the count taken above are compared, which skips those left by
    // setting up the hand-edited file.
    for (std::size_t i = before; i < entries.size(); ++i)
        recorded.emplace_back(entries[i].subject, entries[i].action);
    std::vector<std::pair<std::string, std::string>> expected = {
        {quayline, "backed up to " + quayline + "._bak"}, {quayline, "updated"}};
#ifndef _WIN32
    expected.emplace_back("Thornet", "launched with Logged");
#endif
    EXPECT_EQ(recorded, expected);
    // One entry is written as its time, subject and action separated by tabs and ended by a
    // newline.
    EXPECT_EQ(activityText({entries.back()}), activityTimeText(entries.back().time) + "\t" +
                                                  entries.back().subject + "\t" +
                                                  entries.back().action + "\n");
}

TEST_F(ProjectFilesTest, AMasterProjectThatCannotBeSavedStopsCreateProjectFiles) {
    installSiblings(true);
    ProjectSession controller(ui);
    // A project folder is set, but the master project's own folder runs through a file.
    EXPECT_FALSE(controller.document().setProjectDetails("A", 0, folder / "survey"));
    // A plain file at folder / "Project" stands where the master project's own folder would go, so
    // saving the master project fails.
    writeFile(folder / "Project", "not a folder");
    EXPECT_NE(controller.files().createProjectFiles(), Utils::Outcome::Done);
    // The failed save leaves the document modified and shows one error; no Quayline project folder
    // and no survey folder exist, so the master project is saved before any of them is made.
    EXPECT_TRUE(controller.document().modified());
    ASSERT_EQ(ui.script.messages.size(), 1u);
    EXPECT_EQ(ui.script.messages[0].kind, MessageKind::Error);
    // rfind from position 0 returning 0 checks that the message starts with this text.
    EXPECT_EQ(ui.script.messages[0].text.rfind("Unable to save the master project file:\n\n    " +
                                                   masterProjectFilePath("A"),
                                               0),
              0u);
    EXPECT_FALSE(Utils::folderExists(joinPath(installFolder(SiblingNumber::Quayline), "Project")));
    EXPECT_FALSE(Utils::folderExists(folder / "survey"));
}

TEST_F(ProjectFilesTest, ANewProjectsFilesGoBelowTheDefaultProjectFolder) {
    installSiblings(true);
    const std::string survey = folder / "survey";
    Settings().writeDefaultProjectPath(survey);
    ProjectSession controller(ui);
    // With a default project path set, the new project's folders are derived below survey/default,
    // such as Harrow's P1 and Quayline's P2.
    ASSERT_EQ(controller.fileKeeper().newProjectWithQuery(), Utils::Outcome::Done);
    const std::string p1 = joinPath(joinPath(survey, "default"), "P1");
    EXPECT_EQ(controller.document().projectParms().harrow.projectFolder, p1);
    EXPECT_EQ(controller.document().projectParms().quayline.p2Folder,
              joinPath(joinPath(survey, "default"), "P2"));
    ASSERT_EQ(controller.files().createProjectFiles(), Utils::Outcome::Done);
    const std::string harrow = readFile(projectFilePath(
        *Siblings::siblingEntry(SiblingNumber::Harrow), controller.document().projectParms(),
        installFolder(SiblingNumber::Harrow)));
    // Harrow's file points its database at a folder below P1, and creating the files also makes
    // that folder.
    EXPECT_NE(harrow.find("database_dir=" + joinPath(p1, "Harrow Database")), std::string::npos);
    EXPECT_TRUE(Utils::folderExists(joinPath(p1, "Harrow Database")));
}

// Values a hand-edited master project file brings, which no edit would let through.
TEST_F(ProjectFilesTest, CreateChecksEveryPathBeforeWritingAnything) {
    struct Case {
        const char* section;
        const char* key;
        const char* value;
        std::string told;
    };
    // Each told text is the only message expected, with the no-files line appended; for example
    // Type 999 falls outside codes 0 to 21, and -7 and 0 fall below the least value of 1.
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
        // Each case gets its own folder and user interface, so no file, folder or message from an
        // earlier case affects its checks.
        TestSupport::TempFolder caseFolder;
        const std::string file = caseFolder / "hand.prj";
        {
            // A valid master project is written first and then only one key is replaced, so the
            // one bad value is the only thing the run can refuse.
            ProjectParms valid;
            setProjectDetails(valid, "Hand", 0, caseFolder / "survey");
            std::string text;
            ASSERT_TRUE(masterProjectText(valid, text).ok());
            writeFile(file, text);
            Ini::IniSettings ini(file);
            ini.writeString(c.section, c.key, c.value);
        }
        const std::string before = readFile(file);
        TestSupport::ScriptedUserInterface caseUi;
        ProjectSession controller(caseUi);
        // Opening the file takes values that the document's setters would refuse; the run then
        // refuses them with one message and leaves the file, the master project, the install
        // folders and the survey folder untouched.
        ASSERT_EQ(controller.fileKeeper().openProjectFile(file), Utils::Outcome::Done);
        EXPECT_NE(controller.files().createProjectFiles(), Utils::Outcome::Done);
        EXPECT_EQ(caseUi.script.texts(),
                  std::vector<std::string>{c.told + "\n\nNo project files have been created."});
        EXPECT_EQ(readFile(file), before);
        EXPECT_FALSE(Utils::fileExists(masterProjectFilePath("Hand")));
        EXPECT_FALSE(
            Utils::folderExists(joinPath(installFolder(SiblingNumber::Quayline), "Project")));
        EXPECT_FALSE(Utils::folderExists(caseFolder / "survey"));
    }
}

TEST_F(ProjectFilesTest, CreateRefusesAProgramFolderThatIsNotAbsolute) {
    installSiblings(true);
    // A relative program folder for an active sibling ends the run as Told, with the path quoted
    // and nothing created.
    Settings().writeProgramFolder(SiblingNumber::Corrie, "relinst");
    ProjectSession controller(ui);
    EXPECT_FALSE(controller.document().setProjectDetails("A", 0, folder / "survey"));
    controller.document().setSiblingActive(SiblingNumber::Corrie, true);
    EXPECT_EQ(controller.files().createProjectFiles(), Utils::Outcome::Told);
    EXPECT_EQ(messageTexts(),
              std::vector<std::string>{"Corrie \"Program folder\" must be an absolute path:\n\n    "
                                       "relinst\n\nNo project files have been created."});
    EXPECT_FALSE(Utils::fileExists(masterProjectFilePath("A")));
}

TEST_F(ProjectFilesTest, CreateUsesFoldersAsTidiedAndTheMeridaleFolderAsShown) {
    installSiblings(true);
    const std::string survey = folder / "survey";
    ProjectSession controller(ui);
    EXPECT_FALSE(controller.document().setProjectDetails("A", 0, survey));
    useOnly(controller, {SiblingNumber::Quayline, SiblingNumber::Meridale});
    // A trailing delimiter from a hand-edited file is dropped before anything is written.
    const std::string file = masterProjectFilePath("A");
    // The master project is saved first so that its file can then be edited by hand and opened
    // again.
    ASSERT_EQ(controller.fileKeeper().saveProject(), Utils::Outcome::Done);
    {
        Ini::IniSettings ini(file);
        // The trailing delimiter and the relative Tillard folder both come into the session only
        // through this hand edit.
        ini.writeString("QUAYLINE", "P2Folder", joinPath(survey, "P2") + Utils::pathDelimiter);
        // An inactive block is not used, so nothing in it stops the command.
        ini.writeString("TILLARD", "ProjectFolder", "relproj");
    }
    ASSERT_EQ(controller.fileKeeper().openProjectFile(file), Utils::Outcome::Done);
    // Tillard's block is inactive, so its relative folder does not stop the run and is kept as
    // given.
    ASSERT_EQ(controller.files().createProjectFiles(), Utils::Outcome::Done);
    const std::string quayline = readFile(projectFilePath(
        *Siblings::siblingEntry(SiblingNumber::Quayline), controller.document().projectParms(),
        installFolder(SiblingNumber::Quayline)));
    // Quayline's file gets the P2 folder without its trailing delimiter, and the master project
    // file written by this run no longer holds the delimited form.
    EXPECT_NE(
        quayline.find(TestSupport::nativeLines("ImportPath=" + joinPath(survey, "P2") + "\n")),
        std::string::npos);
    EXPECT_EQ(readFile(file).find(joinPath(survey, "P2") + Utils::pathDelimiter),
              std::string::npos);
    EXPECT_EQ(controller.document().projectParms().tillard.projectFolder, "relproj");

    // The empty Meridale folder stays empty; its file goes where the grid shows.
    const std::string meridaleFolder = joinPath(installFolder(SiblingNumber::Meridale), "Project");
    // The empty Meridale folder stays empty in the document and in the master file, while
    // Meridale's file goes below its install folder's Project folder, in a folder named after the
    // project, and the first message names that path.
    EXPECT_EQ(controller.document().projectParms().meridale.masterProjectFolder, "");
    EXPECT_NE(readFile(file).find(TestSupport::nativeLines("[MERIDALE]\nUse=1\nProjectFolder=\n")),
              std::string::npos);
    EXPECT_TRUE(Utils::fileExists(joinPath(joinPath(meridaleFolder, "A"), "A.mdprj")));
    EXPECT_NE(messageTexts().front().find(joinPath(joinPath(meridaleFolder, "A"), "A.mdprj")),
              std::string::npos);
}

} // namespace
