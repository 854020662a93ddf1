/*
 * Tests the command line program end to end. run() hands the arguments to Cli::runCommandLine in
 * this process, with --app-folder set and the streams captured; tests that need separate processes
 * start the built executable through the shell instead. Each test works in a fresh temporary
 * folder: installAll points every sibling's program folder below it, set writes the master
 * project, and the other commands then read or write the sibling files there. Exit status 0 means
 * done, 1 a failure or a declined question, and 2 a usage error. Many tests compare treeSnapshot
 * before and after a refused command to show that it wrote nothing.
 */
#include "Cli/CommandLine.h"

#include "App/MasterProjectFields.h"
#include "App/Settings.h"
#include "App/SiblingNumber.h"
#include "Archive/ProjectArchive.h"
#include "Cli/ProjectAssignments.h"
#include "Controllers/ProjectDocument.h"
#include "Ini/IniSettings.h"
#include "InputRuleCases.h"
#include "Siblings/SiblingTable.h"
#include "TestFiles.h"
#include "Utils/FileUtils.h"
#include "Utils/Platform.h"
#include "Utils/StringUtils.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <sstream>
#include <thread>
#ifndef _WIN32
#include <unistd.h>
#endif

#ifndef _WIN32
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>
#endif

namespace {

using App::SiblingNumber;
using TestSupport::readFile;
using TestSupport::setWritable;
using Utils::joinPath;

#ifndef _WIN32
// The library the completion driver sources; the completion tests skip when it is missing.
constexpr const char* bashCompletionLibrary = "/usr/share/bash-completion/bash_completion";
#endif

// What one run gave back: its exit status and everything written to stdout and stderr.
struct CliRun {
    int status;
    std::string out;
    std::string err;
};

// Swaps two adjacent key lines of the file at `path`, in the platform's line ends, and writes
// it back: the file's new text, or nothing when the two lines are not found in that order.
std::string swapAdjacentLines(const std::string& path, const std::string& first,
                              const std::string& second) {
    // Each line is matched with the platform's line end after it, so both must be whole, adjacent
    // lines in that order: NAME=Q then StartDate= becomes StartDate= then NAME=Q. An empty result
    // means no match, and callers assert against it.
    const std::string eol(Utils::lineEnding);
    const std::string inOrder = first + eol + second + eol;
    std::string text = readFile(path);
    const std::size_t at = text.find(inOrder);
    if (at == std::string::npos)
        return {};
    text.replace(at, inOrder.size(), second + eol + first + eol);
    TestSupport::writeFile(path, text);
    return text;
}

class CommandLineTest : public ::testing::Test {
protected:
    // Declared first, since the members below are built from it in declaration order.
    TestSupport::TempFolder folder;
    // Keeps XDG_CONFIG_HOME inside the test folder; the command line sets the program folder.
    TestSupport::ApplicationFolderOverride isolation{folder / "unused"};
    // A member rather than a constant, so a test can move later runs to another application
    // folder, standing for another machine.
    std::string appFolder = folder / "app";
    std::string projectFolder = folder / "survey";

