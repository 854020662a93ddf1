/*
 * Exports the current project into one zip archive and imports such an archive as this machine's
 * project, talking to the user only through UserInterface. Export first makes sure the project is
 * saved and settles sibling files that are out of date. It then reads the master file and each
 * active sibling's file from disk, checks the target, and writes the packed archive atomically.
 * Import reads and checks the whole archive, plans every file, asks the user once, journals
 * everything, and only then writes, rolling back on any failure. Both use ProjectFiles for the
 * input rules and its ProjectManager to plan and write sibling files, and both record their result
 * in the shared activity log.
 */
#include "Controllers/ProjectTransfer.h"

#include "App/ActivityLog.h"
#include "App/MasterProjectFile.h"
#include "App/MessageService.h"
#include "App/ProgramLocations.h"
#include "App/ProjectEditing.h"
#include "App/ProjectFilesPreview.h"
#include "App/Settings.h"
#include "Archive/ExportTarget.h"
#include "Archive/ImportPlan.h"
#include "Archive/ProjectArchive.h"
#include "Controllers/MasterProjectFileKeeper.h"
#include "Controllers/ProjectDocument.h"
#include "Controllers/ProjectFiles.h"
#include "Controllers/UserInterface.h"
#include "Ini/IniChanges.h"
#include "Ini/IniSettings.h"
#include "Siblings/SiblingTable.h"
#include "Utils/FileUtils.h"
#include "Utils/Platform.h"
#include "Utils/StringUtils.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace Controllers {

using Utils::done;
using Utils::Outcome;

namespace MessageButtons = App::MessageButtons;
namespace MessageResult = App::MessageResult;
using App::SiblingNumber;

// Holds references only, so every object passed in must outlive this one; ProjectSession's member
// order arranges that.
ProjectTransfer::ProjectTransfer(UserInterface& ui, ProjectDocument& document,
                                 MasterProjectFileKeeper& keeper, ProjectFiles& files,
                                 App::ActivityLog& activityLog)
    : ui_(ui), document_(document), keeper_(keeper), files_(files), activityLog_(activityLog) {}

