#include "Gui/Qt/LaunchButton.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QHoverEvent>
#include <QKeyEvent>
#include <QMenu>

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
    return sizeHint().expandedTo(designedSize);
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