    CliRun run(std::vector<std::string> arguments, const std::string& input = {},
               bool interactive = false) {
        // Every run names the application folder explicitly, so no run uses any other.
        arguments.insert(arguments.begin(), {"--app-folder", appFolder});
        // input supplies the answers to questions. With interactive false there is nobody to ask,
        // and each question gets its default answer, as the quiet runs below show.
        std::istringstream in(input);
        std::ostringstream out;
        std::ostringstream err;
        const int status = Cli::runCommandLine(arguments, folder.path(), in, out, err, interactive);
        return {status, out.str(), err.str()};
    }
    std::string installFolder(SiblingNumber s) const {
        return folder / ("inst-" + App::siblingName(s));
    }
    // Every sibling's program folder set; its executable there only when asked for.
    void installAll(bool withExecutables = false) {
        // programFolderOrder is also the order of --list-siblings. A failed ASSERT here returns
        // from installAll only; the calling test goes on.
        for (SiblingNumber s : App::programFolderOrder) {
            ASSERT_EQ(run({"program-folder", App::siblingName(s), installFolder(s)}).status, 0);
            // An empty file at the executable's path is enough for the sibling to count as found.
            if (withExecutables)
                TestSupport::writeFile(App::siblingExecutablePath(installFolder(s), s), "");
        }
    }
    std::string fileOf(SiblingNumber s, const std::string& fileName) const {
        // A sibling's project files sit in a Project subfolder of its program folder.
        return joinPath(joinPath(installFolder(s), "Project"), fileName);
    }
};

TEST_F(CommandLineTest, CreateProjectFilesEndToEnd) {
    installAll();
    // A sibling can be named by its number: 2 gives Harrow's folder.
    EXPECT_EQ(run({"program-folder", "2"}).out, installFolder(SiblingNumber::Harrow) + "\n");
    ASSERT_EQ(run({"new"}).status, 0);
    // The slash in the project name cannot be part of a file name, so the files come out as
    // Survey_1.
    const CliRun set =
        run({"set", "PROJECT.Name=Survey/1", "PROJECT.Folder=" + projectFolder, "PROJECT.Type=7"});
    ASSERT_EQ(set.status, 0) << set.err;
    // No active sibling's executable is there: nobody to ask cancels, --no leaves them all out,
    // --yes writes their files all the same.
    const std::string notFound = "Warning: Unable to find the programs of these siblings, which "
                                 "the project uses:\n\n    Quayline: ";
    // Without --yes or --no and without a terminal, the missing-programs warning gets no answer,
    // so the command fails with nothing on stdout.
    const CliRun quiet = run({"create-files"});
    EXPECT_EQ(quiet.status, 1);
    EXPECT_EQ(quiet.err.find(notFound), 0u) << quiet.err;
    EXPECT_EQ(quiet.out, "");
    const CliRun none = run({"--no", "create-files"});
    EXPECT_EQ(none.status, 0);
    // rfind from position 0 matches only at the start, so this checks how the output begins.
    EXPECT_EQ(none.out.rfind("Information: No project files were created.\n\nThe following project "
                             "files were left out, as their programs were not found:",
                             0),
              0u)
        << none.out;
    // --no wrote nothing at all, not even the sibling's folder.
    EXPECT_FALSE(Utils::folderExists(installFolder(SiblingNumber::Quayline)));
    const CliRun create = run({"--yes", "create-files"});
    ASSERT_EQ(create.status, 0) << create.err;

    const std::string quayline = fileOf(SiblingNumber::Quayline, "Survey_1.qlproj");
    // Compared byte for byte with a fixture whose {F} placeholder is replaced by the project
    // folder.
    EXPECT_EQ(readFile(quayline),
              TestSupport::fixtureWith("Cli/Survey_1.qlproj", {{"{F}", projectFolder}}));

    const std::string expectedSummary =
        "Information: The following project files have been created:\n\nQuayline: \n" + quayline +
        "\n\nHarrow: \n" + fileOf(SiblingNumber::Harrow, "Survey_1.prj") + "\n\nCorrie: \n" +
        fileOf(SiblingNumber::Corrie, "Survey_1.prj") + "\n\nLarchet: \n" +
        fileOf(SiblingNumber::Larchet, "Survey_1.lkp") + "\n\n\n";
    // The summary lists each written file under its sibling's name, in this order.
    EXPECT_EQ(create.out, expectedSummary);
    // --yes writes the files but still reports the missing programs first.
    EXPECT_EQ(create.err.find(notFound), 0u);

    const std::string pinger = joinPath(projectFolder, "SPS Pinger Positions");
    // Each folder the active siblings need is made below the project folder, Harrow's three below
    // SPS Pinger Positions.
    for (const std::string& created :
         {projectFolder, joinPath(projectFolder, "P2"),
          joinPath(projectFolder, "Quayline Database"), pinger,
          joinPath(projectFolder, "Acoustic Data"), joinPath(projectFolder, "Reports"),
          joinPath(pinger, "Harrow Database"), joinPath(pinger, "Harrow Output"),
          joinPath(pinger, "Harrow Reports"), joinPath(projectFolder, "SPS Receiver Postplot"),
          joinPath(projectFolder, "SPS Relation"), joinPath(projectFolder, "SPS Auxiliary"),
          joinPath(projectFolder, "Scan Reports"), joinPath(projectFolder, "SPS Receiver Preplot")})
        EXPECT_TRUE(Utils::folderExists(created)) << created;
    EXPECT_FALSE(Utils::folderExists(joinPath(projectFolder, "SEGY"))); // Thornet is inactive
}

TEST_F(CommandLineTest, EverySiblingActive) {
    installAll();
    const std::string meridaleFolder = folder / "meridale";
    std::vector<std::string> set{"set", "PROJECT.Name=All", "PROJECT.Folder=" + projectFolder,
                                 "MERIDALE.ProjectFolder=" + meridaleFolder};
    // Every field of kind Use is switched on, so every sibling with a project file takes part.
    for (const App::MasterProjectField& field : App::masterProjectFields()) {
        if (field.kind == App::FieldKind::Use)
            set.push_back(std::string(field.section) + ".Use=true");
    }
    ASSERT_EQ(run(set).status, 0);
    ASSERT_EQ(run({"--yes", "create-files"}).status, 0);
    std::size_t files = 0;
    // files counts the siblings that write a project file, to match against the status lines.
    for (const App::SiblingEntry& entry : Siblings::siblingTable()) {
        if (!entry.hasProjectFile())
            continue;
        ++files;
        const std::string name = "All." + std::string(entry.extension);
        // A sibling with its own file folder writes below the Meridale project folder, in a
        // subfolder named after the project; the others write into their program folders.
        const std::string path = entry.ownFileFolder
                                     ? joinPath(joinPath(meridaleFolder, "All"), name)
                                     : fileOf(entry.number, name);
        EXPECT_TRUE(Utils::fileExists(path)) << path;
    }
    for (const char* sub : {"SEGY", "FBPicks", "Wendle"})
        EXPECT_TRUE(Utils::folderExists(joinPath(projectFolder, sub))) << sub;
    // A second run would change nothing in any file: it asks nothing and writes nothing.
    std::istringstream status(run({"status"}).out);
    std::size_t lines = 0;
    // status prints one tab-separated line per file: sibling, state, number of changes, path. Each
    // must read unchanged with 0 changes.
    for (std::string line; std::getline(status, line); ++lines)
        EXPECT_NE(line.find("\tunchanged\t0\t"), std::string::npos) << line;
    EXPECT_EQ(lines, files);
    const CliRun again = run({"--yes", "create-files"});
    // Nothing differs, so even with --yes no already-exists question is printed.
    EXPECT_EQ(again.err.find("already exists"), std::string::npos) << again.err;
}

TEST_F(CommandLineTest, QuestionsAndTheirAnswers) {
    // With the executables present there is no missing-programs warning, so the overwrite question
    // is the only one left.
    installAll(true);
    ASSERT_EQ(run({"set", "PROJECT.Name=Q", "PROJECT.Folder=" + projectFolder}).status, 0);
    ASSERT_EQ(run({"--yes", "create-files"}).status, 0);
    const std::string quayline = fileOf(SiblingNumber::Quayline, "Q.qlproj");
    // A hand-made file that differs from what would be written, so the next run must ask about it.
    TestSupport::writeFile(quayline, "[MINE]\nA=1\n");

    // Nobody to ask: the overwrite question gets its safe answer, No.
    const CliRun quiet = run({"create-files"});
    EXPECT_EQ(quiet.status, 0);
    EXPECT_NE(quiet.err.find("Warning: Quayline project file already exists:"), std::string::npos);
    EXPECT_EQ(readFile(quayline), "[MINE]\nA=1\n");

    // On a terminal the user is asked; an unknown letter asks again.
    const CliRun asked = run({"create-files"}, "x\ny\ny\ny\n", true);
    // x is not one of the letters, so the question is asked again and y answers it; the replaced
    // text goes to the ._bak file beside it.
    EXPECT_EQ(asked.status, 0);
    EXPECT_NE(asked.err.find("[y]es/yes to [a]ll/[n]o/[c]ancel? "), std::string::npos);
    EXPECT_EQ(readFile(quayline + "._bak"), "[MINE]\nA=1\n");

    // Cancel stops the command: the next file is left alone and the status says so.
    const std::string corrie = fileOf(SiblingNumber::Corrie, "Q.prj");
    TestSupport::writeFile(quayline, "[MINE]\nA=2\n");
    TestSupport::writeFile(corrie, "[MINE]\nC=1\n");
    // Cancel at the first question ends the command with status 1; Corrie's file, asked about
    // later, is never reached.
    const CliRun cancelled = run({"create-files"}, "c\n", true);
    EXPECT_EQ(cancelled.status, 1);
    EXPECT_EQ(readFile(quayline), "[MINE]\nA=2\n");
    EXPECT_EQ(readFile(corrie), "[MINE]\nC=1\n");
    // Yes to All answers this question and every later one.
    const CliRun all = run({"create-files"}, "a\n", true);
    // One a answers every question of the run, so both files are overwritten from a single line of
    // input.
    EXPECT_EQ(all.status, 0);
    EXPECT_EQ(readFile(quayline + "._bak"), "[MINE]\nA=2\n");
    EXPECT_EQ(readFile(corrie + "._bak"), "[MINE]\nC=1\n");

    // A rewrite that only puts keys back in their order is reported as such, and asked about.
    const std::string reordered = swapAdjacentLines(corrie, "NAME=Q", "StartDate=");
    ASSERT_FALSE(reordered.empty());
    // Swapping two key lines keeps every key and value, so status counts 0 changes but gives the
    // state key order only.
    EXPECT_NE(run({"status"}).out.find("Corrie\tkey order only\t0\t" + corrie + "\n"),
              std::string::npos);
    // --no declines, and the question names the kind of change it is about.
    EXPECT_NE(run({"--no", "create-files"})
                  .err.find("It changes the key order only: the same keys and values, in another "
                            "order.\n\nDo you want to overwrite it?"),
              std::string::npos);
    EXPECT_EQ(readFile(corrie), reordered);
}

TEST_F(CommandLineTest, ShowPrintsTheFileAsItWouldBeSaved) {
    // Type is given by name and stored as its number, 8.
    ASSERT_EQ(
        run({"set", "PROJECT.Name=Shown", "PROJECT.Type=GATOR OBS SOURCE", "WENDLE.CRSCode=23031"})
            .status,
        0);
    const CliRun show = run({"show"});
    EXPECT_EQ(show.status, 0);
    // show prints exactly the bytes of the saved master file, named after the project, in the
    // application folder's Project subfolder.
    EXPECT_EQ(show.out, readFile(joinPath(joinPath(appFolder, "Project"), "Shown.prj")));
    EXPECT_NE(show.out.find("Type=8"), std::string::npos);
    EXPECT_NE(show.out.find("CRSCode=23031"), std::string::npos);
}

TEST_F(CommandLineTest, ExitStatusAndMessages) {
    struct Case {
        std::vector<std::string> arguments;
        int status;
        const char* printed; // start of what stdout (done) or stderr (failed) says
    };
    // Usage errors give 2 and a message starting with the program's name; failures give 1; --help
    // gives 0 and prints to stdout.
    const Case cases[] = {
        {{"create-files"}, 1, "Warning: Please specify a project folder.\n"},
        {{"launch", "Tillard"}, 1, "Error: Unable to find Tillard at:"},
        {{"launch", "Nobody"}, 2, "tallyport-cli: unknown sibling Nobody"},
        {{"set", "PROJECT.Type=99"}, 2, "tallyport-cli: invalid value for PROJECT.Type: 99"},
        {{"set", "NOPE.Key=1"}, 2, "tallyport-cli: unknown section NOPE"},
        {{"set", "PROJECT.Colour=red"}, 2, "tallyport-cli: unknown key PROJECT.Colour"},
        {{"set", "nodot"}, 2, "tallyport-cli: expected SECTION.Key=VALUE"},
        {{"frobnicate"}, 2, "tallyport-cli: unknown command frobnicate"},
        {{"open"}, 2, "tallyport-cli: wrong number of arguments for open"},
        {{"--yes", "--no", "show"}, 2, "tallyport-cli: --yes and --no exclude each other"},
        {{}, 2, "tallyport-cli: no command given"},
        {{"--help"}, 0, "usage: tallyport-cli"},
    };
    for (const Case& c : cases) {
        const CliRun r = run(c.arguments);
        EXPECT_EQ(r.status, c.status) << c.printed;
        // The message is looked for on stdout when the run succeeds and on stderr otherwise.
        const std::string& printed = c.status == 0 ? r.out : r.err;
        EXPECT_EQ(printed.rfind(c.printed, 0), 0u) << printed;
    }
}

// status and diff on Quayline's file alone: new, unchanged after create-files, then tuned by
// hand. Neither writes anything.
TEST_F(CommandLineTest, StatusAndDiffShowWhatCreateFilesWouldChange) {
    installAll();
    // Only Quayline stays active, so status and diff have a single file to report.
    ASSERT_EQ(run({"set", "PROJECT.Name=Survey/1", "PROJECT.Folder=" + projectFolder,
                   "PROJECT.Type=7", "HARROW.Use=0", "CORRIE.Use=0", "LARCHET.Use=0"})
                  .status,
              0);
    const std::string path = fileOf(SiblingNumber::Quayline, "Survey_1.qlproj");
    const std::string written =
        TestSupport::fixtureWith("Cli/Survey_1.qlproj", {{"{F}", projectFolder}});
    // Each key line holds one =, so this counts the keys the new file will have.
    const auto keys = std::count(written.begin(), written.end(), '=');
    EXPECT_EQ(run({"status"}).out,
              "Quayline\tnew file\t" + std::to_string(keys) + "\t" + path + "\n");
    // --exit-code makes diff report differences through status 1; the file does not exist yet, so
    // the diff starts from /dev/null.
    const CliRun fresh = run({"diff", "--exit-code"});
    EXPECT_EQ(fresh.status, 1);
    EXPECT_EQ(fresh.out.rfind("--- /dev/null\n+++ " + path + "\n@@ -0,0 +1,", 0), 0u);
    EXPECT_FALSE(Utils::fileExists(path));

    ASSERT_EQ(run({"--yes", "create-files"}).status, 0);
    EXPECT_EQ(run({"status"}).out, "Quayline\tunchanged\t0\t" + path + "\n");
    const CliRun same = run({"diff", "--exit-code"});
    EXPECT_EQ(same.status, 0);
    EXPECT_EQ(same.out, "");

    std::string tuned = readFile(path);
    // 24 is the length of VirtualShotInterval=5.00, so exactly that key line is replaced.
    tuned.replace(tuned.find("VirtualShotInterval=5.00"), 24, "VirtualShotInterval=2.50");
    TestSupport::writeFile(path, tuned);
    EXPECT_EQ(run({"status"}).out, "Quayline\tchanges\t1\t" + path + "\n");
    const std::string expectedDiff =
        "--- " + path + "\n+++ " + path + "\n@@ -6,7 +6,7 @@\n" +
        TestSupport::nativeLines(" MaxObsPerAcousticReceiver=0\n MinAcousticNodeSeparation=0\n"
                                 " FanModeTailWidth=0.00\n-VirtualShotInterval=2.50\n"
                                 "+VirtualShotInterval=5.00\n DefaultSurveyCRSCode=0\n \n"
                                 " [PROJECT_PATHS]\n");
    // The sibling may be named, given by number or left out; only the form with --exit-code ends
    // with status 1.
    for (const auto& arguments : std::vector<std::vector<std::string>>{
             {"diff"}, {"diff", "Quayline"}, {"diff", "1", "--exit-code"}}) {
        const CliRun diff = run(arguments);
        EXPECT_EQ(diff.out, expectedDiff);
        EXPECT_EQ(diff.status, arguments.size() == 3 ? 1 : 0);
    }
    // Harrow is not active: a warning and an empty diff, with status 0 even under --exit-code.
    const CliRun inactive = run({"diff", "--exit-code", "Harrow"});
    EXPECT_EQ(inactive.status, 0);
    EXPECT_EQ(inactive.out, "");
    EXPECT_EQ(inactive.err, "Warning: Harrow writes no project file for this project.\n");
    EXPECT_EQ(run({"diff", "Nobody"}).status, 2);
    // An unknown option of diff is a usage error.
    EXPECT_EQ(run({"diff", "--stat"}).status, 2);

    // Neither status nor diff wrote anything: the tuned file stays and no backup appeared.
    EXPECT_EQ(readFile(path), tuned);
    EXPECT_FALSE(Utils::fileExists(path + "._bak"));
}

// Commands that only read, and opens that are refused, leave every byte around them as it was:
// the master project, the settings, the sibling files, the planning tool's own settings.
TEST_F(CommandLineTest, CommandsThatOnlyReadWriteNothing) {
    installAll();
    ASSERT_EQ(run({"set", "PROJECT.Name=Read", "PROJECT.Folder=" + projectFolder, "MERIDALE.Use=1"})
                  .status,
              0);
    ASSERT_EQ(run({"--yes", "create-files"}).status, 0);
    const std::string master = joinPath(joinPath(appFolder, "Project"), "Read.prj");
    const std::string settings = joinPath(appFolder, "Tallyport.ini");
    // A comment line goes in front of each file; a command that rewrote either one would change
    // its bytes, which the snapshots below would catch.
    for (const std::string& file : {master, settings})
        TestSupport::writeFile(file, "; the user's own note\n" + readFile(file));
    // The Meridale sibling's settings, with a key before any section and one section name in two
    // cases, must also stay exactly as written.
    TestSupport::writeFile(joinPath(installFolder(SiblingNumber::Meridale), "Meridale.ini"),
                           "; note\nstray=1\n[APPLICATION]\nA=1\n[application]\nB=2\n");
    TestSupport::writeFile(folder / "notes.txt", "three\nlines of\nnotes\n");
    const std::string corrie = fileOf(SiblingNumber::Corrie, "Read.prj");
    ASSERT_TRUE(Utils::fileExists(corrie));

    // Opening a text file, a sibling's project file or a path in a missing folder fails with 1;
    // the three reading commands succeed.
    const std::pair<std::vector<std::string>, int> commands[] = {
        {{"show"}, 0},         {{"status"}, 0},
        {{"diff"}, 0},         {{"open", folder / "notes.txt"}, 1},
        {{"open", corrie}, 1}, {{"open", joinPath(folder / "no such folder", "x.prj")}, 1}};
    for (const auto& [command, status] : commands) {
        // A snapshot of the whole temporary folder, before and after each command, must be equal.
        const auto before = TestSupport::treeSnapshot(folder.path());
        const CliRun r = run(command);
        EXPECT_EQ(r.status, status) << command.back() << r.err;
        EXPECT_EQ(TestSupport::treeSnapshot(folder.path()), before) << command.back();
        if (status != 0) {
            // Each refused open says first that the master project file could not be opened.
            EXPECT_EQ(r.err.find("Error: Unable to open the master project file:"), 0u) << r.err;
        }
    }
}

// A backup is written in place of a link at its name, never through it; a run that would change
// nothing asks nothing and keeps the backup of the last real overwrite.
TEST_F(CommandLineTest, BackupsSurviveAndAreNeverWrittenThroughALink) {
    installAll();
    // Only Quayline is active, so there is one file and one backup to follow.
    ASSERT_EQ(run({"set", "PROJECT.Name=Kept", "PROJECT.Folder=" + projectFolder, "HARROW.Use=0",
                   "CORRIE.Use=0", "LARCHET.Use=0"})
                  .status,
              0);
    ASSERT_EQ(run({"--yes", "create-files"}).status, 0);
    const std::string path = fileOf(SiblingNumber::Quayline, "Kept.qlproj");
    const std::string written = readFile(path);
    std::string tuned = written;
    // A hand edit, so the next create-files has something to overwrite.
    tuned.replace(tuned.find("VirtualShotInterval=5.00"), 24, "VirtualShotInterval=2.50");
    TestSupport::writeFile(path, tuned);
#ifndef _WIN32
    TestSupport::writeFile(folder / "victim.txt", "precious");
    // A symbolic link at the backup's name, pointing at a file outside the project.
    std::filesystem::create_symlink(Utils::Platform::toPath(folder / "victim.txt"),
                                    Utils::Platform::toPath(path + "._bak"));
#endif
    const CliRun overwrite = run({"--yes", "create-files"});
    ASSERT_EQ(overwrite.status, 0) << overwrite.err;
    EXPECT_NE(overwrite.err.find("already exists"), std::string::npos);
    EXPECT_EQ(readFile(path), written);
    // The backup holds the replaced text as a plain file in place of the link, and the file the
    // link pointed at keeps its text.
    EXPECT_EQ(readFile(path + "._bak"), tuned);
#ifndef _WIN32
    EXPECT_FALSE(std::filesystem::is_symlink(Utils::Platform::toPath(path + "._bak")));
    EXPECT_EQ(readFile(folder / "victim.txt"), "precious");
#endif

    // Nothing differs now: no question, the summary calls the file up to date, and the backup from
    // the last real overwrite stays.
    const CliRun again = run({"--yes", "create-files"});
    ASSERT_EQ(again.status, 0) << again.err;
    EXPECT_EQ(again.err.find("already exists"), std::string::npos) << again.err;
    EXPECT_EQ(again.out, "Information: The following project files are up to date and were left "
                         "unchanged:\n\nQuayline: \n" +
                             path + "\n\n\n");
    EXPECT_EQ(readFile(path + "._bak"), tuned);
}

// A save never replaces another project's file unasked: the safe answer keeps it.
TEST_F(CommandLineTest, ASaveNeverReplacesAnotherProjectUnasked) {
    // A project named A_B writes A_B.prj, and a project named A/B maps to the same file name,
    // which is what the set below runs into.
    ASSERT_EQ(run({"set", "PROJECT.Name=A_B", "PROJECT.Folder=" + folder / "important"}).status, 0);
    const std::string other = joinPath(joinPath(appFolder, "Project"), "A_B.prj");
    const std::string kept = readFile(other);
    // Another current project, so the set below saves a new project rather than the one in
    // A_B.prj.
    ASSERT_EQ(run({"open-name", "Fresh"}).status, 0);
    // No --yes and no terminal: the replace question gets No, and the command fails with the file
    // untouched.
    const CliRun refused = run({"set", "PROJECT.Name=A/B", "PROJECT.Folder=" + folder / "other"});
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.err.find("holds another project, \"A_B\" (project folder \"" +
                               folder / "important" +
                               "\"). Do you want to replace it with this project, \"A/B\"?"),
              std::string::npos)
        << refused.err;
    EXPECT_EQ(readFile(other), kept);
    // Saving the project that the file holds asks nothing.
    ASSERT_EQ(run({"open", other}).status, 0);
    // Once the file has been opened, a change is saved into it with no question.
    EXPECT_EQ(run({"set", "PROJECT.Type=3"}).status, 0);
    ASSERT_EQ(run({"open-name", "Fresh"}).status, 0);
    // From another project, --yes answers the replace question, and A_B.prj now holds the project
    // named A/B.
    EXPECT_EQ(run({"--yes", "set", "PROJECT.Name=A/B"}).status, 0);
    EXPECT_NE(readFile(other).find("Name=A/B"), std::string::npos);
}

