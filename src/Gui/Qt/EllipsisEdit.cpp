#include "Gui/Qt/EllipsisEdit.h"

#include "Gui/Qt/FileDialogs.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolButton>

namespace Gui {

namespace {

// A path longer than its cell shows its beginning and its end with an ellipsis between them
// while the cell is not being edited, so that no part of it is hidden without a sign.
class PathEdit : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    void paintEvent(QPaintEvent* event) override {
        QStyleOptionFrame option;
        initStyleOption(&option);
        // QLineEdit's own margin beside its text.
        const QRect room = style()
                               ->subElementRect(QStyle::SE_LineEditContents, &option, this)
                               .marginsRemoved(textMargins())
                               .adjusted(2, 0, -2, 0);
        if (hasFocus() || fontMetrics().horizontalAdvance(text()) <= room.width()) {
            QLineEdit::paintEvent(event);
            return;
        }
        QPainter painter(this);
        style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, this);
        painter.setPen(
            palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
        painter.drawText(room, Qt::AlignLeft | Qt::AlignVCenter,
                         fontMetrics().elidedText(text(), Qt::ElideMiddle, room.width()));
    }
};

} // namespace

EllipsisEdit::EllipsisEdit(Picks picks, QWidget* parent)
    : QWidget(parent), picks_(picks), edit_(new PathEdit(this)), button_(new QToolButton(this)) {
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
    // The whole path, however much of it the cell shows.
    connect(edit_, &QLineEdit::textChanged, edit_, &QWidget::setToolTip);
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
    // The keyboard comes back to the cell, whose window the platform may leave inactive once
    // the picker has gone: the keys that follow (Ctrl+Z among them) reach the window.
    window()->activateWindow();
    edit_->setFocus(Qt::OtherFocusReason);
    // Cancelling the picker keeps the text.
    if (chosen.isEmpty())
        return;
    edit_->setText(chosen);
    emit edited();
}

} // namespace Gui
