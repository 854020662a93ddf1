/*
 * Parses tallyport-cli's arguments and runs one command from a constant table. runCommandLine
 * reads the leading options, looks the command up by exact name and checks its argument count
 * against the table's bounds. It then points the program at the application folder and hands a
 * Call to runCommand. A SettingsHandler reads or writes the settings directly; a ProjectHandler
 * gets a ProjectSession built on a CliUserInterface, after files changed by another process are
 * settled and a failed start is checked. Every path ends in one of exitDone, exitStopped,
 * exitUsage or exitDifferences.
 */
#include "Cli/CommandLine.h"

#include "App/InputRules.h"
#include "App/MasterProjectFile.h"
#include "App/ProgramLocations.h"
#include "App/Settings.h"
#include "App/SiblingNumber.h"
#include "Cli/CliUserInterface.h"
#include "Cli/ProjectAssignments.h"
#include "Controllers/ProjectSession.h"
#include "Siblings/SiblingTable.h"
#include "Utils/FileUtils.h"
#include "Utils/Outcome.h"
#include "Utils/StringUtils.h"

#include <algorithm>
#include <optional>
#include <ostream>
#include <string_view>
#include <variant>

namespace Cli {

namespace {

// What a command's handler works with.
struct Call {
    // The arguments after the command name. Held by reference, because the Call is built in
    // runCommandLine from options.arguments, which outlives the handler call.
    const std::vector<std::string>& args;
    CliUserInterface& ui;
    std::ostream& out;
    std::ostream& err;
};

// A command that keeps to the settings runs without a master project; the others get the
// session, which has opened the current project (or a stand-in when it could not).
using Session = Controllers::ProjectSession;
using SettingsHandler = int (*)(const Call&);
using ProjectHandler = int (*)(Session&, const Call&);

// A sentinel for mostArguments only: when runCommandLine sees it, it skips the upper-bound check,
// so set and adopt take any number of arguments past their fewest.
constexpr int anyNumber = -1;

// One row of the command table. runCommandLine checks fewestArguments and mostArguments before
// anything runs, so a handler may index its arguments up to fewestArguments - 1 without checking.
struct Command {
    std::string_view name;
    // As --help shows them after the name. The bash completion reads them too: options are
    // offered anywhere, SIBLING, FOLDER, FILE (a master project) and NAME (a master project's)
    // where they stand.
    std::string_view arguments;
    std::string_view help; // its lines in --help, '\n' between them
    int fewestArguments;
    int mostArguments; // or anyNumber
    // It reads or changes the current master project, so it must not go on with a stand-in
    // when that could not be opened.
    bool needsCurrentProject;
    // The alternative held decides the path in runCommand: a SettingsHandler runs without any
    // session being built, and a ProjectHandler gets a freshly built Session.
    std::variant<SettingsHandler, ProjectHandler> handler;
};

// Declared ahead so that the constexpr table below can name every handler before its definition.
int runShow(Session& session, const Call& call);
int runNew(Session& session, const Call& call);
int runOpen(Session& session, const Call& call);
int runOpenName(Session& session, const Call& call);
int runSet(Session& session, const Call& call);
int runSave(Session& session, const Call& call);
int runCreateFiles(Session& session, const Call& call);
int runStatus(Session& session, const Call& call);
int runDiff(Session& session, const Call& call);
int runLaunch(Session& session, const Call& call);
int runAdopt(Session& session, const Call& call);
int runHistory(Session& session, const Call& call);
int runRestore(Session& session, const Call& call);
int runExport(Session& session, const Call& call);
int runImport(Session& session, const Call& call);
int runProgramFolder(const Call& call);
int runDefaultProjectFolder(const Call& call);

// The commands, in the order --help lists them: name, arguments, help, the fewest and the most
// arguments, whether the current project is needed, handler.
constexpr Command commands[] = {
    {"show", "", "print the current master project in its file layout", 0, 0, true, runShow},
    {"new", "", "start a new project (\"New Project\") and save it", 0, 0, false, runNew},
    {"open", "FILE", "open a master project file", 1, 1, false, runOpen},
    {"open-name", "NAME", "open the master project of that name", 1, 1, false, runOpenName},
    {"set", "SECTION.Key=VALUE ...", "edit through the editing rules, then save", 1, anyNumber,
     true, runSet},
    {"save", "", "save the current project", 0, 0, true, runSave},
    {"create-files", "", "\"Create Project Files\"", 0, 0, true, runCreateFiles},
    {"status", "",
     "one line per file \"Create Project Files\" would write: the\n"
     "sibling, its state, the number of keys it changes, its path",
     0, 0, true, runStatus},
    {"diff", "[--exit-code] [SIBLING]",
     "what \"Create Project Files\" would change in each file (or in\n"
     "one sibling's), as a unified diff; --exit-code: status 1 when\n"
     "something would change",
     0, 2, true, runDiff},
    {"launch", "SIBLING", "start a sibling with the current project", 1, 1, true, runLaunch},
    {"adopt", "SIBLING [SECTION.Key ...]",
     "take the values of a sibling's own project file (those keys,\n"
     "or every key written as it is that differs) into the master\n"
     "project through the editing rules, then save",
     1, anyNumber, true, runAdopt},
    {"history", "SIBLING",
     "the earlier versions kept of a sibling's project file, newest\n"
     "first: number, date, what wrote it, size in bytes",
     1, 1, true, runHistory},
    {"restore", "SIBLING VERSION",
     "write a kept version back over the sibling's project file,\n"
     "after the overwrite question; the version it replaces is kept",
     2, 2, true, runRestore},
    {"export", "ZIP",
     "write the current project, every sibling file and the folder\n"
     "tree into one zip archive",
     1, 1, true, runExport},
    {"import", "ZIP [--folder FOLDER]",
     "restore a project archive on this machine, its folders moved\n"
     "under FOLDER (default: the default project folder and the\n"
     "project's name); shows what it writes where before it does",
     1, 3, false, runImport},
    {"program-folder", "SIBLING [FOLDER]", "print, or set, a sibling's installation folder", 1, 2,
     false, runProgramFolder},
    {"default-project-folder", "[FOLDER]", "print, or set, the default project folder", 0, 1, false,
     runDefaultProjectFolder},
};

// Printed before the command lines; makeUsageText appends one line per command after it.
constexpr std::string_view usageHead =
    "usage: tallyport-cli [--app-folder FOLDER] [--yes | --no] COMMAND [ARGS]\n\nCommands:\n";

// The "{sibling numbers}" marker in this text must stay. makeUsageText replaces its first
// occurrence, and without it text.find returns npos and std::string::replace throws
// std::out_of_range.
constexpr std::string_view usageTail = R"(
Options:
  --app-folder FOLDER  use FOLDER as the program folder (settings and master projects)
  --yes, --no          answer every question Yes or No; without them questions are asked
                       on the terminal, or get their safe answer when there is none
  --help               show this text
  --list-commands      print each command with its arguments, one a line (for completion)
  --list-siblings      print the siblings' names, one a line

A SIBLING is a name (Harrow) or a number ({sibling numbers}). status and diff write
nothing; a state is "new file", "unchanged", "changes", "key order only", "layout only",
"existing file unreadable" or "cannot be written".
Exit status: 0 done, 1 stopped with a message, 2 usage error.
)";

// The siblings' numbers as the help gives them, first and last: "1 Quayline ... 9 Gorsey".
std::string siblingNumbersText() {
    // Finds the lowest and highest numbers by projecting each entry onto its number. Among ties,
    // minmax gives the first smallest and the last largest. siblingNames must not be empty.
    const auto [first, last] =
        std::ranges::minmax(App::siblingNames, {}, &App::SiblingNameEntry::number);
    const auto named = [](const App::SiblingNameEntry& entry) {
        // The sibling number is cast to int because std::to_string takes an integer, not the
        // sibling number type.
        return std::to_string(static_cast<int>(entry.number)) + " " + std::string(entry.name);
    };
    return named(first) + " ... " + named(last);
}

// A command as --help and --list-commands name it: `diff [--exit-code] [SIBLING]`.
std::string synopsis(const Command& command) {
    std::string text(command.name);
    if (!command.arguments.empty())
        text.append(" ").append(command.arguments);
    return text;
}

// The help: each command's help starts in one column, two spaces past the longest synopsis.
std::string makeUsageText() {
    // Width is the longest synopsis. If that is 31 characters, "show" is followed by 2 + 31 - 4 =
    // 29 spaces, and every help line starts in column 2 + 31 + 2 = 35.
    size_t width = 0;
    for (const Command& command : commands)
        width = std::max(width, synopsis(command).size());
    const std::string indent(2 + width + 2, ' ');
    std::string text(usageHead);
    for (const Command& command : commands) {
        const std::string name = synopsis(command);
        // Cannot underflow: width is at least every synopsis's size, so each name gets at least
        // two spaces before its help.
        text += "  " + name + std::string(width + 2 - name.size(), ' ');
        // Each '\n' inside a help text is followed by the indent, so a help of several lines stays
        // in one column. The line ends with the '\n' added after the loop.
        for (const char c : command.help) {
            text += c;
            if (c == '\n')
                text += indent;
        }
        text += '\n';
    }
    text.append(usageTail);
    constexpr std::string_view marker = "{sibling numbers}";
    // Only the first marker is replaced. The sibling numbers are read from App::siblingNames when
    // the text is first built.
    return text.replace(text.find(marker), marker.size(), siblingNumbersText());
}

// Built once, on first use; the initialization of a function-local static is thread-safe. Later
// calls return the same string.
const std::string& usageText() {
    static const std::string text = makeUsageText();
    return text;
}

// A linear search with an exact, case-sensitive match on the name. nullptr means an unknown
// command, which runCommandLine reports as a usage error.
const Command* findCommand(const std::string& name) {
    for (const Command& command : commands) {
        if (name == command.name)
            return &command;
    }
    return nullptr;
}

// The parsed command line: appFolder starts as the program's own folder, and answers stays Ask
// unless --yes or --no is given.
struct Options {
    std::string appFolder;
    AnswerMode answers = AnswerMode::Ask;
    std::string command;
    std::vector<std::string> arguments;
};

// With an empty reason only the help is printed; otherwise "tallyport-cli: REASON" and a blank
// line come first. Every caller returns exitUsage through this.
int usageError(std::ostream& err, const std::string& reason) {
    if (!reason.empty())
        err << "tallyport-cli: " << reason << "\n\n";
    err << usageText();
    return exitUsage;
}

// Text that parses as an integer is matched by number only, so "3" never matches a name. Other
// text is matched against each name case-insensitively. Only siblings in Siblings::siblingTable()
// are accepted, and no match gives nullopt.
std::optional<App::SiblingNumber> parseSibling(const std::string& text) {
    const auto number = Utils::parseInt(text);
    for (const App::SiblingEntry& sibling : Siblings::siblingTable()) {
        if (number ? *number == static_cast<int>(sibling.number)
                   : Utils::equalsIgnoreCase(App::siblingName(sibling.number), text))
            return sibling.number;
    }
    return std::nullopt;
}

// A folder given on the command line: the result's path is the folder tidied by the input
// rules, or the folder as given when they refuse it.
Utils::FileResult takeFolder(const std::string& given) {
    // A copy, because the input rules may tidy `folder` in place, while the error message names
    // the folder as the user typed it.
    std::string folder = given;
    if (const std::string reason = App::folderRefusal(folder); !reason.empty())
        return {given, "invalid folder " + given + " (" + reason + ")"};
    return {folder, {}};
}

// Told and Cancelled both stop a command: the user was told, or a question was answered No.
int result(Utils::Outcome outcome) {
    // Any outcome that is not done becomes exitStopped, whether the user was told or answered No.
    return Utils::done(outcome) ? exitDone : exitStopped;
}

// Reports the settings' own failure message through the interface, on err.
int settingsFailure(CliUserInterface& ui, const App::Settings& settings) {
    ui.showError(settings.failureMessage());
    return exitStopped;
}

// Prints a folder kept in the settings, or sets it to `given` when there is one.
template <typename Read, typename Write>
int settingsFolder(const Call& call, const std::string* given, Read read, Write write) {
    // Without a folder to set, this relies on a default FileResult counting as ok, so reading goes
    // on.
    const Utils::FileResult folder = given ? takeFolder(*given) : Utils::FileResult{};
    if (!folder.ok())
        return usageError(call.err, folder.error);
    // Runs only before a change, ahead of opening the settings for update; a false answer stops
    // the command without touching the settings.
    if (given && !App::seedUserFolderBeforeChange(call.ui))
        return exitStopped;
    // The settings are opened for update only when a folder is written, so printing a folder never
    // needs write access.
    App::Settings settings(given ? Ini::Access::Update : Ini::Access::Read);
    if (!settings.result().ok())
        return settingsFailure(call.ui, settings);
    if (given) {
        write(settings, folder.path);
        // The write counts only when close() succeeds; otherwise the settings' failure is reported
        // and the command stops.
        return settings.close() ? exitDone : settingsFailure(call.ui, settings);
    }
    call.out << read(settings) << '\n';
    return exitDone;
}

int runProgramFolder(const Call& call) {
    // args[0] always exists here, because the table's lower bound for program-folder is 1.
    const auto sibling = parseSibling(call.args[0]);
    if (!sibling)
        return usageError(call.err, "unknown sibling " + call.args[0]);
    // One argument prints the folder; a second sets it. The table bounds program-folder to 1 or 2
    // arguments.
    return settingsFolder(
        call, call.args.size() == 2 ? &call.args[1] : nullptr,
        [&](const App::Settings& settings) {
            // Reading looks the folder up by the sibling's name, while writing takes the sibling
            // number.
            return settings.readProgramFolder(App::siblingName(*sibling));
        },
        [&](App::Settings& settings, const std::string& folder) {
            settings.writeProgramFolder(*sibling, folder);
        });
}

int runDefaultProjectFolder(const Call& call) {
    // No argument prints the default project folder; one sets it.
    return settingsFolder(
        call, call.args.empty() ? nullptr : &call.args[0],
        [](const App::Settings& settings) { return settings.readDefaultProjectPath(); },
        [](App::Settings& settings, const std::string& folder) {
            settings.writeDefaultProjectPath(folder);
        });
}

int runShow(Session& session, const Call& call) {
    std::string text;
    // The project is rendered in its file layout into `text`, and nothing goes to out unless that
    // succeeds. On failure the error names the path and the reason.
    const Utils::FileResult shown = App::masterProjectText(session.document().projectParms(), text);
    if (!shown.ok()) {
        call.ui.showError("Unable to show the master project file:\n\n    " + shown.path + "\n\n" +
                          shown.error);
        return exitStopped;
    }
    call.out << text;
    return exitDone;
}

int runNew(Session& session, const Call&) {
    // A cancelled or refused new project stops here with its own exit status.
    if (const Utils::Outcome started = session.fileKeeper().newProjectWithQuery();
        !Utils::done(started))
        return result(started);
    // Saves only when starting the project left the document modified.
    return session.document().modified() ? result(session.fileKeeper().saveProject()) : exitDone;
}

int runOpen(Session& session, const Call& call) {
    // The path is made full before the keeper sees it, so a relative FILE names a file relative to
    // the current directory.
    return result(session.fileKeeper().openProjectFile(Utils::fullPathOf(call.args[0])));
}

int runOpenName(Session& session, const Call& call) {
    return result(session.fileKeeper().openProjectByName(call.args[0]));
}

int runSet(Session& session, const Call& call) {
    // A malformed assignment is a usage error and prints the help; nothing is applied or saved.
    std::vector<SectionAssignments> sections;
    if (const Utils::FileResult parsed = parseAssignments(call.args, sections); !parsed.ok())
        return usageError(call.err, parsed.error);
    // A value the rules refuse is no mistake of usage: its refusal is the whole message.
    if (const Utils::FileResult applied = applyAssignments(session.document(), sections);
        !applied.ok()) {
        // Only the refusal reason is printed, without the help. exitUsage is returned and the
        // project is not saved.
        call.err << "tallyport-cli: " << applied.error << "\n";
        return exitUsage;
    }
    return result(session.fileKeeper().saveProject());
}

int runSave(Session& session, const Call&) {
    return result(session.fileKeeper().saveProject());
}

int runCreateFiles(Session& session, const Call&) {
    return result(session.files().createProjectFiles());
}

// `status`: one tab-separated line per file.
int runStatus(Session& session, const Call& call) {
    // nullopt stops the command; no line is printed.
    const auto previews = session.files().previewProjectFiles();
    if (!previews)
        return exitStopped;
    for (const App::FilePreview& file : *previews) {
        // Files that could not be read or written were not compared, so their change count is
        // shown as "-".
        const bool compared = file.state != App::PreviewState::Unreadable &&
                              file.state != App::PreviewState::Unwritable;
        call.out << file.name << '\t' << App::previewStateText(file.state) << '\t'
                 << (compared ? std::to_string(Ini::changedKeyCount(file.changes)) : "-") << '\t'
                 << file.path << '\n';
    }
    return exitDone;
}

// `diff [--exit-code] [SIBLING]`.
int runDiff(Session& session, const Call& call) {
    bool exitCode = false;
    std::optional<App::SiblingNumber> only;
    // --exit-code may stand anywhere, and at most one sibling may be named. For "diff --exit-code
    // 2", exitCode is set and `only` is sibling 2. A second sibling or any other "--" argument is
    // a usage error.
    for (const std::string& arg : call.args) {
        if (arg == "--exit-code") {
            exitCode = true;
        } else if (arg.starts_with("--") || only) {
            return usageError(call.err, "unexpected argument " + arg + " for diff");
        } else if (!(only = parseSibling(arg))) {
            return usageError(call.err, "unknown sibling " + arg);
        }
    }
    const auto previews = session.files().previewProjectFiles();
    if (!previews)
        return exitStopped;
    // Previews are matched to the chosen sibling by its name, not by its number.
    const std::string onlyName = only ? App::siblingName(*only) : std::string();
    bool found = false;
    bool changes = false;
    bool unreadable = false;
    for (const App::FilePreview& file : *previews) {
        if (only && file.name != onlyName)
            continue;
        found = true;
        // A file that cannot be compared is reported and skipped, so the other files' diffs are
        // still printed. The final status is then exitStopped, even with --exit-code and changes.
        if (file.state == App::PreviewState::Unreadable ||
            file.state == App::PreviewState::Unwritable) {
            call.ui.showError("Unable to compare file:\n\n    " + file.path + "\n\n" + file.error);
            unreadable = true;
            continue;
        }
        // Every state other than Unchanged prints a diff and counts as a change, including "key
        // order only" and "layout only".
        if (file.state != App::PreviewState::Unchanged) {
            changes = true;
            call.out << App::previewDiff(file);
        }
    }
    // Only a warning: a sibling that writes no file leaves changes false, so the status stays
    // exitDone.
    if (only && !found)
        call.ui.showWarning(onlyName + " writes no project file for this project.");
    if (unreadable)
        return exitStopped;
    // exitDifferences is returned only when --exit-code was given and at least one file would
    // change.
    return exitCode && changes ? exitDifferences : exitDone;
}

int runLaunch(Session& session, const Call& call) {
    const auto sibling = parseSibling(call.args[0]);
    if (!sibling)
        return usageError(call.err, "unknown sibling " + call.args[0]);
    return result(session.launcher().launchSibling(*sibling));
}

// `adopt`: the sibling's own edits taken into the master project, which is then saved.
int runAdopt(Session& session, const Call& call) {
    const auto sibling = parseSibling(call.args[0]);
    if (!sibling)
        return usageError(call.err, "unknown sibling " + call.args[0]);
    // An empty key list means, as the help says, every key written as it is that differs.
    const std::vector<std::string> keys(call.args.begin() + 1, call.args.end());
    // The master project is saved only when the adoption is done; a cancel or failure leaves it
    // unsaved.
    if (const Utils::Outcome taken = session.files().adoptSiblingFile(*sibling, keys);
        !Utils::done(taken))
        return result(taken);
    return result(session.fileKeeper().saveProject());
}

// `history SIBLING`: one tab-separated line per kept version.
int runHistory(Session& session, const Call& call) {
    const auto sibling = parseSibling(call.args[0]);
    if (!sibling)
        return usageError(call.err, "unknown sibling " + call.args[0]);
    // nullopt stops the command. An empty list is still a success, with an information line on out
    // and no tab-separated lines.
    const auto listed = session.files().siblingFileVersions(*sibling);
    if (!listed)
        return exitStopped;
    if (listed->versions.empty())
        call.ui.showInformation("No earlier versions of " + listed->path + " are kept.");
    for (const App::FileVersion& version : listed->versions)
        call.out << version.number << '\t' << version.date << '\t' << version.writtenBy << '\t'
                 << version.size << '\n';
    return exitDone;
}

int runRestore(Session& session, const Call& call) {
    const auto sibling = parseSibling(call.args[0]);
    if (!sibling)
        return usageError(call.err, "unknown sibling " + call.args[0]);
    // The version must be an integer of at least 1; 0, negative numbers and other text are usage
    // errors.
    const auto version = Utils::parseInt(call.args[1]);
    if (!version || *version < 1)
        return usageError(call.err, "invalid version " + call.args[1]);
    return result(session.files().restoreSiblingFile(*sibling, *version));
}

int runExport(Session& session, const Call& call) {
    return result(session.transfer().exportProject(Utils::fullPathOf(call.args[0])));
}

// `import ARCHIVE [--folder FOLDER]`.
int runImport(Session& session, const Call& call) {
    // Optional, so that a second archive argument is caught. A repeated --folder keeps the last
    // one, and an empty folder is passed on to importProject as it is.
    std::optional<std::string> archive;
    std::string folder;
    for (std::size_t i = 0; i < call.args.size(); ++i) {
        const std::string& arg = call.args[i];
        if (arg == "--folder") {
            if (i + 1 >= call.args.size())
                return usageError(call.err, "--folder needs a folder");
            const Utils::FileResult taken = takeFolder(call.args[++i]);
            if (!taken.ok())
                return usageError(call.err, taken.error);
            folder = taken.path;
        } else if (arg.starts_with("--") || archive) {
            return usageError(call.err, "unexpected argument " + arg + " for import");
        } else {
            archive = Utils::fullPathOf(arg);
        }
    }
    if (!archive)
        return usageError(call.err, "import needs an archive");
    return result(session.transfer().importProject(*archive, folder));
}

int runCommand(const Command& command, const Call& call) {
    // A settings command runs without a session, so it works even when no master project can be
    // opened.
    if (const auto* handler = std::get_if<SettingsHandler>(&command.handler))
        return (*handler)(call);
    Session session(call.ui);
    Controllers::MasterProjectFileKeeper& keeper = session.fileKeeper();
    // A command edits what it names: whatever else another process saved meanwhile stays.
    keeper.settleChangedFiles(Controllers::MasterProjectFileKeeper::ChangedFiles::KeepBoth);
    // The keeper told why; nothing is saved and the current project setting stays.
    if (keeper.startupFailed() && command.needsCurrentProject)
        return exitStopped;
    // Runs even after a failed start when the command does not need the current project, such as
    // open, new or import.
    const int status = std::get<ProjectHandler>(command.handler)(session, call);
    // A command that went on after a failed start did not succeed.
    return status == exitDone && keeper.startupFailed() ? exitStopped : status;
}

} // namespace