TEST_F(CommandLineTest, ABadAssignmentChangesNothing) {
    ASSERT_EQ(run({"set", "PROJECT.Name=Kept"}).status, 0);
    // One invalid value refuses the whole set with 2; the valid name beside it is not saved
    // either.
    EXPECT_EQ(run({"set", "PROJECT.Name=Lost", "QUAYLINE.SPSLineNumStart=x"}).status, 2);
    EXPECT_NE(run({"show"}).out.find("Name=Kept"), std::string::npos);
}

// A current project that cannot be opened (a folder stands at its path) stops every command
// that reads or changes it: nothing is saved and the current project setting stays.
TEST_F(CommandLineTest, ACurrentProjectThatCannotBeOpenedStopsTheCommand) {
    ASSERT_EQ(run({"set", "PROJECT.Name=Broken"}).status, 0);
    const std::string broken = joinPath(joinPath(appFolder, "Project"), "Broken.prj");
    // A folder in place of the master file makes the current project impossible to open.
    std::filesystem::remove(Utils::Platform::toPath(broken));
    std::filesystem::create_directory(Utils::Platform::toPath(broken));
    const std::string settingsFile = joinPath(appFolder, "Tallyport.ini");
    const std::string settings = readFile(settingsFile);

    // Commands that read or change the current project; each must fail the same way before doing
    // anything.
    const std::vector<std::vector<std::string>> commands = {
        {"set", "PROJECT.Folder=" + projectFolder},
        {"save"},
        {"show"},
        {"--yes", "create-files"},
        {"launch", "Harrow"}};
    for (const std::vector<std::string>& command : commands) {
        const CliRun r = run(command);
        EXPECT_EQ(r.status, 1) << command[0];
        EXPECT_EQ(r.out, "") << command[0];
        EXPECT_EQ(r.err.rfind("Error: Unable to open the master project file:\n\n    " + broken, 0),
                  0u)
            << r.err;
    }
    // No fallback project is made in place of the broken one.
    EXPECT_FALSE(Utils::fileExists(joinPath(joinPath(appFolder, "Project"), "default.prj")));
    // The current project setting is untouched.
    EXPECT_EQ(readFile(settingsFile), settings);
    // A new project leads out; its run still reports the failed start (status 1).
    EXPECT_EQ(run({"new"}).status, 1);
    // The new project opens normally afterwards.
    EXPECT_EQ(run({"show"}).status, 0);
}

// Files that cannot be written fail the command, after the summary of those that were.
TEST_F(CommandLineTest, FilesThatCannotBeWrittenFailTheCommand) {
    installAll();
    ASSERT_EQ(run({"set", "PROJECT.Name=W", "PROJECT.Folder=" + projectFolder}).status, 0);
    const std::string harrow = fileOf(SiblingNumber::Harrow, "W.prj");
    const std::string corrie = fileOf(SiblingNumber::Corrie, "W.prj");
    // A folder at Harrow's file path makes that write fail, and Corrie's existing file is made
    // read-only; the other files can still be written.
    std::filesystem::create_directories(Utils::Platform::toPath(harrow));
    TestSupport::writeFile(corrie, "[MINE]\nA=1\n");
    setWritable(corrie, false);

    const CliRun create = run({"--yes", "create-files"});
    EXPECT_EQ(create.status, 1);
    // Each failure is named on stderr, Corrie's as read-only, and Corrie's file keeps its text.
    EXPECT_NE(create.err.find("Error: Unable to write file:\n\n    " + harrow), std::string::npos);
    EXPECT_NE(create.err.find("The file \"" + corrie + "\" is read-only."), std::string::npos)
        << create.err;
    EXPECT_EQ(readFile(corrie), "[MINE]\nA=1\n");
    // stdout still lists the files that were written, followed by those that could not be.
    EXPECT_NE(create.out.find("Quayline: \n" + fileOf(SiblingNumber::Quayline, "W.qlproj")),
              std::string::npos);
    EXPECT_NE(
        create.out.find("The following project files could not be written:\n\nHarrow: \n" + harrow),
        std::string::npos)
        << create.out;
    // Made writable again so that the temporary folder can be removed.
    setWritable(corrie, true);

    // A master project the user made read-only is read, never replaced.
    const std::string master = joinPath(joinPath(appFolder, "Project"), "W.prj");
    const std::string kept = readFile(master);
    // A read-only master can be shown, but a change to it fails with 1 and leaves it as it was.
    setWritable(master, false);
    EXPECT_NE(run({"show"}).out.find("Name=W"), std::string::npos);
    const CliRun set = run({"set", "PROJECT.Type=3"});
    EXPECT_EQ(set.status, 1);
    EXPECT_NE(set.err.find("The file \"" + master + "\" is read-only."), std::string::npos)
        << set.err;
    EXPECT_EQ(readFile(master), kept);
    setWritable(master, true);
}

TEST_F(CommandLineTest, ASettingsFileThatIsAFolderIsReported) {
    const std::string settingsFile = joinPath(appFolder, "Tallyport.ini");
    // A folder stands where the settings file should be.
    std::filesystem::create_directories(Utils::Platform::toPath(settingsFile));
    // Each command needs the settings, so each fails with 1 and names the settings file.
    for (const std::vector<std::string>& command :
         std::vector<std::vector<std::string>>{{"program-folder", "2"},
                                               {"default-project-folder", projectFolder},
                                               {"show"},
                                               {"set", "PROJECT.Type=5"},
                                               {"new"}}) {
        const CliRun r = run(command);
        EXPECT_EQ(r.status, 1) << command[0];
        EXPECT_NE(r.err.find("Error: The program settings cannot be read or saved:\n\n    " +
                             settingsFile),
                  std::string::npos)
            << r.err;
    }
    // No command changed any project.
    EXPECT_FALSE(Utils::folderExists(joinPath(appFolder, "Project")));
}

#ifndef _WIN32
// A folder marked immutable while it lives: no one, root included, can create a file in it, as
// in an application folder the program may not write.
class ImmutableFolder {
public:
    // Opens the folder itself read-only and keeps the descriptor to set the flag on; made_ is true
    // only when both the open and the flag succeed.
    explicit ImmutableFolder(const std::string& path)
        : fd_(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        made_ = fd_ >= 0 && setImmutable(true);
    }
    // Clears the flag before closing, so the temporary folder can be removed afterwards; when the
    // flag was never set there is nothing to clear.
    ~ImmutableFolder() {
        if (made_)
            setImmutable(false);
        if (fd_ >= 0)
            ::close(fd_);
    }
    // Not copyable: a copy would clear the flag and close the descriptor a second time.
    ImmutableFolder(const ImmutableFolder&) = delete;
    ImmutableFolder& operator=(const ImmutableFolder&) = delete;
    bool made() const { return made_; }

private:
    bool setImmutable(bool on) {
        int flags = 0;
        // Reads the current flags first and changes only the immutable bit, keeping the rest.
        if (::ioctl(fd_, FS_IOC_GETFLAGS, &flags) != 0)
            return false;
        flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        return ::ioctl(fd_, FS_IOC_SETFLAGS, &flags) == 0;
    }
    int fd_;
    bool made_ = false;
};

// An application folder that cannot be written but holds the settings and master projects is
// what the program reads; the first change copies them to the per-user folder, says so, and is
// kept there, on the project shown.
TEST_F(CommandLineTest, AnApplicationFolderThatCannotBeWrittenSeedsTheUsersCopy) {
    ASSERT_EQ(run({"set", "PROJECT.Name=Alpha", "PROJECT.Folder=" + projectFolder}).status, 0);
    // Taken before the folder is locked, to show at the end that nothing in it changed.
    const auto before = TestSupport::treeSnapshot(appFolder);
    const ImmutableFolder locked(appFolder);
    // When the flag cannot be set, the test is skipped rather than failed.
    if (!locked.made())
        GTEST_SKIP() << "this file system cannot mark a folder immutable";
    // The program's own check must agree that the folder cannot be written.
    ASSERT_FALSE(Utils::canWriteInFolder(appFolder));
    // The per-user folder that the settings and projects are copied to on the first change.
    const std::string user = Utils::makerAppDataFolder("Tallyport");

    const CliRun shown = run({"show"});
    EXPECT_EQ(shown.status, 0) << shown.err;
    EXPECT_NE(shown.out.find("Name=Alpha"), std::string::npos) << shown.out;
    // Reading alone copies nothing: the per-user folder does not exist yet.
    EXPECT_FALSE(Utils::folderExists(user));

    const CliRun set = run({"set", "PROJECT.Type=1"});
    EXPECT_EQ(set.status, 0) << set.err;
    // The first change says that the application folder cannot be written and names the per-user
    // folder the files moved to.
    EXPECT_NE(set.err.find(appFolder + "\n\ncannot be written"), std::string::npos) << set.err;
    EXPECT_NE(set.err.find(user), std::string::npos) << set.err;
    const std::string copy = joinPath(joinPath(user, "Project"), "Alpha.prj");
    // The master project's copy there holds the change.
    EXPECT_NE(readFile(copy).find("Type=1"), std::string::npos);
    const CliRun again = run({"show"});
    // Later runs read the per-user copy, change included.
    EXPECT_NE(again.out.find("Name=Alpha"), std::string::npos) << again.out;
    EXPECT_NE(again.out.find("Type=1"), std::string::npos) << again.out;
    // The locked application folder is exactly as before.
    EXPECT_EQ(TestSupport::treeSnapshot(appFolder), before);
}
#endif

