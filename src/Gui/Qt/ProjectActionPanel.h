#ifndef TALLYPORT_GUI_QT_PROJECTACTIONPANEL_H
#define TALLYPORT_GUI_QT_PROJECTACTIONPANEL_H

// The main window's row of actions below the options: the project that "Create Project Files"
// writes and its folder, beside the button itself. The window keeps it in view at every zoom
// while the options above it scroll.

#include <QWidget>

class QLabel;
class QPushButton;

namespace Gui {

class ProjectActionPanel : public QWidget {
    Q_OBJECT
public:
    explicit ProjectActionPanel(QWidget* parent = nullptr);

    QPushButton* createButton() const { return createButton_; }
    // A folder too long for the row is cut in its middle, visibly; its tip holds it whole.
    void showProject(const QString& name, const QString& folder);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showFolder();

    QLabel* name_;
    QLabel* folder_;
    QString folderPath_;
    QPushButton* createButton_;
};

} // namespace Gui

#endif
