#include "Controllers/ProjectTransfer.h"

#include "App/MasterProjectFile.h"
#include "App/ProjectEditing.h"
#include "App/Settings.h"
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

namespace MessageButtons = App::MessageButtons;
namespace MessageResult = App::MessageResult;

ProjectTransfer::ProjectTransfer(UserInterface& ui, ProjectDocument& document,
                                 MasterProjectFileKeeper& keeper, ProjectFiles& files)
    : ui_(ui), document_(document), keeper_(keeper), files_(files) {}

bool ProjectTransfer::exportProject(const std::string& path) {
    // What travels is the master project as saved, and the sibling files as they lie on disk.
    if (!keeper_.querySaveIfChanged())
        return false;
    if (document_.modified() || !keeper_.hasProjectFile()) {
        ui_.showWarning("Please save the project before exporting it.", MessageButtons::ok);
        return false;
    }
    const std::optional<ProjectFiles::CreateInput> input =
        files_.createInput(document_.projectParms());
    if (!input)
        return false;
    const App::ProjectParms& used = input->used;
    Archive::ProjectPackage package = Archive::localPackage();
    package.projectFolder = used.details.folder;
    package.programFolders = input->folders;
    package.masterFileName = Utils::fileNameOf(keeper_.projectFile());
    std::optional<std::string> bytes;
    if (const Utils::FileResult read = Ini::readStoreFile(keeper_.projectFile(), bytes);
        !read.ok() || !bytes) {
        reportExportFailure(path, read.ok()
                                      ? "The master project file has gone: " + keeper_.projectFile()
                                      : read.error);
        return false;
    }
    package.masterBytes = std::move(*bytes);
    std::string listed;
    for (const App::SiblingEntry& entry : Siblings::siblingTable()) {
        if (!entry.hasProjectFile() || !App::isSiblingActive(used, entry.number))
            continue;
        const std::string file =
            App::projectFilePath(entry, used, input->folders.of(entry.number), !entry.pathAsBuilt);
        if (const Utils::FileResult read = Ini::readStoreFile(file, bytes); !read.ok()) {
            reportExportFailure(path, read.error);
            return false;
        }
        const std::string name = App::siblingName(entry.number);
        if (!bytes) {
            listed += name + ": not created yet, left out\n";
            continue;
        }
        package.siblingFiles.push_back({entry.number, Utils::fileNameOf(file), std::move(*bytes)});
        listed += name + ": " + file + "\n";
    }
    // The folder tree "Create Project Files" makes, as far as it lies in the project folder.
    std::vector<std::string> folders{used.details.folder};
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
    std::string archive;
    if (const Utils::FileResult packed = Archive::packProject(package, archive); !packed.ok()) {
        reportExportFailure(path, packed.error);
        return false;
    }
    if (Utils::fileExists(path) && ui_.showWarning("The file already exists:\n\n    " + path +
                                                       "\n\nDo you want to overwrite it?",
                                                   MessageButtons::yesNo) != MessageResult::yes)
        return false;
    if (const Utils::FileResult saved = Utils::Platform::writeFileAtomically(path, archive);
        !saved.ok()) {
        reportExportFailure(path, saved.error);
        return false;
    }
    ui_.showInformation("The project \"" + used.details.name + "\" has been exported to:\n\n    " +
                            path + "\n\nMaster project: " + keeper_.projectFile() + "\n" + listed,
                        MessageButtons::ok);
    return true;
}
void ProjectTransfer::reportExportFailure(const std::string& path, const std::string& reason) {
    ui_.showError("Unable to export the project to:\n\n    " + path + "\n\n" + reason);
}
void ProjectTransfer::reportImportFailure(const std::string& path, const std::string& reason) {
    ui_.showError("Unable to import the project archive:\n\n    " + path + "\n\n" + reason +
                  "\n\nNothing has been written.");
}
bool ProjectTransfer::importProject(const std::string& path, const std::string& folder,
                                    const ImportFolderChooser& chooseFolder) {
    if (!keeper_.querySaveIfChanged())
        return false;
    // Stage: the whole archive is read and checked before anything is asked or written.
    Archive::ProjectPackage package;
    if (const Utils::FileResult read = Archive::readProjectArchive(path, package); !read.ok()) {
        reportImportFailure(path, read.error);
        return false;
    }
    App::ProjectParms archived;
    if (const Utils::FileResult parsed = App::parseMasterProject(
            package.masterFileName, Archive::toLocalText(package.masterBytes, package), archived);
        !parsed.ok()) {
        reportImportFailure(path, parsed.error);
        return false;
    }
    std::string projectFolder = folder;
    if (projectFolder.empty()) {
        App::Settings settings;
        const std::string defaultFolder = settings.readDefaultProjectPath();
        if (!defaultFolder.empty())
            projectFolder =
                Utils::joinPath(defaultFolder, Utils::safeFileName(archived.details.name, "_"));
    }
    if (chooseFolder) {
        std::optional<std::string> chosen = chooseFolder(projectFolder);
        if (!chosen)
            return false;
        projectFolder = std::move(*chosen);
    }
    if (Utils::trim(projectFolder).empty()) {
        reportImportFailure(path, "No project folder was given and no default project folder is "
                                  "set. Please name the folder to import the project into.");
        return false;
    }
    if (const std::string reason = App::folderRefusal(projectFolder); !reason.empty()) {
        reportImportFailure(path, "The project folder \"" + projectFolder + "\": " + reason +
                                      " Please name the folder to import the project into.");
        return false;
    }
    const std::optional<ProjectFiles::CreateInput> input =
        files_.createInput(Archive::remapProject(archived, package, projectFolder));
    if (!input)
        return false;
    const App::ProjectParms& used = input->used;
    App::ProjectParms project = used;
    for (const App::SiblingEntry* entry : input->defaultedFolders)
        entry->ownFileFolder->in(project).clear();

    // Verify: every file is worked out, over the archived sibling files, before anything is
    // written.
    const std::string masterPath = App::masterProjectFilePath(project.details.name);
    std::optional<std::string> masterOnDisk;
    if (const Utils::FileResult read = Ini::readStoreFile(masterPath, masterOnDisk); !read.ok()) {
        reportImportFailure(path, read.error);
        return false;
    }
    const std::string masterText = App::renderMasterProject(project, masterOnDisk.value_or(""));
    std::vector<App::PlannedFile> files;
    for (const App::SiblingEntry& entry : Siblings::siblingTable()) {
        if (!entry.hasProjectFile() || !App::isSiblingActive(used, entry.number))
            continue;
        const auto packed =
            std::ranges::find(package.siblingFiles, entry.number, &Archive::SiblingFile::sibling);
        const std::optional<std::string> over =
            packed == package.siblingFiles.end()
                ? std::nullopt
                : std::optional(Archive::toLocalText(packed->bytes, package));
        files.push_back(files_.manager().planProjectFile(
            entry, used, input->folders.of(entry.number), over ? &*over : nullptr));
        if (const Utils::FileResult& planned = files.back().result; !planned.ok()) {
            reportImportFailure(path, planned.path + ": " + planned.error);
            return false;
        }
    }

    // What is written where, as `status` names it, and the user's go-ahead.
    const auto state = [](bool exists, const std::string& existing, const std::string& text) {
        return std::string(App::previewStateText(App::previewStateOf(exists, existing, text)));
    };
    std::string plan = "Tallyport\t" +
                       state(masterOnDisk.has_value(), masterOnDisk.value_or(""), masterText) +
                       "\t" + masterPath + "\n";
    for (const App::PlannedFile& file : files)
        plan += App::siblingName(file.sibling->number) + "\t" +
                state(file.exists, file.existing, file.text) + "\t" + file.path + "\n";
    if (ui_.showInformation("The project \"" + project.details.name + "\" of the archive\n\n    " +
                                path + "\n\nis imported into the project folder\n\n    " +
                                projectFolder + "\n\nWhat the import does to each file:\n\n" +
                                plan + "\nDo you want to import it?",
                            MessageButtons::yesNo) != MessageResult::yes)
        return false;
    if (masterOnDisk && *masterOnDisk != masterText &&
        ui_.showDetailedMessage(App::MessageKind::Warning,
                                "Master project file already exists:\n\n    " + masterPath +
                                    "\n\nDo you want to overwrite it?",
                                Ini::describeRewrite(*masterOnDisk, masterText),
                                MessageButtons::yesNo) != MessageResult::yes)
        return false;
    // Every overwrite is asked about before the first file is written.
    std::optional<std::vector<App::PlannedFile>> agreed =
        files_.manager().confirmOverwrites(std::move(files));
    if (!agreed)
        return false;
    files = std::move(*agreed);

    // Write: a failure puts back every file written before it (their backups stay).
    struct Written {
        std::string path;
        std::optional<std::string> before;
    };
    std::vector<Written> written;
    const auto rollBack = [&written] {
        for (auto file = written.rbegin(); file != written.rend(); ++file) {
            std::error_code ignored;
            if (file->before)
                Ini::saveStoreFile(file->path, *file->before);
            else
                std::filesystem::remove(Utils::Platform::toPath(file->path), ignored);
        }
    };
    if (!masterOnDisk || *masterOnDisk != masterText) {
        if (masterOnDisk) {
            if (const Utils::FileResult copied =
                    Utils::copyFileOver(masterPath, masterPath + "._bak");
                !copied.ok()) {
                reportImportFailure(path, copied.error);
                return false;
            }
        }
        const App::MasterProjectSave save = App::saveMasterProjectOver(project, masterOnDisk);
        if (!save.result.ok() || !save.saved) {
            reportImportFailure(path, save.result.ok() ? "Another program changed the master "
                                                         "project file meanwhile: " +
                                                             masterPath
                                                       : save.result.error);
            return false;
        }
        written.push_back({masterPath, masterOnDisk});
    }
    using Outcome = App::ProjectManager::WriteOutcome;
    std::string listed;
    for (App::PlannedFile& file : files) {
        const App::SiblingNumber sibling = file.sibling->number;
        Written before{file.path, file.exists ? std::optional(file.existing) : std::nullopt};
        const std::string filePath = file.path;
        const Outcome outcome =
            files_.manager().writePlannedFile(std::move(file), used, input->folders.of(sibling),
                                              App::ProjectManager::Overwrite::agreed);
        if (outcome == Outcome::failed || outcome == Outcome::stopped) {
            rollBack();
            ui_.showError("The project has not been imported: every file written is as it was.");
            return false;
        }
        if (outcome == Outcome::created || outcome == Outcome::updated)
            written.push_back(std::move(before));
        if (outcome != Outcome::declined)
            listed += App::siblingName(sibling) + ": " + filePath + "\n";
    }
    files_.manager().createProjectFolders(used);
    if (!keeper_.openAsCurrentProject(masterPath))
        return false;
    ui_.showInformation("The project \"" + project.details.name +
                            "\" has been imported into:\n\n    " + projectFolder +
                            "\n\nMaster project: " + masterPath + "\n" + listed,
                        MessageButtons::ok);
    return true;
}
} // namespace Controllers
