#include "App/ProjectManager.h"

#include "App/MessageService.h"
#include "App/ProjectEditing.h"
#include "Ini/IniChanges.h"
#include "Ini/IniSettings.h"
#include "Utils/FileUtils.h"

#include <optional>

namespace App {

std::string projectFilePath(const SiblingEntry& sibling, const ProjectParms& project,
                            const std::string& programFolder, bool absolute) {
    if (!sibling.hasProjectFile())
        return {};
    std::string name = Utils::safeFileName(project.details.name, "_");
    std::string folder;
    if (sibling.ownFileFolder) {
        // The file gets a folder of the project's name: a name of dots alone would climb out of
        // the sibling's folder instead.
        if (!name.empty() && name.find_first_not_of('.') == std::string::npos)
            name.assign(name.size(), '_');
        folder = Utils::joinPath(sibling.ownFileFolder->of(project), name);
    } else {
        folder = Utils::joinPath(programFolder, "Project");
    }
    const std::string path = Utils::joinPath(folder, name + "." + std::string(sibling.extension));
    return absolute ? Utils::fullPathOf(path) : path;
}

ProjectManager::ProjectManager(MessageService& messages, std::span<const SiblingEntry> siblings)
    : messages_(messages), siblings_(siblings) {}

PlannedFile ProjectManager::planProjectFile(const SiblingEntry& sibling,
                                            const ProjectParms& project,
                                            const std::string& programFolder,
                                            const std::string* over) const {
    PlannedFile file;
    file.sibling = &sibling;
    file.path = projectFilePath(sibling, project, programFolder, !sibling.pathAsBuilt);
    std::optional<std::string> existing;
    file.result = Ini::readStoreFile(file.path, existing);
    file.exists = existing.has_value();
    if (existing)
        file.existing = std::move(*existing);
    if (file.result.ok()) {
        file.result = sibling.render(project, over ? *over : file.existing, file.text);
        file.result.path = file.path;
    }
    return file;
}

std::vector<PlannedFile>
ProjectManager::planProjectFiles(const ProjectParms& project,
                                 const ProgramFolders& programFolders) const {
    std::vector<PlannedFile> files;
    for (const SiblingEntry& sibling : siblings_) {
        if (sibling.hasProjectFile() && isSiblingActive(project, sibling.number))
            files.push_back(planProjectFile(sibling, project, programFolders.of(sibling.number)));
    }
    return files;
}

bool ProjectManager::confirmOverwrite(const PlannedFile& file) {
    // The details show what a Yes would change, before it is given.
    const int answer = messages_.showDetailedMessage(
        MessageKind::Warning,
        siblingName(file.sibling->number) + " project file already exists:\n\n    " + file.path +
            "\n\nDo you want to overwrite it?",
        Ini::describeRewrite(file.existing, file.text), MessageButtons::yesNo);
    return answer == MessageResult::yes;
}

bool ProjectManager::backUp(const std::string& from, const std::string& to) {
    const Utils::FileResult copied = Utils::copyFileOver(from, to);
    if (copied.ok())
        return true;
    // The old file could not be kept: nothing else may be written.
    failed_ = true;
    messages_.showError(copied.error);
    return false;
}

void ProjectManager::reportWriteFailure(const Utils::FileResult& result) {
    failed_ = true;
    messages_.showError("Unable to write file:\n\n    " + result.path + "\n\n" + result.error);
}

ProjectManager::WriteOutcome ProjectManager::writePlannedFile(PlannedFile file,
                                                              const ProjectParms& project,
                                                              const std::string& programFolder,
                                                              Overwrite overwrite) {
    // A sibling may save its file while the question is open: what is written must be made
    // from what the user was asked about, so a file changed meanwhile is worked out and asked
    // about again.
    for (int round = 0;; ++round) {
        if (!file.result.ok()) {
            reportWriteFailure(file.result);
            return WriteOutcome::failed;
        }
        // A file that already holds these bytes needs no question, no backup and no write: the
        // backup of the last real overwrite stays as it is.
        if (file.exists && file.existing == file.text)
            return WriteOutcome::unchanged;
        // What the user agreed to is this plan; a file changed since is asked about.
        const bool asked = round == 0 && overwrite == Overwrite::agreed;
        if (file.exists && !asked && !confirmOverwrite(file))
            return WriteOutcome::declined;
        std::optional<std::string> now;
        if (const Utils::FileResult read = Ini::readStoreFile(file.path, now); !read.ok()) {
            reportWriteFailure(read);
            return WriteOutcome::failed;
        }
        if (now.has_value() == file.exists && (!now || *now == file.existing))
            break;
        if (round == 10) {
            reportWriteFailure({file.path, "Another program keeps changing the file."});
            return WriteOutcome::failed;
        }
        file = planProjectFile(*file.sibling, project, programFolder);
    }
    if (file.exists && (!backUp(file.path, file.path + "._bak") ||
                        (file.sibling->keepsOwnBackup && !backUp(file.path, file.path + ".bak"))))
        return WriteOutcome::stopped;
    if (const Utils::FileResult saved = Ini::saveStoreFile(file.path, file.text); !saved.ok()) {
        reportWriteFailure(saved);
        return WriteOutcome::failed;
    }
    return WriteOutcome::written;
}

bool ProjectManager::createAllProjectFiles(const ProjectParms& project,
                                           const ProgramFolders& programFolders) {
    failed_ = false;
    std::vector<PlannedFile> files = planProjectFiles(project, programFolders);
    std::vector<const PlannedFile*> written;
    std::vector<const PlannedFile*> unchanged;
    for (const PlannedFile& file : files) {
        // Two siblings installed in one folder may share a file name: the later one finds the
        // file changed since it was planned, and is worked out again over what the earlier one
        // wrote, as if run one after the other.
        const WriteOutcome outcome =
            writePlannedFile(file, project, programFolders.of(file.sibling->number));
        if (outcome == WriteOutcome::stopped)
            return false;
        if (outcome == WriteOutcome::written)
            written.push_back(&file);
        else if (outcome == WriteOutcome::unchanged)
            unchanged.push_back(&file);
    }

    createProjectFolders(project);

    const auto list = [](const std::vector<const PlannedFile*>& files) {
        std::string lines;
        for (const PlannedFile* file : files)
            lines += siblingName(file->sibling->number) + ": \n" + file->path +
                     std::string(file->sibling->summaryEnd);
        return lines;
    };
    std::string summary;
    if (!written.empty())
        summary = "The following project files have been created:\n\n" + list(written);
    if (!unchanged.empty())
        summary += "The following project files are up to date and were left unchanged:\n\n" +
                   list(unchanged);
    messages_.showInformation(summary.empty() ? "No project files were created." : summary);
    return !failed_;
}

void ProjectManager::createProjectFolders(const ProjectParms& project) {
    if (!createFolder(project.details.folder))
        return;
    for (const SiblingEntry& sibling : siblings_) {
        if (!isSiblingActive(project, sibling.number))
            continue;
        for (const std::string& folder : sibling.foldersToCreate(project))
            createFolder(folder);
    }
}

bool ProjectManager::createFolder(const std::string& path) {
    if (path.empty())
        return false;
    if (Utils::folderExists(path))
        return true;
    if (!Utils::forceFolders(path)) {
        failed_ = true;
        messages_.showError("Unable to create folder:\n\n    " + path);
        return false;
    }
    return true;
}

} // namespace App