#ifndef _WIN32
// Two processes saving the same files over and over (as the window and the command line may):
// whoever reads them in between always finds a whole file.
TEST_F(CommandLineTest, TwoProcessesSavingOneFileNeverTearIt) {
    ASSERT_EQ(run({"set", "PROJECT.Name=Shared"}).status, 0);
    const std::string master = joinPath(joinPath(appFolder, "Project"), "Shared.prj");
    // Counters shared with the writer threads, hence atomic.
    std::atomic<int> failures{0};
    std::atomic<int> finished{0};
    // Each writer starts the executable 30 times, each time setting the folder to its tag and the
    // run's index: /a0 to /a29 or /b0 to /b29.
    const auto writer = [&](const std::string& tag) {
        for (int i = 0; i < 30; ++i) {
            const std::string command =
                std::string("\"") + TALLYPORT_CLI_PATH + "\" --app-folder \"" + appFolder +
                "\" set PROJECT.Folder=/" + tag + std::to_string(i) + " >/dev/null 2>&1";
            // std::system returns nonzero when the command could not run or exited with an error.
            if (std::system(command.c_str()) != 0)
                ++failures;
        }
        ++finished;
    };
    std::thread first(writer, "a");
    std::thread second(writer, "b");
    int checked = 0;
    int torn = 0;
    // At least one read, however soon the writers are done.
    do {
        const std::string bytes = readFile(master);
        // A torn file either does not survive a parse and rewrite unchanged, or has a Folder value
        // whose second character is no writer's tag; an empty Folder is the state before any
        // writer has saved.
        Ini::IniSettings ini(Ini::IniSettings::FileBytes{bytes});
        const std::string folder = ini.readString("PROJECT", "Folder");
        if (ini.text() != bytes || (!folder.empty() && folder[1] != 'a' && folder[1] != 'b'))
            ++torn;
        ++checked;
    } while (finished < 2);
    first.join();
    second.join();
    EXPECT_EQ(failures, 0);
    // torn must stay zero over every read taken.
    EXPECT_EQ(torn, 0) << "of " << checked << " reads";
    EXPECT_GT(checked, 0);
}

// Commands started at once, each a read-change-write of the settings or of the master project,
// keep every edit: every program folder and two fields of the project, round after round.
TEST_F(CommandLineTest, CommandsStartedAtOnceKeepEveryEdit) {
    ASSERT_EQ(run({"set", "PROJECT.Name=Shared", "PROJECT.Folder=" + projectFolder}).status, 0);
    // The executable with this test's application folder, ready for a command to be appended.
    const std::string cli =
        std::string("\"") + TALLYPORT_CLI_PATH + "\" --app-folder \"" + appFolder + "\" ";
    for (int round = 0; round < 3; ++round) {
        const std::string tag = "/round" + std::to_string(round);
        std::string commands;
        // Every command is started in the background with &, and the final wait makes std::system
        // return only when all have exited.
        for (SiblingNumber s : App::programFolderOrder)
            commands += cli + "program-folder " + App::siblingName(s) + " " + tag +
                        App::siblingName(s) + " >/dev/null 2>&1 & ";
        // Two project edits race with one settings edit per sibling; each must read, change and
        // write under its lock, or a later write would drop an earlier one.
        commands += cli + "set QUAYLINE.P2Folder=" + tag + "p2 >/dev/null 2>&1 & ";
        commands +=
            cli + "set WENDLE.CRSCode=" + std::to_string(4326 + round) + " >/dev/null 2>&1 & wait";
        ASSERT_EQ(std::system(commands.c_str()), 0);
        // Every program folder and both project fields must hold this round's value.
        for (SiblingNumber s : App::programFolderOrder)
            EXPECT_EQ(run({"program-folder", App::siblingName(s)}).out,
                      tag + App::siblingName(s) + "\n")
                << round;
        const std::string shown = run({"show"}).out;
        EXPECT_NE(shown.find("P2Folder=" + tag + "p2"), std::string::npos) << round;
        EXPECT_NE(shown.find("CRSCode=" + std::to_string(4326 + round)), std::string::npos)
            << round;
    }
}

// A command waits for the lock another holds, then keeps both edits.
TEST_F(CommandLineTest, ACommandWaitsForTheLockAndKeepsTheEditMadeMeanwhile) {
    installAll();
    const std::string settingsFile = joinPath(appFolder, "Tallyport.ini");
    // The test takes the settings file's lock itself, waiting at most five seconds for it; an
    // empty error means it got the lock.
    Utils::Platform::FileLock held;
    std::string error;
    ASSERT_EQ(held.lock(settingsFile, std::chrono::seconds(5)).error, "");
    // The command opens the lock file to take the lock: from then on it is waiting for it.
    TestSupport::OpenWatch lockOpened(settingsFile + ".lock");
    // Stays -1 until the command's std::system returns.
    std::atomic<int> status{-1};
    std::thread waiting([&] {
        status = std::system((std::string("\"") + TALLYPORT_CLI_PATH + "\" --app-folder \"" +
                              appFolder + "\" program-folder Harrow /waited >/dev/null 2>&1")
                                 .c_str());
    });
    // Shows that the command reached the lock before the holder edits the file.
    EXPECT_TRUE(lockOpened.wait()) << "the command never came to the lock";
    // Still waiting: not finished, and its folder not yet written.
    EXPECT_EQ(status, -1);
    EXPECT_EQ(readFile(settingsFile).find("/waited"), std::string::npos);
    {
        // The holder's own read-change-write.
        Ini::IniSettings settings(settingsFile);
        settings.writeString("PROGRAM FOLDERS", "Quayline", "/mine");
        ASSERT_TRUE(settings.close());
    }
    // Releases the command, which then takes the lock and writes Harrow's folder.
    held.unlock();
    waiting.join();
    EXPECT_EQ(status, 0);
    // Both edits are kept.
    EXPECT_EQ(run({"program-folder", "Quayline"}).out, "/mine\n");
    EXPECT_EQ(run({"program-folder", "Harrow"}).out, "/waited\n");
}

#endif

TEST_F(CommandLineTest, TheInputRulesDecideWhatSetTakes) {
    ASSERT_EQ(run({"set", "PROJECT.Name=Base", "PROJECT.Folder=" + projectFolder}).status, 0);
    std::string after = run({"show"}).out;
    // The shared list of input rule cases; those marked commandLine apply to set.
    for (const TestSupport::InputRuleCase& c : TestSupport::inputRuleCases(folder / "data")) {
        if (!c.commandLine)
            continue;
        SCOPED_TRACE(c.what);
        const std::string field = c.section + "." + c.key;
        // after carries the shown file from case to case, so a refused value can be compared with
        // the file before it.
        const std::string before = after;
        const CliRun set = run({"set", field + "=" + c.given});
        after = run({"show"}).out;
        // A value that is taken shows up in its stored form on a line of its own; a refused one
        // gives status 2 and the refusal text.
        if (c.taken) {
            EXPECT_EQ(set.status, 0) << set.err;
            // show prints the file's bytes: on Windows in the ANSI code page.
            const std::string stored = Utils::Platform::utf8ToSystemCodePage(c.stored);
            EXPECT_NE(after.find(TestSupport::nativeLines("\n" + c.key + "=" + stored + "\n")),
                      std::string::npos)
                << after;
        } else {
            EXPECT_EQ(set.status, 2);
            EXPECT_EQ(set.err.rfind("tallyport-cli: invalid value for " + field, 0), 0u) << set.err;
            // The refusal alone, without the usage text.
            EXPECT_EQ(set.err.find("usage:"), std::string::npos) << set.err;
            EXPECT_EQ(after, before); // nothing changed
        }
    }
}

// The rules check each block once, as it is applied: a value refused in a later block takes
// back the blocks applied before it, wherever the refused one stands.
TEST(ProjectAssignments, ARefusedValueLeavesTheProjectAsItWas) {
    // The refused value comes last in one order and first in the other; in both, the Name change
    // must not survive.
    const std::vector<std::vector<std::string>> refused = {
        {"PROJECT.Name=Changed", "QUAYLINE.SPSLineNumStart=2", "HARROW.SEQ_START=0"},
        {"HARROW.SEQ_START=0", "PROJECT.Name=Changed"},
    };
    for (const std::vector<std::string>& texts : refused) {
        Controllers::ProjectDocument document;
        const Controllers::ProjectDocument::Snapshot before = document.snapshot();
        std::vector<Cli::SectionAssignments> sections;
        // Parsing only splits the assignments into sections; applyAssignments checks the values.
        ASSERT_TRUE(Cli::parseAssignments(texts, sections).ok());
        const Utils::FileResult applied = Cli::applyAssignments(document, sections);
        EXPECT_EQ(applied.error.rfind("invalid value for HARROW.SEQ_START: 0 (", 0), 0u)
            << applied.error;
        // An equal snapshot and an unmodified flag: nothing of the applied blocks remains.
        EXPECT_TRUE(document.snapshot() == before);
        EXPECT_FALSE(document.modified());
    }
}

TEST_F(CommandLineTest, ALineBreakNeverReachesTheMasterProjectFile) {
    ASSERT_EQ(run({"set", "PROJECT.Name=Kept", "PROJECT.Folder=" + projectFolder}).status, 0);
    const std::string file = joinPath(joinPath(appFolder, "Project"), "Kept.prj");
    const std::string before = readFile(file);
    // A value holding line breaks and a section header is refused with 2, and the file stays byte
    // for byte.
    const CliRun set = run({"set", "PROJECT.Folder=/data/x\n[EVIL]\nKey=1"});
    EXPECT_EQ(set.status, 2);
    EXPECT_EQ(readFile(file), before);
    EXPECT_EQ(before.find("[EVIL]"), std::string::npos);
    // The file written earlier already holds the P2 folder derived from the project folder.
    EXPECT_NE(before.find(joinPath(projectFolder, "P2")),
              std::string::npos); // derived folders kept
}

TEST_F(CommandLineTest, SettingsFoldersFollowTheFolderRule) {
    // Relative folders are refused as usage errors.
    EXPECT_EQ(run({"default-project-folder", "relproj"}).status, 2);
    EXPECT_EQ(run({"program-folder", "Harrow", "relproj"}).status, 2);
    // A trailing delimiter is accepted and dropped: the folder reads back without it.
    ASSERT_EQ(run({"default-project-folder", projectFolder + Utils::pathDelimiter}).status, 0);
    EXPECT_EQ(run({"default-project-folder"}).out, projectFolder + "\n");
    // A new project's folder is its own below the default folder, and its sibling folders
    // follow it as setting it does.
    ASSERT_EQ(run({"new"}).status, 0);
    const std::string shown = run({"show"}).out;
    // The new project, named default, gets its own folder below the default project folder, and
    // its P2 and P1 folders lie below that.
    const std::string newFolder = joinPath(projectFolder, "default");
    EXPECT_NE(shown.find("P2Folder=" + joinPath(newFolder, "P2")), std::string::npos) << shown;
    EXPECT_NE(shown.find("ProjectFolder=" + joinPath(newFolder, "P1")), std::string::npos);
}