// Returns Told after any message it shows, Cancelled when the user declines a question, and Done
// only once the archive is written and logged.
Outcome ProjectTransfer::exportProject(const std::string& path) {
    // What travels is the master project as saved, and the sibling files as they lie on disk.
    if (const Outcome saved = keeper_.querySaveIfChanged(); !done(saved))
        return saved;
    // The archive carries the master file's bytes, not the document in memory. So a project still
    // modified after the save question, or one never given a file, cannot be exported.
    if (document_.modified() || !keeper_.hasProjectFile()) {
        ui_.showWarning("Please save the project before exporting it.", MessageButtons::ok);
        return Outcome::Told;
    }
    // createInput tells the user why when it refuses, so this only returns Told.
    const std::optional<ProjectFiles::CreateInput> input =
        files_.createInput(document_.projectParms());
    if (!input)
        return Outcome::Told;
    const App::ProjectParms& used = input->used;
    std::vector<SiblingNumber> outOfDate;
    // This may rewrite stale sibling files, and the bytes read below are then the updated ones.
    // outOfDate receives only the siblings the user chose to pack as they are.
    if (const Outcome settled = settleOutOfDateFiles(*input, outOfDate); !done(settled))
        return settled;
    Archive::ProjectPackage package = Archive::localPackage();
    package.projectFolder = used.details.folder;
    package.programFolders = input->folders;
    package.masterFileName = Utils::fileNameOf(keeper_.projectFile());
    std::optional<std::string> bytes;
    // A failed read and a file that is not there are told apart: an ok result with no bytes means
    // the master file has gone. Both stop the export, each with its own reason.
    if (const Utils::FileResult read = Ini::readStoreFile(keeper_.projectFile(), bytes);
        !read.ok() || !bytes) {
        reportExportFailure(path, read.ok()
                                      ? "The master project file has gone: " + keeper_.projectFile()
                                      : read.error);
        return Outcome::Told;
    }
    package.masterBytes = std::move(*bytes);
    // These are the files the archive must not overwrite: the master file, both places of the
    // settings, and each active sibling's file added in the loop below.
    std::vector<Archive::OwnPlace> ownFiles{
        {"the master project file", keeper_.projectFile()},
        {"the program settings", App::defaultSettingsFileName()},
        {"the program settings",
         Utils::joinPath(Utils::applicationFolder(), Utils::applicationBaseName() + ".ini")}};
    std::string listed;
    for (const App::SiblingEntry& entry : Siblings::siblingTable()) {
        if (!entry.hasProjectFile() || !App::isSiblingActive(used, entry.number))
            continue;
        const std::string file =
            App::projectFilePath(entry, used, input->folders.of(entry.number), !entry.pathAsBuilt);
        const std::string name = App::siblingName(entry.number);
        // Each file is added before it is checked or read, so even one left out as not created yet
        // still cannot be the archive's target.
        ownFiles.push_back({"the " + name + " project file", file});
        // A link could pack any file its owner can read.
        if (Utils::isLink(file)) {
            reportExportFailure(path, "The " + name + " project file \"" + file +
                                          "\" is a link. Only the file itself is exported.");
            return Outcome::Told;
        }
        if (const Utils::FileResult read = Ini::readStoreFile(file, bytes); !read.ok()) {
            reportExportFailure(path, read.error);
            return Outcome::Told;
        }
        // A file not created yet is not an error. It is named in the final summary, and import
        // makes it from the master project.
        if (!bytes) {
            listed += name + ": not created yet, left out\n";
            continue;
        }
        // Marked out of date only when the user answered Yes in settleOutOfDateFiles; after No,
        // those files were rewritten and outOfDate stayed empty.
        const bool stale = std::ranges::find(outOfDate, entry.number) != outOfDate.end();
        package.siblingFiles.push_back(
            {entry.number, Utils::fileNameOf(file), std::move(*bytes), stale});
        listed += name + ": " + file + (stale ? " (out of date)\n" : "\n");
    }
    // The folder tree "Create Project Files" makes, as far as it lies in the project folder.
    std::vector<std::string> folders{used.details.folder};
    // Folders come from every active sibling, not only those with a project file. Folders outside
    // the project folder, and repeats, are dropped in the next loop.
    for (const App::SiblingEntry& entry : Siblings::siblingTable()) {
        if (App::isSiblingActive(used, entry.number))
            std::ranges::copy(entry.foldersToCreate(used), std::back_inserter(folders));
    }
    for (const std::string& folder : folders) {
        const std::optional<std::string> relative =
            Archive::relativeFolder(used.details.folder, folder);
        if (relative && std::ranges::find(package.folders, *relative) == package.folders.end())
            package.folders.push_back(*relative);
    }
    // The target is checked against every source file before packing, so the archive can never
    // replace a file it was built from.
    if (const std::string refused = Archive::exportTargetRefusal(
            path, ownFiles,
            {{"the folder of the master projects",
              Utils::joinPath(App::programDataFolder(), "Project")},
             {"the folder of the master projects",
              Utils::joinPath(Utils::applicationFolder(), "Project")}});
        !refused.empty()) {
        reportExportFailure(path, refused);
        return Outcome::Told;
    }
    std::string archive;
    if (const Utils::FileResult packed = Archive::packProject(package, archive); !packed.ok()) {
        reportExportFailure(path, packed.error);
        return Outcome::Told;
    }
    // The overwrite question comes only after packing succeeded; No returns Cancelled with nothing
    // written.
    if (Utils::fileExists(path) && ui_.showWarning("The file already exists:\n\n    " + path +
                                                       "\n\nDo you want to overwrite it?",
                                                   MessageButtons::yesNo) != MessageResult::yes)
        return Outcome::Cancelled;
    // A link at the archive's name is replaced, never written through.
    if (const Utils::FileResult saved = Utils::Platform::writeFileAtomically(
            path, archive, Utils::Platform::LinkAtPath::Replace);
        !saved.ok()) {
        reportExportFailure(path, saved.error);
        return Outcome::Told;
    }
    // Logged only after the write succeeded. The summary names each sibling packed and each one
    // left out.
    activityLog_.record(path, "exported the project \"" + used.details.name + "\"");
    ui_.showInformation("The project \"" + used.details.name + "\" has been exported to:\n\n    " +
                            path + "\n\nMaster project: " + keeper_.projectFile() + "\n" + listed,
                        MessageButtons::ok);
    return Outcome::Done;
}

