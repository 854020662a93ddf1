#ifndef TALLYPORT_GUI_QT_OPTIONSTABLE_H
#define TALLYPORT_GUI_QT_OPTIONSTABLE_H

// The two-column tables of labels and editors that the main window and the Options dialog
// share: no headers, no scroll bars, no selection; the editors live in the value cells.

#include <QString>

class QTableWidget;
class QTableWidgetItem;
class QWidget;

namespace Gui {

QTableWidget* createOptionsTable(const QString& name, int rows, int labelWidth);
// A label cell of column 0 (or an empty, inert value cell), drawn like a fixed column.
QTableWidgetItem* optionsLabelItem(const QTableWidget& table, const QString& text);
// Puts the cell editors, row by row, between two controls in the window's focus chain.
void chainCellEditors(const QTableWidget& table, QWidget* before, QWidget* after);

} // namespace Gui

#endif