TEST_F(CommandLineTest, TheExecutableRuns) {
    // Runs the built executable through a pipe, to check that it starts and prints its help on
    // stdout with status 0.
    const std::string command = std::string("\"") + TALLYPORT_CLI_PATH + "\" --help";
#ifdef _WIN32
    FILE* pipe = _popen(command.c_str(), "r");
#else
    FILE* pipe = popen(command.c_str(), "r");
#endif
    ASSERT_NE(pipe, nullptr);
    std::string output;
    char buffer[256];
    // fgets reads up to 255 characters at a time until the output ends.
    while (fgets(buffer, sizeof buffer, pipe))
        output += buffer;
#ifdef _WIN32
    const int status = _pclose(pipe);
#else
    const int status = pclose(pipe);
#endif
    EXPECT_EQ(status, 0);
    EXPECT_EQ(output.rfind("usage: tallyport-cli", 0), 0u);
}

// The help lays out the command table: each command with its arguments, its help in one column,
// and names the lowest and the highest sibling number of the list: "1 Quayline ... 9 Gorsey".
TEST_F(CommandLineTest, TheHelpText) {
    // The sibling entries with the lowest and the highest number, compared by number.
    const auto [lowest, highest] =
        std::ranges::minmax(App::siblingNames, {}, &App::SiblingNameEntry::number);
    const auto named = [](const App::SiblingNameEntry& entry) {
        // Formats an entry as its number, a space and its name.
        return std::to_string(static_cast<int>(entry.number)) + " " + std::string(entry.name);
    };
    std::string expected = readFile(TestSupport::fixturePath("Cli/help.txt"));
    // Each placeholder in the fixture is replaced once; a missing one makes find return npos and
    // replace throw std::out_of_range.
    for (const auto& [placeholder, value] :
         {std::pair{std::string("{lowest sibling}"), named(lowest)},
          std::pair{std::string("{highest sibling}"), named(highest)}})
        expected.replace(expected.find(placeholder), placeholder.size(), value);
    EXPECT_EQ(run({"--help"}).out, expected);
}

// What the completion takes from the program: the commands as the help names them, each one a
// command the program runs, and the siblings' names in the table's order.
TEST_F(CommandLineTest, TheListsForCompletion) {
    const std::string help = run({"--help"}).out;
    // The Commands section runs from its heading to the blank line before Options.
    const size_t commandsStart = help.find("\nCommands:\n");
    const std::string commandsSection =
        help.substr(commandsStart, help.find("\n\nOptions:\n") - commandsStart);
    std::vector<std::string> helpNames;
    std::istringstream helpLines(commandsSection);
    for (std::string line; std::getline(helpLines, line);) {
        // A command line starts with exactly two spaces; continuation lines indented deeper are
        // skipped, and the name ends at the first space.
        if (line.size() > 2 && line.starts_with("  ") && line[2] != ' ')
            helpNames.push_back(line.substr(2, line.find(' ', 2) - 2));
    }

    const CliRun listed = run({"--list-commands"});
    EXPECT_EQ(listed.status, 0);
    std::vector<std::string> listedNames;
    std::istringstream listedLines(listed.out);
    for (std::string line; std::getline(listedLines, line);) {
        // Each listed line must appear in the help as it stands, indented by two spaces and
        // followed by the two spaces before the help column.
        EXPECT_NE(commandsSection.find("\n  " + line + "  "), std::string::npos) << line;
        listedNames.push_back(line.substr(0, line.find(' ')));
        // Run by its name alone, no listed command may be an unknown command.
        EXPECT_EQ(run({listedNames.back()}).err.find("unknown command"), std::string::npos) << line;
    }
    // Both lists name the same commands in the same order.
    EXPECT_EQ(listedNames, helpNames);

    std::string siblings;
    for (SiblingNumber s : App::programFolderOrder)
        siblings += App::siblingName(s) + "\n";
    // The siblings are listed one per line in programFolderOrder.
    EXPECT_EQ(run({"--list-siblings"}).out, siblings);
}

#ifndef _WIN32
// What the bash completion offers, sorted, for the last of `words` typed after the program in
// the folder `typedIn`; its script and what it offers are kept in `scratch`.
std::vector<std::string> completions(const std::string& scratch, const std::string& typedIn,
                                     const std::vector<std::string>& words) {
    // As bash calls it: the words of the line in COMP_WORDS, the program's name as $1.
    const std::string driver = joinPath(scratch, "complete.sh");
    // The driver sources the bash-completion library and the program's completion script, fills
    // COMP_WORDS, COMP_CWORD, COMP_LINE and COMP_POINT from its arguments, calls the completion
    // function with the program as $1, and prints each reply on a line.
    TestSupport::writeFile(driver, std::string("source ") + bashCompletionLibrary +
                                       "\nsource " TALLYPORT_BASH_COMPLETION R"(
COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); COMP_LINE="$*"; COMP_POINT=${#COMP_LINE}
_tallyport_cli "$1"
printf '%s\n' "${COMPREPLY[@]}"
)");
    const std::string offeredFile = joinPath(scratch, "offered.txt");
    // Runs inside typedIn, so file and folder names are completed relative to it; each word is
    // passed in single quotes.
    std::string command = "cd '" + typedIn + "' && bash '" + driver + "' '" TALLYPORT_CLI_PATH "'";
    for (const std::string& word : words)
        command += " '" + word + "'";
    // stderr is dropped; only the offered words go to the file.
    EXPECT_EQ(std::system((command + " >'" + offeredFile + "' 2>/dev/null").c_str()), 0);
    std::vector<std::string> offered;
    std::istringstream lines(readFile(offeredFile));
    for (std::string line; std::getline(lines, line);) {
        // Empty lines are dropped and the rest sorted, so the order of the replies does not
        // matter.
        if (!line.empty())
            offered.push_back(line);
    }
    std::sort(offered.begin(), offered.end());
    return offered;
}

// The completion asks the program for its commands, their arguments and the siblings' names,
// and completes each argument by what it names. Linux only: the package installs it there.
TEST_F(CommandLineTest, TheBashCompletionFollowsTheProgram) {
    if (!Utils::fileExists(bashCompletionLibrary))
        GTEST_SKIP() << "bash-completion is not installed (scripts/install-deps.sh installs it)";
    const std::string typing = folder / "typing";
    // A project file, a text file and a folder, to see which kinds each command completes.
    TestSupport::writeFile(joinPath(typing, "survey.prj"), "");
    TestSupport::writeFile(joinPath(typing, "notes.txt"), "");
    std::filesystem::create_directory(Utils::Platform::toPath(joinPath(typing, "data")));
    // Two master projects, offered by open-name without their extension.
    for (const char* name : {"North.prj", "South.prj"})
        TestSupport::writeFile(joinPath(joinPath(appFolder, "Project"), name), "");

    std::vector<std::string> commands;
    std::istringstream listed(run({"--list-commands"}).out);
    for (std::string line; std::getline(listed, line);)
        commands.push_back(line.substr(0, line.find(' ')));
    std::vector<std::string> siblings;
    for (SiblingNumber s : App::programFolderOrder)
        siblings.push_back(App::siblingName(s));
    std::vector<std::string> diffWords = siblings;
    diffWords.push_back("--exit-code");

    // Each case is the typed words, the last one being completed, and what must be offered:
    // commands first, siblings after launch, nothing after launch's sibling or after set, siblings
    // or --exit-code for diff, folders for folder arguments, and folders or .prj files for open.
    const std::pair<std::vector<std::string>, std::vector<std::string>> cases[] = {
        {{""}, commands},
        {{"--y"}, {"--yes"}},
        {{"--yes", "launch", ""}, siblings},
        {{"launch", "Harrow", ""}, {}},
        {{"diff", ""}, diffWords},
        {{"diff", "--exit-code", "H"}, {"Harrow"}},
        {{"diff", "Harrow", ""}, {"--exit-code"}},
        {{"program-folder", "Harrow", ""}, {"data"}},
        {{"default-project-folder", ""}, {"data"}},
        {{"open", ""}, {"data", "survey.prj"}},
        {{"--app-folder", appFolder, "open-name", ""}, {"North", "South"}},
        {{"set", ""}, {}},
    };
    // Taken by value so that the expected list can be sorted in place.
    for (auto [words, expected] : cases) {
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(completions(folder.path(), typing, words), expected)
            << ::testing::PrintToString(words);
    }
}
#endif

// Every overwrite keeps the file's earlier version: the last ten are listed newest first and
// any of them restored, which is itself an overwrite that keeps the version it replaces.
// `adopt` takes a sibling's own edit into the master project and saves it, so that the file is
// up to date; a refused value, a key made from the master project or an unknown key changes
// nothing.
TEST_F(CommandLineTest, AdoptTakesASiblingsEditIntoTheMasterProject) {
    installAll();
    // Wendle and Thornet are switched on, and Wendle's code is 32631 so that the edits below can
    // replace it.
    ASSERT_EQ(run({"set", "PROJECT.Name=S", "PROJECT.Folder=" + projectFolder, "WENDLE.Use=1",
                   "WENDLE.CRSCode=32631", "THORNET.Use=1"})
                  .status,
              0);
    ASSERT_EQ(run({"--yes", "create-files"}).status, 0);
    const std::string wendle = fileOf(SiblingNumber::Wendle, "S.prj");
    const std::string thornet = fileOf(SiblingNumber::Thornet, "S.tqp");
    const std::string written = readFile(wendle);
    // Replaces the first occurrence of from in the file with to.
    const auto edit = [](const std::string& path, const std::string& from, const std::string& to) {
        std::string text = readFile(path);
        text.replace(text.find(from), from.size(), to);
        TestSupport::writeFile(path, text);
    };
    const std::string master = joinPath(joinPath(appFolder, "Project"), "S.prj");
    // The master file as saved; every refused adopt must leave it byte for byte.
    const std::string saved = readFile(master);
    const struct {
        std::vector<std::string> words;
        std::string edit;
        int status;
        std::string message;
    } refused[] = {
        {{"adopt", "Wendle"}, "CRS_Code=-7", 1, "must"},
        {{"adopt", "Wendle", "PROJECT.Nothing"}, "CRS_Code=4230", 1, "PROJECT.Nothing"},
        {{"adopt", "Thornet", "EXPORT.ExportFile"}, "", 1, "cannot be taken back"},
        {{"adopt", "Nobody"}, "", 2, "unknown sibling"},
    };
    // Each case starts from the file as written: an invalid code, an unknown field, a key derived
    // from other fields, and an unknown sibling, the only one with status 2.
    for (const auto& c : refused) {
        SCOPED_TRACE(c.words.back());
        TestSupport::writeFile(wendle, written);
        if (!c.edit.empty())
            edit(wendle, "CRS_Code=32631", c.edit);
        const CliRun result = run(c.words);
        EXPECT_EQ(result.status, c.status);
        EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
        EXPECT_EQ(readFile(master), saved);
    }

    TestSupport::writeFile(wendle, written);
    edit(wendle, "CRS_Code=32631", "CRS_Code=4230");
    // Thornet's derived key is edited by hand, for the adopt of Thornet at the end.
    edit(thornet, "ExportFile=", "ExportFile=/elsewhere");
    const CliRun adopted = run({"adopt", "Wendle"});
    ASSERT_EQ(adopted.status, 0) << adopted.err;
    // The output names each field it took.
    EXPECT_NE(adopted.out.find("PROJECT.CRS_Code=4230"), std::string::npos) << adopted.out;
    EXPECT_NE(run({"show"}).out.find("CRSCode=4230"), std::string::npos);
    const CliRun status = run({"status"});
    // Once adopted, the file is what the master would write, so status calls it unchanged.
    EXPECT_NE(status.out.find("Wendle\tunchanged"), std::string::npos) << status.out;
#ifndef _WIN32
    // A launch over a sibling's own edit: no answer starts nothing, --no starts the sibling with
    // the file as it is, the letter o overwrites it, --yes takes its values.
    const std::string exe = joinPath(installFolder(SiblingNumber::Wendle), "Wendle");
    // An empty shell script stands in Wendle's executable place; owner_all lets it run.
    TestSupport::writeFile(exe, "#!/bin/sh\n");
    std::filesystem::permissions(exe, std::filesystem::perms::owner_all);
    // Each launch starts from the file holding 4277, which the master does not hold (4230 after
    // the adopt): no answer fails and keeps the file, --no starts with it, o overwrites it with
    // 4230, and --yes keeps it and takes 4277 into the master.
    const struct {
        std::vector<std::string> words;
        std::string input;
        int status;
        std::string crsInFile;
    } launches[] = {
        {{"launch", "Wendle"}, "", 1, "4277"},
        {{"--no", "launch", "Wendle"}, "", 0, "4277"},
        {{"launch", "Wendle"}, "o\n", 0, "4230"},
        {{"--yes", "launch", "Wendle"}, "", 0, "4277"},
    };
    for (const auto& c : launches) {
        SCOPED_TRACE(c.words.front() + " " + c.input);
        TestSupport::writeFile(wendle, written);
        edit(wendle, "CRS_Code=32631", "CRS_Code=4277");
        // A case with input runs as on a terminal; the others have nobody to ask.
        const CliRun launched = run(c.words, c.input, !c.input.empty());
        EXPECT_EQ(launched.status, c.status) << launched.err;
        EXPECT_NE(readFile(wendle).find("CRS_Code=" + c.crsInFile), std::string::npos);
    }
    // --yes took the file's code into the master.
    EXPECT_NE(run({"show"}).out.find("CRSCode=4277"), std::string::npos);
#endif
    // Thornet's export file is made from the folder and the name: listed, never taken.
    const CliRun derived = run({"adopt", "Thornet"});
    EXPECT_EQ(derived.status, 0);
    // Adopting Thornet lists the export file together with the field it is made from, and succeeds
    // without taking it.
    EXPECT_NE(derived.out.find("EXPORT.ExportFile (from THORNET.OutputFolder)"), std::string::npos)
        << derived.out;
}

