/*
 * Turns the edited master project into the input for writing sibling project files, and carries
 * out the file actions built on it: creating, previewing, restoring earlier versions, and reading
 * a sibling file's values back into the project. Each action first builds a CreateInput through
 * createInput, which reads the program folders from the settings, fills in defaulted own-file
 * folders and runs the create rules, so nothing is written when a check or question fails.
 * Creating saves the master project through keeper_ before manager_ writes any sibling file.
 * Version lists and restores read history_, the same history the manager was given at
 * construction, and adopted values reach the document only through takeEdit.
 */
#include "Controllers/ProjectFiles.h"

#include "App/MessageService.h"
#include "App/ProjectEditing.h"
#include "App/Settings.h"
#include "App/SiblingFileAdoption.h"
#include "Controllers/MasterProjectFileKeeper.h"
#include "Controllers/ProjectDocument.h"
#include "Controllers/UserInterface.h"
#include "Ini/IniChanges.h"
#include "Siblings/SiblingTable.h"
#include "Utils/FileUtils.h"
#include "Utils/StringUtils.h"

#include <algorithm>

namespace Controllers {

using Utils::done;
using Utils::Outcome;

namespace MessageButtons = App::MessageButtons;
using App::FileKeyValue;
using App::SiblingNumber;

namespace {

// "    SECTION.Key (from FIELDSECTION.FieldKey)", one a line.
std::string listed(const std::vector<FileKeyValue>& values) {
    std::string text;
    for (const FileKeyValue& value : values)
        text += "    " + value.name() + " (from " + value.fieldName() + ")\n";
    return text;
}

} // namespace

// manager_ is given a pointer to this object's history_, so the history that versions,
// versionBytes and isLastWrite read below is the one the manager holds.
ProjectFiles::ProjectFiles(UserInterface& ui, ProjectDocument& document,
                           MasterProjectFileKeeper& keeper, App::ActivityLog& activityLog)
    : ui_(ui), document_(document), keeper_(keeper),
      manager_(ui, Siblings::siblingTable(), &activityLog, &history_) {}

// The refusal's owner leads the message, followed by its reason and the note that nothing was
// created.
void ProjectFiles::refuseCreate(const App::InputRefusal& refusal) {
    ui_.showWarning(refusal.owner + " " + refusal.describe() +
                        "\n\nNo project files have been created.",
                    MessageButtons::ok);
}
// A failed check with a refusal shows that refusal. Without one, the only failure checkedInput has
// is a blank folder, which is why that case gets its own message. With tellUser false the failure
// is silent, as projectFileStates needs after every edit.
std::optional<ProjectFiles::CreateInput> ProjectFiles::createInput(const App::ProjectParms& project,
                                                                   bool tellUser) {
    App::InputRefusal refusal;
    std::optional<CreateInput> input = checkedInput(project, refusal);
    if (!input && tellUser) {
        if (refusal)
            refuseCreate(refusal);
        else
            ui_.showWarning("Please specify a project folder.", MessageButtons::ok);
    }
    return input;
}

// A blank or all-space folder returns nothing and leaves `refusal` as it was, so the caller reads
// it as no refusal. Settings is opened in its own scope so it is released before the table walk.
// Only `input.used`, a copy, gets the defaulted folders; `project` is left as it is.
std::optional<ProjectFiles::CreateInput>
ProjectFiles::checkedInput(const App::ProjectParms& project, App::InputRefusal& refusal) {
    if (Utils::trim(project.details.folder).empty())
        return std::nullopt;
    CreateInput input;
    {
        App::Settings settings;
        input.folders = settings.readProgramFolders();
    }
    // The files go where the grid shows them, and the project keeps an empty folder empty.
    input.used = project;
    // Only active siblings whose own file folder was empty are filled and listed in
    // defaultedFolders, so createProjectFiles can empty exactly those again.
    for (const App::SiblingEntry& entry : Siblings::siblingTable()) {
        if (App::isSiblingActive(input.used, entry.number) &&
            fillDefaultFileFolder(entry, input.used))
            input.defaultedFolders.push_back(&entry);
    }
    // Values from a file written by hand or by an older version are tidied as an edit would be.
    refusal = App::checkCreateInput(input.used, input.folders, Siblings::siblingTable());
    if (refusal)
        return std::nullopt;
    return input;
}

std::optional<std::vector<SiblingNumber>>
ProjectFiles::confirmMissingPrograms(const CreateInput& input) {
    // Returns the siblings to skip. The list is empty when every used sibling is installed or the
    // user answers Yes, it holds all the missing ones on No, and there is nothing on Cancel or any
    // other answer. For example, two used siblings without programs give a two-line list, and No
    // returns both numbers.
    std::vector<SiblingNumber> missing;
    std::string listed;
    for (const App::SiblingEntry& entry : Siblings::siblingTable()) {
        const SiblingNumber sibling = entry.number;
        if (!entry.hasProjectFile() || !App::isSiblingActive(input.used, sibling) ||
            App::isSiblingInstalled(input.folders, sibling))
            continue;
        missing.push_back(sibling);
        listed += "    " + App::siblingName(sibling) + ": " +
                  App::siblingExecutablePath(input.folders.of(sibling), sibling) + "\n";
    }
    if (missing.empty())
        return missing;
    // Leaving them out, the default, writes nothing into a program folder that may not exist.
    const int answer = ui_.showWarning(
        "Unable to find the programs of these siblings, which the project uses:\n\n" + listed +
            "\nPlease check your settings or download the programs from the QARN website.\n\n"
            "Yes creates their project files all the same, No leaves them out and creates the "
            "others, Cancel creates nothing.\n\nDo you want to create their project files?",
        MessageButtons::yesNoCancel | MessageButtons::defaultNo);
    if (answer == App::MessageResult::yes)
        return std::vector<SiblingNumber>{};
    if (answer == App::MessageResult::no)
        return missing;
    return std::nullopt;
}

// Returns Told when the input check fails, Cancelled when the missing-program question is
// cancelled, and the keeper's outcome when saving is not done. Otherwise it returns the manager's
// outcome for writing every sibling file except the skipped ones.
Outcome ProjectFiles::createProjectFiles() {
    // Everything is checked and asked before anything, the master project file included, is
    // written.
    std::optional<CreateInput> input = createInput(document_.projectParms());
    if (!input)
        return Outcome::Told;
    const std::optional<std::vector<SiblingNumber>> skipped = confirmMissingPrograms(*input);
    if (!skipped)
        return Outcome::Cancelled;
    App::ProjectParms& used = input->used;
    const App::ProgramFolders& folders = input->folders;
    // The document takes the tidied values with each defaulted folder emptied again, so the saved
    // project keeps an empty folder empty. `used` keeps the filled folders, and the files are
    // written with them.
    App::ProjectParms tidied = used;
    for (const App::SiblingEntry* entry : input->defaultedFolders)
        entry->ownFileFolder->in(tidied).clear();
    // takeEdit comes before saveProject so that the master project file holds the tidied values;
    // takeEdit marks the project modified only when something changed.
    document_.takeEdit(std::move(tidied));
    if (const Outcome saved = keeper_.saveProject(); !done(saved))
        return saved;
    return manager_.createAllProjectFiles(used, folders, *skipped);
}
// Nothing when the input check fails; the user has then been told why.
std::optional<std::vector<App::FilePreview>> ProjectFiles::previewProjectFiles() {
    const std::optional<CreateInput> input = createInput(document_.projectParms());
    if (!input)
        return std::nullopt;
    return App::previewProjectFiles(manager_, input->used, input->folders);
}
std::vector<App::FilePreview> ProjectFiles::projectFileStates() {
    const std::optional<CreateInput> input = createInput(document_.projectParms(), false);
    if (!input)
        return {};
    // Shown after every edit: the states alone, without the change lists.
    return App::previewProjectFiles(manager_, input->used, input->folders,
                                    App::PreviewDetail::StatesOnly);
}
// Empty when the sibling is unknown or has no own file folder. Otherwise ownFileFolder derives the
// folder from the program's executable path read from the settings.
std::string ProjectFiles::defaultOwnFileFolder(App::SiblingNumber sibling) {
    const App::SiblingEntry* entry = Siblings::siblingEntry(sibling);
    if (!entry || !entry->ownFileFolder)
        return {};
    std::string executable;
    {
        App::Settings settings;
        executable = settings.programExePath(sibling);
    }
    return entry->ownFileFolder->whenEmpty(executable);
}
// Fills only an empty folder and returns true only then, which is how checkedInput knows which
// folders it defaulted.
bool ProjectFiles::fillDefaultFileFolder(const App::SiblingEntry& entry,
                                         App::ProjectParms& project) {
    if (!entry.ownFileFolder || !entry.ownFileFolder->of(project).empty())
        return false;
    entry.ownFileFolder->in(project) = defaultOwnFileFolder(entry.number);
    return true;
}
// Each failure shows its own message and returns nothing. A sibling without a project file or one
// not in use never reaches the input check.
std::optional<ProjectFiles::SiblingFileInput>
ProjectFiles::siblingFileInput(SiblingNumber sibling) {
    const App::SiblingEntry* entry = Siblings::siblingEntry(sibling);
    if (!entry || !entry->hasProjectFile()) {
        ui_.showWarning(App::siblingName(sibling) + " has no project file.", MessageButtons::ok);
        return std::nullopt;
    }
    if (!App::isSiblingActive(document_.projectParms(), sibling)) {
        ui_.showWarning(App::siblingName(sibling) +
                            " is not used in this project, so it has no project file here.",
                        MessageButtons::ok);
        return std::nullopt;
    }
    std::optional<CreateInput> input = createInput(document_.projectParms());
    if (!input)
        return std::nullopt;
    std::string path =
        App::projectFilePath(*entry, input->used, input->folders.of(sibling), !entry->pathAsBuilt);
    return SiblingFileInput{entry, std::move(path), std::move(*input)};
}

std::optional<ProjectFiles::SiblingFileVersions>
ProjectFiles::siblingFileVersions(SiblingNumber sibling) {
    const std::optional<SiblingFileInput> file = siblingFileInput(sibling);
    if (!file)
        return std::nullopt;
    SiblingFileVersions listed{file->path, {}};
    // The versions are looked up by the sibling file's path; a read failure shows the error and
    // returns nothing.
    if (const Utils::FileResult read = history_.versions(file->path, listed.versions); !read.ok()) {
        ui_.showError("Unable to read the earlier versions of:\n\n    " + file->path + "\n\n" +
                      read.error);
        return std::nullopt;
    }
    return listed;
}

Outcome ProjectFiles::restoreSiblingFile(SiblingNumber sibling, int version) {
    const std::optional<SiblingFileInput> file = siblingFileInput(sibling);
    if (!file)
        return Outcome::Told;
    std::string bytes;
    // The stored bytes of the chosen version become the content of the planned file, in place of
    // what the master project would write.
    if (const Utils::FileResult read = history_.versionBytes(file->path, version, bytes);
        !read.ok()) {
        ui_.showError("Unable to restore the earlier version of:\n\n    " + file->path + "\n\n" +
                      read.error);
        return Outcome::Told;
    }
    const std::string& programFolder = file->input.folders.of(sibling);
    App::PlannedFile planned =
        manager_.planProjectFile(*file->entry, file->input.used, programFolder, &bytes);
    planned.writtenBy = "Restore of version " + std::to_string(version);
    using WriteOutcome = App::ProjectManager::WriteOutcome;
    // Created and updated both report the restore and return Done; unchanged returns Done too,
    // since the file already holds that version; declined and cancelled return Cancelled; any
    // other outcome returns Told.
    switch (manager_.writePlannedFile(std::move(planned), file->input.used, programFolder)) {
    case WriteOutcome::created:
    case WriteOutcome::updated:
        ui_.showInformation("Version " + std::to_string(version) + " of the " +
                                App::siblingName(sibling) + " project file has been restored:\n\n" +
                                "    " + file->path +
                                "\n\nThe version it replaced is kept as an earlier version.",
                            MessageButtons::ok);
        return Outcome::Done;
    case WriteOutcome::unchanged:
        ui_.showInformation("The " + App::siblingName(sibling) + " project file holds version " +
                                std::to_string(version) + " already:\n\n    " + file->path,
                            MessageButtons::ok);
        return Outcome::Done;
    case WriteOutcome::declined:
    case WriteOutcome::cancelled:
        return Outcome::Cancelled;
    default:
        return Outcome::Told;
    }
}

// The plan is made without replacement content, so `planned.text` is what the master project would
// write. A file that cannot be read or does not exist yet shows a message and returns nothing.
// Otherwise each key of the sibling file is compared between the file on disk and that text.
std::optional<ProjectFiles::SiblingFileValues>
ProjectFiles::siblingFileValues(SiblingNumber sibling) {
    const std::optional<SiblingFileInput> file = siblingFileInput(sibling);
    if (!file)
        return std::nullopt;
    const std::string& programFolder = file->input.folders.of(sibling);
    const App::PlannedFile planned =
        manager_.planProjectFile(*file->entry, file->input.used, programFolder);
    const std::string name = App::siblingName(sibling);
    if (!planned.result.ok()) {
        ui_.showError("Unable to read the " + name + " project file:\n\n    " + planned.path +
                      "\n\n" + planned.result.error);
        return std::nullopt;
    }
    if (!planned.exists) {
        ui_.showWarning("The " + name + " project file does not exist yet:\n\n    " + planned.path);
        return std::nullopt;
    }
    return SiblingFileValues{planned.path, App::compareFileKeys(Siblings::siblingFileKeys(sibling),
                                                                planned.existing, planned.text)};
}

// Keys are matched to the file's key names ignoring case. An unknown key, or one that cannot be
// adopted, stops the call before anything is taken. An empty `keys` skips the loop and takes every
// adoptable difference.
Outcome ProjectFiles::adoptSiblingFile(SiblingNumber sibling,
                                       const std::vector<std::string>& keys) {
    std::optional<SiblingFileValues> file = siblingFileValues(sibling);
    if (!file)
        return Outcome::Told;
    const std::string name = App::siblingName(sibling);
    std::vector<FileKeyValue> chosen;
    for (const std::string& key : keys) {
        const auto found = std::ranges::find_if(file->keys, [&key](const FileKeyValue& value) {
            return Utils::equalsIgnoreCase(value.name(), key);
        });
        if (found == file->keys.end()) {
            ui_.showError("The master project writes no key " + key + " in the " + name +
                          " project file; nothing was taken.");
            return Outcome::Told;
        }
        if (!found->adoptable()) {
            ui_.showError(found->name() + " of the " + name + " project file is " +
                          std::string(App::notAdoptableText) + " (it comes from " +
                          found->fieldName() + "); nothing was taken.");
            return Outcome::Told;
        }
        chosen.push_back(*found);
    }
    if (keys.empty())
        chosen = App::adoptableDifferences(file->keys);
    return adoptFileValues(name, file->keys, chosen);
}

Outcome ProjectFiles::adoptFileValues(const std::string& name,
                                      const std::vector<FileKeyValue>& values,
                                      const std::vector<FileKeyValue>& chosen) {
    // The chosen values go into a copy; a refusal shows its reason and leaves the document
    // unchanged.
    App::ProjectParms adopted = document_.projectParms();
    if (const App::InputRefusal refusal = App::adoptFileValues(adopted, chosen, values)) {
        ui_.showError("The values of the " + name +
                      " project file were not taken: " + refusal.owner + " " + refusal.describe());
        return Outcome::Told;
    }
    std::string taken;
    // Only chosen values that differ are listed as taken. When none differ, the message says the
    // master project already holds the file's values.
    for (const FileKeyValue& value : chosen) {
        if (value.differs())
            taken += "    " + value.name() + "=" + value.inFile.value_or("") + " (into " +
                     value.fieldName() + ")\n";
    }
    // Derived keys that differ are listed apart from the taken ones, because they cannot be
    // adopted.
    std::vector<FileKeyValue> derived;
    std::ranges::copy_if(values, std::back_inserter(derived), [](const FileKeyValue& value) {
        return value.key->source == App::KeySource::Derived && value.differs();
    });
    std::string text = taken.empty()
                           ? "The master project holds the " + name + " project file's values.\n"
                           : "Taken from the " + name + " project file:\n\n" + taken;
    if (!derived.empty())
        text +=
            "\nDiffering, but " + std::string(App::notAdoptableText) + ":\n\n" + listed(derived);
    ui_.showInformation(text);
    // The copy is stored only after the message is shown, and takeEdit marks the project modified
    // only when adopting changed it.
    document_.takeEdit(std::move(adopted));
    return Outcome::Done;
}

// True when the file has changes and its content on disk is not what history records as the last
// write, so something else edited it since then.
bool ProjectFiles::holdsOthersEdits(const App::FilePreview& file) const {
    return file.state == App::PreviewState::Changes &&
           !history_.isLastWrite(file.path, file.existing);
}

} // namespace Controllers
