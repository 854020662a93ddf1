#ifndef TALLYPORT_APP_PROJECTFILESPREVIEW_H
#define TALLYPORT_APP_PROJECTFILESPREVIEW_H

// What "Create Project Files" would do to one sibling's file, found without writing anything.

#include "App/IniChanges.h"

#include <string>
#include <string_view>
#include <vector>

namespace App {

enum class PreviewState { NewFile, Unchanged, Changes, Unreadable };

struct FilePreview {
    std::string name; // the sibling's
    std::string path;
    PreviewState state = PreviewState::NewFile;
    std::string existing; // the bytes on disk; empty for a new or unreadable file
    std::string rendered; // the bytes that would be written
    std::vector<IniChange> changes;
};

// "new file", "unchanged", "changes" or "existing file unreadable".
std::string_view previewStateText(PreviewState state);

// The unified diff of the file on disk against what would be written, both read as text, named
// by the path ("/dev/null" for a file that does not exist yet); empty when the file would not
// change or cannot be read.
std::string previewDiff(const FilePreview& file);

} // namespace App

#endif
