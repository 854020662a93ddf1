#ifndef TALLYPORT_GUI_QT_MAINWINDOW_H
#define TALLYPORT_GUI_QT_MAINWINDOW_H

// The main window: it composes the launch panel, the editor of the master project's blocks, the
// Project menu's commands and the watcher of the files' states, and keeps the layout (normal or
// slim), the title and the status bar. It holds no project logic and reads no settings: every
// command goes to the controller and its project session.

#include "App/SiblingNumber.h"
#include "Controllers/MainWindowController.h"
#include "Gui/Qt/HelpMenuMediator.h"
#include "Gui/Qt/RecentMenuMediator.h"

#include <QMainWindow>
#include <QPointer>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QLabel;
class QPushButton;
class QTimer;

namespace Controllers {
class UserInterface;
} // namespace Controllers

namespace Gui {

class FileStateWatcher;
class FittingScrollArea;
class LaunchPanel;
class ProjectActionPanel;
class ProjectCommands;
class OptionsEditor;
class WindowPlacementKeeper;

class MainWindow : public QMainWindow,
                   public RecentMenuMediator::Observer,
                   public HelpMenuMediator::Observer {
    Q_OBJECT
public:
    explicit MainWindow(Controllers::UserInterface& ui, QWidget* parent = nullptr);
    ~MainWindow() override;

    Controllers::ProjectSession& session() { return controller_->session(); }
    std::vector<std::string> recentProjects() const { return recent_->entries(); }
    bool isSlimView() const { return slimView_ == 1; }
    int selectedNode() const;
    std::optional<App::SiblingNumber> dropDownProgram() const;

    // The layout button: slim (launch buttons only) and back.
    void toggleLayout();

    bool openRecentProject(const std::string& name) override;
    // The project's own name, as its file holds it, not the file's name.
    std::string recentProjectCaption(const std::string& name) override;
    void about() override;
    void checkForUpdates() override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    QWidget* createMainPanel();
    // The line that tells a first start what to do when no sibling program is found.
    QWidget* createNoProgramsNotice();
    void createMenus();
    // The launch buttons and the Launch menu show which programs are installed.
    void updateLaunchButtons();
    // At start-up the restored width may be a slim window's: it is no width for the normal
    // layout to come back at.
    void setLayout(bool slim, bool keepNormalWidth = true);
    // The status bar and the title: the project's name and whether it has unsaved changes.
    void showProjectState();
    // Each active sibling's file as it is on disk against what the project would write (in the
    // tree and on the launch buttons' tips), and a master project file changed on disk.
    void showFileStates();
    void launchSibling(App::SiblingNumber sibling);

    void optionsClick();
    // Shows the activity log beside the window, or brings it forward when it is open.
    void activityLogClick();

    Controllers::UserInterface& ui_;
    std::unique_ptr<Controllers::MainWindowController> controller_;
    std::unique_ptr<WindowPlacementKeeper> placement_;
    QPointer<QDialog> activityLog_;

    int normalWidth_ = 0;
    int slimView_ = 0;
    // The layout's caption, shown in the title after the project.
    QString caption_;
    bool formShown_ = false;

    QWidget* content_ = nullptr;
    FittingScrollArea* scroll_ = nullptr;
    LaunchPanel* launchPanel_ = nullptr;
    QWidget* mainPanel_ = nullptr;
    OptionsEditor* editor_ = nullptr;
    ProjectActionPanel* actions_ = nullptr;
    QLabel* statusLabel_ = nullptr;
    QWidget* noProgramsNotice_ = nullptr;
    ProjectCommands* commands_ = nullptr;
    QTimer* startupTimer_ = nullptr;
    RecentMenuMediator* recent_ = nullptr;
    FileStateWatcher* fileStates_ = nullptr;
    HelpMenuMediator* help_ = nullptr;
};

} // namespace Gui

#endif
