/*
 * Helpers for tables that only display: readOnlyTable makes an empty table, setRow fills one row
 * of it, and qtText turns UTF-8 text into a QString.
 */
#include "Gui/Qt/ReadOnlyTable.h"

#include <QHeaderView>
#include <QTableWidget>

namespace Gui {

QTableWidget* readOnlyTable(const QString& name, const QStringList& headers) {
    // Starts with no rows and no parent; the table belongs to whatever widget it is placed into.
    auto* table = new QTableWidget(0, static_cast<int>(headers.size()));
    table->setObjectName(name);
    table->setHorizontalHeaderLabels(headers);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    table->setWordWrap(false);
    return table;
}

// The row must already exist. Each cell becomes a new item the table owns, replacing any item
// already there.
void setRow(QTableWidget* table, int row, const QStringList& cells) {
    for (int column = 0; column < cells.size(); ++column) {
        auto* item = new QTableWidgetItem(cells[column]);
        item->setToolTip(cells[column]);
        table->setItem(row, column, item);
    }
}

QString qtText(std::string_view value) {
    // The view's length is passed explicitly, so the text needs no terminating null.
    return QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size()));
}

} // namespace Gui