TEST_F(CommandLineTest, HistoryAndRestoreOfASiblingFile) {
    installAll();
    ASSERT_EQ(run({"set", "PROJECT.Name=S", "PROJECT.Folder=" + projectFolder}).status, 0);
    const std::string quayline = fileOf(SiblingNumber::Quayline, "S.qlproj");
    // What the file held after each run: contents[n - 1] is what version n keeps.
    std::vector<std::string> contents;
    // Each round changes one value and writes the files again, so each of the 11 runs after the
    // first overwrites Quayline's file and keeps the text it replaces.
    for (int length = 1; length <= 12; ++length) {
        ASSERT_EQ(run({"set", "QUAYLINE.SPSLineNumLength=" + std::to_string(length)}).status, 0);
        ASSERT_EQ(run({"--yes", "create-files"}).status, 0);
        contents.push_back(readFile(quayline));
    }
    const CliRun listed = run({"history", "Quayline"});
    ASSERT_EQ(listed.status, 0) << listed.err;
    const std::vector<std::string> lines = TestSupport::linesOf(listed.out);
    // 11 versions were made, and the last ten, numbers 11 down to 2, are listed.
    ASSERT_EQ(lines.size(), 10u);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Fields: version number, date, what wrote it, size in bytes.
        const std::vector<std::string> fields = Utils::splitText(lines[i], '\t', false);
        ASSERT_EQ(fields.size(), 4u) << lines[i];
        // Newest first: line i holds version 11 - i, whose size is that of contents[number - 1].
        const std::size_t number = 11 - i;
        EXPECT_EQ(fields[0], std::to_string(number));
        EXPECT_EQ(fields[2], "Create Project Files");
        EXPECT_EQ(fields[3], std::to_string(contents[number - 1].size()));
    }

    // The overwrite question's safe answer keeps the file.
    const std::string current = readFile(quayline);
    // Without --yes the overwrite question gets its safe answer, No, so restore fails with 1.
    EXPECT_EQ(run({"restore", "Quayline", "5"}).status, 1);
    EXPECT_EQ(readFile(quayline), current);
    const CliRun restored = run({"--yes", "restore", "Quayline", "5"});
    ASSERT_EQ(restored.status, 0) << restored.err;
    // Version 5 holds what the sixth run replaced, the file after the fifth run: contents[4].
    EXPECT_EQ(readFile(quayline), contents[4]);
    EXPECT_EQ(readFile(quayline + "._bak"), current);
    const std::vector<std::string> after = TestSupport::linesOf(run({"history", "1"}).out);
    ASSERT_EQ(after.size(), 10u);
    // The restore was an overwrite too: the text it replaced is version 12, written by Create
    // Project Files.
    EXPECT_EQ(after.front().substr(0, 3), "12\t");
    EXPECT_NE(after.front().find("\tCreate Project Files\t"), std::string::npos);
    // The next overwrite names the restore as what wrote the version it replaces.
    ASSERT_EQ(run({"--yes", "create-files"}).status, 0);
    // This run overwrites the restored text, which is kept as version 13 and named as written by
    // the restore.
    EXPECT_NE(run({"history", "Quayline"}).out.find("13\t"), std::string::npos);
    EXPECT_NE(run({"history", "Quayline"}).out.find("\tRestore of version 5\t"), std::string::npos);

    // Version 1 has been dropped (1); a version that is not a number and an unknown sibling are
    // usage errors (2); Gorsey writes no project file (1).
    const struct {
        std::vector<std::string> words;
        int status;
        std::string message;
    } refused[] = {
        {{"restore", "Quayline", "1"}, 1, "Version 1 of"},
        {{"restore", "Quayline", "x"}, 2, "invalid version x"},
        {{"history", "Gorsey"}, 1, "Gorsey has no project file."},
        {{"history", "Nobody"}, 2, "unknown sibling Nobody"},
    };
    for (const auto& c : refused) {
        const CliRun result = run(c.words);
        EXPECT_EQ(result.status, c.status) << c.words[0];
        EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
    }
#ifndef _WIN32
    // The completion offers the versions kept.
    if (Utils::fileExists(bashCompletionLibrary)) {
        std::vector<std::string> numbers;
        // Versions 4 to 13 remain after 13 overwrites; the list is sorted as text, like the
        // completion's output.
        for (int number = 4; number <= 13; ++number)
            numbers.push_back(std::to_string(number));
        std::sort(numbers.begin(), numbers.end());
        EXPECT_EQ(completions(folder.path(), folder.path(),
                              {"--app-folder", appFolder, "restore", "Quayline", ""}),
                  numbers);
    }
#endif
}

} // namespace

// The project archive: what a survey takes to another machine.
class ProjectArchiveTest : public CommandLineTest {
protected:
    // Where export writes the archive and import reads it.
    std::string archive = folder / "Survey.zip";

    // The sibling's path in each line of `status`, by sibling name, with its state.
    std::map<std::string, std::pair<std::string, std::string>> statusFiles() {
        const CliRun status = run({"status"});
        EXPECT_EQ(status.status, 0) << status.err;
        std::map<std::string, std::pair<std::string, std::string>> files;
        for (const std::string& line : TestSupport::linesOf(status.out)) {
            const std::vector<std::string> fields = Utils::splitText(line, '\t', false);
            // Only lines with all four fields count.
            if (fields.size() == 4)
                files[fields[0]] = {fields[1], fields[3]};
        }
        return files;
    }
};

TEST_F(ProjectArchiveTest, ExportThenImportOnAnotherMachine) {
    installAll();
    // More siblings are active, Meridale among them, with its project folder below the survey
    // folder.
    ASSERT_EQ(
        run({"set", "PROJECT.Name=Survey", "PROJECT.Folder=" + projectFolder, "TILLARD.Use=1",
             "MERIDALE.Use=1", "MERIDALE.ProjectFolder=" + joinPath(projectFolder, "Planning"),
             "LARCHET.Use=1", "THORNET.Use=1", "WENDLE.Use=1"})
            .status,
        0);
    ASSERT_EQ(run({"--yes", "create-files"}).status, 0);
    // A section the user added to Quayline's file by hand.
    const std::string quayline = fileOf(SiblingNumber::Quayline, "Survey.qlproj");
    TestSupport::writeFile(quayline, readFile(quayline) +
                                         TestSupport::nativeLines("[Custom]\nNote=by hand\n"));
    // The state and path of each file before export, to compare each imported file against.
    const auto exported = statusFiles();
    const CliRun exportRun = run({"export", archive});
    ASSERT_EQ(exportRun.status, 0) << exportRun.err;

    // Another machine: its own program folders, and the project in another folder.
    appFolder = folder / "other";
    // New program folders for the other machine, so each imported file lands at another path.
    for (SiblingNumber s : App::programFolderOrder)
        ASSERT_EQ(
            run({"program-folder", App::siblingName(s), folder / ("other-" + App::siblingName(s))})
                .status,
            0);
    // Without a folder, and none set as the default one, there is nowhere to put the project.
    const CliRun nowhere = run({"--yes", "import", archive});
    EXPECT_EQ(nowhere.status, 1);
    EXPECT_NE(nowhere.err.find("No project folder was given and no default project folder is "
                               "set."),
              std::string::npos)
        << nowhere.err;
    // A refused import wrote nothing.
    EXPECT_FALSE(Utils::folderExists(joinPath(folder / "other-Quayline", "Project")));

    const std::string newFolder = joinPath(folder / "elsewhere", "S2");
    const CliRun imported = run({"--yes", "import", archive, "--folder", newFolder});
    ASSERT_EQ(imported.status, 0) << imported.err;
    // The import prints its plan as status lines; each file is new in the new program folders.
    EXPECT_NE(imported.out.find("Quayline\tnew file\t" + folder / "other-Quayline"),
              std::string::npos)
        << imported.out;

    const auto restored = statusFiles();
    // Eight sibling files were exported, and eight are restored.
    ASSERT_EQ(restored.size(), 8u);
    for (const auto& [name, file] : restored) {
        // Each file as it was exported, the hand-edited one included: only the project folder
        // differs.
        EXPECT_EQ(file.first, exported.at(name).first) << name;
        const std::string text = readFile(file.second);
        EXPECT_EQ(text.find(projectFolder), std::string::npos) << name;
        std::string asExported = text;
        // Putting the old folder back in place of the new one must give exactly the exported text.
        for (std::size_t at; (at = asExported.find(newFolder)) != std::string::npos;)
            asExported.replace(at, newFolder.size(), projectFolder);
        EXPECT_EQ(asExported, readFile(exported.at(name).second)) << name;
    }
    EXPECT_NE(readFile(restored.at("Quayline").second).find("Note=by hand"), std::string::npos);
    // The package's folders are made below the new project folder.
    EXPECT_TRUE(Utils::folderExists(joinPath(joinPath(newFolder, "P1"), "Harrow Output")));

    // Imported again over a file whose keys were reordered: the plan names the file's state as
    // status does, and the declined import leaves it alone.
    const std::string corrie = restored.at("Corrie").second;
    const std::string reordered = swapAdjacentLines(corrie, "NAME=Survey", "StartDate=");
    ASSERT_FALSE(reordered.empty());
    // --no declines after the plan is printed, and the plan names each file's state as status
    // does.
    const CliRun again = run({"--no", "import", archive, "--folder", newFolder});
    EXPECT_NE(again.out.find("Corrie\tkey order only\t" + corrie), std::string::npos) << again.out;
    EXPECT_NE(again.out.find("Quayline\tunchanged\t"), std::string::npos) << again.out;
    EXPECT_EQ(readFile(corrie), reordered);
    // Its overwrite question offers Cancel, which ends the import with nothing written, and
    // Yes to All.
    EXPECT_EQ(run({"import", archive, "--folder", newFolder}, "y\nc\n", true).status, 1);
    EXPECT_EQ(readFile(corrie), reordered);
    // Yes to All answers the later questions too: Wendle's, whose keys are reordered as well.
    const std::string wendle = restored.at("Wendle").second;
    const std::string wendleReordered = swapAdjacentLines(wendle, "output_name=1", "output_geog=1");
    ASSERT_FALSE(wendleReordered.empty());
    // With y and then a, Yes to All also answers Wendle's later question, so the question text
    // appears once: find and rfind land on the same place.
    const CliRun toAll = run({"import", archive, "--folder", newFolder}, "y\na\n", true);
    EXPECT_EQ(toAll.status, 0);
    const std::string question = "Do you want to overwrite it?";
    EXPECT_EQ(toAll.err.find(question), toAll.err.rfind(question)) << "asked more than once";
    // Both reordered files are kept as backups and then rewritten.
    EXPECT_EQ(readFile(corrie + "._bak"), reordered);
    EXPECT_NE(readFile(corrie), reordered);
    EXPECT_EQ(readFile(wendle + "._bak"), wendleReordered);
    EXPECT_NE(readFile(wendle), wendleReordered);
}

