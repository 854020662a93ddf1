#include "Gui/Qt/OptionsTable.h"

#include <QHeaderView>
#include <QTableWidget>

namespace Gui {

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
    table->setColumnWidth(0, labelWidth);
    table->horizontalHeader()->setStretchLastSection(true);
    return table;
}

QTableWidgetItem* optionsLabelItem(const QTableWidget& table, const QString& text) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled);
    item->setBackground(table.palette().window());
    return item;
}

} // namespace Gui
