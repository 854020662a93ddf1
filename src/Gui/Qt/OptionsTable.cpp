#include "Gui/Qt/OptionsTable.h"

#include <QChildEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableWidget>

namespace Gui {

namespace {

// The widget inside a cell's editor that takes the focus.
QWidget* focusTargetOf(QWidget* editor) {
    while (editor && editor->focusProxy())
        editor = editor->focusProxy();
    return editor;
}

// The keyboard inside the value cells: Up and Down go to the row above or below (Tab and
// Shift+Tab follow the window's focus chain through the cells and out of the table), Escape
// puts back what a cell showed before the user typed in it, and the label of the row being
// edited is marked, since an edit without a frame shows its focus only by its cursor.
class CellKeys : public QObject {
public:
    explicit CellKeys(QTableWidget* table) : QObject(table), table_(table) {
        table->viewport()->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == table_->viewport()) {
            // A cell's editor arrives: listen to the part of it that takes the focus.
            if (event->type() == QEvent::ChildAdded)
                if (QWidget* target = focusTargetOf(
                        qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child())))
                    target->installEventFilter(this);
            return false;
        }
        auto* widget = qobject_cast<QWidget*>(watched);
        switch (event->type()) {
        case QEvent::FocusIn:
            markRow(rowOf(widget));
            break;
        case QEvent::FocusOut:
            markRow(-1);
            break;
        case QEvent::KeyPress:
            return keyPress(widget, *static_cast<QKeyEvent*>(event));
        default:
            break;
        }
        return false;
    }

private:
    bool keyPress(QWidget* widget, const QKeyEvent& event) {
        if ((event.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        switch (event.key()) {
        case Qt::Key_Up:
            moveFocus(rowOf(widget), -1);
            return true;
        case Qt::Key_Down:
            moveFocus(rowOf(widget), 1);
            return true;
        case Qt::Key_Escape: {
            // Unchanged, Escape goes on to the window (a dialog closes).
            auto* edit = qobject_cast<QLineEdit*>(widget);
            if (!edit || !edit->isModified())
                return false;
            // Text set by the program clears the edit's undo history: undoing all the typing
            // since then leaves the cell's value.
            while (edit->isModified() && edit->isUndoAvailable())
                edit->undo();
            edit->setCursorPosition(0);
            return true;
        }
        default:
            return false;
        }
    }

    int rowOf(const QWidget* widget) const {
        for (int row = 0; row < table_->rowCount(); ++row)
            for (int column = 0; column < table_->columnCount(); ++column) {
                const QWidget* cell = table_->cellWidget(row, column);
                if (cell && (cell == widget || cell->isAncestorOf(widget)))
                    return row;
            }
        return -1;
    }

    void moveFocus(int row, int step) {
        if (row < 0)
            return;
        for (int next = row + step; next >= 0 && next < table_->rowCount(); next += step)
            for (int column = 0; column < table_->columnCount(); ++column) {
                QWidget* target = focusTargetOf(table_->cellWidget(next, column));
                if (target && target->isEnabled() && target->isVisible() &&
                    (target->focusPolicy() & Qt::TabFocus)) {
                    target->setFocus(step > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
                    return;
                }
            }
    }

    void markRow(int row) {
        // The label gets back the colours it had, unless the row was made anew meanwhile.
        if (QTableWidgetItem* label = table_->item(markedRow_, 0);
            label && label->background() == table_->palette().highlight()) {
            label->setData(Qt::BackgroundRole, labelBackground_);
            label->setData(Qt::ForegroundRole, labelForeground_);
        }
        markedRow_ = row;
        if (QTableWidgetItem* label = table_->item(markedRow_, 0)) {
            labelBackground_ = label->data(Qt::BackgroundRole);
            labelForeground_ = label->data(Qt::ForegroundRole);
            label->setBackground(table_->palette().highlight());
            label->setForeground(table_->palette().highlightedText());
        }
    }

    QTableWidget* table_;
    int markedRow_ = -1;
    QVariant labelBackground_;
    QVariant labelForeground_;
};

} // namespace

QTableWidget* createOptionsTable(const QString& name, int rows, int labelWidth) {
    auto* table = new QTableWidget(rows, 2);
    table->setObjectName(name);
    table->horizontalHeader()->hide();
    table->verticalHeader()->hide();
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setFocusPolicy(Qt::NoFocus);
    // Tab leaves a cell for the next control in the focus chain, not for the table's next cell.
    table->setTabKeyNavigation(false);
    table->setColumnWidth(0, labelWidth);
    table->horizontalHeader()->setStretchLastSection(true);
    new CellKeys(table);
    return table;
}

QTableWidgetItem* optionsLabelItem(const QTableWidget& table, const QString& text) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled);
    item->setBackground(table.palette().window());
    // A label the column is too narrow for is still readable in full.
    item->setToolTip(text);
    return item;
}

void chainCellEditors(const QTableWidget& table, QWidget* before, QWidget* after) {
    QWidget* previous = before;
    for (int row = 0; row < table.rowCount(); ++row)
        for (int column = 0; column < table.columnCount(); ++column)
            if (QWidget* editor = table.cellWidget(row, column);
                editor && editor->focusPolicy() != Qt::NoFocus) {
                QWidget::setTabOrder(previous, editor);
                previous = editor;
            }
    QWidget::setTabOrder(previous, after);
}

} // namespace Gui
