#include "App/ProjectFilesPreview.h"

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

} // namespace App
