#include "Gui/Qt/ScreenPlacement.h"

#include "Siblings/Larchet/PrimaryScreen.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace Gui {

namespace {

QScreen* screenOf(const QWidget* control) {
    if (control && control->window() && control->window()->screen())
        return control->window()->screen();
    return QGuiApplication::primaryScreen();
}

} // namespace

Bounds boundsOf(const QRect& rect) {
    return {rect.left(), rect.top(), rect.width(), rect.height()};
}

Bounds workArea() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? boundsOf(screen->availableGeometry()) : Bounds{};
}

int desktopWidth() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->virtualSize().width() : 0;
}

std::vector<Bounds> monitorBounds() {
    std::vector<Bounds> monitors;
    for (const QScreen* screen : QGuiApplication::screens())
        monitors.push_back(boundsOf(screen->geometry()));
    return monitors;
}

void placeOnWorkArea(QWidget* form, int dx, int dy) {
    if (!form)
        return;
    const Position position = workAreaPosition(workArea(), dx, dy);
    form->move(position.left, position.top);
}

void placeNearForm(QWidget* form, const QWidget* reference, int dx, int dy) {
    if (!form || !reference)
        return;
    const Position position = nearFormPosition(boundsOf(reference->frameGeometry()), dx, dy);
    form->move(position.left, position.top);
}

int monitorPixelsPerInch(const QWidget* control) {
    const QScreen* screen = screenOf(control);
    return screen ? static_cast<int>(screen->logicalDotsPerInch()) : 96;
}

void scaleToMonitor(QWidget* control) {
    if (!control)
        return;
    const int ppi = monitorPixelsPerInch(control);
    control->resize(scaledToMonitor(control->width(), ppi),
                    scaledToMonitor(control->height(), ppi));
}

void scaleFontToMonitor(QWidget* control, int designedPointSize) {
    if (!control)
        return;
    QFont font = control->font();
    font.setPointSize(scaledToMonitor(designedPointSize, monitorPixelsPerInch(control)));
    control->setFont(font);
}

void installPrimaryScreenProvider() {
    Siblings::Larchet::setPrimaryScreenProvider([] {
        Siblings::Larchet::ScreenGeometry geometry;
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            geometry.width = screen->geometry().width();
            geometry.height = screen->geometry().height();
            geometry.workAreaTop = screen->availableGeometry().top();
            geometry.workAreaLeft = screen->availableGeometry().left();
        }
        return geometry;
    });
}

} // namespace Gui
