#ifndef TALLYPORT_APP_PROJECTMANAGER_H
#define TALLYPORT_APP_PROJECTMANAGER_H

// "Create Project Files": writes the project file of every active sibling through its writer,
// creates the project's folder tree and tells the user which files were written.

#include "App/ProgramFolders.h"
#include "App/ProjectParms.h"
#include "App/SiblingNumber.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace App {

class MessageService;
class ProjectManager;

// A sibling's writer: computes its file path, asks confirmOverwrite, writes the file and
// returns its path, or returns the empty text when the user declined.
using SiblingWriter =
    std::function<std::string(ProjectManager&, ProjectParms&, const std::string& programFolder)>;

struct SiblingWriterEntry {
    SiblingNumber sibling;
    SiblingWriter writer;
};

// Raised inside the command when an existing file cannot be backed up; the command stops and
// the user is told why. It never leaves ProjectManager.
class BackupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ProjectManager {
public:
    // `writers` lists the siblings that have a writer; the others are skipped.
    ProjectManager(MessageService& messages, std::vector<SiblingWriterEntry> writers);

    // False when anything failed (a file, a backup, a folder): the user was told what, and the
    // summary still lists the files that were written.
    bool createAllProjectFiles(ProjectParms& project, const ProgramFolders& programFolders);

    // True when no file is at `path`, or the user agreed to overwrite it (the old file is then
    // copied to path + "._bak"). Throws BackupError when that copy fails.
    bool confirmOverwrite(const std::string& label, const std::string& path);

    // Tells the user that a sibling's file could not be written and returns the empty text,
    // so that the file is not listed as created.
    std::string reportWriteFailure(const std::string& path, const std::string& reason);

    void createProjectFolders(const ProjectParms& project);
    bool createFolder(const std::string& path);

    MessageService& messages() { return messages_; }

private:
    const SiblingWriter* writerOf(SiblingNumber sibling) const;

    MessageService& messages_;
    std::vector<SiblingWriterEntry> writers_;
    bool failed_ = false; // something failed during the current command
};

// Whether a sibling's block is active.
bool isSiblingActive(const ProjectParms& project, SiblingNumber sibling);

// The project file of a sibling: <program folder>/Project/<safe name>.<ext>, except Meridale's
// <master project folder>/<safe name>/<safe name>.mdprj; made absolute unless told otherwise.
std::string projectFilePath(SiblingNumber sibling, const ProjectParms& project,
                            const std::string& programFolder, bool absolute = true);

} // namespace App

#endif
