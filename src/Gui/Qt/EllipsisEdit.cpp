#include "Gui/Qt/EllipsisEdit.h"

#include "Gui/Qt/FileDialogs.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>

namespace Gui {

EllipsisEdit::EllipsisEdit(Picks picks, QWidget* parent)
    : QWidget(parent), picks_(picks), edit_(new QLineEdit(this)), button_(new QToolButton(this)) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(edit_);
    layout->addWidget(button_);
    edit_->setFrame(false);
    button_->setText(QStringLiteral("..."));
    button_->setFocusPolicy(Qt::NoFocus);
    // One control for the keyboard: the focus goes to the edit, and the tab order moves the
    // edit and its button together.
    setFocusPolicy(Qt::StrongFocus);
    setFocusProxy(edit_);
    connect(edit_, &QLineEdit::editingFinished, this, &EllipsisEdit::edited);
    connect(button_, &QToolButton::clicked, this, &EllipsisEdit::ellipsisClick);
}

QString EllipsisEdit::text() const {
    return edit_->text();
}

void EllipsisEdit::setText(const QString& text) {
    edit_->setText(text);
    // A long path shows its beginning, where the drive and the upper folders are.
    edit_->setCursorPosition(0);
}

void EllipsisEdit::ellipsisClick() {
    // An empty cell starts where the value it stands for would be.
    const QString current = edit_->text().isEmpty() ? edit_->placeholderText() : edit_->text();
    const QString fallback = fallback_ ? fallback_() : QString();
    const QString chosen =
        picks_ == Picks::Folder
            ? pickFolder(this, QStringLiteral("Select Folder"), current, fallback)
            : pickNewFile(this, QStringLiteral("Open File"), current, fallback);
    // Cancelling the picker keeps the text.
    if (chosen.isEmpty())
        return;
    edit_->setText(chosen);
    emit edited();
}

} // namespace Gui
