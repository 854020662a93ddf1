/*
 * Plans and undoes a project import. importFolderRefusal judges the folder the project goes into,
 * and importTargetsRefusal judges the places importTargets lists from the project and its active
 * siblings, before anything is written. ImportJournal records each file's bytes or link target
 * before it is replaced, and which folders existed or were made. rollBack then removes what the
 * import added and writes back what it replaced.
 */
#include "Archive/ImportPlan.h"

#include "App/ProjectEditing.h"
#include "App/ProjectManager.h"
#include "Ini/IniSettings.h"
#include "Utils/FileUtils.h"
#include "Utils/Platform.h"
#include "Utils/ProgramIdentity.h"
#include "Utils/StringUtils.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace Archive {

namespace {

namespace fs = std::filesystem;

// A "." or ".." part would make the path name another place than it seems to.
bool hasDotPart(const std::string& path) {
    // Backslashes become separators as well, so "a\..\b" is caught on every platform.
    std::string parts = path;
    std::replace(parts.begin(), parts.end(), '\\', '/');
    return std::ranges::any_of(Utils::splitText(parts, '/', false),
                               [](const std::string& part) { return part == "." || part == ".."; });
}

std::string quoted(const std::string& path) {
    return "\"" + path + "\"";
}

} // namespace

std::string importFolderRefusal(const std::string& folder,
                                const std::vector<std::string>& ownFolders) {
    if (hasDotPart(folder))
        return "its path holds a \".\" or \"..\" part.";
    // The link is tested before fs::status, which follows links and would judge the place they
    // point to.
    if (Utils::isLink(folder))
        return "it is a link. Please name the folder itself.";
    std::error_code code;
    const fs::file_status status = fs::status(Utils::Platform::toPath(folder), code);
    if (fs::exists(status) && !fs::is_directory(status))
        return "it is a file, not a folder.";
    // A folder that does not exist yet must be one that can be made.
    if (!fs::exists(status) && !Utils::canWriteInFolder(folder))
        return "it cannot be created.";
    for (const std::string& own : ownFolders) {
        if (Utils::isInFolder(folder, own))
            return "it lies inside " + Utils::productName() + "'s own folder " + quoted(own) + ".";
    }
    return {};
}

std::vector<ImportTarget> importTargets(const App::ProjectParms& project,
                                        const App::ProgramFolders& programFolders,
                                        std::span<const App::SiblingEntry> siblings,
                                        std::span<const App::SiblingEntry* const> defaulted,
                                        const std::string& masterPath) {
    // Each target is its description, path, whether it is a file and whether it must lie below the
    // import folder: the master file need not, the project folder must.
    std::vector<ImportTarget> targets{{"master project file", masterPath, true, false},
                                      {"project folder", project.details.folder, false, true}};
    for (const App::SiblingEntry& entry : siblings) {
        if (!App::isSiblingActive(project, entry.number))
            continue;
        const std::string name = App::siblingName(entry.number);
        // Entries in `defaulted` are matched by address, so they must point into `siblings`
        // itself.
        const bool ownDefault = std::ranges::find(defaulted, &entry) != defaulted.end();
        const std::string ownFolder = entry.ownFileFolder ? entry.ownFileFolder->of(project) : "";
        if (entry.hasProjectFile())
            targets.push_back({name + " project file",
                               App::projectFilePath(entry, project, programFolders.of(entry.number),
                                                    !entry.pathAsBuilt),
                               true, entry.ownFileFolder && !ownDefault});
        for (const std::string& folder : entry.foldersToCreate(project)) {
            if (!folder.empty())
                targets.push_back({name + " folder", folder, false,
                                   !(ownDefault && Utils::isSamePath(folder, ownFolder))});
        }
    }
    return targets;
}

std::string importTargetsRefusal(const std::vector<ImportTarget>& targets,
                                 const std::string& importFolder) {
    std::vector<const ImportTarget*> files;
    for (const ImportTarget& target : targets) {
        // Each target is checked for dot parts, then its place, then a clash with an earlier file;
        // the first failure is returned.
        if (hasDotPart(target.path))
            return "The " + target.what + " " + quoted(target.path) +
                   " holds a \".\" or \"..\" part.";
        if (target.belowImportFolder && !Utils::isInFolder(target.path, importFolder))
            return "The " + target.what + " " + quoted(target.path) +
                   " lies outside the folder the project is imported into.";
        if (!target.isFile)
            continue;
        // Only files are compared with each other, so two targets that are folders may share a
        // path.
        for (const ImportTarget* other : files) {
            if (Utils::isSamePath(other->path, target.path))
                return "The " + other->what + " and the " + target.what +
                       " would both be written to " + quoted(target.path) + ".";
        }
        files.push_back(&target);
    }
    return {};
}

