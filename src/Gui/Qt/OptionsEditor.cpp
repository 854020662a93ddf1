/*
 * Edits the master project through a tree of option nodes and a two-column grid of labels and
 * editors for the selected node. Node 0 is the tree's root and nodes 1 onward are its checkable
 * children, at child index node - 1. buildGrid reads the document's project, sets the check boxes,
 * rebuilds the grid's widgets only when the node or its use flag changed, and then fills in the
 * values. A cell edit goes through cellEdited or straight to commit, which writes the rows to the
 * document and pushes a ProjectEditCommand whose callback shows the edited node again. The
 * updating_ flag stops the grid's and the tree's own signals from committing while buildGrid fills
 * them in.
 */
#include "Gui/Qt/OptionsEditor.h"

#include "App/ProjectType.h"
#include "Controllers/MainWindowController.h"
#include "Controllers/UserInterface.h"
#include "Gui/MainWindowLayout.h"
#include "Gui/Qt/EllipsisEdit.h"
#include "Gui/Qt/OptionsTable.h"
#include "Gui/Qt/ProjectEditCommand.h"
#include "Gui/StartFolder.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPixmap>
#include <QStyle>
#include <QTableWidget>
#include <QTreeWidget>
#include <QUndoStack>
#include <algorithm>

namespace Gui {

namespace {

using App::SiblingNumber;

// Height of a one-line row; fitGridColumns never goes below it and lets a wrapped label's text
// grow up to ten of these.
constexpr int gridRowHeight = 28;
// The options grid's narrowest columns: labels that wrap onto a few lines, and a value column
// that still shows a folder's path.
constexpr int minimumLabelWidth = 150;
// The label and value widths here are handed to optionsGridColumns, which splits the viewport
// between them.
constexpr int minimumValueWidth = 240;
// The value column where the screen leaves no more: a path is cut visibly, whole in its tip.
constexpr int narrowestValueWidth = 160;
// The room a label cell leaves around its text.
constexpr int labelPadding = 12;

// The widest label of any node's rows, in the grid's font.
int longestOptionsLabel(const QFontMetrics& metrics) {
    // Measured over every node's rows for a default project with no folder lookup, so the width is
    // known once, before any project is shown.
    int longest = 0;
    for (int node = 0; node < Controllers::optionsNodeCount(); ++node)
        for (const Controllers::OptionsRow& row :
             Controllers::optionsRows(node, App::ProjectParms{}, {}))
            longest =
                std::max(longest, metrics.horizontalAdvance(QString::fromStdString(row.label)));
    // Padding is added so the text fits inside the cell's margins; fitGridColumns subtracts it
    // again to get the room for the text.
    return longest + labelPadding;
}

// The three change states share one reload icon; any state not listed, including ones added later,
// shows a warning.
QIcon fileStateIcon(const QStyle& style, App::PreviewState state) {
    switch (state) {
    case App::PreviewState::NewFile:
        return style.standardIcon(QStyle::SP_FileIcon);
    case App::PreviewState::Unchanged:
        return style.standardIcon(QStyle::SP_DialogApplyButton);
    case App::PreviewState::Changes:
    case App::PreviewState::KeyOrderOnly:
    case App::PreviewState::LayoutOnly:
        return style.standardIcon(QStyle::SP_BrowserReload);
    default:
        return style.standardIcon(QStyle::SP_MessageBoxWarning);
    }
}

} // namespace

OptionsEditor::OptionsEditor(Controllers::MainWindowController& controller,
                             Controllers::UserInterface& ui, QWidget* parent)
    : QWidget(parent), controller_(controller), ui_(ui) {
    // Parented to the editor, so the stack and its commands live as long as it does.
    undoStack_ = new QUndoStack(this);
    undoStack_->setObjectName(QStringLiteral("UndoStack"));
    // Starts with one row and a 250-pixel label column; fitGridColumns sets the real widths once
    // the viewport has a size.
    grid_ = createOptionsTable(QStringLiteral("OptionsGrid"), 1, 250);
    grid_->verticalHeader()->setDefaultSectionSize(gridRowHeight);
    grid_->setWordWrap(true);
    // Narrower than its columns would have it on a small or zoomed screen: the values give way.
    grid_->setMinimumWidth(minimumLabelWidth + narrowestValueWidth + 2 * grid_->frameWidth());
    // Needs the grid's final font, so it is taken after the grid is made and before any resize can
    // call fitGridColumns.
    longestLabel_ = longestOptionsLabel(grid_->fontMetrics());
    // The filter catches the viewport's resizes and refits the columns; the same filter also
    // receives the line edits installed in createGridRows.
    grid_->viewport()->installEventFilter(this);
    // A grid shorter than its rows scrolls to the cell the keyboard reaches.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        // Focus moving anywhere outside the grid's viewport is ignored.
        if (!now || !grid_->viewport()->isAncestorOf(now))
            return;
        // The row is found by containment, so focus inside a composite editor, such as the line
        // edit of a folder cell, still scrolls that row into view.
        for (int row = 0; row < grid_->rowCount(); ++row)
            if (const QWidget* editor = grid_->cellWidget(row, 1);
                editor && (editor == now || editor->isAncestorOf(now)))
                grid_->scrollTo(grid_->model()->index(row, 1));
    });

    // The tree keeps its fixed width on the left, and the grid takes all the stretch.
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(createTree());
    layout->addWidget(grid_, 1);
}

