#ifndef TALLYPORT_GUI_QT_OPTIONSEDITOR_H
#define TALLYPORT_GUI_QT_OPTIONSEDITOR_H

// The main window's editor of the master project: the tree of its blocks, with a check box to
// use each sibling and its file's state on disk, and the grid that edits the selected block.
// Every edit goes to the project document and onto the undo stack; the grid then shows the
// document's values again.

#include "App/ProjectFilesPreview.h"
#include "Controllers/OptionsGridRows.h"
#include "Controllers/ProjectDocument.h"

#include <QWidget>
#include <functional>
#include <vector>

class QAction;
class QTableWidget;
class QTreeWidget;
class QTreeWidgetItem;
class QUndoStack;

namespace Controllers {
class MainWindowController;
class UserInterface;
} // namespace Controllers

namespace Gui {

class OptionsEditor : public QWidget {
    Q_OBJECT
public:
    OptionsEditor(Controllers::MainWindowController& controller, Controllers::UserInterface& ui,
                  QWidget* parent = nullptr);

    QUndoStack* undoStack() const { return undoStack_; }
    // The Edit menu's Undo and Redo, named after the step they take. What a cell shows is
    // committed first, so that an editor still open never keeps them from working.
    QAction* createUndoAction(QObject* parent);
    QAction* createRedoAction(QObject* parent);
    int selectedNode() const { return selectedNode_; }
    // Tab goes from the tree through the cells, row by row, and on to `next`.
    void setTabExit(QWidget* next) { tabExit_ = next; }
    // Shows a project just opened or made from the "Project" node; its edits start afresh.
    void refresh();
    // Commits what the grid shows, even while a cell is still being typed in.
    void commit();
    // Puts the focus in the project's name, all of it selected.
    void focusProjectName();
    // Runs `change`, which may edit the project (a launch or a preview that takes a sibling
    // file's values), and puts what it changed on the undo stack as `what`, like any edit.
    void recordChange(const QString& what, const std::function<void()>& change);
    // Each active sibling's file state at its node: an icon, and `tipOf` the file as its tip.
    void showFileStates(const std::vector<App::FilePreview>& states,
                        const std::function<QString(const App::FilePreview&)>& tipOf);

signals:
    // The grid shows the project again, after an edit, an undo or a refresh.
    void projectShown();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Controllers::ProjectDocument& document();
    // The stack's own Undo or Redo action, made to commit the grid before it takes its step.
    QAction* committingFirst(QAction* action, void (QUndoStack::*step)());
    QTreeWidget* createTree();
    // Shows the snapshot's project, in the node where it was edited.
    void showNode(int node);
    // Puts an edit made since `before`, in `node`, on the undo stack; nothing when nothing
    // changed.
    void recordEdit(const Controllers::ProjectDocument::Snapshot& before, int node,
                    const QString& what);
    void buildGrid();
    void createGridRows(const std::vector<Controllers::OptionsRow>& rows, bool active);
    void showGridValues(const std::vector<Controllers::OptionsRow>& rows);
    void fitGridColumns();
    std::vector<Controllers::OptionsRow> gridValues() const;
    // While a new project's folder follows its name, the folder cell shows it as it is typed.
    void showFolderFollowingName(const QString& name);
    // A cell left as it was commits nothing, so that it marks no change.
    void cellEdited();
    void treeCurrentChange(QTreeWidgetItem* item);
    void treeCheckChange(QTreeWidgetItem* item);

    Controllers::MainWindowController& controller_;
    Controllers::UserInterface& ui_;
    QTreeWidget* tree_ = nullptr;
    QTableWidget* grid_ = nullptr;
    QUndoStack* undoStack_ = nullptr;
    QWidget* tabExit_ = nullptr;
    // What the grid's longest label needs, over every node.
    int longestLabel_ = 0;
    int selectedNode_ = 0;
    bool updating_ = false;
    // The node and use flag the grid's rows were made for; a commit that keeps both only
    // refreshes the values, so the editor that committed stays alive.
    int gridNode_ = -1;
    bool gridActive_ = false;
    std::vector<Controllers::OptionsRow> gridRows_;
};

} // namespace Gui

#endif
