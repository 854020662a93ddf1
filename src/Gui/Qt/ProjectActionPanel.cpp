/*
 * Lays out a grid with the project name above its folder on the left, the create button spanning
 * both rows on the right, and a website label under the button. showProject stores the folder with
 * native separators. Each display of the folder is cut from that stored path to fit the label's
 * current width.
 */
#include "Gui/Qt/ProjectActionPanel.h"

#include "Gui/Qt/Branding.h"

#include <QDir>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace Gui {

ProjectActionPanel::ProjectActionPanel(QWidget* parent)
    : QWidget(parent), name_(new QLabel), folder_(new QLabel),
      createButton_(new QPushButton(QStringLiteral("Create Project Files"))) {
    setObjectName(QStringLiteral("ProjectActionPanel"));
    name_->setObjectName(QStringLiteral("ProjectNameLabel"));
    name_->setTextFormat(Qt::PlainText);
    QFont bold = name_->font();
    bold.setBold(true);
    name_->setFont(bold);
    folder_->setObjectName(QStringLiteral("ProjectFolderLabel"));
    folder_->setTextFormat(Qt::PlainText);
    // Both take the room the row leaves, never widen the window.
    for (QLabel* label : {name_, folder_})
        label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // The filter cuts the folder again on every resize; with the Ignored width policy, the label's
    // width follows the row, not its text.
    folder_->installEventFilter(this);
    createButton_->setObjectName(QStringLiteral("CreateProjectButton"));
    createButton_->setMinimumSize(164, 41);
    // Enter presses the focused button, as Space does, outside dialogs too.
    createButton_->setAutoDefault(true);

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 8, 0, 0);
    layout->setColumnStretch(0, 1);
    layout->addWidget(name_, 0, 0, Qt::AlignBottom);
    layout->addWidget(folder_, 1, 0, Qt::AlignTop);
    layout->addWidget(createButton_, 0, 1, 2, 1, Qt::AlignVCenter);
    layout->addWidget(createWebsiteLabel(this), 2, 1, Qt::AlignHCenter);
}

void ProjectActionPanel::showProject(const QString& name, const QString& folder) {
    name_->setText(name);
    folderPath_ = QDir::toNativeSeparators(folder);
    showFolder();
}

bool ProjectActionPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == folder_ && event->type() == QEvent::Resize)
        showFolder();
    return QWidget::eventFilter(watched, event);
}

void ProjectActionPanel::showFolder() {
    const QString text =
        folderPath_.isEmpty() ? QStringLiteral("No project folder yet") : folderPath_;
    // The cut uses whatever width the label has at this moment; the tip shows the stored path,
    // never the placeholder text.
    folder_->setText(folder_->fontMetrics().elidedText(text, Qt::ElideMiddle, folder_->width()));
    folder_->setToolTip(folderPath_);
}

} // namespace Gui
