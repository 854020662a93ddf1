/*
 * Works out, without writing anything, what the project-file command would do to each active
 * sibling's file. previewProjectFiles takes the manager's plan and re-renders each file whose path
 * an earlier planned file also writes, over that earlier file's text. Each planned file then
 * becomes a FilePreview through previewOf, whose state previewStateOf picks by comparing the
 * existing and rendered bytes. previewDiff and previewStateText present the result.
 */
#include "App/ProjectFilesPreview.h"

#include "App/ProjectManager.h"
#include "App/SiblingNumber.h"
#include "Utils/FileUtils.h"
#include "Utils/TextCodec.h"
#include "Utils/UnifiedDiff.h"

#include <utility>

namespace App {

std::string_view previewStateText(PreviewState state) {
    switch (state) {
    case PreviewState::NewFile:
        return "new file";
    case PreviewState::Unchanged:
        return "unchanged";
    case PreviewState::Changes:
        return "changes";
    case PreviewState::KeyOrderOnly:
        return "key order only";
    case PreviewState::LayoutOnly:
        return "layout only";
    case PreviewState::Unreadable:
        return "existing file unreadable";
    case PreviewState::Unwritable:
        return "cannot be written";
    }
    // Reached only for a value outside the enumerators.
    return {};
}

PreviewState previewStateOf(bool exists, const std::string& existing, const std::string& text,
                            std::vector<Ini::IniChange>* changes) {
    // A file that does not exist is NewFile whatever its bytes; its change list is still computed
    // from `existing`, which the plan leaves empty for such a file.
    if (!exists) {
        if (changes)
            *changes = Ini::iniChanges(existing, text);
        return PreviewState::NewFile;
    }
    // Identical bytes need no key comparison.
    if (existing == text)
        return PreviewState::Unchanged;
    // A rewrite is told apart from a change only by its keys, so they are compared even when
    // only the state is wanted.
    std::vector<Ini::IniChange> found = Ini::iniChanges(existing, text);
    PreviewState state = PreviewState::Changes;
    // rewriteKind narrows Changes to KeyOrderOnly or LayoutOnly when keys and values match; any
    // other kind stays Changes.
    switch (Ini::rewriteKind(existing, text, found)) {
    case Ini::RewriteKind::KeyOrderOnly:
        state = PreviewState::KeyOrderOnly;
        break;
    case Ini::RewriteKind::LayoutOnly:
        state = PreviewState::LayoutOnly;
        break;
    default:
        break;
    }
    if (changes)
        *changes = std::move(found);
    return state;
}

FilePreview previewOf(PlannedFile file, PreviewDetail detail) {
    FilePreview preview;
    preview.name = siblingName(file.sibling->number);
    preview.path = file.path;
    if (!file.result.ok()) {
        // A failed plan is told apart by what is at the path: a file or folder there is
        // Unreadable, nothing there means the new file cannot be made.
        const bool present = Utils::fileExists(file.path) || Utils::folderExists(file.path);
        preview.state = present ? PreviewState::Unreadable : PreviewState::Unwritable;
        preview.error = file.result.error;
        return preview;
    }
    // The change list is filled only for PreviewDetail::Changes, and the bytes are then moved out
    // of the plan that previewOf took by value.
    preview.state = previewStateOf(file.exists, file.existing, file.text,
                                   detail == PreviewDetail::Changes ? &preview.changes : nullptr);
    preview.existing = std::move(file.existing);
    preview.rendered = std::move(file.text);
    return preview;
}

std::vector<FilePreview> previewProjectFiles(const ProjectManager& manager,
                                             const ProjectParms& project,
                                             const ProgramFolders& programFolders,
                                             PreviewDetail detail) {
    std::vector<PlannedFile> files = manager.planProjectFiles(project, programFolders);
    // Each file looks back for the nearest earlier file with the same path and a good result. For
    // example, files 0 and 2 sharing a path make file 2 render over file 0's text, as the command
    // writes them in that order.
    for (std::size_t later = 0; later < files.size(); ++later) {
        PlannedFile& file = files[later];
        // `earlier-- > 0` counts down from later-1 to 0 without unsigned wraparound; a file whose
        // own plan failed is never re-rendered.
        for (std::size_t earlier = later; earlier-- > 0 && file.result.ok();) {
            if (files[earlier].path != file.path || !files[earlier].result.ok())
                continue;
            file.exists = true;
            file.existing = files[earlier].text;
            // The re-render's result replaces the plan's, with the path set so that an error names
            // the file.
            file.result = file.sibling->render(project, file.existing, file.text);
            file.result.path = file.path;
            break;
        }
    }
    std::vector<FilePreview> previews;
    previews.reserve(files.size());
    for (PlannedFile& file : files)
        previews.push_back(previewOf(std::move(file), detail));
    return previews;
}

std::string previewDiff(const FilePreview& file) {
    // These states have nothing to compare, so they give no diff.
    if (file.state == PreviewState::Unchanged || file.state == PreviewState::Unreadable ||
        file.state == PreviewState::Unwritable)
        return {};
    const bool isNew = file.state == PreviewState::NewFile;
    // Both sides are decoded to text before diffing, and a new file's old side is named /dev/null.
    return Utils::unifiedDiff(Utils::decodeText(file.existing).text,
                              Utils::decodeText(file.rendered).text,
                              isNew ? "/dev/null" : file.path, file.path);
}

} // namespace App
