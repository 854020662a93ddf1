#ifndef TALLYPORT_GUI_QT_LAUNCHBUTTON_H
#define TALLYPORT_GUI_QT_LAUNCHBUTTON_H

// A launch button: a click, Space or Enter starts the program; the arrow part, Alt+Down, F4,
// Shift+F10 and the Menu key open its drop-down menu. It is never made smaller than its
// caption and logo need.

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
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void dropDownClosed();
};

} // namespace Gui

#endif
