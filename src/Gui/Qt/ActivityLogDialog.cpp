/*
 * Shows the activity log as a three-column table that mirrors the log's entries row for row. The
 * constructor fills the table from entries() and then registers a listener that appends each new
 * activity; the destructor removes that listener. Because rows and entries line up by index,
 * copiedText maps the selected rows back to entries and formats them with activityText. Copy is
 * reached through the Copy button, or through Ctrl+C while the table has the focus.
 */
#include "Gui/Qt/ActivityLogDialog.h"

#include "Gui/Qt/ReadOnlyTable.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace Gui {

ActivityLogDialog::ActivityLogDialog(App::ActivityLog& log, QWidget* parent)
    : QDialog(parent), log_(log) {
    setObjectName(QStringLiteral("ActivityLogDialog"));
    setWindowTitle(QStringLiteral("Activity Log"));
    resize(820, 400);

    auto* intro = new QLabel(QStringLiteral(
        "What was created, updated, backed up and launched since Tallyport started."));
    table_ = readOnlyTable(QStringLiteral("ActivityTable"),
                           {QStringLiteral("Time"), QStringLiteral("File or sibling"),
                            QStringLiteral("What was done")});
    table_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    for (const App::Activity& activity : log_.entries())
        addRow(activity);
    table_->resizeColumnsToContents();
    // The listener is registered after the existing rows are added, so each later activity gets
    // one row at the end and the row index keeps matching the entry index.
    log_.setListener([this](const App::Activity& activity) { addRow(activity); });

    auto* copyKey = new QShortcut(QKeySequence::Copy, table_);
    // The shortcut works only while the table has the focus, so Ctrl+C elsewhere in the dialog
    // keeps its own meaning.
    copyKey->setContext(Qt::WidgetShortcut);
    connect(copyKey, &QShortcut::activated, this, &ActivityLogDialog::copy);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    QPushButton* copyButton =
        buttons->addButton(QStringLiteral("&Copy"), QDialogButtonBox::ActionRole);
    copyButton->setObjectName(QStringLiteral("CopyButton"));
    connect(copyButton, &QPushButton::clicked, this, &ActivityLogDialog::copy);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addWidget(table_, 1);
    layout->addWidget(buttons);
}

ActivityLogDialog::~ActivityLogDialog() {
    // Clears the listener so that the log does not call addRow on a dialog that no longer exists.
    log_.setListener({});
}

void ActivityLogDialog::addRow(const App::Activity& activity) {
    const int row = table_->rowCount();
    table_->setRowCount(row + 1);
    setRow(table_, row,
           {qtText(App::activityTimeText(activity.time)), qtText(activity.subject),
            qtText(activity.action)});
    table_->scrollToBottom();
}

QString ActivityLogDialog::copiedText() const {
    std::vector<int> rows;
    for (const QModelIndex& index : table_->selectionModel()->selectedRows())
        rows.push_back(index.row());
    // selectedRows lists rows in the order they were selected; sorting copies them in log order,
    // so selecting rows 5, 1 and 3 copies entries 1, 3 and 5.
    std::ranges::sort(rows);
    const std::vector<App::Activity>& entries = log_.entries();
    std::vector<App::Activity> copied;
    for (const int row : rows)
        copied.push_back(entries[static_cast<std::size_t>(row)]);
    // With nothing selected, every entry is copied.
    return qtText(App::activityText(rows.empty() ? entries : copied));
}

void ActivityLogDialog::copy() const {
    QApplication::clipboard()->setText(copiedText());
}

} // namespace Gui
