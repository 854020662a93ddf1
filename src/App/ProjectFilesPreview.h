#ifndef TALLYPORT_APP_PROJECTFILESPREVIEW_H
#define TALLYPORT_APP_PROJECTFILESPREVIEW_H

// What "Create Project Files" would do to each sibling's file, found without writing anything:
// the files are worked out by the same plan that the command then writes.

#include "App/ProgramFolders.h"
#include "App/ProjectParms.h"
#include "Ini/IniChanges.h"

#include <string>
#include <string_view>
#include <vector>

namespace App {

class ProjectManager;
struct PlannedFile;

enum class PreviewState {
    NewFile,
    Unchanged,
    Changes,
    KeyOrderOnly, // the same keys and values, in another order
    LayoutOnly,   // the same keys and values in the same order: spacing, comments, encoding
    Unreadable,   // a file is at the path but cannot be read
    Unwritable    // the new file cannot be made (a path the system refuses)
};

struct FilePreview {
    std::string name; // the sibling's
    std::string path;
    PreviewState state = PreviewState::NewFile;
    std::string existing; // the bytes it is compared with; empty for a new file
    std::string rendered; // the bytes that would be written
    std::vector<Ini::IniChange> changes;
    std::string error; // why it is unreadable or unwritable
};

// "new file", "unchanged", "changes", "key order only", "layout only", "existing file
// unreadable" or "cannot be written".
std::string_view previewStateText(PreviewState state);

// What a preview holds: every key that changes, or the states alone (no change list), for a
// display that only names them.
enum class PreviewDetail { Changes, StatesOnly };

FilePreview previewOf(PlannedFile file, PreviewDetail detail = PreviewDetail::Changes);

// The state of a file that holds `existing` (when it `exists`) once `text` is written over it;
// `changes`, when given, receives every key that changes.
PreviewState previewStateOf(bool exists, const std::string& existing, const std::string& text,
                            std::vector<Ini::IniChange>* changes = nullptr);

// The file of every active sibling, in the order the command writes them. A file that an earlier
// sibling writes too (two siblings installed in one folder) is compared with what that one
// writes, as the command renders it over that.
std::vector<FilePreview> previewProjectFiles(const ProjectManager& manager,
                                             const ProjectParms& project,
                                             const ProgramFolders& programFolders,
                                             PreviewDetail detail = PreviewDetail::Changes);

// The unified diff of the file it is compared with against what would be written, both read as
// text, named by the path ("/dev/null" for a file that does not exist yet); empty when the file
// would not change or cannot be compared.
std::string previewDiff(const FilePreview& file);

} // namespace App

#endif