int runCommandLine(const std::vector<std::string>& arguments, const std::string& ownFolder,
                   std::istream& in, std::ostream& out, std::ostream& err, bool interactive) {
    // Options must come before the command. The first argument that does not start with "--" is
    // the command, and everything after it goes to the command, so "diff --help" makes diff report
    // an unexpected argument.
    Options options;
    options.appFolder = ownFolder;
    size_t i = 0;
    for (; i < arguments.size(); ++i) {
        const std::string& arg = arguments[i];
        // --help, -h and the two list options end the run at once with exitDone, even when an
        // option given later would be a usage error.
        if (arg == "--help" || arg == "-h") {
            out << usageText();
            return exitDone;
        }
        // For the shell's completion, which asks the program rather than keep its own lists.
        if (arg == "--list-commands") {
            for (const Command& command : commands)
                out << synopsis(command) << '\n';
            return exitDone;
        }
        if (arg == "--list-siblings") {
            for (const App::SiblingEntry& sibling : Siblings::siblingTable())
                out << App::siblingName(sibling.number) << '\n';
            return exitDone;
        }
        if (arg == "--yes" || arg == "--no") {
            const AnswerMode mode = arg == "--yes" ? AnswerMode::Yes : AnswerMode::No;
            // Giving the same answer option twice is allowed; only --yes together with --no is
            // refused.
            if (options.answers != AnswerMode::Ask && options.answers != mode)
                return usageError(err, "--yes and --no exclude each other");
            options.answers = mode;
        } else if (arg == "--app-folder") {
            if (i + 1 >= arguments.size())
                return usageError(err, "--app-folder needs a folder");
            // The folder is made a full path; with --app-folder given more than once, the last one
            // wins.
            options.appFolder = Utils::fullPathOf(arguments[++i]);
        } else if (arg.starts_with("--")) {
            return usageError(err, "unknown option " + arg);
        } else {
            break;
        }
    }
    if (i >= arguments.size())
        return usageError(err, "no command given");
    options.command = arguments[i];
    options.arguments.assign(arguments.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                             arguments.end());
    const Command* command = findCommand(options.command);
    if (!command)
        return usageError(err, "unknown command " + options.command);
    // The argument count is checked against the table before anything is set up, so a wrong count
    // never opens the settings or a project.
    const int count = static_cast<int>(options.arguments.size());
    if (count < command->fewestArguments ||
        (command->mostArguments != anyNumber && count > command->mostArguments))
        return usageError(err, "wrong number of arguments for " + options.command);

    // The command line shares the window's settings and master projects: it acts as the
    // Tallyport executable in the application folder.
    App::actAsTallyportIn(options.appFolder);
    // Built only after all checks pass; questions asked by the command get answers according to
    // --yes, --no or the terminal.
    CliUserInterface ui(options.answers, in, out, err, interactive);
    const int status = runCommand(*command, {options.arguments, ui, out, err});
    // The program folder is reset with an empty folder once the command returns, so later code no
    // longer acts in the application folder.
    App::actAsTallyportIn({});
    return status;
}

} // namespace Cli