// A file out of date is named before the export; each answer is kept to, and an import writes
// what the archive holds.
TEST_F(ProjectArchiveTest, ExportNamesOutOfDateFiles) {
    installAll();
    ASSERT_EQ(run({"set", "PROJECT.Name=Survey", "PROJECT.Folder=" + projectFolder}).status, 0);
    ASSERT_EQ(run({"--yes", "create-files"}).status, 0);
    // The master now says 8, so Quayline's file on disk is out of date.
    ASSERT_EQ(run({"set", "QUAYLINE.SPSLineNumLength=8"}).status, 0);
    const std::string quayline = fileOf(SiblingNumber::Quayline, "Survey.qlproj");
    const std::string stale = readFile(quayline);
    // Reads an archive back into a map from sibling name to its packed bytes and out-of-date flag.
    const auto packed = [](const std::string& path) {
        Archive::ProjectPackage package;
        EXPECT_TRUE(Archive::readProjectArchive(path, package).ok());
        std::map<std::string, std::pair<std::string, bool>> files;
        for (const Archive::SiblingFile& file : package.siblingFiles)
            files[App::siblingName(file.sibling)] = {file.bytes, file.outOfDate};
        return files;
    };

    // Without an answer, Cancel: nothing is written.
    const CliRun cancelled = run({"export", archive});
    EXPECT_EQ(cancelled.status, 1);
    EXPECT_NE(cancelled.err.find("These sibling project files differ from what the master "
                                 "project would write:\n\n    Quayline: " +
                                 quayline + "\n\n"),
              std::string::npos)
        << cancelled.err;
    EXPECT_FALSE(Utils::fileExists(archive));
    EXPECT_EQ(readFile(quayline), stale);

    // Yes: as on disk, and the manifest says so.
    ASSERT_EQ(run({"--yes", "export", archive}).status, 0);
    EXPECT_EQ(readFile(quayline), stale);
    const auto asOnDisk = packed(archive);
    // --yes packs the file as it is and marks it out of date.
    EXPECT_EQ(asOnDisk.at("Quayline"), std::pair(stale, true));
    EXPECT_FALSE(asOnDisk.at("Harrow").second);

    // No: updated first, with its backup.
    const std::string updatedArchive = folder / "Updated.zip";
    // --no first rewrites the file, backing up the old text, and packs the fresh text unmarked.
    ASSERT_EQ(run({"--no", "export", updatedArchive}).status, 0);
    EXPECT_NE(readFile(quayline), stale);
    EXPECT_EQ(readFile(quayline + "._bak"), stale);
    EXPECT_EQ(packed(updatedArchive).at("Quayline"), std::pair(readFile(quayline), false));
    EXPECT_EQ(statusFiles().at("Quayline").first, "unchanged");

    // Imported with other settings (the same installations), the stale file comes back as it
    // was packed, and the plan says it was stale.
    appFolder = folder / "other";
    installAll();
    const std::string newFolder = folder / "Survey2";
    const CliRun imported = run({"--yes", "import", archive, "--folder", newFolder});
    ASSERT_EQ(imported.status, 0) << imported.err;
    EXPECT_NE(imported.out.find("Out of date when exported, written as the archive holds them: "
                                "Quayline\n"),
              std::string::npos)
        << imported.out;
    // The stale text as packed, with only its project folder moved.
    std::string expected = stale;
    for (std::size_t at; (at = expected.find(projectFolder)) != std::string::npos;)
        expected.replace(at, projectFolder.size(), newFolder);
    EXPECT_EQ(readFile(quayline), expected);
    // The imported master says 8, so the stale file shows changes.
    EXPECT_EQ(statusFiles().at("Quayline").first, "changes");
}

TEST_F(ProjectArchiveTest, HostileArchivesAreRefusedWithNothingWritten) {
    // A package built directly, holding one Quayline file and needing no sibling installation.
    Archive::ProjectPackage package = Archive::localPackage();
    package.projectFolder = projectFolder;
    package.masterFileName = "Survey.prj";
    package.masterBytes = "[PROJECT]\nName=Survey\nFolder=" + projectFolder + "\n";
    package.siblingFiles = {{SiblingNumber::Quayline, "Survey.qlproj", "[General]\nA=1\n"}};
    package.folders = {"", "P2"};
    // The same package, claiming to be made by a newer version.
    Archive::ProjectPackage newer = package;
    newer.version = "99.0";
    using Entries = std::vector<Archive::ArchiveEntry>;
    // Returns a change that appends one extra entry.
    const auto with = [](Archive::ArchiveEntry entry) {
        return [entry](Entries& entries) { entries.push_back(entry); };
    };
    // Each case gives the fault, the package to pack, a change to its entries, whether to mark the
    // Quayline entry as a link, and the text the refusal must hold. The entries begin with the
    // manifest; index 2 is the Quayline file.
    const struct {
        const char* fault;
        const Archive::ProjectPackage& package;
        std::function<void(Entries&)> change;
        bool link;
        std::string message;
    } cases[] = {
        {"damaged checksum", package, [](Entries& e) { e[2].bytes += "B=2\n"; }, false,
         "\"Quayline/Survey.qlproj\" is damaged: its SHA-256 does not match the manifest."},
        {"../ entry", package, with({"../evil.prj", "x"}), false, "climbs out of its folder"},
        {"nested ../", package, with({"Quayline/../../evil.prj", "x"}), false, "climbs out"},
        {"absolute path", package, with({"/tmp/evil.prj", "x"}), false, "an absolute path"},
        {"drive letter", package, with({"C:/evil.prj", "x"}), false, "names a drive"},
        {"backslash", package, with({"..\\evil.prj", "x"}), false, "holds a backslash"},
        {"link", package, [](Entries&) {}, true,
         "\"Quayline/Survey.qlproj\" is refused: it is a link"},
        {"unlisted file", package, with({"Quayline/extra.prj", "x"}), false, "does not list it"},
        {"control character", package, with({"Quayline/a\x7F.prj", "x"}), false,
         "its name holds a control character"},
        {"newer version", newer, [](Entries&) {}, false, "made by Tallyport 99.0, which is newer"},
        {"missing manifest", package, [](Entries& e) { e.erase(e.begin()); }, false,
         "holds no manifest"},
        {"damaged manifest", package, [](Entries& e) { e[0].bytes = "[ARCHIVE]\nVersion=1\n"; },
         false, "manifest is damaged"},
    };
    for (const auto& c : cases) {
        Entries entries = Archive::archiveEntries(c.package);
        c.change(entries);
        std::string bytes;
        // packEntries packs the changed list as it stands, so each fault reaches the archive.
        ASSERT_TRUE(Archive::packEntries(entries, bytes).ok()) << c.fault;
        if (c.link) {
            // The central directory's entry of the Quayline file made a Unix symbolic link.
            const std::string name = "Quayline/Survey.qlproj";
            // Walks the central directory headers, signature PK\x01\x02, to the one whose file
            // name, stored from offset 46, is the Quayline entry. Setting byte 5, the high byte of
            // version made by, to 3 marks the entry as made on Unix, so the external attributes at
            // offset 38 are read as a Unix mode.
            const std::size_t at = bytes.find(std::string("PK\x01\x02", 4));
            std::size_t entry = at;
            while (entry != std::string::npos && bytes.compare(entry + 46, name.size(), name) != 0)
                entry = bytes.find(std::string("PK\x01\x02", 4), entry + 4);
            ASSERT_NE(entry, std::string::npos);
            bytes[entry + 5] = 3;
            // 0120777 is the Unix mode of a symbolic link with every permission bit; the
            // attributes field keeps it in its upper 16 bits, written low byte first.
            const std::uint32_t attributes = 0120777u << 16;
            for (int i = 0; i < 4; ++i)
                bytes[entry + 38 + i] = static_cast<char>(attributes >> (8 * i));
        }
        const std::string hostile = folder / "hostile.zip";
        TestSupport::writeFile(hostile, bytes);
        // The whole temporary folder, to compare with after the refused import.
        const auto before = TestSupport::treeSnapshot(folder.path());
        const CliRun imported = run({"--yes", "import", hostile, "--folder", folder / "target"});
        EXPECT_EQ(imported.status, 1) << c.fault;
        EXPECT_NE(imported.err.find(c.message), std::string::npos)
            << c.fault << ": " << imported.err;
        // Every refusal ends by saying that nothing was written.
        EXPECT_NE(imported.err.find("Nothing has been written."), std::string::npos) << c.fault;
        EXPECT_EQ(TestSupport::treeSnapshot(folder.path()), before) << c.fault;
    }
}

