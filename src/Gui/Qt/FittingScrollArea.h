#ifndef TALLYPORT_GUI_QT_FITTINGSCROLLAREA_H
#define TALLYPORT_GUI_QT_FITTINGSCROLLAREA_H

// The scroll area around a window's content that lets the window fit its screen at any zoom:
// it asks what the content needs, but never more than the screen's work area leaves beside the
// window's frame and its other parts (menu bar, status bar, buttons); the content scrolls only
// when the screen is too small for it, and the control that takes the focus is scrolled into
// view.

#include <QScrollArea>

namespace Gui {

class FittingScrollArea : public QScrollArea {
    Q_OBJECT
public:
    // The area takes the content; it belongs in the window's layout.
    explicit FittingScrollArea(QWidget* content, QWidget* parent = nullptr);
    ~FittingScrollArea() override;

    // Works the minimum out again: the content's needs or the screen have changed.
    void fit();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // All of the control, not only its text cursor as ensureWidgetVisible would; one larger
    // than the view shows its top-left part.
    void showWholly(const QWidget* control);

    QWidget* content_;
    bool followsScreen_ = false;
};

} // namespace Gui

#endif
