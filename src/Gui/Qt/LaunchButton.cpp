#include "Gui/Qt/LaunchButton.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QHoverEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QStyle>
#include <QStyleOptionToolButton>
#include <algorithm>

namespace Gui {

namespace {

const QSize designedSize(130, 48);

bool opensDropDown(const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    switch (event.key()) {
    case Qt::Key_Down:
        return modifiers == Qt::AltModifier;
    case Qt::Key_F4:
        return modifiers == Qt::NoModifier;
    case Qt::Key_F10:
        return modifiers == Qt::ShiftModifier;
    default:
        return false;
    }
}

} // namespace

LaunchButton::LaunchButton(QWidget* parent) : QToolButton(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setPopupMode(QToolButton::MenuButtonPopup);
}

void LaunchButton::setDropDownMenu(QMenu* menu) {
    setMenu(menu);
    connect(menu, &QMenu::aboutToHide, this, &LaunchButton::dropDownClosed);
}

QSize LaunchButton::minimumSizeHint() const {
    return {std::max(sizeHint().width(), designedSize.width()),
            sizeFor(Qt::ToolButtonTextOnly).height()};
}

void LaunchButton::resizeEvent(QResizeEvent* event) {
    QToolButton::resizeEvent(event);
    fitCaption();
}

void LaunchButton::changeEvent(QEvent* event) {
    QToolButton::changeEvent(event);
    // A style sheet polished again (the installed look) or another font changes the room the
    // logo and caption need.
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::FontChange)
        fitCaption();
}

void LaunchButton::fitCaption() {
    // The logo goes above the caption only where both fit as designed.
    const int logoAndCaption =
        std::max(designedSize.height(), sizeFor(Qt::ToolButtonTextUnderIcon).height());
    const Qt::ToolButtonStyle fitting =
        height() >= logoAndCaption ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonTextOnly;
    if (toolButtonStyle() != fitting)
        setToolButtonStyle(fitting);
}

// As the button works its size out, for either way of showing its caption.
QSize LaunchButton::sizeFor(Qt::ToolButtonStyle shown) const {
    QStyleOptionToolButton option;
    initStyleOption(&option);
    option.toolButtonStyle = shown;
    const QSize caption = fontMetrics().size(Qt::TextShowMnemonic, text());
    const QSize contents = shown == Qt::ToolButtonTextOnly
                               ? caption
                               : QSize(std::max(caption.width(), iconSize().width()),
                                       iconSize().height() + 4 + caption.height());
    return style()->sizeFromContents(QStyle::CT_ToolButton, &option, contents, this);
}

void LaunchButton::keyPressEvent(QKeyEvent* event) {
    if (opensDropDown(*event) && menu()) {
        showMenu();
        return;
    }
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        // A held key starts the program once.
        if (!event->isAutoRepeat())
            click();
        return;
    }
    QToolButton::keyPressEvent(event);
}

// The Menu key arrives here: the platform turns it into a context menu request.
void LaunchButton::contextMenuEvent(QContextMenuEvent* event) {
    if (!menu())
        return QToolButton::contextMenuEvent(event);
    showMenu();
}

void LaunchButton::dropDownClosed() {
    // The open menu took the mouse, so the button never heard it leave: without this it would
    // stay highlighted until the pointer passed over it again.
    if (rect().contains(mapFromGlobal(QCursor::pos())))
        return;
    setAttribute(Qt::WA_UnderMouse, false);
    const QPointF outside(-1, -1);
    QHoverEvent leave(QEvent::HoverLeave, outside, mapToGlobal(outside), outside);
    QCoreApplication::sendEvent(this, &leave);
    update();
}

} // namespace Gui
