#ifndef TALLYPORT_GUI_QT_PROJECTEDITCOMMAND_H
#define TALLYPORT_GUI_QT_PROJECTEDITCOMMAND_H

// One edit of the master project in the main window, as the undo stack keeps it: the project
// before and after it, and the tree node it was made in. Undoing or redoing it puts the project
// document back as it was, then shows the node again so that the user sees what changed.

#include "Controllers/ProjectDocument.h"

#include <QUndoCommand>
#include <functional>

namespace Gui {

class ProjectEditCommand : public QUndoCommand {
public:
    using Snapshot = Controllers::ProjectDocument::Snapshot;
    // Shows the node once the document holds the edit's project.
    using Show = std::function<void(int node)>;

    // The edit has been made already: the stack's first redo leaves it as it is.
    ProjectEditCommand(const QString& text, Controllers::ProjectDocument& document, Snapshot before,
                       Snapshot after, int node, Show show);

    void undo() override;
    void redo() override;

private:
    void put(const Snapshot& snapshot);

    Controllers::ProjectDocument& document_;
    Snapshot before_;
    Snapshot after_;
    int node_;
    Show show_;
    bool made_ = true;
};

} // namespace Gui

#endif
