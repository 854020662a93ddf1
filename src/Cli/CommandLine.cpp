#include "Cli/CommandLine.h"

#include "App/InputRules.h"
#include "App/MasterProjectFile.h"
#include "App/ProgramLocations.h"
#include "App/Settings.h"
#include "Cli/CliUserInterface.h"
#include "Cli/ProjectAssignments.h"
#include "Gui/MainFormController.h"
#include "Siblings/SiblingTable.h"
#include "Utils/FileUtils.h"
#include "Utils/StringUtils.h"

#include <optional>
#include <ostream>

namespace Cli {

namespace {

constexpr const char* usageText =
    R"(usage: tallyport-cli [--app-folder DIR] [--yes | --no] COMMAND [ARGS]

Commands:
  show                          print the current master project in its file layout
  new                           start a new project ("New Project") and save it
  open FILE                     open a master project file
  open-name NAME                open the master project of that name
  set SECTION.Key=VALUE ...     edit through the editing rules, then save
  save                          save the current project
  create-files                  "Create Project Files"
  status                        one line per file "Create Project Files" would write: the
                                sibling, its state, the number of keys it changes, its path
  diff [--exit-code] [SIBLING]  what "Create Project Files" would change in each file (or in
                                one sibling's), as a unified diff; --exit-code: status 1 when
                                something would change
  launch SIBLING                start a sibling with the current project
  program-folder SIBLING [DIR]  print, or set, a sibling's installation folder
  default-project-folder [DIR]  print, or set, the default project folder

Options:
  --app-folder DIR  use DIR as the program folder (settings and master projects)
  --yes, --no       answer every question Yes or No; without them questions are asked on
                    the terminal, or get their safe answer when there is none
  --help            show this text

A SIBLING is a name (Harrow) or a number (1 Quayline ... 9 Gorsey). status and diff write
nothing; a state is "new file", "unchanged", "changes", "existing file unreadable" or "cannot
be written".
Exit status: 0 done, 1 stopped with a message, 2 usage error.
)";

struct Options {
    std::string appFolder;
    AnswerMode answers = AnswerMode::Ask;
    std::string command;
    std::vector<std::string> arguments;
};

int usageError(std::ostream& err, const std::string& reason) {
    if (!reason.empty())
        err << "tallyport-cli: " << reason << "\n\n";
    err << usageText;
    return exitUsage;
}

std::optional<App::SiblingNumber> parseSibling(const std::string& text) {
    const auto number = Utils::parseInt(text);
    for (const App::SiblingEntry& sibling : Siblings::siblingTable()) {
        if (number ? *number == static_cast<int>(sibling.number)
                   : Utils::equalsIgnoreCase(App::siblingName(sibling.number), text))
            return sibling.number;
    }
    return std::nullopt;
}

// Arguments each command takes: at least `min`, at most `max` (-1: any number).
struct CommandShape {
    const char* name;
    int min;
    int max;
};

constexpr CommandShape commandShapes[] = {
    {"show", 0, 0}, {"new", 0, 0},    {"open", 1, 1},           {"open-name", 1, 1},
    {"set", 1, -1}, {"save", 0, 0},   {"create-files", 0, 0},   {"status", 0, 0},
    {"diff", 0, 2}, {"launch", 1, 1}, {"program-folder", 1, 2}, {"default-project-folder", 0, 1}};

const CommandShape* shapeOf(const std::string& command) {
    for (const CommandShape& shape : commandShapes) {
        if (command == shape.name)
            return &shape;
    }
    return nullptr;
}

// A folder given on the command line, tidied by the input rules; false with the reason when
// refused.
bool takeFolder(const std::string& given, std::string& folder, std::string& error) {
    folder = given;
    if (const std::string reason = App::folderRefusal(folder); !reason.empty()) {
        error = "invalid folder " + given + " (" + reason + ")";
        return false;
    }
    return true;
}

int result(bool done) {
    return done ? exitDone : exitStopped;
}

int settingsFailure(CliUserInterface& ui, const App::Settings& settings) {
    ui.showError(settings.failureMessage());
    return exitStopped;
}

// Commands that read or change the current master project: they must not go on with a stand-in
// when it could not be opened.
bool needsCurrentProject(const std::string& command) {
    return command == "show" || command == "set" || command == "save" ||
           command == "create-files" || command == "status" || command == "diff" ||
           command == "launch";
}

// `status`: one tab-separated line per file.
int printStatus(Gui::MainFormController& controller, std::ostream& out) {
    const auto previews = controller.previewProjectFiles();
    if (!previews)
        return exitStopped;
    for (const App::FilePreview& file : *previews) {
        const bool compared = file.state != App::PreviewState::Unreadable &&
                              file.state != App::PreviewState::Unwritable;
        out << file.name << '\t' << App::previewStateText(file.state) << '\t'
            << (compared ? std::to_string(App::changedKeyCount(file.changes)) : "-") << '\t'
            << file.path << '\n';
    }
    return exitDone;
}

// `diff [--exit-code] [SIBLING]`.
int printDiff(Gui::MainFormController& controller, CliUserInterface& ui,
              const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    bool exitCode = false;
    std::optional<App::SiblingNumber> only;
    for (const std::string& arg : args) {
        if (arg == "--exit-code") {
            exitCode = true;
        } else if (arg.starts_with("--") || only) {
            return usageError(err, "unexpected argument " + arg + " for diff");
        } else if (!(only = parseSibling(arg))) {
            return usageError(err, "unknown sibling " + arg);
        }
    }
    const auto previews = controller.previewProjectFiles();
    if (!previews)
        return exitStopped;
    const std::string onlyName = only ? App::siblingName(*only) : std::string();
    bool found = false;
    bool changes = false;
    for (const App::FilePreview& file : *previews) {
        if (only && file.name != onlyName)
            continue;
        found = true;
        if (file.state == App::PreviewState::Unreadable ||
            file.state == App::PreviewState::Unwritable) {
            ui.showError("Unable to compare file:\n\n    " + file.path + "\n\n" + file.error);
            continue;
        }
        if (file.state != App::PreviewState::Unchanged) {
            changes = true;
            out << App::previewDiff(file);
        }
    }
    if (only && !found)
        ui.showWarning(onlyName + " writes no project file for this project.");
    return exitCode && changes ? exitDifferences : exitDone;
}

int runCommand(const Options& options, CliUserInterface& ui, std::ostream& out, std::ostream& err) {
    const std::vector<std::string>& args = options.arguments;

    // Settings-only commands need no master project.
    if (options.command == "program-folder") {
        const auto sibling = parseSibling(args[0]);
        if (!sibling)
            return usageError(err, "unknown sibling " + args[0]);
        std::string folder;
        std::string error;
        if (args.size() == 2 && !takeFolder(args[1], folder, error))
            return usageError(err, error);
        App::Settings settings(args.size() == 2 ? App::Access::Update : App::Access::Read);
        if (!settings.isOk())
            return settingsFailure(ui, settings);
        if (args.size() == 2) {
            settings.writeProgramFolder(*sibling, folder);
            return settings.close() ? exitDone : settingsFailure(ui, settings);
        }
        out << settings.readProgramFolder(App::siblingName(*sibling)) << '\n';
        return exitDone;
    }
    if (options.command == "default-project-folder") {
        std::string folder;
        std::string error;
        if (args.size() == 1 && !takeFolder(args[0], folder, error))
            return usageError(err, error);
        App::Settings settings(args.size() == 1 ? App::Access::Update : App::Access::Read);
        if (!settings.isOk())
            return settingsFailure(ui, settings);
        if (args.size() == 1) {
            settings.writeDefaultProjectPath(folder);
            return settings.close() ? exitDone : settingsFailure(ui, settings);
        }
        out << settings.readDefaultProjectPath() << '\n';
        return exitDone;
    }

    Gui::MainFormController controller(ui);
    // A command edits what it names: whatever else another process saved meanwhile stays.
    controller.settleChangedFiles(Gui::MainFormController::ChangedFiles::KeepBoth);
    const std::string& command = options.command;
    // The controller told why; nothing is saved and the current project setting stays.
    if (controller.startupOpenFailed() && needsCurrentProject(command))
        return exitStopped;
    if (command == "show") {
        std::string text;
        const App::FileResult shown = App::masterProjectText(controller.projectParms(), text);
        if (!shown.ok()) {
            ui.showError("Unable to show the master project file:\n\n    " + shown.path + "\n\n" +
                         shown.error);
            return exitStopped;
        }
        out << text;
        return exitDone;
    }
    if (command == "new") {
        controller.newProjectWithQuery();
        return result(!controller.modified() || controller.saveProject());
    }
    if (command == "open")
        return result(controller.openProjectFile(Utils::fullPathOf(args[0])));
    if (command == "open-name")
        return result(controller.openProjectByName(args[0]));
    if (command == "set") {
        std::vector<SectionAssignments> sections;
        std::string error;
        if (!parseAssignments(args, sections, error) ||
            !applyAssignments(controller, sections, error))
            return usageError(err, error);
        return result(controller.saveProject());
    }
    if (command == "save")
        return result(controller.saveProject());
    if (command == "create-files")
        return result(controller.createProjectFiles());
    if (command == "status")
        return printStatus(controller, out);
    if (command == "diff")
        return printDiff(controller, ui, args, out, err);
    if (command == "launch") {
        const auto sibling = parseSibling(args[0]);
        if (!sibling)
            return usageError(err, "unknown sibling " + args[0]);
        return result(controller.launchSibling(*sibling));
    }
    return usageError(err, "unknown command " + command);
}

} // namespace

int runCommandLine(const std::vector<std::string>& arguments, const std::string& ownFolder,
                   std::istream& in, std::ostream& out, std::ostream& err, bool interactive) {
    Options options;
    options.appFolder = ownFolder;
    size_t i = 0;
    for (; i < arguments.size(); ++i) {
        const std::string& arg = arguments[i];
        if (arg == "--help" || arg == "-h") {
            out << usageText;
            return exitDone;
        }
        if (arg == "--yes" || arg == "--no") {
            const AnswerMode mode = arg == "--yes" ? AnswerMode::Yes : AnswerMode::No;
            if (options.answers != AnswerMode::Ask && options.answers != mode)
                return usageError(err, "--yes and --no exclude each other");
            options.answers = mode;
        } else if (arg == "--app-folder") {
            if (i + 1 >= arguments.size())
                return usageError(err, "--app-folder needs a folder");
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
    const CommandShape* shape = shapeOf(options.command);
    if (!shape)
        return usageError(err, "unknown command " + options.command);
    const int count = static_cast<int>(options.arguments.size());
    if (count < shape->min || (shape->max >= 0 && count > shape->max))
        return usageError(err, "wrong number of arguments for " + options.command);

    // The command line shares the window's settings and master projects: it acts as the
    // Tallyport executable in the application folder.
    App::actAsTallyportIn(options.appFolder);
    CliUserInterface ui(options.answers, in, out, err, interactive);
    int status = runCommand(options, ui, out, err);
    // A failure anywhere, even one the command went on after, is not success.
    if (status == exitDone && ui.errorShown())
        status = exitStopped;
    App::actAsTallyportIn({});
    return status;
}

} // namespace Cli
