#include "App/ProjectFilesPreview.h"

#include "Utils/TextCodec.h"
#include "Utils/UnifiedDiff.h"

namespace App {

std::string_view previewStateText(PreviewState state) {
    switch (state) {
    case PreviewState::NewFile:
        return "new file";
    case PreviewState::Unchanged:
        return "unchanged";
    case PreviewState::Changes:
        return "changes";
    case PreviewState::Unreadable:
        return "existing file unreadable";
    }
    return {};
}

std::string previewDiff(const FilePreview& file) {
    if (file.state != PreviewState::NewFile && file.state != PreviewState::Changes)
        return {};
    const bool isNew = file.state == PreviewState::NewFile;
    return Utils::unifiedDiff(Utils::decodeText(file.existing).text,
                              Utils::decodeText(file.rendered).text,
                              isNew ? "/dev/null" : file.path, file.path);
}

} // namespace App