// Every place an import would write is checked before the first write, and a write that fails
// halfway puts back every file, backup and folder: a refused or failed import leaves every byte
// around the import folder and the application folder as it was, and names what is wrong.
TEST_F(ProjectArchiveTest, AnImportWritesOnlyBelowItsFolderOrNothingAtAll) {
    installAll();
    ASSERT_EQ(run({"set", "PROJECT.Name=Alpha", "PROJECT.Folder=" + projectFolder, "MERIDALE.Use=1",
                   "MERIDALE.ProjectFolder=" + joinPath(projectFolder, "Plan")})
                  .status,
              0);
    ASSERT_EQ(run({"--yes", "create-files"}).status, 0);
    // Every file is up to date, so the export asks nothing and succeeds without --yes.
    ASSERT_EQ(run({"export", archive}).status, 0);
    Archive::ProjectPackage exported;
    ASSERT_TRUE(Archive::readProjectArchive(archive, exported).ok());
    // Replaces the first occurrence; an absent from fails the test instead of passing the text on
    // unchanged.
    const auto replaced = [](std::string text, const std::string& from, const std::string& to) {
        const std::size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return at == std::string::npos ? text : text.replace(at, from.size(), to);
    };
    // Builds a change that edits the packed master project text.
    const auto masterEdit = [&](const std::string& from, const std::string& to) {
        return
            [=](Archive::ProjectPackage& p) { p.masterBytes = replaced(p.masterBytes, from, to); };
    };
    const auto keep = [](Archive::ProjectPackage&) {};
    const std::string outside = folder / "outside";
    const std::string eol(Utils::lineEnding);
    const std::string shared = folder / "shared";
    // Each case gives the fault, how the package is changed, what is set up on the importing
    // machine, the --folder given, and the text the refusal must hold.
    const struct {
        const char* fault;
        std::function<void(Archive::ProjectPackage&)> change;
        // Run on the importing machine before the import, its program folders set.
        std::function<void()> prepare;
        std::string into; // --folder; empty: the default project folder
        std::string message;
    } cases[] = {
        {"a folder outside the project folder",
         masterEdit("ProjectFolder=" + joinPath(projectFolder, "Plan"), "ProjectFolder=" + outside),
         {},
         folder / "dest",
         "The Meridale project file \"" + joinPath(joinPath(outside, "Alpha"), "Alpha.mdprj") +
             "\" lies outside the folder the project is imported into."},
        {"\"..\" in a value",
         masterEdit("P2Folder=" + joinPath(projectFolder, "P2"),
                    "P2Folder=" + projectFolder + "/../../outside/p2"),
         {},
         folder / "dest",
         "holds a \".\" or \"..\" part."},
        {"a manifest folder that is not the master's",
         [](Archive::ProjectPackage& p) { p.projectFolder = "/elsewhere/Alpha"; },
         {},
         folder / "dest",
         "The project folder \"" + projectFolder +
             "\" lies outside the folder the project is imported into."},
        {"a project named \"..\" without a folder",
         masterEdit("Name=Alpha", "Name=.."),
         {},
         "",
         "holds a \".\" or \"..\" part."},
        {"a name the name rule refuses",
         masterEdit("Name=Alpha", "Name=-x"),
         {},
         folder / "dest",
         "\"Project name\" must not begin with"},
        {"two siblings sharing one program folder over a user's file", keep,
         [&] {
             // Harrow and Corrie share one program folder, so both would write Project/Alpha.prj
             // there, where a user's file already stands.
             for (const char* sibling : {"Harrow", "Corrie"})
                 ASSERT_EQ(run({"program-folder", sibling, shared}).status, 0);
             TestSupport::writeFile(joinPath(joinPath(shared, "Project"), "Alpha.prj"), "mine");
         },
         folder / "dest",
         "The Harrow project file and the Corrie project file would both be written to"},
        {"a file as the folder", keep, [&] { TestSupport::writeFile(folder / "file.txt", "x"); },
         folder / "file.txt", "it is a file, not a folder."},
#ifndef _WIN32
        {"a link as the folder", keep,
         [&] {
             // A link to a real folder, given as the import folder.
             std::filesystem::create_directories(Utils::Platform::toPath(folder / "real"));
             std::filesystem::create_directory_symlink(Utils::Platform::toPath(folder / "real"),
                                                       Utils::Platform::toPath(folder / "link"));
         },
         folder / "link", "it is a link."},
#endif
        {"a folder inside the application folder", keep,
         [&] {
             // The default project folder is set to the application folder itself.
             ASSERT_EQ(run({"default-project-folder", appFolder}).status, 0);
         },
         "", "lies inside Tallyport's own folder"},
        {"the master project's lock cannot be had", keep,
         [&] {
             // A master project of that name exists, and a folder stands at its lock file's path,
             // so its lock cannot be had.
             TestSupport::writeFile(joinPath(joinPath(appFolder, "Project"), "Alpha.prj"),
                                    "[PROJECT]" + eol + "Name=Alpha" + eol + "Type=3" + eol);
             std::filesystem::create_directories(Utils::Platform::toPath(
                 joinPath(joinPath(appFolder, "Project"), "Alpha.prj.lock")));
         },
         folder / "dest", "Cannot lock file"},
        {"a write failing halfway", keep,
         [&] {
             // A master project of that name with its older backup, Quayline's old file and its
             // older backup, and Corrie's file, which the user made read-only, so that it is the
             // write that fails.
             const std::string master = joinPath(joinPath(appFolder, "Project"), "Alpha.prj");
             TestSupport::writeFile(master, "[PROJECT]" + eol + "Name=Alpha" + eol);
             TestSupport::writeFile(master + "._bak", "[OLDER]" + eol);
             // An empty lock file does not stop the import; the write that fails is Corrie's.
             TestSupport::writeFile(master + ".lock", "");
             const std::string quayline =
                 joinPath(joinPath(appFolder + "-Quayline", "Project"), "Alpha.qlproj");
             TestSupport::writeFile(quayline, "[OLD]" + eol);
             TestSupport::writeFile(quayline + "._bak", "[OLDER]" + eol);
             const std::string corrie =
                 joinPath(joinPath(appFolder + "-Corrie", "Project"), "Alpha.prj");
             TestSupport::writeFile(corrie, "[MINE]" + eol);
             // Owner read only, so Corrie's write fails after earlier writes succeeded, and those
             // must be undone.
             std::filesystem::permissions(Utils::Platform::toPath(corrie),
                                          std::filesystem::perms::owner_read);
         },
         folder / "dest", "The Corrie project file could not be written."},
    };
    int machine = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        // Each case on a machine of its own.
        appFolder = folder / ("machine" + std::to_string(++machine));
        // Each machine gets program folders of its own, named after its application folder.
        for (SiblingNumber s : App::programFolderOrder)
            ASSERT_EQ(
                run({"program-folder", App::siblingName(s), appFolder + "-" + App::siblingName(s)})
                    .status,
                0);
        // Cases without --folder import below this default folder.
        ASSERT_EQ(run({"default-project-folder", folder / "projects"}).status, 0);
        if (c.prepare)
            c.prepare();
        Archive::ProjectPackage package = exported;
        c.change(package);
        std::string bytes;
        // packProject rebuilds a well-formed archive from the changed package, so the fault lies
        // only in what it asks to write.
        ASSERT_TRUE(Archive::packProject(package, bytes).ok());
        TestSupport::writeFile(folder / "case.zip", bytes);
        std::vector<std::string> arguments{"--yes", "import", folder / "case.zip"};
        if (!c.into.empty())
            arguments.insert(arguments.end(), {"--folder", c.into});
        const auto before = TestSupport::treeSnapshot(folder.path());
        const CliRun imported = run(arguments);
        EXPECT_EQ(imported.status, 1);
        EXPECT_NE(imported.err.find(c.message), std::string::npos) << imported.err;
        // The failure is not reported as a run that merely created no files.
        EXPECT_EQ(imported.err.find("No project files have been created"), std::string::npos);
        // Not one byte changed anywhere in the temporary folder, files and backups written before
        // the failure included.
        EXPECT_EQ(TestSupport::treeSnapshot(folder.path()), before);
    }
}

// An export never replaces one of the program's own files, replaces a link at its name rather
// than writing through it, and packs no sibling file that is a link.
TEST_F(ProjectArchiveTest, AnExportWritesOnlyItsOwnArchive) {
    installAll();
    ASSERT_EQ(run({"set", "PROJECT.Name=Alpha", "PROJECT.Folder=" + projectFolder}).status, 0);
    ASSERT_EQ(run({"--yes", "create-files"}).status, 0);
    const std::string masters = joinPath(appFolder, "Project");
    const std::string quayline = fileOf(SiblingNumber::Quayline, "Alpha.qlproj");
    // Targets the program owns: the master file, the settings, a sibling's project file, a new
    // file among the master projects, and the settings' lock file.
    const struct {
        std::string target;
        std::string message;
    } refused[] = {
        {joinPath(masters, "Alpha.prj"), "would replace the master project file"},
        {joinPath(appFolder, "Tallyport.ini"), "would replace the program settings"},
        {quayline, "would replace the Quayline project file"},
        {joinPath(masters, "Beta.prj"), "would be written into the folder of the master projects"},
        {joinPath(appFolder, "Tallyport.ini.lock"), "would replace the lock file"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.target);
        const auto before = TestSupport::treeSnapshot(folder.path());
        const CliRun exported = run({"--yes", "export", c.target});
        EXPECT_EQ(exported.status, 1);
        EXPECT_NE(exported.err.find(c.message), std::string::npos) << exported.err;
        // Each refusal fails with 1 and writes nothing.
        EXPECT_EQ(TestSupport::treeSnapshot(folder.path()), before);
    }
#ifndef _WIN32
    // Links, where the file system makes them for everyone; Windows needs a privilege.
    const std::string victim = folder / "victim.txt";
    TestSupport::writeFile(victim, "mine");
    const std::string link = folder / "link.zip";
    std::filesystem::create_symlink(Utils::Platform::toPath(victim), Utils::Platform::toPath(link));
    // The link at the archive's name is replaced by the archive, and the file it pointed at keeps
    // its text.
    EXPECT_EQ(run({"--yes", "export", link}).status, 0);
    EXPECT_EQ(readFile(victim), "mine");
    EXPECT_FALSE(Utils::isLink(link));
    Archive::ProjectPackage package;
    // What now stands at link.zip reads as an archive.
    EXPECT_TRUE(Archive::readProjectArchive(link, package).ok());

    std::filesystem::remove(Utils::Platform::toPath(quayline));
    std::filesystem::create_symlink(Utils::Platform::toPath(victim),
                                    Utils::Platform::toPath(quayline));
    // Quayline's project file is now a link, so the export is refused and no archive is made.
    const CliRun linked = run({"--yes", "export", folder / "linked.zip"});
    EXPECT_EQ(linked.status, 1);
    EXPECT_NE(linked.err.find("The Quayline project file \"" + quayline + "\" is a link."),
              std::string::npos)
        << linked.err;
    EXPECT_FALSE(Utils::fileExists(folder / "linked.zip"));
#endif
}

// An import that is not agreed to says so.
TEST_F(ProjectArchiveTest, AnImportNotAgreedToSaysSo) {
    installAll();
    ASSERT_EQ(run({"set", "PROJECT.Name=Alpha", "PROJECT.Folder=" + projectFolder}).status, 0);
    ASSERT_EQ(run({"export", archive}).status, 0);
    // --no and no answer at all both decline.
    for (const char* answer : {"--no", ""}) {
        SCOPED_TRACE(answer);
        std::vector<std::string> arguments{"import", archive, "--folder", folder / "dest"};
        if (*answer)
            arguments.insert(arguments.begin(), answer);
        const CliRun declined = run(arguments);
        EXPECT_EQ(declined.status, 1);
        EXPECT_NE(declined.err.find("The project has not been imported: nothing has been written."),
                  std::string::npos)
            << declined.err;
        // Not even the target folder is made.
        EXPECT_FALSE(Utils::folderExists(folder / "dest"));
    }
}

// An archive made on Linux, with /data/... paths, imported on this machine.
TEST_F(ProjectArchiveTest, ImportsAnArchiveMadeOnLinux) {
    installAll();
    const std::string newFolder = folder / "Survey";
    const CliRun imported =
        run({"--yes", "import", TestSupport::fixturePath("Archive/linux-survey.zip"), "--folder",
             newFolder});
    ASSERT_EQ(imported.status, 0) << imported.err;
    const auto restored = statusFiles();
    ASSERT_FALSE(restored.empty());
    // Each sibling file is written as the archive holds it, its paths moved with the project.
    Archive::ProjectPackage package;
    ASSERT_TRUE(
        Archive::readProjectArchive(TestSupport::fixturePath("Archive/linux-survey.zip"), package)
            .ok());
    // One restored file for each packed sibling file.
    ASSERT_EQ(package.siblingFiles.size(), restored.size());
    for (const Archive::SiblingFile& packed : package.siblingFiles) {
        const std::string name = App::siblingName(packed.sibling);
        const std::string text = readFile(restored.at(name).second);
        // No old path remains in any file.
        EXPECT_EQ(text.find("/data/"), std::string::npos) << name;
        // Line by line: a moved path takes this platform's delimiter, a line its line end.
        std::string expected;
        for (std::string line : Utils::splitText(packed.bytes, '\n', false)) {
            // On a line holding the old folder, every / from there to the line's end becomes this
            // platform's delimiter, and then the folder itself is replaced.
            if (const std::size_t at = line.find(package.projectFolder); at != std::string::npos) {
                std::replace(line.begin() + static_cast<std::ptrdiff_t>(at), line.end(), '/',
                             Utils::pathDelimiter);
                line.replace(at, package.projectFolder.size(), newFolder);
            }
            expected += line + std::string(Utils::lineEnding);
        }
        expected.resize(expected.size() - Utils::lineEnding.size()); // the text after the last
        EXPECT_EQ(text, expected) << name;
    }
    // Quayline's file points at the new P2 folder, which the import made.
    EXPECT_NE(readFile(restored.at("Quayline").second).find(joinPath(newFolder, "P2")),
              std::string::npos);
    EXPECT_TRUE(Utils::folderExists(joinPath(newFolder, "P2")));
}