Utils::FileResult ImportJournal::keep(const std::string& path) {
    // A path already kept keeps its first state, the one from before the import touched it.
    if (std::ranges::any_of(kept_, [&path](const Kept& kept) { return kept.path == path; }))
        return {};
    Kept kept{path, {}, {}};
    std::error_code code;
    const fs::path at = Utils::Platform::toPath(path);
    // The link itself is looked at, not its target: a link keeps its target, anything else its
    // bytes. When neither is set, rollBack removes whatever is then at that path.
    if (fs::is_symlink(fs::symlink_status(at, code))) {
        kept.linkTarget = Utils::Platform::fromPath(fs::read_symlink(at, code));
        if (code)
            return {path, "The link cannot be read: " + code.message()};
    } else if (Utils::FileResult read = Ini::readStoreFile(path, kept.bytes); !read.ok()) {
        return read;
    }
    kept_.push_back(std::move(kept));
    return {};
}

Utils::FileResult ImportJournal::keepWithBackups(const std::string& path, bool ownBackup) {
    // Keeps the file, its "._bak" beside it and, when `ownBackup`, its ".bak"; it stops at the
    // first failure.
    Utils::FileResult kept = keep(path);
    if (kept.ok())
        kept = keep(path + "._bak");
    if (kept.ok() && ownBackup)
        kept = keep(path + ".bak");
    return kept;
}

// The folders of `path` that do not exist yet, deepest first.
std::vector<std::string> missingFolders(const std::string& path) {
    std::vector<std::string> missing;
    std::error_code code;
    // Walks upward while nothing exists at the path, stopping at the root: with /a existing,
    // /a/b/c gives /a/b/c, then /a/b.
    for (fs::path folder = Utils::Platform::toPath(path);
         !fs::exists(fs::symlink_status(folder, code)) && folder.has_relative_path();
         folder = folder.parent_path())
        missing.push_back(Utils::Platform::fromPath(folder));
    return missing;
}

Utils::FileResult ImportJournal::makeFolder(const std::string& path) {
    const std::vector<std::string> missing = missingFolders(path);
    if (!Utils::forceFolders(path))
        return {path, "Unable to create folder:\n\n    " + path};
    // Recorded shallowest first, and only after the folders were made, so rollBack's reverse walk
    // removes the deepest first.
    madeFolders_.insert(madeFolders_.end(), missing.rbegin(), missing.rend());
    return {};
}

Utils::FileResult ImportJournal::keepFolder(const std::string& path) {
    std::vector<std::string> missing = missingFolders(path);
    if (!missing.empty()) {
        // Whatever is made there later goes whole, and so do the parents it needs.
        keptFolders_.push_back({path, false});
        // The folder is recorded as not having existed, so rollBack removes it whole; only its
        // missing parents go into madeFolders_, since the reversed range stops before the folder
        // itself.
        madeFolders_.insert(madeFolders_.end(), missing.rbegin(), missing.rend() - 1);
        return {};
    }
    std::error_code code;
    // For an existing folder, each entry directly in it is kept as it is now, and rollBack later
    // removes entries not kept.
    for (const fs::directory_entry& entry :
         fs::directory_iterator(Utils::Platform::toPath(path), code)) {
        if (Utils::FileResult kept = keep(Utils::Platform::fromPath(entry.path())); !kept.ok())
            return kept;
    }
    if (code)
        return {path, "The folder cannot be read: " + code.message()};
    keptFolders_.push_back({path, true});
    return {};
}

std::vector<Utils::FileResult> ImportJournal::rollBack() {
    // Folders are cleared first, then files are restored, and made folders are removed last, once
    // the files they held are gone.
    for (const KeptFolder& folder : keptFolders_) {
        std::error_code ignored;
        const fs::path at = Utils::Platform::toPath(folder.path);
        if (!folder.existed) {
            fs::remove_all(at, ignored);
            continue;
        }
        std::vector<fs::path> added;
        for (const fs::directory_entry& entry : fs::directory_iterator(at, ignored)) {
            const std::string path = Utils::Platform::fromPath(entry.path());
            if (std::ranges::none_of(kept_,
                                     [&path](const Kept& kept) { return kept.path == path; }))
                added.push_back(entry.path());
        }
        for (const fs::path& path : added)
            fs::remove(path, ignored);
    }
    std::vector<Utils::FileResult> notRestored;
    // Kept paths are restored newest first.
    for (auto kept = kept_.rbegin(); kept != kept_.rend(); ++kept) {
        if (kept->bytes) {
            if (Utils::FileResult written = Utils::Platform::writeFileAtomically(
                    kept->path, *kept->bytes, Utils::Platform::LinkAtPath::Replace);
                !written.ok())
                notRestored.push_back({kept->path, written.error});
            continue;
        }
        std::error_code code;
        const fs::path at = Utils::Platform::toPath(kept->path);
        fs::remove(at, code);
        // A link is made again only once whatever stood at its path has been removed.
        if (!code && kept->linkTarget)
            fs::create_symlink(Utils::Platform::toPath(*kept->linkTarget), at, code);
        if (code)
            notRestored.push_back({kept->path, code.message()});
    }
    // Only what is still empty goes: a folder someone filled meanwhile stays.
    for (auto folder = madeFolders_.rbegin(); folder != madeFolders_.rend(); ++folder) {
        std::error_code ignored;
        fs::remove(Utils::Platform::toPath(*folder), ignored);
    }
    return notRestored;
}

} // namespace Archive
