#ifndef TALLYPORT_GUI_QT_READONLYTABLE_H
#define TALLYPORT_GUI_QT_READONLYTABLE_H

// The tables that only show rows: whole rows selected, no editing, the last column stretched,
// each cell's full text in its tooltip.

#include <QString>
#include <QStringList>
#include <string_view>

class QTableWidget;

namespace Gui {

QTableWidget* readOnlyTable(const QString& name, const QStringList& headers);
void setRow(QTableWidget* table, int row, const QStringList& cells);
QString qtText(std::string_view value);

} // namespace Gui

#endif
