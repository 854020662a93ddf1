/*
 * Checks how the session's launcher reports missing documents, folders and programs and, on
 * systems other than Windows, what it passes to each sibling program it starts. The LaunchTest
 * fixture replaces every sibling's executable with a shell script that writes its working folder,
 * then each argument in angle brackets, to args.txt beside itself, so a test can compare exactly
 * what a launch handed over. Each test builds a ProjectSession over the fixture's scripted ui,
 * sets or opens a project, and then checks the messages shown, the files on disk and the activity
 * log. Answers to questions are set in ui.script before the call that asks them.
 */
#include "App/ProjectManager.h"
#include "App/Settings.h"
#include "ProjectSessionFixture.h"
#include "Siblings/SiblingTable.h"
#include "Utils/FileUtils.h"
#include "Utils/Platform.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <thread>

namespace {

using namespace App;
using Controllers::ProjectSession;
using TestSupport::readFile;
using TestSupport::writeFile;
using Utils::joinPath;

using SiblingLauncherTest = TestSupport::ProjectSessionFixture;

TEST_F(SiblingLauncherTest, DocumentsAndFoldersWarnWhenMissing) {
    installSiblings(false);
    ProjectSession controller(ui);
    controller.launcher().openUserManual(SiblingNumber::Harrow);
    controller.launcher().openReleaseNotes(SiblingNumber::Gorsey);
    controller.launcher().openInstallationFolder(SiblingNumber::Wendle);
    // Each of the three calls adds one message, in call order, naming the exact path it looked
    // for: the manual in a Manual subfolder of the install folder, the release notes and the
    // installation folder directly under it.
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
    // An empty file named like a program exists on disk but is not a folder, so the launcher must
    // refuse it rather than hand it to the system.
    const std::string program = folder / "x.exe";
    writeFile(program, "");
    EXPECT_FALSE(controller.document().setProjectDetails("P", 0, program));
    controller.launcher().openProjectFolder();
    EXPECT_EQ(messageTexts(), std::vector<std::string>{"Unable to find folder:\n\n" + program});
#ifndef _WIN32
    // No opener at all: the user is told, not left waiting.
    ui.script.messages.clear();
    // PATH is kept first (as empty when unset) so it can be put back. Pointing it at a folder that
    // does not exist leaves no program that could open the folder.
    const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    ::setenv("PATH", (folder / "no-programs").c_str(), 1);
    EXPECT_FALSE(controller.document().setProjectDetails("P", 0, folder.path()));
    controller.launcher().openProjectFolder();
    ::setenv("PATH", path.c_str(), 1);
    ASSERT_EQ(messageTexts().size(), 1u);
    // A result of 0 means the message starts with this text; whatever follows the folder is not
    // checked.
    EXPECT_EQ(messageTexts()[0].find("Unable to open folder:\n\n" + folder.path()), 0u);
#endif
}

TEST_F(SiblingLauncherTest, AMissingExecutableIsExplained) {
    installSiblings(false);
    ProjectSession controller(ui);
    // With the siblings installed but no executable written, the launch fails and shows one
    // message instead of starting anything.
    EXPECT_NE(controller.launcher().launchSibling(SiblingNumber::Tillard), Utils::Outcome::Done);
    const std::string exe =
        siblingExecutablePath(installFolder(SiblingNumber::Tillard), SiblingNumber::Tillard);
    // The expected path is built by the same siblingExecutablePath the fixture uses, indented by
    // four spaces in the message.
    EXPECT_EQ(messageTexts(),
              std::vector<std::string>{"Unable to find Tillard at:\n\n    " + exe +
                                       "\n\nPlease check that Tillard is installed and that the "
                                       "path in \"Tools/Options\" is set correctly."});
}

#ifndef _WIN32
// A stand-in sibling: a script that records its working folder and its arguments.
class LaunchTest : public TestSupport::ProjectSessionFixture {
protected:
    // Runs before each LaunchTest, so every sibling in programFolderOrder has its recording script
    // in place before the test body starts.
    void SetUp() override {
        installSiblings(false);
        for (SiblingNumber s : programFolderOrder) {
            const std::string exe = siblingExecutablePath(installFolder(s), s);
            // The script writes to args.tmp and only then renames it to args.txt, so recorded(),
            // which waits for args.txt to appear, never reads a half-written file.
            writeFile(exe, "#!/bin/sh\n{ pwd; for a in \"$@\"; do printf '<%s>\\n' \"$a\"; done; "
                           "} > \"$(dirname \"$0\")/args.tmp\"\nmv \"$(dirname \"$0\")/args.tmp\" "
                           "\"$(dirname \"$0\")/args.txt\"\n");
            // owner_all gives the owner read, write and execute, which the script needs to be run;
            // all other permission bits are cleared.
            std::filesystem::permissions(exe, std::filesystem::perms::owner_all);
        }
    }
    // What the sibling recorded, once it has run: only a sibling that never runs takes the
    // whole minute.
    std::string recorded(SiblingNumber s) const {
        // Polls every 10 ms until args.txt appears or a minute has passed; a sibling that ran
        // returns at once, and one that never ran yields "(did not run)".
        const std::string path = joinPath(installFolder(s), "args.txt");
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        while (!Utils::fileExists(path) && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return Utils::fileExists(path) ? readFile(path) : "(did not run)";
    }
    // Whether the controller started the sibling: every start is logged as it happens, while
    // the started program records itself only some time later.
    static bool started(ProjectSession& controller, SiblingNumber s) {
        // Looks for any log entry whose subject is the sibling's name and whose action starts with
        // "launched"; this is true right after the launch call, with no waiting.
        return std::ranges::any_of(controller.activityLog().entries(), [&](const Activity& a) {
            return a.subject == siblingName(s) && a.action.starts_with("launched");
        });
    }
};

TEST_F(LaunchTest, ArgumentsPerSibling) {
    ProjectSession controller(ui);
    EXPECT_FALSE(controller.document().setProjectDetails("A", 0, folder / "survey"));
    controller.document().setSiblingActive(SiblingNumber::Harrow, false);
    // The project is saved first so that no unsaved-changes question comes before the launches.
    ASSERT_EQ(controller.fileKeeper().saveProject(), Utils::Outcome::Done);
    // The working folder is compared before and after all launches: each script runs in its own
    // install folder (its pwd line says so), yet the test process must stay where it was.
    const std::string before = Utils::Platform::fromPath(std::filesystem::current_path());
    for (SiblingNumber s : programFolderOrder)
        ASSERT_EQ(controller.launcher().launchSibling(s), Utils::Outcome::Done) << siblingName(s);
    EXPECT_EQ(Utils::Platform::fromPath(std::filesystem::current_path()), before);

    const ProjectParms project = controller.document().projectParms();
    // These five siblings each get one argument, their project file path, as computed by
    // projectFilePath with their own install folder.
    for (SiblingNumber s : {SiblingNumber::Quayline, SiblingNumber::Harrow, SiblingNumber::Tillard,
                            SiblingNumber::Larchet, SiblingNumber::Corrie})
        EXPECT_EQ(recorded(s),
                  installFolder(s) + "\n<" +
                      projectFilePath(*Siblings::siblingEntry(s), project, installFolder(s)) +
                      ">\n")
            << siblingName(s);
    // An empty Meridale folder stands for the planning tool's own, as the window shows it.
    ProjectParms meridale = project;
    // The expected path comes from a copy whose Meridale folder is the install folder's Project
    // subfolder, with no install folder passed, so the launch must have put in that folder for the
    // empty one.
    meridale.meridale.masterProjectFolder =
        joinPath(installFolder(SiblingNumber::Meridale), "Project");
    EXPECT_EQ(recorded(SiblingNumber::Meridale),
              installFolder(SiblingNumber::Meridale) + "\n<" +
                  projectFilePath(*Siblings::siblingEntry(SiblingNumber::Meridale), meridale, "") +
                  ">\n");
    // Thornet and Wendle get the project name alone as their argument.
    EXPECT_EQ(recorded(SiblingNumber::Thornet), installFolder(SiblingNumber::Thornet) + "\n<A>\n");
    EXPECT_EQ(recorded(SiblingNumber::Wendle), installFolder(SiblingNumber::Wendle) + "\n<A>\n");
    // Gorsey gets no argument at all, so only its working folder is recorded.
    EXPECT_EQ(recorded(SiblingNumber::Gorsey), installFolder(SiblingNumber::Gorsey) + "\n");
}

TEST_F(LaunchTest, AHostileNameArrivesAsOneArgumentAndRunsNothing) {
    const std::string witness = folder / "pwned";
    // The name holds quotes, a semicolon, an ampersand, $( ), backticks and a trailing backslash,
    // each of which a shell would act on if the name went through one.
    const std::string hostile =
        "A \"B\"; touch " + witness + " & $(touch " + witness + ") `touch " + witness + "` \\";
    ProjectSession controller(ui);
    EXPECT_FALSE(controller.document().setProjectDetails(hostile, 0, folder / "survey"));
    ASSERT_EQ(controller.fileKeeper().saveProject(), Utils::Outcome::Done);
    ASSERT_EQ(controller.launcher().launchSibling(SiblingNumber::Thornet), Utils::Outcome::Done);
    // The whole name arrives unchanged as one argument, and the witness file is never created, so
    // none of the embedded commands ran.
    EXPECT_EQ(recorded(SiblingNumber::Thornet),
              installFolder(SiblingNumber::Thornet) + "\n<" + hostile + ">\n");
    EXPECT_FALSE(Utils::fileExists(witness));
}

// A sibling whose file is missing or out of date is offered its file first: Yes writes it (with
// its backup) and starts the sibling, No starts it as it is, Cancel starts nothing.
TEST_F(LaunchTest, AStaleFileIsOfferedBeforeTheLaunch) {
    ProjectSession controller(ui);
    EXPECT_FALSE(controller.document().setProjectDetails("Stale", 0, folder / "survey"));
    ASSERT_EQ(controller.fileKeeper().saveProject(), Utils::Outcome::Done);
    // The Quayline file path is computed the same way the launcher names it in its question.
    const std::string file = projectFilePath(*Siblings::siblingEntry(SiblingNumber::Quayline),
                                             controller.document().projectParms(),
                                             installFolder(SiblingNumber::Quayline));
    // args.txt shows whether the script ran in this round; it is removed at the start of every
    // round.
    const std::string args = joinPath(installFolder(SiblingNumber::Quayline), "args.txt");
    // answer is the reply to the single question; launched and written are what that reply must
    // lead to.
    struct Case {
        int answer;
        bool launched;
        bool written;
    };
    // Yes comes last: once it writes the file, the file exists and the cancel and no rounds would
    // no longer be asked anything.
    for (const Case c :
         {Case{MessageResult::cancel, false, false}, Case{MessageResult::no, true, false},
          Case{MessageResult::yes, true, true}}) {
        SCOPED_TRACE(c.answer);
        std::filesystem::remove(Utils::Platform::toPath(args));
        ui.script.messages.clear();
        ui.script.answers = {c.answer};
        EXPECT_EQ(Utils::done(controller.launcher().launchSibling(SiblingNumber::Quayline)),
                  c.launched);
        ASSERT_EQ(messageTexts().size(), 1u);
        EXPECT_EQ(messageTexts()[0], "Quayline project file does not exist yet:\n\n    " + file +
                                         "\n\nDo you want to create it now, before Quayline "
                                         "starts?");
        EXPECT_EQ(Utils::fileExists(file), c.written);
        EXPECT_EQ(started(controller, SiblingNumber::Quayline), c.launched);
        if (c.launched) {
            // Waiting here for the script to finish is what makes the args.txt check below
            // reliable for launched cases.
            EXPECT_NE(recorded(SiblingNumber::Quayline), "(did not run)");
        }
        EXPECT_EQ(Utils::fileExists(args), c.launched);
    }
    // Up to date: no question. Out of date after an edit: asked again, and updated with a backup.
    ui.script.messages.clear();
    // After the Yes round the file matches the project, so the launch asks nothing.
    EXPECT_EQ(controller.launcher().launchSibling(SiblingNumber::Quayline), Utils::Outcome::Done);
    EXPECT_TRUE(messageTexts().empty());
    ProjectParms edited = controller.document().projectParms();
    // Changing the start line number both leaves the project modified and makes the written
    // Quayline file out of date; it shows in the file as SPSLinenumCol=9.
    edited.quayline.spsLineNumStart = 9;
    ASSERT_FALSE(
        controller.document().setProjectBlock(static_cast<int>(SiblingNumber::Quayline), edited));
    const std::string before = readFile(file);
    // Two questions come: the first is not checked by its text, the second is the out-of-date one;
    // modified() being false afterwards shows the project was saved.
    ui.script.answers = {MessageResult::yes, MessageResult::yes};
    EXPECT_EQ(controller.launcher().launchSibling(SiblingNumber::Quayline), Utils::Outcome::Done);
    EXPECT_FALSE(controller.document().modified());
    ASSERT_EQ(messageTexts().size(), 2u);
    EXPECT_EQ(messageTexts()[1].find("Quayline project file is out of date:"), 0u);
    // The backup, named with a "._bak" suffix, holds the file exactly as it was before the update.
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
    // A distinct CRS code is saved and written, so the file can then be changed to a different
    // value by hand.
    project.wendle.crsCode = 32631;
    ASSERT_FALSE(
        controller.document().setProjectBlock(static_cast<int>(SiblingNumber::Wendle), project));
    ASSERT_EQ(controller.fileKeeper().saveProject(), Utils::Outcome::Done);
    ui.script.defaultAnswer = MessageResult::yes;
    ASSERT_EQ(controller.files().createProjectFiles(), Utils::Outcome::Done);
    const std::string file =
        projectFilePath(*Siblings::siblingEntry(SiblingNumber::Wendle),
                        controller.document().projectParms(), installFolder(SiblingNumber::Wendle));
    const std::string written = readFile(file);
    std::string edited = written;
    // 14 is the length of "CRS_Code=32631" (9 characters plus 5 digits), so only that value is
    // swapped for 4230, as another program might.
    edited.replace(edited.find("CRS_Code=32631"), 14, "CRS_Code=4230");
    struct Case {
        int answer;
        bool launched;
        std::string fileAfter;
        std::int32_t crsAfter;
    };
    // Yes takes the file's values (CRS 4230), No overwrites the file from the project, Ignore
    // starts the sibling with the file as it is, Cancel starts nothing. No comes last, so the
    // backup checked after the loop is the one its overwrite made.
    for (const Case& c : {Case{MessageResult::cancel, false, edited, 32631},
                          Case{MessageResult::ignore, true, edited, 32631},
                          Case{MessageResult::yes, true, edited, 4230},
                          Case{MessageResult::no, true, written, 32631}}) {
        SCOPED_TRACE(c.answer);
        // The edited file is written again each round, so every case starts from the same changed
        // file.
        writeFile(file, edited);
        ui.script.messages.clear();
        ui.script.answers = {c.answer};
        EXPECT_EQ(Utils::done(controller.launcher().launchSibling(SiblingNumber::Wendle)),
                  c.launched);
        ASSERT_FALSE(ui.script.messages.empty());
        // The question offers exactly take, overwrite, keep and cancel, and its details show the
        // other program's value 4230.
        EXPECT_EQ(ui.script.messages[0].buttons, MessageButtons::takeOverwriteKeepCancel);
        EXPECT_EQ(messageTexts()[0].find("Wendle project file was changed by another program"), 0u);
        EXPECT_NE(ui.script.messages[0].details.find("4230"), std::string::npos);
        EXPECT_EQ(readFile(file), c.fileAfter);
        EXPECT_EQ(controller.document().projectParms().wendle.crsCode, c.crsAfter);
        // The project is never left modified: taking the values saves them at once.
        EXPECT_FALSE(controller.document().modified());
        EXPECT_EQ(started(controller, SiblingNumber::Wendle), c.launched);
        if (c.launched) {
            EXPECT_NE(recorded(SiblingNumber::Wendle), "(did not run)");
            // Removing args.txt makes the next round's recorded() wait for that round's own run.
            std::filesystem::remove(joinPath(installFolder(SiblingNumber::Wendle), "args.txt"));
        }
        // Only the Yes round changes the project; putting 32631 back and saving makes the file
        // differ again for the next round.
        if (c.crsAfter != 32631) {
            // Taken and saved: undone here for the next case.
            project = controller.document().projectParms();
            project.wendle.crsCode = 32631;
            ASSERT_FALSE(controller.document().setProjectBlock(
                static_cast<int>(SiblingNumber::Wendle), project));
            ASSERT_EQ(controller.fileKeeper().saveProject(), Utils::Outcome::Done);
        }
    }
    EXPECT_EQ(readFile(file + "._bak"), edited);
    // Only the layout changed (a blank line): not out of date, no question.
    writeFile(file, "\n" + written);
    ui.script.messages.clear();
    EXPECT_EQ(controller.launcher().launchSibling(SiblingNumber::Wendle), Utils::Outcome::Done);
    EXPECT_TRUE(messageTexts().empty());
}

// A sibling starts only on a project that Create Project Files would take: a file written by
// hand with a name like an option, or a relative folder, starts nothing.
TEST_F(LaunchTest, AProjectCreateWouldRefuseStartsNothing) {
    // Each case is a hand-written project file that opens but carries a name starting with '-'
    // (with or without a folder) or a relative folder; message is the reason expected in the
    // refusal.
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
        writeFile(crafted, "[PROJECT]\n" + c.project + "\n");
        // A new session per case keeps one crafted project from carrying over into the next.
        ProjectSession controller(ui);
        // Opening succeeds: the refusal must come from the launch itself.
        ASSERT_EQ(controller.fileKeeper().openProjectFile(crafted), Utils::Outcome::Done);
        ui.script.messages.clear();
        EXPECT_NE(controller.launcher().launchSibling(SiblingNumber::Thornet),
                  Utils::Outcome::Done);
        ASSERT_EQ(messageTexts().size(), 1u);
        EXPECT_NE(messageTexts()[0].find(c.message), std::string::npos) << messageTexts()[0];
        EXPECT_NE(messageTexts()[0].find("Thornet has not been started."), std::string::npos);
        // No args.txt means the script never ran.
        EXPECT_FALSE(
            Utils::fileExists(joinPath(installFolder(SiblingNumber::Thornet), "args.txt")));
    }
}

TEST_F(LaunchTest, UnsavedChangesAreOfferedFirst) {
    ProjectSession controller(ui);
    // The details are set but never saved, so the launch must first ask to save.
    EXPECT_FALSE(controller.document().setProjectDetails("A", 0, folder / "survey"));
    ui.script.answers = {MessageResult::cancel};
    // Cancel on the save question stops the launch: only that question is shown, nothing is logged
    // as launched and the script never runs.
    EXPECT_NE(controller.launcher().launchSibling(SiblingNumber::Gorsey), Utils::Outcome::Done);
    EXPECT_EQ(messageTexts(), std::vector<std::string>{
                                  "Current project has been changed, would you like to save it "
                                  "now?"});
    EXPECT_FALSE(started(controller, SiblingNumber::Gorsey));
    EXPECT_FALSE(Utils::fileExists(joinPath(installFolder(SiblingNumber::Gorsey), "args.txt")));
}

#endif

} // namespace