// Returns Done without asking when no existing file would change. Returns Cancelled for any answer
// but Yes or No, and Told when a rewrite fails or is stopped.
Outcome ProjectTransfer::settleOutOfDateFiles(const ProjectFiles::CreateInput& input,
                                              std::vector<SiblingNumber>& exportedAsTheyAre) {
    std::vector<App::PlannedFile> stale;
    // planProjectFiles works out every file without writing. previewStateOf is given true for the
    // file's existence because file.exists is tested first.
    for (App::PlannedFile& file : files_.manager().planProjectFiles(input.used, input.folders)) {
        // A file that cannot be compared is read as it is, and fails there if it must. One that
        // differs in layout or key order only holds every value the master project would write.
        if (file.result.ok() && file.exists &&
            App::previewStateOf(true, file.existing, file.text) == App::PreviewState::Changes)
            stale.push_back(std::move(file));
    }
    if (stale.empty())
        return Outcome::Done;
    std::string listed;
    for (const App::PlannedFile& file : stale)
        listed += "    " + App::siblingName(file.sibling->number) + ": " + file.path + "\n";
    const int answer = ui_.showWarning(
        "These sibling project files differ from what the master project would write:\n\n" +
            listed +
            "\nYes exports them as they are on disk (the archive records them as out of date), "
            "No updates them first (each old file is kept with \"._bak\" appended), Cancel "
            "exports nothing.\n\nDo you want to export them as they are?",
        MessageButtons::yesNoCancel);
    if (answer == MessageResult::yes) {
        for (const App::PlannedFile& file : stale)
            exportedAsTheyAre.push_back(file.sibling->number);
        return Outcome::Done;
    }
    // A closed dialog, like Cancel, exports nothing.
    if (answer != MessageResult::no)
        return Outcome::Cancelled;
    using WriteOutcome = App::ProjectManager::WriteOutcome;
    // The single question above stands for every stale file, so each is written with
    // Overwrite::agreed. The first failed or stopped write ends the export, and files already
    // rewritten stay rewritten.
    for (App::PlannedFile& file : stale) {
        const SiblingNumber sibling = file.sibling->number;
        file.writtenBy = "Export Project";
        const WriteOutcome outcome = files_.manager().writePlannedFile(
            std::move(file), input.used, input.folders.of(sibling),
            App::ProjectManager::Overwrite::agreed);
        if (outcome == WriteOutcome::failed || outcome == WriteOutcome::stopped)
            return Outcome::Told;
    }
    return Outcome::Done;
}

void ProjectTransfer::reportExportFailure(const std::string& path, const std::string& reason) {
    ui_.showError("Unable to export the project to:\n\n    " + path + "\n\n" + reason);
}

// Called before any write, with notRestored empty, and from the rollback in importProject.
void ProjectTransfer::reportImportFailure(const std::string& path, const std::string& reason,
                                          const std::vector<Utils::FileResult>& notRestored) {
    std::string outcome = "\n\nNothing has been written.";
    // A file the rollback could not put back must not be hidden behind that claim.
    if (!notRestored.empty()) {
        outcome = "\n\nThese files could not be put back as they were:";
        for (const Utils::FileResult& file : notRestored)
            outcome += "\n\n    " + file.path + "\n    " + file.error;
    }
    ui_.showError("Unable to import the project archive:\n\n    " + path + "\n\n" + reason +
                  outcome);
}

