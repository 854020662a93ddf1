#ifndef TALLYPORT_GUI_QT_PROJECTEDITCOMMAND_H
#define TALLYPORT_GUI_QT_PROJECTEDITCOMMAND_H

// One edit of the master project in the main window, as the undo stack keeps it: the project
// before and after it, and the tree node it was made in, which is shown again when the edit is
// undone or redone so that the user sees what changed.

#include "Controllers/ProjectDocument.h"

#include <QUndoCommand>
#include <functional>

namespace Gui {

class ProjectEditCommand : public QUndoCommand {
public:
    using Snapshot = Controllers::ProjectDocument::Snapshot;
    // Puts the project as the snapshot holds it into the controller and shows the node.
    using Show = std::function<void(const Snapshot&, int node)>;

    // The edit has been made already: the stack's first redo leaves it as it is.
    ProjectEditCommand(const QString& text, Snapshot before, Snapshot after, int node, Show show);

    void undo() override;
    void redo() override;

private:
    Snapshot before_;
    Snapshot after_;
    int node_;
    Show show_;
    bool made_ = true;
};

} // namespace Gui

#endif