Controllers::ProjectDocument& OptionsEditor::document() {
    return controller_.session().document();
}

QTreeWidget* OptionsEditor::createTree() {
    tree_ = new QTreeWidget;
    tree_->setObjectName(QStringLiteral("OptionsTree"));
    // Fixed width, so the grid alone absorbs changes in the window's width.
    tree_->setFixedWidth(153);
    tree_->setColumnCount(1);
    tree_->setHeaderHidden(true);
    tree_->setRootIsDecorated(false);
    tree_->setItemsExpandable(false);
    // The root is node 0; each child is node index + 1, which showNode, treeCurrentChange and
    // treeCheckChange all rely on.
    auto* root =
        new QTreeWidgetItem(tree_, {QString::fromStdString(Controllers::optionsNodeCaption(0))});
    for (int node = 1; node < Controllers::optionsNodeCount(); ++node) {
        auto* child = new QTreeWidgetItem(
            root, {QString::fromStdString(Controllers::optionsNodeCaption(node))});
        child->setFlags(child->flags() | Qt::ItemIsUserCheckable);
        // Starts unchecked; buildGrid sets the real state from the project, with updating_ set so
        // treeCheckChange ignores it.
        child->setCheckState(0, Qt::Unchecked);
    }
    tree_->expandAll();
    // The rows of the tree are the node numbers, so the tree never folds.
    connect(tree_, &QTreeWidget::itemCollapsed, tree_, &QTreeWidget::expandItem);
    connect(tree_, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* item) { treeCurrentChange(item); });
    connect(tree_, &QTreeWidget::itemChanged, this,
            [this](QTreeWidgetItem* item) { treeCheckChange(item); });
    return tree_;
}

