#ifndef TALLYPORT_ARCHIVE_IMPORTPLAN_H
#define TALLYPORT_ARCHIVE_IMPORTPLAN_H

// Where an import writes, worked out and checked whole before the first write, and the record
// of what it changed, so that a failure puts every file, backup and folder back as it was.

#include "App/ProgramFolders.h"
#include "App/ProjectParms.h"
#include "App/SiblingEntry.h"
#include "Utils/FileResult.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Archive {

// Why `folder` cannot take an imported project: a path with a "." or ".." part, a file or a
// link at its name, a folder that cannot be created, or a place inside the program's own
// folders (`ownFolders`: the application folder and the folder of its settings and master
// projects). Empty when it can.
std::string importFolderRefusal(const std::string& folder,
                                const std::vector<std::string>& ownFolders);

// One file or folder an import writes.
struct ImportTarget {
    std::string what; // names it in a refusal: "Quayline project file", "Harrow folder"
    std::string path;
    bool isFile = true;
    // Else it lies where this machine's own rule puts it: the program's Project folder, a
    // sibling's program folder, or the default folder of a sibling's own files.
    bool belowImportFolder = true;
};

// Every file and folder the import of `project` (remapped and tidied as Create Project Files
// uses it) writes: the master project file at `masterPath`, each active sibling's project file
// and the folders made for them. `defaulted`: the siblings whose own file folder was left empty
// and filled with its default.
std::vector<ImportTarget> importTargets(const App::ProjectParms& project,
                                        const App::ProgramFolders& programFolders,
                                        std::span<const App::SiblingEntry> siblings,
                                        std::span<const App::SiblingEntry* const> defaulted,
                                        const std::string& masterPath);

// Why the targets cannot be written: a path with a "." or ".." part, one outside `importFolder`
// that must lie below it, or two targets at one path. Empty when they can.
std::string importTargetsRefusal(const std::vector<ImportTarget>& targets,
                                 const std::string& importFolder);

// What an import changed. Everything it may write is read first (keep), before the first write;
// a rollback then puts each file, each backup and each folder it made back as it was.
class ImportJournal {
public:
    // Keeps what `path` holds now: its bytes, the link at its name, or that there is nothing.
    Utils::FileResult keep(const std::string& path);
    // keep of a file and of its backups: "._bak", and ".bak" for a sibling that keeps its own.
    Utils::FileResult keepWithBackups(const std::string& path, bool ownBackup);
    // Makes the folder with its missing parents, each one made recorded for a rollback.
    Utils::FileResult makeFolder(const std::string& path);
    // keep of every file in a folder the program owns (a file's history): a rollback puts each
    // back and removes what was added, or removes the folder whole when it did not exist.
    Utils::FileResult keepFolder(const std::string& path);
    // Every kept file as it was, every folder made removed (when it is still empty). Answers the
    // kept files that could not be put back, each with the reason.
    [[nodiscard]] std::vector<Utils::FileResult> rollBack();

private:
    struct Kept {
        std::string path;
        std::optional<std::string> bytes;
        std::optional<std::string> linkTarget;
    };
    struct KeptFolder {
        std::string path;
        bool existed = false;
    };
    std::vector<Kept> kept_;
    std::vector<KeptFolder> keptFolders_;
    std::vector<std::string> madeFolders_; // parents first
};

} // namespace Archive

#endif
