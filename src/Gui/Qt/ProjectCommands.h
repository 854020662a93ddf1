#ifndef TALLYPORT_GUI_QT_PROJECTCOMMANDS_H
#define TALLYPORT_GUI_QT_PROJECTCOMMANDS_H

// The main window's Project menu: new, open, save, save as, rename and delete the master
// project, create and preview its files, export and import it. Each command asks what it needs
// in a dialog, commits the grid first where the grid's text counts, and keeps the recent list.

#include <QObject>
#include <QString>
#include <optional>
#include <string>

class QAction;
class QMenu;
class QWidget;

namespace Controllers {
class MainWindowController;
class ProjectSession;
} // namespace Controllers

namespace Gui {

class OptionsEditor;
class RecentMenuMediator;

class ProjectCommands : public QObject {
    Q_OBJECT
public:
    ProjectCommands(Controllers::MainWindowController& controller, OptionsEditor& editor,
                    QWidget* window);

    // Adds the commands to `menu`; the answer is the recent projects' submenu in it.
    QMenu* fillProjectMenu(QMenu* menu);
    // The list the commands add the project to, and take a gone one from.
    void setRecentList(RecentMenuMediator* recent) { recent_ = recent; }
    // Rename and Delete need a master project file.
    void enableFileCommands(bool hasProjectFile);
    // Opens a master project file as "Open Project" does once a file is chosen, asking first
    // to save unsaved changes.
    void openProjectWithQuery(const QString& path);
    void addCurrentProjectToRecent();
    void createProjectFiles();

signals:
    // The project's name or its unsaved state may have changed.
    void stateChanged();

private:
    Controllers::ProjectSession& session();
    void newProject();
    void openProject();
    void openChosenProject(const QString& path);
    void saveProject();
    void saveProjectAs();
    void renameProject();
    void deleteProject();
    // Shows what "Create Project Files" would write; writes nothing.
    void previewProjectFiles();
    void exportProject();
    void importProject();

    Controllers::MainWindowController& controller_;
    OptionsEditor& editor_;
    QWidget* window_;
    RecentMenuMediator* recent_ = nullptr;
    QAction* renameAction_ = nullptr;
    QAction* deleteAction_ = nullptr;
};

} // namespace Gui

#endif