// The viewport resize and the line edits' shortcut overrides both arrive here through the filters
// installed in the constructor and in createGridRows.
bool OptionsEditor::eventFilter(QObject* watched, QEvent* event) {
    if (watched == grid_->viewport() && event->type() == QEvent::Resize)
        fitGridColumns();
    // A cell takes Ctrl+Z for its own typing; once it has none to undo (or redo), the keys
    // undo the project's edits.
    if (auto* edit = qobject_cast<QLineEdit*>(watched);
        edit && event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Swallowing the ShortcutOverride keeps the line edit from claiming the key, so the
        // shortcut reaches the window's Undo or Redo action instead. Ctrl+Y is checked separately
        // because the platform's Redo sequence need not include it.
        if ((key->matches(QKeySequence::Undo) && !edit->isUndoAvailable()) ||
            ((key->matches(QKeySequence::Redo) ||
              key->keyCombination() == QKeyCombination(Qt::CTRL, Qt::Key_Y)) &&
             !edit->isRedoAvailable()))
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

// A new project starts a fresh undo history. The signal blocker keeps setCurrentItem from calling
// treeCurrentChange, and buildGrid is then called once directly.
void OptionsEditor::refresh() {
    undoStack_->clear();
    selectedNode_ = 0;
    {
        const QSignalBlocker blocker(tree_);
        tree_->setCurrentItem(tree_->topLevelItem(0));
    }
    buildGrid();
}

// Used by the undo commands: the node is set first, and the tree follows without its signal, so
// the grid is built only once.
void OptionsEditor::showNode(int node) {
    selectedNode_ = node;
    {
        const QSignalBlocker blocker(tree_);
        QTreeWidgetItem* root = tree_->topLevelItem(0);
        tree_->setCurrentItem(node == 0 ? root : root->child(node - 1));
    }
    buildGrid();
}

void OptionsEditor::recordEdit(const Controllers::ProjectDocument::Snapshot& before, int node,
                               const QString& what) {
    Controllers::ProjectDocument::Snapshot after = document().snapshot();
    // An edit that left the snapshot equal pushes nothing, so a refused or empty commit never adds
    // an undo step.
    if (after == before)
        return;
    // QUndoStack::push calls the command's redo straight away, at a moment when the document
    // already holds the after snapshot.
    undoStack_->push(new ProjectEditCommand(what, document(), before, std::move(after), node,
                                            [this](int shown) { showNode(shown); }));
}

// Returns before rebuilding the grid when nothing changed; otherwise the step is recorded under
// the node now selected.
void OptionsEditor::recordChange(const QString& what, const std::function<void()>& change) {
    const Controllers::ProjectDocument::Snapshot before = document().snapshot();
    change();
    if (document().snapshot() == before)
        return;
    recordEdit(before, selectedNode_, what);
    buildGrid();
}

QAction* OptionsEditor::createUndoAction(QObject* parent) {
    return committingFirst(undoStack_->createUndoAction(parent, QStringLiteral("&Undo")),
                           &QUndoStack::undo);
}

QAction* OptionsEditor::createRedoAction(QObject* parent) {
    return committingFirst(undoStack_->createRedoAction(parent, QStringLiteral("&Redo")),
                           &QUndoStack::redo);
}

// The stack's own connection from triggered to undo or redo is removed, so commit runs first. For
// example, a name still being typed is committed as a step of its own, which Undo then takes back.
QAction* OptionsEditor::committingFirst(QAction* action, void (QUndoStack::*step)()) {
    disconnect(action, &QAction::triggered, undoStack_, nullptr);
    connect(action, &QAction::triggered, this, [this, step] {
        commit();
        (undoStack_->*step)();
    });
    return action;
}

void OptionsEditor::focusProjectName() {
    if (QWidget* name = grid_->cellWidget(0, 1)) {
        name->setFocus(Qt::OtherFocusReason);
        if (auto* edit = qobject_cast<QLineEdit*>(name))
            edit->selectAll();
    }
}

// A transparent pixmap the size of the tree's icons, or 16x16 when that size is invalid, stands in
// for nodes with no file.
void OptionsEditor::showFileStates(const std::vector<App::FilePreview>& states,
                                   const std::function<QString(const App::FilePreview&)>& tipOf) {
    // A node without a file keeps the room of an icon, so that every row is as tall.
    QPixmap noFile(tree_->iconSize().isValid() ? tree_->iconSize() : QSize(16, 16));
    noFile.fill(Qt::transparent);
    const QSignalBlocker blocker(tree_);
    QTreeWidgetItem* root = tree_->topLevelItem(0);
    for (int node = 1; node < Controllers::optionsNodeCount(); ++node) {
        QTreeWidgetItem* item = root->child(node - 1);
        // Each node's file is matched by its caption against FilePreview::name; a node with no
        // match gets no tip and the blank icon.
        const auto file = std::ranges::find(states, Controllers::optionsNodeCaption(node),
                                            &App::FilePreview::name);
        const bool shown = file != states.end();
        item->setToolTip(0, shown ? tipOf(*file) : QString());
        item->setIcon(0, shown ? fileStateIcon(*style(), file->state) : QIcon(noFile));
    }
}

void OptionsEditor::buildGrid() {
    // Set for the whole rebuild, so check state changes and value changes made here never reach
    // treeCheckChange, cellEdited or commit.
    updating_ = true;
    const App::ProjectParms project = document().projectParms();
    QTreeWidgetItem* root = tree_->topLevelItem(0);
    for (int node = 1; node < Controllers::optionsNodeCount(); ++node)
        root->child(node - 1)->setCheckState(
            0, Controllers::isOptionsNodeActive(node, project) ? Qt::Checked : Qt::Unchecked);

    // A node not in use gets no rows, and with gridRows_ empty, commit does nothing there.
    const bool active = Controllers::isOptionsNodeActive(selectedNode_, project);
    std::vector<Controllers::OptionsRow> rows;
    if (active)
        rows = Controllers::optionsRows(selectedNode_, project, [this](App::SiblingNumber sibling) {
            return controller_.session().files().defaultOwnFileFolder(sibling);
        });
    // Keeping the same widgets when only the values change means the editor whose signal led to
    // this rebuild is not deleted while it is still in use.
    if (selectedNode_ != gridNode_ || active != gridActive_)
        createGridRows(rows, active);
    showGridValues(rows);
    // The rows as shown become the baseline against which cellEdited and commit detect a user
    // change.
    gridRows_ = rows;
    updating_ = false;
    emit projectShown();
}

void OptionsEditor::createGridRows(const std::vector<Controllers::OptionsRow>& rows, bool active) {
    // clearContents also deletes the old cell widgets, which is why a rebuild is avoided when a
    // commit keeps the node.
    grid_->clearContents();
    gridNode_ = selectedNode_;
    gridActive_ = active;
    // An unused node shows one row of plain labels with no editors, so no tab chain is set up and
    // the columns are refitted straight away.
    if (!active) {
        grid_->setRowCount(1);
        grid_->setItem(0, 0,
                       optionsLabelItem(*grid_, QString::fromLatin1(Controllers::notInUseText)));
        grid_->setItem(0, 1, optionsLabelItem(*grid_, {}));
        fitGridColumns();
        return;
    }
    grid_->setRowCount(static_cast<int>(rows.size()));
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
        const Controllers::OptionsRow& option = rows[static_cast<size_t>(row)];
        const QString caption = QString::fromStdString(option.label);
        QTableWidgetItem* label = optionsLabelItem(*grid_, caption);
        // The label in full, and what the sibling does with the value; as markup, so that a
        // long text wraps.
        label->setToolTip(
            QStringLiteral("<p><b>%1</b></p><p>%2</p>")
                .arg(caption.toHtmlEscaped(), QString::fromStdString(option.tip).toHtmlEscaped()));
        grid_->setItem(row, 0, label);
        QWidget* editor = nullptr;
        switch (option.kind) {
        case Controllers::ParamKind::Check: {
            auto* check = new QCheckBox;
            check->setStyleSheet(QStringLiteral("margin-left: 4px;"));
            // Toggling always changes the value, so a check box commits at once, without
            // cellEdited's comparison.
            connect(check, &QCheckBox::toggled, this, &OptionsEditor::commit);
            editor = check;
            break;
        }
        case Controllers::ParamKind::Folder:
        case Controllers::ParamKind::File: {
            auto* edit = new EllipsisEdit(option.kind == Controllers::ParamKind::Folder
                                              ? EllipsisEdit::Picks::Folder
                                              : EllipsisEdit::Picks::File);
            // A folder not made yet picks from the project's folder, or the default one.
            edit->setFallbackFolder([this] {
                return QString::fromStdString(startFolder(document().projectParms().details.folder,
                                                          controller_.defaultProjectFolder()));
            });
            connect(edit, &EllipsisEdit::edited, this, &OptionsEditor::cellEdited);
            editor = edit;
            break;
        }
        case Controllers::ParamKind::TypeList: {
            auto* types = new QComboBox;
            for (App::ProjectType type : App::projectTypeDisplayOrder)
                types->addItem(QString::fromStdString(App::projectTypeName(type)));
            types->setMaxVisibleItems(App::projectTypeCount);
            // activated fires only on a user's choice, not on setCurrentIndex in showGridValues.
            connect(types, &QComboBox::activated, this, &OptionsEditor::cellEdited);
            editor = types;
            break;
        }
        case Controllers::ParamKind::Number:
        case Controllers::ParamKind::Name: {
            auto* edit = new QLineEdit;
            edit->setFrame(false);
            // editingFinished also fires when the focus merely leaves the cell; cellEdited drops
            // it when the text is unchanged.
            connect(edit, &QLineEdit::editingFinished, this, &OptionsEditor::cellEdited);
            if (option.kind == Controllers::ParamKind::Name)
                connect(edit, &QLineEdit::textEdited, this,
                        &OptionsEditor::showFolderFollowingName);
            editor = edit;
            break;
        }
        }
        // Composite editors are searched for an inner line edit, so their Ctrl+Z also falls
        // through to the project's undo once they have nothing left to undo.
        auto* line = qobject_cast<QLineEdit*>(editor);
        if (!line)
            line = editor->findChild<QLineEdit*>();
        if (line)
            line->installEventFilter(this);
        editor->setProperty("kind", static_cast<int>(option.kind));
        grid_->setCellWidget(row, 1, editor);
    }
    // Tab goes from the tree through the cells, row by row, and on to "Create Project Files".
    chainCellEditors(*grid_, tree_, tabExit_);
    fitGridColumns();
}

// Fills values by widget type; a combo whose text matches no item gets index -1 and shows nothing.
void OptionsEditor::showGridValues(const std::vector<Controllers::OptionsRow>& rows) {
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
        const Controllers::OptionsRow& option = rows[static_cast<size_t>(row)];
        QWidget* editor = grid_->cellWidget(row, 1);
        const QString text = QString::fromStdString(option.text);
        if (auto* check = qobject_cast<QCheckBox*>(editor))
            check->setChecked(option.checked);
        else if (auto* edit = qobject_cast<EllipsisEdit*>(editor)) {
            edit->setText(text);
            // The placeholder is refreshed on every build, since it can depend on the project's
            // other values.
            edit->lineEdit()->setPlaceholderText(QString::fromStdString(option.placeholder));
        } else if (auto* types = qobject_cast<QComboBox*>(editor))
            types->setCurrentIndex(types->findText(text, Qt::MatchExactly));
        else if (auto* line = qobject_cast<QLineEdit*>(editor))
            line->setText(text);
    }
}

