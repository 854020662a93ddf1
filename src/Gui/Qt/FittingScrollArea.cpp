#include "Gui/Qt/FittingScrollArea.h"

#include "Gui/MainWindowLayout.h"
#include "Gui/Qt/ScreenPlacement.h"

#include <QApplication>
#include <QEvent>
#include <QLayout>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QWindow>
#include <algorithm>

namespace Gui {

FittingScrollArea::FittingScrollArea(QWidget* content, QWidget* parent)
    : QScrollArea(parent), content_(content) {
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    // The controls take the focus, not the area that holds them.
    setFocusPolicy(Qt::NoFocus);
    setWidget(content_);
    // What the content needs changes as its fonts and rows do, and what the window's other
    // parts need as they come and go.
    content_->installEventFilter(this);
    window()->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now && content_->isAncestorOf(now))
            showWholly(now);
    });
}

FittingScrollArea::~FittingScrollArea() {
    // The focus moves as the window goes.
    QObject::disconnect(qApp, nullptr, this, nullptr);
}

void FittingScrollArea::showEvent(QShowEvent* event) {
    QScrollArea::showEvent(event);
    if (QWindow* handle = window()->windowHandle(); handle && !followsScreen_) {
        // Another screen may have room for more, or for less.
        connect(handle, &QWindow::screenChanged, this, &FittingScrollArea::fit);
        followsScreen_ = true;
    }
}

bool FittingScrollArea::eventFilter(QObject* watched, QEvent* event) {
    // A minimum set again unchanged asks for no layout: this comes to rest.
    if ((watched == content_ || watched == window()) && event->type() == QEvent::LayoutRequest)
        fit();
    return QScrollArea::eventFilter(watched, event);
}

void FittingScrollArea::fit() {
    QWidget* form = window();
    if (content_->layout())
        content_->layout()->activate();
    const QRect area = form->screen()->availableGeometry();
    // The larger of the estimated and the measured frame: a minimum that grew once the frame
    // is known would make the window manager place the window again, its title bar off the
    // screen under X11.
    const Margins estimated = estimatedFrameMargins(form);
    const Margins measured = measuredFrameMargins(form).value_or(estimated);
    const Margins frame{
        std::max(estimated.left, measured.left), std::max(estimated.top, measured.top),
        std::max(estimated.right, measured.right), std::max(estimated.bottom, measured.bottom)};
    // The window's other parts: its smallest size less this area's.
    QSize others;
    if (form != this && form->layout()) {
        form->layout()->activate();
        others = form->minimumSizeHint() - minimumSize();
    }
    const QSize content = content_->minimumSizeHint();
    const Size fitted =
        scrolledContentMinimum({content.width(), content.height()},
                               {area.width() - frame.left - frame.right - others.width(),
                                area.height() - frame.top - frame.bottom - others.height()},
                               style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this));
    setMinimumSize(fitted.width, fitted.height);
    const QSize before = form->size();
    if (form->layout())
        form->layout()->activate();
    // A window shown, then grown to its new minimum, moves back onto the screen; only once its
    // frame is known, or X11 puts the client area where the frame was to go.
    if (form->isVisible() && form->size() != before && measuredFrameMargins(form)) {
        const Bounds placed = onWorkArea({form->x(), form->y(), form->width(), form->height()},
                                         {boundsOf(area)}, frame);
        if (placed.left != form->x() || placed.top != form->y())
            form->move(placed.left, placed.top);
    }
}

void FittingScrollArea::showWholly(const QWidget* control) {
    const QRect place(control->mapTo(content_, QPoint(0, 0)), control->size());
    const auto show = [](QScrollBar* bar, int first, int last, int room) {
        if (last - bar->value() > room)
            bar->setValue(last - room);
        if (first < bar->value())
            bar->setValue(first);
    };
    const QSize view = viewport()->size();
    show(horizontalScrollBar(), place.left(), place.right() + 1, view.width());
    show(verticalScrollBar(), place.top(), place.bottom() + 1, view.height());
}

} // namespace Gui
