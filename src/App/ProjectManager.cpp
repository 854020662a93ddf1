#include "App/ProjectManager.h"

#include "App/ActivityLog.h"
#include "App/MessageService.h"
#include "App/ProjectEditing.h"
#include "App/SiblingFileHistory.h"
#include "Ini/IniChanges.h"
#include "Ini/IniSettings.h"
#include "Utils/FileUtils.h"

#include <algorithm>
#include <iterator>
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

ProjectManager::ProjectManager(MessageService& messages, std::span<const SiblingEntry> siblings,
                               ActivityLog* log, SiblingFileHistory* history)
    : messages_(messages), siblings_(siblings), log_(log), history_(history) {}

PlannedFile ProjectManager::planProjectFile(const SiblingEntry& sibling,
                                            const ProjectParms& project,
                                            const std::string& programFolder,
                                            const std::string* given) const {
    PlannedFile file;
    file.sibling = &sibling;
    file.path = projectFilePath(sibling, project, programFolder, !sibling.pathAsBuilt);
    std::optional<std::string> existing;
    file.result = Ini::readStoreFile(file.path, existing);
    file.exists = existing.has_value();
    if (existing)
        file.existing = std::move(*existing);
    if (given) {
        file.text = *given;
        file.givenText = true;
    } else if (file.result.ok()) {
        file.result = sibling.render(project, file.existing, file.text);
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

namespace {

// What the overwrite would do, in a sentence of the question: the details list the keys.
std::string rewriteSummary(const PlannedFile& file) {
    const std::vector<Ini::IniChange> changes = Ini::iniChanges(file.existing, file.text);
    switch (Ini::rewriteKind(file.existing, file.text, changes)) {
    case Ini::RewriteKind::KeyOrderOnly:
        return "It changes the key order only: the same keys and values, in another order.";
    case Ini::RewriteKind::LayoutOnly:
        return "It changes no key or value; only the layout of the file changes.";
    default: {
        const std::size_t count = Ini::changedKeyCount(changes);
        return "It changes " + std::to_string(count) + (count == 1 ? " key." : " keys.");
    }
    }
}

} // namespace

std::optional<std::vector<PlannedFile>>
ProjectManager::confirmOverwrites(std::vector<PlannedFile> files) {
    inSeries_ = true;
    yesToAll_ = false;
    bool cancelled = false;
    std::erase_if(files, [&](const PlannedFile& file) {
        if (cancelled || yesToAll_ || !file.exists || file.existing == file.text)
            return false;
        const Answer answer = askOverwrite(file);
        cancelled = answer == Answer::cancel;
        return answer == Answer::no;
    });
    inSeries_ = false;
    yesToAll_ = false;
    if (cancelled)
        return std::nullopt;
    return files;
}

ProjectManager::Answer ProjectManager::askOverwrite(const PlannedFile& file) {
    // A file the sibling (or anyone) saved since this program wrote it holds their edits.
    const bool othersEdits = history_ && !history_->isLastWrite(file.path, file.existing);
    const std::string theirs =
        othersEdits
            ? "It holds edits Tallyport did not write: No keeps them, and \"Take the File's "
              "Values\" (Project > Preview Project Files..., or tallyport-cli adopt) takes them "
              "into the master project. "
            : "";
    // The details show what a Yes would change, before it is given.
    const int answer = messages_.showDetailedMessage(
        MessageKind::Warning,
        siblingName(file.sibling->number) + " project file already exists:\n\n    " + file.path +
            "\n\n" + theirs + rewriteSummary(file) + "\n\nDo you want to overwrite it?",
        Ini::describeRewrite(file.existing, file.text),
        (inSeries_ ? MessageButtons::yesYesToAllNoCancel : MessageButtons::yesNo) |
            // Nobody else's edit is overwritten by default.
            (othersEdits ? MessageButtons::defaultNo : 0));
    if (answer == MessageResult::yesToAll && inSeries_)
        yesToAll_ = true;
    if (answer == MessageResult::yes || yesToAll_)
        return Answer::yes;
    return answer == MessageResult::cancel && inSeries_ ? Answer::cancel : Answer::no;
}

bool ProjectManager::backUp(const std::string& from, const std::string& to) {
    const Utils::FileResult copied = Utils::copyFileOver(from, to);
    if (copied.ok()) {
        if (log_)
            log_->record(from, "backed up to " + to);
        return true;
    }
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
        const bool asked = round == 0 && (overwrite == Overwrite::agreed || yesToAll_);
        if (file.exists && !asked) {
            const Answer answer = askOverwrite(file);
            if (answer == Answer::cancel)
                return WriteOutcome::cancelled;
            if (answer == Answer::no)
                return WriteOutcome::declined;
        }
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
        std::string writtenBy = std::move(file.writtenBy);
        file = planProjectFile(*file.sibling, project, programFolder,
                               file.givenText ? &file.text : nullptr);
        file.writtenBy = std::move(writtenBy);
    }
    if (file.exists && (!backUp(file.path, file.path + "._bak") ||
                        (file.sibling->keepsOwnBackup && !backUp(file.path, file.path + ".bak"))))
        return WriteOutcome::stopped;
    if (history_) {
        const Utils::FileResult kept = history_->recordWrite(
            file.path, file.exists ? std::optional(file.existing) : std::nullopt, file.text,
            file.writtenBy);
        if (!kept.ok()) {
            // Like a failed backup: the old version could not be kept, so nothing is written.
            failed_ = true;
            messages_.showError("Unable to keep the earlier version of:\n\n    " + file.path +
                                "\n\n" + kept.error);
            return WriteOutcome::stopped;
        }
    }
    if (const Utils::FileResult saved = Ini::saveStoreFile(file.path, file.text); !saved.ok()) {
        reportWriteFailure(saved);
        return WriteOutcome::failed;
    }
    if (log_)
        log_->record(file.path, file.exists ? "updated" : "created");
    return file.exists ? WriteOutcome::updated : WriteOutcome::created;
}

namespace {

// The closing message's headings, in the order of the outcomes they list; a stopped command
// shows none.
constexpr const char* summaryHeadings[] = {
    "The following project files have been created:\n\n",
    "The following project files have been updated (each old file is kept with \"._bak\" "
    "appended):\n\n",
    "The following project files are up to date and were left unchanged:\n\n",
    "The following project files were kept as they were, as you answered No:\n\n",
    "The following project files were left out, as their programs were not found:\n\n",
    "The following project files could not be written:\n\n",
    "You cancelled the command: the following project files and the project folders were not "
    "written:\n\n",
};

} // namespace

Utils::Outcome ProjectManager::createAllProjectFiles(const ProjectParms& project,
                                                     const ProgramFolders& programFolders,
                                                     std::span<const SiblingNumber> skipped) {
    static_assert(std::size(summaryHeadings) == static_cast<std::size_t>(WriteOutcome::stopped));
    failed_ = false;
    yesToAll_ = false;
    cancelled_ = false;
    inSeries_ = true;
    const std::vector<PlannedFile> files = planProjectFiles(project, programFolders);
    // The files of each outcome, in table order.
    std::vector<const PlannedFile*> listed[std::size(summaryHeadings)];
    const auto of = [&listed](WriteOutcome outcome) -> auto& {
        return listed[static_cast<std::size_t>(outcome)];
    };
    for (const PlannedFile& file : files) {
        // Two siblings installed in one folder may share a file name: the later one finds the
        // file changed since it was planned, and is worked out again over what the earlier one
        // wrote, as if run one after the other. After a Cancel nothing more is written, and a
        // file that holds its text already needed no writing.
        const bool left = std::ranges::find(skipped, file.sibling->number) != skipped.end();
        const bool upToDate = file.result.ok() && file.exists && file.existing == file.text;
        const WriteOutcome outcome =
            left          ? WriteOutcome::skipped
            : !cancelled_ ? writePlannedFile(file, project, programFolders.of(file.sibling->number))
            : upToDate    ? WriteOutcome::unchanged
                          : WriteOutcome::cancelled;
        if (outcome == WriteOutcome::stopped) {
            inSeries_ = false;
            return Utils::Outcome::Told;
        }
        cancelled_ = cancelled_ || outcome == WriteOutcome::cancelled;
        of(outcome).push_back(&file);
    }
    inSeries_ = false;
    yesToAll_ = false;

    // A folder that cannot be made counts among the failures.
    if (!cancelled_) {
        ProjectParms tree = project;
        for (const SiblingNumber sibling : skipped)
            setSiblingActive(tree, sibling, false);
        (void)createProjectFolders(tree);
    }

    std::string summary;
    for (std::size_t heading = 0; heading < std::size(summaryHeadings); ++heading) {
        if (listed[heading].empty())
            continue;
        summary += summaryHeadings[heading];
        for (const PlannedFile* file : listed[heading])
            summary += siblingName(file->sibling->number) + ": \n" + file->path +
                       std::string(file->sibling->summaryEnd);
    }
    // Whatever else is listed, a run that wrote nothing says so first.
    if (of(WriteOutcome::created).empty() && of(WriteOutcome::updated).empty() &&
        of(WriteOutcome::unchanged).empty())
        summary = "No project files were created." + (summary.empty() ? "" : "\n\n" + summary);
    messages_.showInformation(summary);
    if (cancelled_)
        return Utils::Outcome::Cancelled;
    return failed_ ? Utils::Outcome::Told : Utils::Outcome::Done;
}

Utils::Outcome ProjectManager::createProjectFolders(const ProjectParms& project) {
    // An empty folder is none to make, not a failure.
    const auto made = [this](const std::string& folder) {
        return createFolder(folder) || folder.empty();
    };
    if (project.details.folder.empty() || !made(project.details.folder))
        return project.details.folder.empty() ? Utils::Outcome::Done : Utils::Outcome::Told;
    bool all = true;
    for (const SiblingEntry& sibling : siblings_) {
        if (!isSiblingActive(project, sibling.number))
            continue;
        for (const std::string& folder : sibling.foldersToCreate(project))
            all = made(folder) && all;
    }
    return all ? Utils::Outcome::Done : Utils::Outcome::Told;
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