// Recomputed on every viewport resize and row rebuild. For example, a label whose wrapped text
// measures 30 pixels high gets a 42-pixel row, and a label that fits on one line keeps 28.
void OptionsEditor::fitGridColumns() {
    const GridColumns columns = optionsGridColumns(grid_->viewport()->width(), longestLabel_,
                                                   minimumLabelWidth, minimumValueWidth);
    grid_->setColumnWidth(0, columns.label);
    // A label that wraps makes its row as tall as its lines.
    const QFontMetrics metrics(grid_->font());
    // Text room is the label column minus its padding; the height only bounds the wrap
    // measurement.
    const QRect room(0, 0, columns.label - labelPadding, 10 * gridRowHeight);
    for (int row = 0; row < grid_->rowCount(); ++row) {
        const QTableWidgetItem* label = grid_->item(row, 0);
        const bool wraps = label && metrics.horizontalAdvance(label->text()) > room.width();
        const int lines =
            wraps ? metrics.boundingRect(room, Qt::TextWordWrap, label->text()).height() : 0;
        grid_->setRowHeight(row, std::max(gridRowHeight, lines + labelPadding));
    }
}

// Starts from the shown rows, so labels and kinds stay as they are and only the checked flags and
// texts come from the widgets.
std::vector<Controllers::OptionsRow> OptionsEditor::gridValues() const {
    std::vector<Controllers::OptionsRow> rows = gridRows_;
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
        Controllers::OptionsRow& option = rows[static_cast<size_t>(row)];
        QWidget* editor = grid_->cellWidget(row, 1);
        if (auto* check = qobject_cast<QCheckBox*>(editor))
            option.checked = check->isChecked();
        else if (auto* edit = qobject_cast<EllipsisEdit*>(editor))
            option.text = edit->text().toStdString();
        else if (auto* types = qobject_cast<QComboBox*>(editor))
            option.text = types->currentText().toStdString();
        else if (auto* line = qobject_cast<QLineEdit*>(editor))
            option.text = line->text().toStdString();
    }
    return rows;
}