// Returns Told after a failure message, and Cancelled when the chooser or any question stops it.
// Returns Done only when the files are written and the project becomes current; an import that
// cannot be opened returns Told.
Outcome ProjectTransfer::importProject(const std::string& path, const std::string& folder,
                                       const ImportFolderChooser& chooseFolder) {
    if (const Outcome saved = keeper_.querySaveIfChanged(); !done(saved))
        return saved;
    // Stage: the whole archive is read and checked before anything is asked or written.
    Archive::ProjectPackage package;
    // A failed read stops here, before any question is asked.
    if (const Utils::FileResult read = Archive::readProjectArchive(path, package); !read.ok()) {
        reportImportFailure(path, read.error);
        return Outcome::Told;
    }
    App::ProjectParms archived;
    // The master bytes go through toLocalText before parsing, as each sibling file does later.
    if (const Utils::FileResult parsed = App::parseMasterProject(
            package.masterFileName, Archive::toLocalText(package.masterBytes, package), archived);
        !parsed.ok()) {
        reportImportFailure(path, parsed.error);
        return Outcome::Told;
    }
    std::string projectFolder = folder;
    // With no folder given, the proposal is the default project folder joined with the project's
    // name made safe for a file name, for example D:\Projects and Survey give D:\Projects\Survey.
    // It stays empty when no default is set.
    if (projectFolder.empty()) {
        App::Settings settings;
        const std::string defaultFolder = settings.readDefaultProjectPath();
        if (!defaultFolder.empty())
            projectFolder =
                Utils::joinPath(defaultFolder, Utils::safeFileName(archived.details.name, "_"));
    }
    // The chooser may answer any folder, even an empty one, so the emptiness check follows it.
    if (chooseFolder) {
        std::optional<std::string> chosen = chooseFolder(projectFolder);
        if (!chosen)
            return Outcome::Cancelled;
        projectFolder = std::move(*chosen);
    }
    // Trimmed only for the test: a folder of spaces alone is refused, while the folder used keeps
    // its text as given.
    if (Utils::trim(projectFolder).empty()) {
        reportImportFailure(path, "No project folder was given and no default project folder is "
                                  "set. Please name the folder to import the project into.");
        return Outcome::Told;
    }
    // The general folder rules come first. Only when they pass is the folder checked against the
    // application and program-data folders.
    std::string reason = App::folderRefusal(projectFolder);
    if (reason.empty())
        reason = Archive::importFolderRefusal(
            projectFolder, {Utils::applicationFolder(), App::programDataFolder()});
    if (!reason.empty()) {
        reportImportFailure(path, "The project folder \"" + projectFolder + "\": " + reason +
                                      " Please name the folder to import the project into.");
        return Outcome::Told;
    }
    App::InputRefusal refusal;
    // The archived project is moved to projectFolder before the input rules see it. checkedInput
    // says nothing itself, and an empty refusal means the project names no folder.
    const std::optional<ProjectFiles::CreateInput> input =
        files_.checkedInput(Archive::remapProject(archived, package, projectFolder), refusal);
    if (!input) {
        reportImportFailure(path, refusal ? refusal.owner + " " + refusal.describe()
                                          : "The archive's master project names no project "
                                            "folder.");
        return Outcome::Told;
    }
    const App::ProjectParms& used = input->used;
    // project is what is saved as the master: a copy of used with each defaulted own-file folder
    // cleared again. The files are still planned with the filled-in folders of used.
    App::ProjectParms project = used;
    for (const App::SiblingEntry* entry : input->defaultedFolders)
        entry->ownFileFolder->in(project).clear();

    if (const Outcome kept = keeper_.keepChangesInUserFolder(); !done(kept))
        return kept;
    // Verify: every place written is checked and every file worked out before anything is
    // written. A sibling file is written as the archive holds it, its paths moved with the
    // project folder; one the archive lacks is made from the master project.
    const std::string masterPath = App::masterProjectFilePath(project.details.name);
    // Every file and folder the import writes is checked against projectFolder before any existing
    // file is read.
    const std::vector<Archive::ImportTarget> targets = Archive::importTargets(
        used, input->folders, Siblings::siblingTable(), input->defaultedFolders, masterPath);
    if (const std::string refused = Archive::importTargetsRefusal(targets, projectFolder);
        !refused.empty()) {
        reportImportFailure(path, refused);
        return Outcome::Told;
    }
    // A missing master file is not an error: masterOnDisk stays empty and the file will be
    // created. A failed read stops the import.
    std::optional<std::string> masterOnDisk;
    if (const Utils::FileResult read = Ini::readStoreFile(masterPath, masterOnDisk); !read.ok()) {
        reportImportFailure(path, read.error);
        return Outcome::Told;
    }
    // Rendered now to compare with the file on disk; the same project is saved later by
    // saveMasterProjectOver.
    const std::string masterText = App::renderMasterProject(project, masterOnDisk.value_or(""));
    std::vector<App::PlannedFile> files;
    for (const App::SiblingEntry& entry : Siblings::siblingTable()) {
        if (!entry.hasProjectFile() || !App::isSiblingActive(used, entry.number))
            continue;
        // The archive's file for this sibling is looked up by number. When there is none,
        // planProjectFile receives a null pointer.
        const auto packed =
            std::ranges::find(package.siblingFiles, entry.number, &Archive::SiblingFile::sibling);
        const std::optional<std::string> archivedText =
            packed == package.siblingFiles.end()
                ? std::nullopt
                : std::optional(Archive::remapSiblingFile(
                      Archive::toLocalText(packed->bytes, package), package, projectFolder));
        files.push_back(files_.manager().planProjectFile(
            entry, used, input->folders.of(entry.number), archivedText ? &*archivedText : nullptr));
        files.back().writtenBy = "Import Project";
        // The first file that cannot be planned stops the import while nothing is yet written.
        if (const Utils::FileResult& planned = files.back().result; !planned.ok()) {
            reportImportFailure(path, planned.path + ": " + planned.error);
            return Outcome::Told;
        }
    }

    // What is written where, as `status` names it, and the user's go-ahead.
    const auto state = [](bool exists, const std::string& existing, const std::string& text) {
        return std::string(App::previewStateText(App::previewStateOf(exists, existing, text)));
    };
    // One tab-separated line per file: the master first, under the program's name, then each
    // sibling in table order.
    std::string plan = "Tallyport\t" +
                       state(masterOnDisk.has_value(), masterOnDisk.value_or(""), masterText) +
                       "\t" + masterPath + "\n";
    for (const App::PlannedFile& file : files)
        plan += App::siblingName(file.sibling->number) + "\t" +
                state(file.exists, file.existing, file.text) + "\t" + file.path + "\n";
    std::string stale;
    // Only the marks the archive carries are named, and a sibling the archive lacks has none.
    for (const Archive::SiblingFile& packed : package.siblingFiles) {
        if (packed.outOfDate)
            stale += (stale.empty() ? "" : ", ") + App::siblingName(packed.sibling);
    }
    if (!stale.empty())
        plan += "\nOut of date when exported, written as the archive holds them: " + stale + "\n";
    const std::string notImported = "The project has not been imported: nothing has been written.";
    // Every question comes before the journal is filled, so each refusal ends with the same notice
    // that nothing was written, and Cancelled.
    if (ui_.showInformation("The project \"" + project.details.name + "\" of the archive\n\n    " +
                                path + "\n\nis imported into the project folder\n\n    " +
                                projectFolder + "\n\nWhat the import does to each file:\n\n" +
                                plan + "\nDo you want to import it?",
                            MessageButtons::yesNo) != MessageResult::yes) {
        ui_.showWarning(notImported, MessageButtons::ok);
        return Outcome::Cancelled;
    }
    // True for a new master file or one whose text would change. An identical file is neither
    // asked about nor written.
    const bool writesMaster = !masterOnDisk || *masterOnDisk != masterText;
    // Only an existing file that would change is asked about, with describeRewrite shown as the
    // detail.
    if (masterOnDisk && writesMaster &&
        ui_.showDetailedMessage(App::MessageKind::Warning,
                                "Master project file already exists:\n\n    " + masterPath +
                                    "\n\nDo you want to overwrite it?",
                                Ini::describeRewrite(*masterOnDisk, masterText),
                                MessageButtons::yesNo) != MessageResult::yes) {
        ui_.showWarning(notImported, MessageButtons::ok);
        return Outcome::Cancelled;
    }
    // Every overwrite is asked about before the first file is written.
    std::optional<std::vector<App::PlannedFile>> agreed =
        files_.manager().confirmOverwrites(std::move(files));
    if (!agreed) {
        ui_.showWarning(notImported, MessageButtons::ok);
        return Outcome::Cancelled;
    }
    files = std::move(*agreed);

    // Write: everything the import may change, backups included, is read first, so that a
    // failure puts back every file, backup and folder as it was.
    Archive::ImportJournal journal;
    // The master file is kept with false as the second argument, and each sibling file with its
    // entry's keepsOwnBackup. The loop stops at the first failure, and kept then names the file.
    Utils::FileResult kept = journal.keepWithBackups(masterPath, false);
    for (auto file = files.begin(); kept.ok() && file != files.end(); ++file) {
        kept = journal.keepWithBackups(file->path, file->sibling->keepsOwnBackup);
        // The versions an overwrite keeps in the history go back with the rest.
        if (kept.ok())
            kept = journal.keepFolder(files_.history().folderOf(file->path));
    }
    // This still comes before any write, so the message that nothing has been written holds.
    if (!kept.ok()) {
        reportImportFailure(path, kept.path + ": " + kept.error);
        return Outcome::Told;
    }
    // Every later failure goes through here. It rolls the journal back, logs whether every file
    // was put back, names the files that were not, and yields Told for the caller to return.
    const auto fail = [&](const std::string& why) {
        const std::vector<Utils::FileResult> notRestored = journal.rollBack();
        // The log already lists the files written before the failure.
        activityLog_.record(path, notRestored.empty()
                                      ? "import failed: every file written was put back"
                                      : "import failed: not every file written could be put back");
        reportImportFailure(path, why, notRestored);
        return Outcome::Told;
    };
    // The folders first, those that will hold the files included, so that a rollback knows
    // each one it made.
    for (const Archive::ImportTarget& target : targets) {
        // A file target gets its containing folder made, and a folder target gets the folder
        // itself. Each goes through the journal so the rollback knows it.
        const std::string folder = target.isFile ? Utils::directoryOf(target.path) : target.path;
        if (const Utils::FileResult made = journal.makeFolder(folder); !made.ok())
            return fail(made.error);
    }
    std::string written;
    std::string unchanged;
    if (writesMaster) {
        // The master project's lock is taken before its backup is made.
        const App::MasterProjectSave save = App::saveMasterProjectOver(
            project, masterOnDisk, masterOnDisk ? masterPath + "._bak" : std::string());
        // An ok result that did not save means another program changed the file after it was read.
        if (!save.result.ok() || !save.saved)
            return fail(save.result.ok()
                            ? "Another program changed the master project file meanwhile: " +
                                  masterPath
                            : save.result.error);
        written += "Tallyport: " + masterPath + "\n";
    } else {
        unchanged += "Tallyport: " + masterPath + "\n";
    }
    using WriteOutcome = App::ProjectManager::WriteOutcome;
    for (App::PlannedFile& file : files) {
        const SiblingNumber sibling = file.sibling->number;
        const std::string line = App::siblingName(sibling) + ": " + file.path + "\n";
        // Written with Overwrite::agreed because confirmOverwrites already asked. Created and
        // updated files are listed as written, and any other outcome that did not fail as
        // unchanged.
        const WriteOutcome outcome =
            files_.manager().writePlannedFile(std::move(file), used, input->folders.of(sibling),
                                              App::ProjectManager::Overwrite::agreed);
        if (outcome == WriteOutcome::failed || outcome == WriteOutcome::stopped)
            return fail("The " + App::siblingName(sibling) + " project file could not be written.");
        (outcome == WriteOutcome::created || outcome == WriteOutcome::updated ? written
                                                                              : unchanged) += line;
    }
    // Logged before the project is opened, so an import that cannot be made current is still
    // recorded.
    activityLog_.record(path, "imported as the project \"" + project.details.name + "\" into " +
                                  projectFolder);
    const std::string summary =
        (written.empty() ? "\n\nNo file needed to change.\n" : "\n\nWritten:\n" + written) +
        (unchanged.empty() ? "" : "\nLeft as they were, already up to date:\n" + unchanged);
    // A failed open does not undo the import. The files stay written and the user is asked to open
    // the project.
    if (!done(keeper_.openAsCurrentProject(masterPath))) {
        ui_.showWarning("The project \"" + project.details.name +
                            "\" has been imported into:\n\n    " + projectFolder + summary +
                            "\nIt could not be made the current project: please open it.",
                        MessageButtons::ok);
        return Outcome::Told;
    }
    ui_.showInformation("The project \"" + project.details.name +
                            "\" has been imported into:\n\n    " + projectFolder + summary,
                        MessageButtons::ok);
    return Outcome::Done;
}

} // namespace Controllers
