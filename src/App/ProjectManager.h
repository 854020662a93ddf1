#ifndef TALLYPORT_APP_PROJECTMANAGER_H
#define TALLYPORT_APP_PROJECTMANAGER_H

// "Create Project Files": works out the project file of every active sibling, asks before an
// existing file is replaced, keeps backups, saves each file once and atomically, creates the
// project's folder tree and tells the user which files were written. The siblings' renderers
// only make texts; everything that touches the disk or the user is here.

#include "App/ProgramFolders.h"
#include "App/ProjectParms.h"
#include "App/SiblingEntry.h"
#include "Utils/FileResult.h"
#include "Utils/Outcome.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace App {

class ActivityLog;
class MessageService;
class SiblingFileHistory;

// One sibling file as the command would write it, worked out without touching the disk.
struct PlannedFile {
    const SiblingEntry* sibling = nullptr;
    std::string path;
    bool exists = false;      // a file is at the path: replacing it needs the user's yes
    std::string existing;     // the bytes it holds now (empty when there is none)
    std::string text;         // the bytes the command would write
    Utils::FileResult result; // failed: the old file cannot be read or the new text cannot be made
    // `text` was given rather than made from the master project (an archived file, a kept
    // version): a file worked out again keeps it.
    bool givenText = false;
    // The command, as the file's history names what wrote each version.
    std::string writtenBy = "Create Project Files";
};

class ProjectManager {
public:
    // `siblings` is the sibling table and `log`, when given, records every file written or
    // backed up; `history`, when given, keeps every version a write replaces. All must outlive
    // the manager.
    ProjectManager(MessageService& messages, std::span<const SiblingEntry> siblings,
                   ActivityLog* log = nullptr, SiblingFileHistory* history = nullptr);

    // The file of every active sibling with a project file, in table order. Reads only: the
    // preview of an overwrite shows these texts before anything is written.
    std::vector<PlannedFile> planProjectFiles(const ProjectParms& project,
                                              const ProgramFolders& programFolders) const;
    // `given`: the bytes to write in place of the text made from the master project (a file
    // that came from another machine, a kept version).
    PlannedFile planProjectFile(const SiblingEntry& sibling, const ProjectParms& project,
                                const std::string& programFolder,
                                const std::string* given = nullptr) const;

    enum class WriteOutcome {
        created,
        updated,
        unchanged, // the file holds these bytes already: nothing was asked or written
        declined,  // the user kept the old file
        // Left out of createAllProjectFiles, its program not being found: nothing was asked or
        // written (never an outcome of writePlannedFile).
        skipped,
        failed,    // the user was told why; the command goes on
        cancelled, // the user stopped the command at this file's question: nothing written
        stopped    // a backup (or the history) failed: the user was told why and the command
                   // must end
    };
    // Asks before replacing an existing file, keeps its backups and saves the planned text; a
    // file that already holds the text is left alone. A file that changed on disk while the
    // question was open is worked out again from `project` and asked about again.
    // `agreed`: the user already agreed to replace the file as planned. Within
    // createAllProjectFiles the question offers Yes to All, after which the command's later
    // files are replaced as planned without asking.
    enum class Overwrite { ask, agreed };
    WriteOutcome writePlannedFile(PlannedFile file, const ProjectParms& project,
                                  const std::string& programFolder,
                                  Overwrite overwrite = Overwrite::ask);

    // Told when anything failed (a file, a backup, a folder), Cancelled when the user cancelled
    // at a question: the summary lists each file as created, updated, unchanged, declined,
    // skipped, failed or not written. The siblings `skipped` get neither their file nor their
    // folders.
    Utils::Outcome createAllProjectFiles(const ProjectParms& project,
                                         const ProgramFolders& programFolders,
                                         std::span<const SiblingNumber> skipped = {});

    // Told when a folder could not be made.
    Utils::Outcome createProjectFolders(const ProjectParms& project);
    bool createFolder(const std::string& path);

    // The overwrite question of every existing file that would change, asked one after the
    // other before anything is written, with Yes to All and Cancel. The files to write, those
    // declined left out; nothing when the user cancelled.
    std::optional<std::vector<PlannedFile>> confirmOverwrites(std::vector<PlannedFile> files);

private:
    enum class Answer { yes, no, cancel };
    // Within createAllProjectFiles the question offers Yes to All and Cancel too.
    Answer askOverwrite(const PlannedFile& file);
    bool backUp(const std::string& from, const std::string& to);
    void reportWriteFailure(const Utils::FileResult& result);

    MessageService& messages_;
    std::span<const SiblingEntry> siblings_;
    ActivityLog* log_;
    SiblingFileHistory* history_;
    // Of the current command: something failed; the user answered Yes to All, or Cancel.
    bool failed_ = false;
    bool inSeries_ = false; // the questions offer Yes to All and Cancel
    bool yesToAll_ = false;
    bool cancelled_ = false;
};

// The project file of a sibling (see SiblingEntry::ownFileFolder); made absolute unless told
// otherwise. Empty for a sibling without a project file.
std::string projectFilePath(const SiblingEntry& sibling, const ProjectParms& project,
                            const std::string& programFolder, bool absolute = true);

} // namespace App

#endif