void OptionsEditor::cellEdited() {
    // Leaving a cell untouched commits nothing, so no empty edit is pushed and no change is
    // marked.
    if (!updating_ && gridValues() != gridRows_)
        commit();
}

void OptionsEditor::showFolderFollowingName(const QString& name) {
    // No value means the folder does not follow the name; otherwise only the folder cell's text
    // changes, and the next commit stores it.
    const std::optional<std::string> folder = document().folderFollowingName(name.toStdString());
    if (!folder)
        return;
    for (int row = 0; row < static_cast<int>(gridRows_.size()); ++row)
        if (gridRows_[static_cast<size_t>(row)].kind == Controllers::ParamKind::Folder)
            if (auto* edit = qobject_cast<EllipsisEdit*>(grid_->cellWidget(row, 1)))
                edit->setText(QString::fromStdString(*folder));
}

void OptionsEditor::commit() {
    // Nothing to commit while the grid is being rebuilt or for a node not in use.
    if (updating_ || gridRows_.empty())
        return;
    const Controllers::ProjectDocument::Snapshot before = document().snapshot();
    const std::vector<Controllers::OptionsRow> rows = gridValues();
    // The undo item is named after the first row the user changed, and a sibling's row after
    // its sibling too: several siblings share their labels.
    QString what;
    // Takes the label of the first row that differs from the baseline; the name stays empty if no
    // row differs.
    for (size_t row = 0; row < rows.size() && row < gridRows_.size() && what.isEmpty(); ++row)
        if (rows[row] != gridRows_[row])
            what = QString::fromStdString(rows[row].label);
    // A sibling's step reads as its caption and then the label, for example "<caption> <label>",
    // because several siblings share row labels.
    if (!what.isEmpty() && Controllers::optionsNodeSibling(selectedNode_))
        what = QString::fromStdString(Controllers::optionsNodeCaption(selectedNode_)) + ' ' + what;
    // The root node is always in use; a sibling's use comes from its check box in the tree.
    const bool active =
        selectedNode_ == 0 ||
        tree_->topLevelItem(0)->child(selectedNode_ - 1)->checkState(0) == Qt::Checked;
    const App::InputRefusal refusal =
        Controllers::commitOptionsRows(selectedNode_, active, rows, document());
    // Recorded even when refused, so anything the document did take still becomes one undo step.
    recordEdit(before, selectedNode_, what);
    // The stored values go back into the cells first, so that the message box taking the focus
    // does not commit the refused text once more.
    buildGrid();
    // The warning comes after buildGrid, so the cells already show the stored values again.
    if (refusal)
        ui_.showWarning(refusal.describe() + "\n\nThe value has not been changed.",
                        App::MessageButtons::ok);
}

void OptionsEditor::treeCurrentChange(QTreeWidgetItem* item) {
    // Programmatic selection made while updating is ignored; showNode and refresh block the signal
    // themselves.
    if (updating_ || !item)
        return;
    QTreeWidgetItem* root = tree_->topLevelItem(0);
    selectedNode_ = item == root ? 0 : root->indexOfChild(item) + 1;
    buildGrid();
}

void OptionsEditor::treeCheckChange(QTreeWidgetItem* item) {
    // The root has no parent and no check box, so only the children's checks change a sibling's
    // use.
    if (updating_ || !item || !item->parent())
        return;
    const int node = item->parent()->indexOfChild(item) + 1;
    const bool use = item->checkState(0) == Qt::Checked;
    const Controllers::ProjectDocument::Snapshot before = document().snapshot();
    document().setSiblingActive(*Controllers::optionsNodeSibling(node), use);
    // The undo step is named "Use" or "Stop Using" followed by the node's caption, and it shows
    // that node on undo.
    recordEdit(before, node,
               (use ? QStringLiteral("Use ") : QStringLiteral("Stop Using ")) + item->text(0));
    buildGrid();
}
} // namespace Gui
