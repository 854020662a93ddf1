/*
 * Gives the window-placement rules their screen facts from Qt and applies the rules' answers to
 * widgets. Work areas come from the screens' available geometry, with the primary screen first. A
 * form's frame margins are measured from its geometry when the frame is known and estimated from
 * the style otherwise. Resizing, placing and scaling pass these facts to onWorkArea,
 * workAreaPosition, nearFormPosition and scaledToMonitor. installPrimaryScreenProvider hands
 * Larchet a callback for the primary screen's size and work-area origin.
 */
#include "Gui/Qt/ScreenPlacement.h"

#include "Siblings/Larchet/PrimaryScreen.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <cmath>

namespace Gui {

namespace {

// Falls back to the primary screen when there is no control, no window or no screen for the
// window.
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
    // Returns Bounds{} when Qt reports no primary screen.
    return screen ? boundsOf(screen->availableGeometry()) : Bounds{};
}

// The primary screen's area always comes first, then the other screens' areas in Qt's order.
std::vector<Bounds> workAreas() {
    std::vector<Bounds> areas;
    if (const QScreen* primary = QGuiApplication::primaryScreen())
        areas.push_back(boundsOf(primary->availableGeometry()));
    for (const QScreen* screen : QGuiApplication::screens())
        if (screen != QGuiApplication::primaryScreen())
            areas.push_back(boundsOf(screen->availableGeometry()));
    return areas;
}

std::optional<Margins> measuredFrameMargins(const QWidget* form) {
    const QRect frame = form->frameGeometry();
    const QRect client = form->geometry();
    // For example, a frame at (100, 100) with its client area at (108, 131) gives a left margin of
    // 8 and a top margin of 31.
    const Margins measured{client.left() - frame.left(), client.top() - frame.top(),
                           frame.right() - client.right(), frame.bottom() - client.bottom()};
    // A frame not yet known, or not yet moved with a new size, says nothing.
    if (frame == client || measured.left < 0 || measured.top < 0 || measured.right < 0 ||
        measured.bottom < 0)
        return std::nullopt;
    // At a fractional zoom the frame's device pixels make part of a pixel more on each side.
    const int part =
        qFuzzyCompare(form->devicePixelRatioF(), std::round(form->devicePixelRatioF())) ? 0 : 1;
    // At a device pixel ratio of 1.5, margins of 8, 31, 8 and 8 become 9, 32, 9 and 9.
    return Margins{measured.left + part, measured.top + part, measured.right + part,
                   measured.bottom + part};
}

Margins estimatedFrameMargins(const QWidget* form) {
    // The style's border width is used for the left, right and bottom; the top adds the title-bar
    // height.
    const int border = form->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, form);
    const int title = form->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, form);
    return {border, title + border, border, border};
}

Margins frameMargins(const QWidget* form) {
    return measuredFrameMargins(form).value_or(estimatedFrameMargins(form));
}

void resizeWithinScreen(QWidget* form, int width, int height) {
    const Bounds area = boundsOf(screenOf(form)->availableGeometry());
    // The wanted size is placed at the area's origin only so onWorkArea can fit it; only the
    // fitted size is used, and the form keeps its position.
    const Bounds fitted =
        onWorkArea({area.left, area.top, width, height}, {area}, frameMargins(form));
    form->resize(fitted.width, fitted.height);
}

void placeOnWorkArea(QWidget* form, int dx, int dy) {
    if (!form)
        return;
    const Position position = workAreaPosition(workArea(), dx, dy);
    form->move(position.left, position.top);
}

void placeNearWindow(QWidget* form, const QWidget* reference, int dx, int dy) {
    if (!form || !reference)
        return;
    const Position position = nearFormPosition(boundsOf(reference->frameGeometry()), dx, dy);
    form->move(position.left, position.top);
}

int monitorPixelsPerInch(const QWidget* control) {
    const QScreen* screen = screenOf(control);
    // Falls back to 96 when there is no screen.
    return screen ? static_cast<int>(screen->logicalDotsPerInch()) : 96;
}

void scaleToMonitor(QWidget* control) {
    if (!control)
        return;
    const int ppi = monitorPixelsPerInch(control);
    // Each dimension goes through scaledToMonitor with the screen's logical dots per inch.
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
    // The callback reads the primary screen again at each call. When there is none, it returns a
    // geometry with its default values.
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
