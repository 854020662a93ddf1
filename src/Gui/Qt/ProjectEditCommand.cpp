#include "Gui/Qt/ProjectEditCommand.h"

#include <utility>

namespace Gui {

ProjectEditCommand::ProjectEditCommand(const QString& text, Snapshot before, Snapshot after,
                                       int node, Show show)
    : QUndoCommand(text), before_(std::move(before)), after_(std::move(after)), node_(node),
      show_(std::move(show)) {}

void ProjectEditCommand::undo() {
    show_(before_, node_);
}

void ProjectEditCommand::redo() {
    if (std::exchange(made_, false))
        return;
    show_(after_, node_);
}

} // namespace Gui
