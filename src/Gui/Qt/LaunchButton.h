#ifndef TALLYPORT_GUI_QT_LAUNCHBUTTON_H
#define TALLYPORT_GUI_QT_LAUNCHBUTTON_H

// A launch button: a click, Space or Enter starts the program; the arrow part, Alt+Down, F4,
// Shift+F10 and the Menu key open its drop-down menu. It is never made narrower than its
// caption and logo need; short of height (a small or zoomed screen) it shows its caption alone
// on one line, so that every launch button stays in view.

#include <QToolButton>

class QMenu;

namespace Gui {

class LaunchButton : public QToolButton {
    Q_OBJECT
public:
    explicit LaunchButton(QWidget* parent = nullptr);

    void setDropDownMenu(QMenu* menu);
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QSize sizeFor(Qt::ToolButtonStyle shown) const;
    void fitCaption();
    void dropDownClosed();
};

} // namespace Gui

#endif
