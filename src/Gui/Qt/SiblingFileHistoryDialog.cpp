/*
 * Builds a dialog that lists the kept versions of one sibling's project file in a read-only table
 * and writes the chosen one back through a restorer the caller supplies. The constructor moves the
 * versions into versions_, which stays aligned with the table's rows, so a row index is enough to
 * find its version. The Restore button and a double-click both go to restoreSelected, which closes
 * the dialog only when the restorer reports success. showSiblingFileHistory asks the project files
 * for the list and returns when there is none; otherwise it runs the dialog modally with a
 * restorer bound to that sibling.
 */
#include "Gui/Qt/SiblingFileHistoryDialog.h"

#include "Controllers/ProjectFiles.h"
#include "Gui/Qt/ReadOnlyTable.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace Gui {

SiblingFileHistoryDialog::SiblingFileHistoryDialog(const std::string& siblingName,
                                                   const std::string& path,
                                                   std::vector<App::FileVersion> versions,
                                                   Restorer restore, QWidget* parent)
    : QDialog(parent), versions_(std::move(versions)), restore_(std::move(restore)) {
    setObjectName(QStringLiteral("SiblingFileHistoryDialog"));
    setWindowTitle(
        QStringLiteral("Earlier Versions of the %1 Project File").arg(qtText(siblingName)));
    resize(640, 380);

    // The text depends on whether any version is kept. With none, the table gets no rows, so no
    // row can become current and Restore stays disabled.
    auto* intro = new QLabel(
        versions_.empty()
            ? QStringLiteral("No earlier versions of %1 are kept.").arg(qtText(path))
            : QStringLiteral("The earlier versions of %1, newest first. Restore writes the "
                             "selected one back; the version it replaces is kept.")
                  .arg(qtText(path)));
    intro->setWordWrap(true);
    intro->setTextInteractionFlags(Qt::TextSelectableByMouse);

    table_ = readOnlyTable(QStringLiteral("VersionsTable"),
                           {QStringLiteral("Version"), QStringLiteral("Date"),
                            QStringLiteral("Written by"), QStringLiteral("Size (bytes)")});
    // Row i shows versions_[i]. restoreSelected relies on this order to map the current row back
    // to a version number.
    table_->setRowCount(static_cast<int>(versions_.size()));
    for (std::size_t i = 0; i < versions_.size(); ++i) {
        const App::FileVersion& version = versions_[i];
        setRow(table_, static_cast<int>(i),
               {QString::number(version.number), qtText(version.date), qtText(version.writtenBy),
                QString::number(version.size)});
    }

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    restoreButton_ = buttons->addButton(QStringLiteral("&Restore"), QDialogButtonBox::ActionRole);
    restoreButton_->setObjectName(QStringLiteral("RestoreButton"));
    // The button starts disabled. The itemSelectionChanged lambda enables it once the table has a
    // current row (0 or more).
    restoreButton_->setEnabled(false);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(restoreButton_, &QPushButton::clicked, this,
            &SiblingFileHistoryDialog::restoreSelected);
    connect(table_, &QTableWidget::itemSelectionChanged, this,
            [this] { restoreButton_->setEnabled(table_->currentRow() >= 0); });
    // A double-click calls restoreSelected without going through the button's enabled state, so
    // restoreSelected checks the row itself.
    connect(table_, &QTableWidget::cellDoubleClicked, this,
            &SiblingFileHistoryDialog::restoreSelected);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addWidget(table_, 1);
    layout->addWidget(buttons);
}

void SiblingFileHistoryDialog::restoreSelected() {
    const int row = table_->currentRow();
    // Returns when there is no current row (-1) or the row lies past the list, for example row 3
    // when only 3 versions are kept.
    if (row < 0 || row >= static_cast<int>(versions_.size()))
        return;
    // When the restorer returns false the dialog stays open, so the user can pick another version
    // or close it.
    if (restore_(versions_[static_cast<std::size_t>(row)].number))
        accept();
}

void showSiblingFileHistory(Controllers::ProjectFiles& files, App::SiblingNumber sibling,
                            QWidget* parent) {
    const auto listed = files.siblingFileVersions(sibling);
    if (!listed)
        return;
    SiblingFileHistoryDialog dialog(
        App::siblingName(sibling), listed->path, listed->versions,
        [&files, sibling](int version) {
            // The lambda holds files by reference. This holds because dialog.exec() runs and ends
            // inside this call. Utils::done turns the restore's result into the bool the Restorer
            // type returns.
            return Utils::done(files.restoreSiblingFile(sibling, version));
        },
        parent);
    dialog.exec();
}

} // namespace Gui
