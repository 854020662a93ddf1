/*
 * Shows one row per file preview in an upper table, and the current file's changes in a lower
 * table under a caption. Moving to a file row refills the changes through showChangesOf, which
 * also updates the take buttons. When a take callback is given, two buttons pass it the takeable
 * keys of the current file, or of its current change; a returned list replaces previews_ and both
 * tables are redrawn. previews_ and the file rows share one order, so a row index is also a
 * preview index.
 */
#include "Gui/Qt/ProjectFilesPreviewDialog.h"

#include "Gui/Qt/ReadOnlyTable.h"
#include "Siblings/SiblingTable.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

namespace Gui {

namespace {

// A count of exactly 1 gives "1 key"; 0 and 3 give "0 keys" and "3 keys".
QString keysText(std::size_t count) {
    return QString::number(count) + (count == 1 ? QStringLiteral(" key") : QStringLiteral(" keys"));
}

// Gives the five cells of one change row in the column order of the changes table. Cells a kind
// has no value for stay empty, and section changes put their key count in the Key column.
QStringList changeCells(const Ini::IniChange& change) {
    const QString section = qtText(change.section);
    const QString key = qtText(change.key);
    switch (change.kind) {
    case Ini::IniChangeKind::ValueChanged:
        return {QStringLiteral("changed"), section, key, qtText(change.oldValue),
                qtText(change.newValue)};
    case Ini::IniChangeKind::KeyAdded:
        return {QStringLiteral("added"), section, key, {}, qtText(change.newValue)};
    case Ini::IniChangeKind::KeyRemoved:
        return {QStringLiteral("removed"), section, key, qtText(change.oldValue), {}};
    case Ini::IniChangeKind::SectionAdded:
        return {QStringLiteral("section added"), section, keysText(change.keyCount), {}, {}};
    case Ini::IniChangeKind::SectionRemoved:
        return {QStringLiteral("section removed"), section, keysText(change.keyCount), {}, {}};
    }
    return {};
}

// For Changes the count comes from Ini::changedKeyCount; a count of 2 gives "2 changed keys."
QString captionOf(const App::FilePreview& file) {
    const QString name = qtText(file.name) + QStringLiteral(": ");
    switch (file.state) {
    case App::PreviewState::NewFile:
        return name + QStringLiteral("a new file.");
    case App::PreviewState::Unchanged:
        return name + QStringLiteral("no changes; the file is written as it is.");
    case App::PreviewState::KeyOrderOnly:
        return name + QStringLiteral("key order only: the same keys and values, in another "
                                     "order.");
    case App::PreviewState::LayoutOnly:
        return name + QStringLiteral("no key or value changes; only the layout of the file "
                                     "changes.");
    case App::PreviewState::Changes: {
        const std::size_t count = Ini::changedKeyCount(file.changes);
        return name + QString::number(count) +
               (count == 1 ? QStringLiteral(" changed key.") : QStringLiteral(" changed keys."));
    }
    case App::PreviewState::Unreadable:
        return name + QStringLiteral("the existing file cannot be read: ") + qtText(file.error);
    case App::PreviewState::Unwritable:
        return name + QStringLiteral("the file cannot be written: ") + qtText(file.error);
    }
    return name;
}

// Compares each table entry's siblingName in turn; the first match wins, and no match gives
// nullopt.
std::optional<App::SiblingNumber> siblingNamed(const std::string& name) {
    for (const App::SiblingEntry& entry : Siblings::siblingTable()) {
        if (App::siblingName(entry.number) == name)
            return entry.number;
    }
    return std::nullopt;
}

// Whether the change is a value of the file that the master project writes as it is.
bool isTakeable(App::SiblingNumber sibling, const Ini::IniChange& change) {
    // Added or removed keys and sections can never be taken.
    if (change.kind != Ini::IniChangeKind::ValueChanged)
        return false;
    // The key must appear in the sibling's file keys with source AsIs; keys of any other source do
    // not qualify.
    for (const App::SiblingFileKey& key : Siblings::siblingFileKeys(sibling)) {
        if (key.source == App::KeySource::AsIs && change.section == key.section &&
            change.key == key.key)
            return true;
    }
    return false;
}

} // namespace

ProjectFilesPreviewDialog::ProjectFilesPreviewDialog(std::vector<App::FilePreview> files,
                                                     QWidget* parent, TakeValues take)
    : QDialog(parent), previews_(std::move(files)), take_(std::move(take)) {
    setObjectName(QStringLiteral("ProjectFilesPreviewForm"));
    setWindowTitle(QStringLiteral("Preview Project Files"));
    resize(820, 560);

    auto* intro = new QLabel(
        QStringLiteral("What \"Create Project Files\" would write now. Nothing is written here."));

    files_ = readOnlyTable(QStringLiteral("FilesTable"),
                           {QStringLiteral("Sibling"), QStringLiteral("State"),
                            QStringLiteral("Changed keys"), QStringLiteral("Path")});

    caption_ = new QLabel;
    caption_->setObjectName(QStringLiteral("ChangesCaption"));
    caption_->setTextFormat(Qt::PlainText);
    changes_ =
        readOnlyTable(QStringLiteral("ChangesTable"),
                      {QStringLiteral("Change"), QStringLiteral("Section"), QStringLiteral("Key"),
                       QStringLiteral("Old value"), QStringLiteral("New value")});
    auto* lower = new QWidget;
    auto* lowerLayout = new QVBoxLayout(lower);
    lowerLayout->setContentsMargins(0, 0, 0, 0);
    lowerLayout->addWidget(caption_);
    lowerLayout->addWidget(changes_);

    auto* splitter = new QSplitter(Qt::Vertical);
    splitter->addWidget(files_);
    splitter->addWidget(lower);
    // Extra splitter height goes to the changes pane.
    splitter->setStretchFactor(1, 2);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Without a take callback the buttons are not created, and updateTakeButtons returns before
    // touching them.
    if (take_) {
        takeFile_ = buttons->addButton(QStringLiteral("&Take the File's Values"),
                                       QDialogButtonBox::ActionRole);
        takeFile_->setObjectName(QStringLiteral("TakeFileValuesButton"));
        takeKey_ = buttons->addButton(QStringLiteral("Take This &Key's Value"),
                                      QDialogButtonBox::ActionRole);
        takeKey_->setObjectName(QStringLiteral("TakeKeyValueButton"));
        connect(takeFile_, &QPushButton::clicked, this, [this] { takeValues(false); });
        connect(takeKey_, &QPushButton::clicked, this, [this] { takeValues(true); });
        // The current change row decides what "Take This Key's Value" would pass.
        connect(changes_, &QTableWidget::currentCellChanged, this, [this] { updateTakeButtons(); });
    }

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addWidget(splitter, 1);
    layout->addWidget(buttons);

    // Only the new current row is used; the other cell coordinates the signal carries are dropped.
    connect(files_, &QTableWidget::currentCellChanged, this,
            [this](int row) { showChangesOf(row); });
    showFiles();
    // With no previews, the caption says so and the changes table stays empty.
    if (files_->rowCount() > 0)
        files_->selectRow(0);
    else
        caption_->setText(QStringLiteral("No sibling is active: no file would be written."));
}

void ProjectFilesPreviewDialog::showFiles() {
    files_->setRowCount(static_cast<int>(previews_.size()));
    for (int row = 0; row < files_->rowCount(); ++row) {
        const App::FilePreview& file = previews_[static_cast<std::size_t>(row)];
        // Unreadable and unwritable files get an empty count cell rather than a number.
        const bool counted = file.state != App::PreviewState::Unreadable &&
                             file.state != App::PreviewState::Unwritable;
        setRow(files_, row,
               {qtText(file.name), qtText(App::previewStateText(file.state)),
                counted ? QString::number(Ini::changedKeyCount(file.changes)) : QString(),
                qtText(file.path)});
    }
    files_->resizeColumnsToContents();
}

std::vector<std::string> ProjectFilesPreviewDialog::takeableKeys(bool selectedOnly) const {
    const int row = files_->currentRow();
    if (row < 0 || row >= static_cast<int>(previews_.size()))
        return {};
    const App::FilePreview& file = previews_[static_cast<std::size_t>(row)];
    const std::optional<App::SiblingNumber> sibling = siblingNamed(file.name);
    // Keys are offered only for a file in the Changes state whose name matches a sibling.
    if (!sibling || file.state != App::PreviewState::Changes)
        return {};
    std::vector<std::string> keys;
    for (int i = 0; i < static_cast<int>(file.changes.size()); ++i) {
        const Ini::IniChange& change = file.changes[static_cast<std::size_t>(i)];
        // With selectedOnly, only the current change row is checked. Each key is passed as
        // section.key; section View with key Zoom gives "View.Zoom".
        if ((!selectedOnly || i == changes_->currentRow()) && isTakeable(*sibling, change))
            keys.push_back(change.section + "." + change.key);
    }
    return keys;
}

void ProjectFilesPreviewDialog::updateTakeButtons() {
    if (!take_)
        return;
    // Each button is enabled only when it would pass at least one key.
    takeFile_->setEnabled(!takeableKeys(false).empty());
    takeKey_->setEnabled(!takeableKeys(true).empty());
}

void ProjectFilesPreviewDialog::takeValues(bool selectedOnly) {
    const std::vector<std::string> keys = takeableKeys(selectedOnly);
    const int row = files_->currentRow();
    // A non-empty key list already implies a sibling match for this row, so the dereference below
    // always has a value.
    if (keys.empty() || row < 0)
        return;
    const std::optional<App::SiblingNumber> sibling =
        siblingNamed(previews_[static_cast<std::size_t>(row)].name);
    // A nullopt answer leaves the dialog showing the previews it had.
    std::optional<std::vector<App::FilePreview>> files = take_(*sibling, keys);
    if (!files)
        return;
    previews_ = std::move(*files);
    showFiles();
    // Keeps the same row index if the new list is long enough; otherwise -1 clears the caption and
    // the changes table.
    showChangesOf(row < files_->rowCount() ? row : -1);
}

void ProjectFilesPreviewDialog::showChangesOf(int row) {
    changes_->setRowCount(0);
    if (row < 0 || row >= static_cast<int>(previews_.size())) {
        caption_->clear();
        // Updating here turns both buttons off once no file is shown.
        updateTakeButtons();
        return;
    }
    const App::FilePreview& file = previews_[static_cast<std::size_t>(row)];
    caption_->setText(captionOf(file));
    // A new file lists its sections as added; a file that cannot be read or written has none.
    changes_->setRowCount(static_cast<int>(file.changes.size()));
    for (int i = 0; i < changes_->rowCount(); ++i)
        setRow(changes_, i, changeCells(file.changes[static_cast<std::size_t>(i)]));
    changes_->resizeColumnsToContents();
    updateTakeButtons();
}

} // namespace Gui
