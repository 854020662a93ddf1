/*
 * Shows a dialog that offers a program update: a top panel with the logo, product name, current
 * and new version and Update, Cancel and Close buttons, a What's New log below it, then a progress
 * bar and a status bar. A null offer means no new version, which disables Update and leaves the
 * log empty. performUpdateClick calls the offer's install and returns only when it finishes,
 * passing two callbacks: fileProgress feeds the percentage and file name to the bars, and a
 * predicate reports cancelRequested_, which cancelClick sets. downloading_ blocks re-entry and
 * closing while install runs, and updating_ gates cancelClick.
 */
#include "Gui/Qt/UpdateDialog.h"

#include "Gui/Qt/Branding.h"
#include "Gui/Qt/LogView.h"
#include "Gui/Qt/ProgressBarMediator.h"
#include "Gui/Qt/ScreenPlacement.h"
#include "Update/UpdateOffer.h"
#include "Utils/FileUtils.h"
#include "Utils/ProgramIdentity.h"

#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>
#include <algorithm>

namespace Gui {

namespace {

constexpr int statusPanelHeight = 217;
// Also used halved as the status grid's left margin, so 54 here gives 27 pixels there.
constexpr int whatsNewSideMargin = 54;
constexpr int whatsNewBottomMargin = 20;
constexpr int logoSize = 96;

// Sets the object name, which Qt uses for findChild lookups and style sheet selectors.
QLabel* namedLabel(const QString& name, const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

QPushButton* namedButton(const QString& name, const QString& text, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    return button;
}

} // namespace

UpdateDialog::UpdateDialog(Update::UpdateOffer* offer, App::MessageService& messages,
                           QWidget* parent)
    : QDialog(parent), offer_(offer), messages_(messages) {
    setObjectName(QStringLiteral("UpdateDialog"));
    setWindowTitle(QStringLiteral("QARN Web Update"));
    setWindowIcon(logoIcon());
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    resize(899, 569);

    auto* whatsNewPanel = new QWidget(this);
    whatsNewPanel->setObjectName(QStringLiteral("WhatsNewPanel"));
    auto* whatsNewLayout = new QVBoxLayout(whatsNewPanel);
    whatsNewLayout->setContentsMargins(whatsNewSideMargin, 0, whatsNewSideMargin,
                                       whatsNewBottomMargin);
    whatsNew_ = new LogView({}, whatsNewPanel);
    whatsNew_->setWordWrap(true);

    progressBar_ = new QProgressBar(this);
    progressBar_->setObjectName(QStringLiteral("ProgressBar"));
    // Every progress change in this dialog goes through this mediator, not the bar directly.
    progress_ = new ProgressBarMediator(progressBar_);
    statusBar_ = new QStatusBar(this);
    statusBar_->setObjectName(QStringLiteral("StatusBar"));
    statusBar_->setSizeGripEnabled(false);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Only the What's New panel gets stretch 1, so extra height goes to it and the other three
    // keep their preferred height.
    layout->addWidget(createStatusPanel());
    layout->addWidget(whatsNewPanel, 1);
    layout->addWidget(progressBar_);
    layout->addWidget(statusBar_);

    // The buttons are created inside createStatusPanel, so these connections must follow it.
    connect(performUpdateButton_, &QPushButton::clicked, this, &UpdateDialog::performUpdateClick);
    connect(cancelButton_, &QPushButton::clicked, this, &UpdateDialog::cancelClick);
    // Close goes through the reject override, so it is ignored while a download runs.
    connect(closeButton_, &QPushButton::clicked, this, &UpdateDialog::reject);

    // setNewVersionAvailable reads offer_ only when this is true, so a null offer is never
    // dereferenced.
    setNewVersionAvailable(offer_ != nullptr);
    showWhatsNew();
    placeNearWindow(this, parent ? parent->window() : nullptr, 0, 0);
}

UpdateDialog::~UpdateDialog() = default;

QWidget* UpdateDialog::createStatusPanel() {
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("StatusPanel"));
    panel->setFixedHeight(statusPanelHeight);

    auto* logo = new QLabel(panel);
    logo->setPixmap(logoIcon().pixmap(QSize(logoSize, logoSize)));
    QLabel* productName = namedLabel(QStringLiteral("ProductName"),
                                     QString::fromStdString(Utils::productName()), panel);
    QFont productFont(QStringLiteral("Segoe UI"), 16);
    productFont.setBold(true);
    productName->setFont(productFont);
    QLabel* currentVersion = namedLabel(QStringLiteral("CurrentVersion"),
                                        QString::fromStdString(Utils::programVersion()), panel);
    newVersionStatus_ = namedLabel(QStringLiteral("NewVersionStatus"), {}, panel);
    newVersion_ = namedLabel(QStringLiteral("NewVersion"), {}, panel);

