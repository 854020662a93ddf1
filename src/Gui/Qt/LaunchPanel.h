#ifndef TALLYPORT_GUI_QT_LAUNCHPANEL_H
#define TALLYPORT_GUI_QT_LAUNCHPANEL_H

// The main window's launch panel: a button per sibling that starts it on the project, with a
// drop-down of its manual, release notes and installation folder, and the layout button below.
// Each button shows whether its program is installed and its file's state on disk.

#include "App/ProjectFilesPreview.h"
#include "App/SiblingNumber.h"

#include <QIcon>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>
#include <vector>

class QAction;
class QMenu;
class QPushButton;
class QToolButton;

namespace Controllers {
class MainWindowController;
}

namespace Gui {

class LaunchPanel : public QWidget {
    Q_OBJECT
public:
    explicit LaunchPanel(Controllers::MainWindowController& controller, QWidget* parent = nullptr);

    // The sibling whose drop-down was opened last; its commands act on it.
    std::optional<App::SiblingNumber> dropDownProgram() const { return dropDownProgram_; }
    // Adds a command per sibling that starts it, in the buttons' order, with mnemonics.
    void fillLaunchMenu(QMenu* menu);
    // Shows which programs are installed, on the buttons and in the launch menu; false when
    // none is.
    bool showInstalledPrograms();
    // The first line of each button's tip: its file's state, `tipOf` the file.
    void showFileStates(const std::vector<App::FilePreview>& states,
                        const std::function<QString(const App::FilePreview&)>& tipOf);
    // The layout button's caption for the slim layout or the normal one.
    void showLayout(bool slim);

signals:
    // A launch button or menu command asks for the sibling to be started.
    void launchRequested(App::SiblingNumber sibling);
    void layoutToggled();

private:
    void dropDownOpened(App::SiblingNumber sibling);
    QToolButton*& buttonOf(App::SiblingNumber sibling);

    Controllers::MainWindowController& controller_;
    std::optional<App::SiblingNumber> dropDownProgram_;
    QIcon logo_;
    QIcon mutedLogo_;
    std::array<QToolButton*, App::siblingCount> buttons_{};
    std::array<QAction*, App::siblingCount> launchActions_{};
    QAction* viewUserManual_ = nullptr;
    QAction* viewReleaseNotes_ = nullptr;
    QAction* openInstallationFolder_ = nullptr;
    QAction* earlierVersions_ = nullptr;
    QPushButton* layoutButton_ = nullptr;
};

} // namespace Gui

#endif
