/*
 * Undo and redo share put, which restores a snapshot and then shows the node.
 */
#include "Gui/Qt/ProjectEditCommand.h"

#include <utility>

namespace Gui {

ProjectEditCommand::ProjectEditCommand(const QString& text, Controllers::ProjectDocument& document,
                                       Snapshot before, Snapshot after, int node, Show show)
    : QUndoCommand(text), document_(document), before_(std::move(before)), after_(std::move(after)),
      node_(node), show_(std::move(show)) {}

void ProjectEditCommand::put(const Snapshot& snapshot) {
    document_.restore(snapshot);
    show_(node_);
}

void ProjectEditCommand::undo() {
    put(before_);
}

void ProjectEditCommand::redo() {
    // QUndoStack::push calls redo once; that first call only clears made_, because the document
    // already holds the edit.
    if (std::exchange(made_, false))
        return;
    put(after_);
}

} // namespace Gui