    performUpdateButton_ =
        namedButton(QStringLiteral("PerformUpdateButton"), QStringLiteral("Update"), panel);
    cancelButton_ = namedButton(QStringLiteral("CancelButton"), QStringLiteral("Cancel"), panel);
    cancelButton_->setEnabled(false);
    closeButton_ = namedButton(QStringLiteral("CloseButton"), QStringLiteral("Close"), panel);

    // Column 0 holds the logo across rows 0 to 3 and column 3 the buttons; column 2 takes extra
    // width, and row 3 takes extra height, pushing the What's New label to the bottom of row 4.
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(whatsNewSideMargin / 2, 16, whatsNewSideMargin, 8);
    grid->setColumnStretch(2, 1);
    grid->addWidget(logo, 0, 0, 4, 1, Qt::AlignTop);
    grid->addWidget(productName, 0, 1, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Current Version:"), panel), 1, 1);
    grid->addWidget(currentVersion, 1, 2);
    grid->addWidget(newVersionStatus_, 2, 1);
    grid->addWidget(newVersion_, 2, 2);
    grid->addWidget(new QLabel(QStringLiteral("What's New:"), panel), 4, 1, Qt::AlignBottom);
    grid->addWidget(performUpdateButton_, 0, 3);
    grid->addWidget(cancelButton_, 1, 3);
    grid->addWidget(closeButton_, 2, 3);
    grid->setRowStretch(3, 1);
    return panel;
}

void UpdateDialog::setNewVersionAvailable(bool available) {
    newVersionAvailable_ = available;
    if (available) {
        newVersionStatus_->setText(QStringLiteral("A new version is available:"));
        newVersion_->setText(QString::fromStdString(offer_->newVersionText()));
    } else {
        newVersionStatus_->setText(QStringLiteral("No new version is available"));
        newVersion_->clear();
    }
    // Update is enabled only when an offer exists.
    performUpdateButton_->setEnabled(available);
}

void UpdateDialog::showWhatsNew() {
    // Returns without change when there is no offer or an update is running.
    if (!offer_ || updating_)
        return;
    whatsNew_->clear();
    for (const std::string& line : offer_->whatsNewLines())
        whatsNew_->appendLine(line);
    // After filling, the view is moved back so the first line shows rather than the last appended.
    whatsNew_->moveToStart();
}

void UpdateDialog::performUpdateClick() {
    // Guards against a second click starting another install while one is running.
    if (!offer_ || downloading_)
        return;
    performUpdateButton_->setEnabled(false);
    closeButton_->setEnabled(false);
    cancelButton_->setEnabled(true);
    // Reset so a Cancel from an earlier run cannot abort this one.
    cancelRequested_ = false;
    updating_ = true;
    downloading_ = true;
    progress_->setProgress(0);

    // The download keeps the window responsive, so Cancel is heard while it runs.
    const Update::UpdateResult result =
        offer_->install([this](const std::string& path, std::int64_t position,
                               std::int64_t size) { fileProgress(path, position, size); },
                        [this] { return cancelRequested_; });

    // Buttons and bars are restored whatever the outcome; only a Failed status shows a message, so
    // success and cancellation end silently.
    downloading_ = false;
    performUpdateButton_->setEnabled(true);
    closeButton_->setEnabled(true);
    cancelButton_->setEnabled(false);
    statusBar_->clearMessage();
    progress_->complete();
    updating_ = false;
    if (result.status == Update::UpdateStatus::Failed)
        messages_.showError(result.error);
}

void UpdateDialog::cancelClick() {
    if (!updating_)
        return;
    // The install predicate reads this flag; downloading_ stays true until install returns, so
    // Close stays blocked until then. Clearing updating_ makes further Cancel clicks do nothing.
    cancelRequested_ = true;
    updating_ = false;
    progress_->complete();
}

void UpdateDialog::fileProgress(const std::string& path, std::int64_t position, std::int64_t size) {
    // Position 512 of 2048 gives 25; the clamp keeps the value within 0 to 100 if position passes
    // size, and a size of 0 or less leaves the bar unchanged.
    if (size > 0)
        progress_->setProgress(
            static_cast<int>(std::clamp<std::int64_t>(position * 100 / size, 0, 100)));
    // Shows only the file name, not the full path.
    statusBar_->showMessage(QStringLiteral("Downloading file: ") +
                            QString::fromStdString(Utils::fileNameOf(path)));
}

// QDialog routes Escape and the window's close box through reject as well, so all of them are
// ignored during a download.
void UpdateDialog::reject() {
    if (!downloading_)
        QDialog::reject();
}

} // namespace Gui
