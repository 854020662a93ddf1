#include "Gui/Qt/ProjectCommands.h"

#include "App/MasterProjectFile.h"
#include "Controllers/MainWindowController.h"
#include "Controllers/ProjectSession.h"
#include "Gui/MenuMnemonics.h"
#include "Gui/PromptRequest.h"
#include "Gui/Qt/FileDialogs.h"
#include "Gui/Qt/OptionsEditor.h"
#include "Gui/Qt/ProjectFilesPreviewDialog.h"
#include "Gui/Qt/PromptDialog.h"
#include "Gui/Qt/RecentMenuMediator.h"
#include "Gui/Qt/SiblingFileHistoryDialog.h"
#include "Gui/StartFolder.h"
#include "Siblings/SiblingTable.h"
#include "Utils/FileUtils.h"
#include "Utils/StringUtils.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QMenu>

namespace Gui {

ProjectCommands::ProjectCommands(Controllers::MainWindowController& controller,
                                 OptionsEditor& editor, QWidget* window)
    : QObject(window), controller_(controller), editor_(editor), window_(window) {}

Controllers::ProjectSession& ProjectCommands::session() {
    return controller_.session();
}

QMenu* ProjectCommands::fillProjectMenu(QMenu* menu) {
    menu->addAction(QStringLiteral("&New Project"), QKeySequence::New, this,
                    &ProjectCommands::newProject);
    menu->addAction(QStringLiteral("&Open Project"), QKeySequence::Open, this,
                    &ProjectCommands::openProject);
    menu->addAction(QStringLiteral("&Save Project"), QKeySequence::Save, this,
                    &ProjectCommands::saveProject);
    menu->addAction(QStringLiteral("Save Project &As..."),
                    QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), this,
                    &ProjectCommands::saveProjectAs);
    renameAction_ = menu->addAction(QStringLiteral("Rena&me Project..."), this,
                                    &ProjectCommands::renameProject);
    deleteAction_ = menu->addAction(QStringLiteral("&Delete Project..."), this,
                                    &ProjectCommands::deleteProject);
    QMenu* recentMenu = menu->addMenu(QStringLiteral("&Recent Projects"));
    recentMenu->setObjectName(QStringLiteral("RecentProjectsMenu"));
    menu->addSeparator();
    menu->addAction(QStringLiteral("&Create Project Files"), QKeySequence(Qt::CTRL | Qt::Key_R),
                    this, &ProjectCommands::createProjectFiles)
        ->setObjectName(QStringLiteral("CreateProjectFilesAction"));
    menu->addAction(QStringLiteral("Pre&view Project Files..."), this,
                    &ProjectCommands::previewProjectFiles)
        ->setObjectName(QStringLiteral("PreviewProjectFilesAction"));
    menu->addAction(QStringLiteral("Open Project &Folder"), this,
                    [this] { session().launcher().openProjectFolder(); });
    QMenu* versions = menu->addMenu(QStringLiteral("Ear&lier Versions of Project Files"));
    versions->setObjectName(QStringLiteral("EarlierVersionsMenu"));
    std::vector<App::SiblingNumber> withFiles;
    std::vector<std::string> names;
    for (const App::SiblingEntry& entry : Siblings::siblingTable()) {
        if (entry.hasProjectFile()) {
            withFiles.push_back(entry.number);
            names.push_back(App::siblingName(entry.number));
        }
    }
    const std::vector<std::string> captions = withMnemonics(names);
    for (std::size_t i = 0; i < captions.size(); ++i)
        versions->addAction(QString::fromStdString(captions[i] + "..."), this,
                            [this, sibling = withFiles[i]] {
                                showSiblingFileHistory(session().files(), sibling, window_);
                            });
    menu->addSeparator();
    menu->addAction(QStringLiteral("&Export Project..."), this, &ProjectCommands::exportProject)
        ->setObjectName(QStringLiteral("ExportProjectAction"));
    menu->addAction(QStringLiteral("&Import Project..."), this, &ProjectCommands::importProject)
        ->setObjectName(QStringLiteral("ImportProjectAction"));
    return recentMenu;
}

void ProjectCommands::enableFileCommands(bool hasProjectFile) {
    renameAction_->setEnabled(hasProjectFile);
    deleteAction_->setEnabled(hasProjectFile);
}

void ProjectCommands::newProject() {
    if (!Utils::done(session().fileKeeper().newProjectWithQuery())) {
        // The question may have saved the project.
        emit stateChanged();
        return;
    }
    editor_.refresh();
    // A new project is named first.
    editor_.focusProjectName();
}

void ProjectCommands::saveProjectAs() {
    editor_.commit();
    // A copy gets a folder of its own below the default one, as a new project does; without a
    // default, beside the project's own.
    const App::ProjectDetails& details = session().document().projectParms().details;
    std::string base = controller_.defaultProjectFolder();
    if (base.empty() && !details.folder.empty())
        base = Utils::directoryOf(details.folder);
    PromptRequest parms;
    parms.caption = "Save Project As";
    parms.prompt1 = "New project name:";
    parms.text1 = details.name;
    parms.prompt2 = "Project folder:";
    parms.secondFromFirst = [base](const std::string& name) {
        return Controllers::ProjectDocument::folderForName(base, name);
    };
    parms.text2 = parms.secondFromFirst(parms.text1);
    parms.browseFolders = true;
    // A refused name or folder keeps the dialog open with what was typed.
    const DialogResult result =
        showPrompt(window_, DialogMode::TwoEditsBrowse, parms, [this](const DialogResult& typed) {
            return Utils::done(session().fileKeeper().saveProjectAs(typed.text1, typed.text2));
        });
    if (result.ok) {
        // The edits before belong to the project under its old name.
        editor_.refresh();
        addCurrentProjectToRecent();
        return;
    }
    emit stateChanged();
}

void ProjectCommands::renameProject() {
    editor_.commit();
    const std::string oldName = session().document().projectParms().details.name;
    PromptRequest parms;
    parms.caption = "Rename Project";
    parms.prompt1 = "New project name:";
    parms.text1 = oldName;
    // A refused name keeps the dialog open with what was typed.
    const DialogResult result =
        showPrompt(window_, DialogMode::Edit, parms, [this](const DialogResult& typed) {
            return Utils::done(session().fileKeeper().renameProject(typed.text1));
        });
    if (result.ok) {
        recent_->removeEntry(App::masterProjectFileName(oldName));
        editor_.refresh();
        addCurrentProjectToRecent();
        return;
    }
    emit stateChanged();
}

void ProjectCommands::deleteProject() {
    const std::string name = session().document().projectParms().details.name;
    if (!Utils::done(session().fileKeeper().deleteProject()))
        return;
    recent_->removeEntry(App::masterProjectFileName(name));
    editor_.refresh();
}

void ProjectCommands::openProject() {
    const bool goOn = Utils::done(session().fileKeeper().querySaveIfChanged());
    // The question may have saved the project.
    emit stateChanged();
    if (!goOn)
        return;
    QFileDialog dialog(window_);
    dialog.setWindowTitle(QStringLiteral("Open Project"));
    prepareOpenDialog(dialog, App::masterProjectFilePath({}), {});
    dialog.setNameFilters(
        {QStringLiteral("Master project files (*.prj)"), QStringLiteral("All files (*)")});
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    openChosenProject(QDir::toNativeSeparators(dialog.selectedFiles().constFirst()));
}

void ProjectCommands::openProjectWithQuery(const QString& path) {
    if (Utils::done(session().fileKeeper().querySaveIfChanged()))
        openChosenProject(path);
}

void ProjectCommands::openChosenProject(const QString& path) {
    if (Utils::done(session().fileKeeper().openProjectFile(path.toStdString()))) {
        editor_.refresh();
        addCurrentProjectToRecent();
    }
}

void ProjectCommands::saveProject() {
    // What the grid shows is what is saved, even while a cell is still being typed in.
    editor_.commit();
    const std::string oldFile = session().fileKeeper().projectFile();
    const App::ProjectParms before = session().document().projectParms();
    // A save that failed was told; the window shows the project's state either way.
    (void)session().fileKeeper().saveProject();
    // The save may have taken what another program saved into the file meanwhile.
    if (session().document().projectParms() != before)
        editor_.refresh();
    // A save of an edited name renames the project: the old name leaves the recent list.
    if (!oldFile.empty() && !Utils::fileExists(oldFile))
        recent_->removeEntry(Utils::fileNameWithoutExtension(oldFile));
    emit stateChanged();
    addCurrentProjectToRecent();
}

void ProjectCommands::createProjectFiles() {
    editor_.commit();
    // Files that could not be created were told; the window shows their state either way.
    (void)session().files().createProjectFiles();
    emit stateChanged();
    addCurrentProjectToRecent();
}

void ProjectCommands::exportProject() {
    const App::ProjectParms project = session().document().projectParms();
    const QString start = QString::fromStdString(Utils::joinPath(
        project.details.folder, Utils::safeFileName(project.details.name, "_") + ".zip"));
    // The controller asks about an existing file itself, for the command line too.
    const QString path =
        QFileDialog::getSaveFileName(window_, QStringLiteral("Export Project"), start,
                                     QStringLiteral("Project archives (*.zip);;All files (*)"),
                                     nullptr, QFileDialog::DontConfirmOverwrite);
    if (path.isEmpty())
        return;
    // An export that stopped was told. It may have saved the project first, whatever its end.
    (void)session().transfer().exportProject(QDir::toNativeSeparators(path).toStdString());
    emit stateChanged();
}

void ProjectCommands::importProject() {
    // An archive is looked for where export puts one: the project's folder, else the default.
    const QString start = QString::fromStdString(startFolder(
        session().document().projectParms().details.folder, controller_.defaultProjectFolder()));
    const QString path =
        QFileDialog::getOpenFileName(window_, QStringLiteral("Import Project"), start,
                                     QStringLiteral("Project archives (*.zip);;All files (*)"));
    if (path.isEmpty())
        return;
    // The folder is asked once the archive is known good, with the project's default proposed.
    const auto chooseFolder = [this](const std::string& proposed) -> std::optional<std::string> {
        PromptRequest parms;
        parms.caption = "Import Project";
        parms.prompt1 = "Project folder on this machine:";
        parms.text1 = proposed;
        parms.browseFolders = true;
        parms.okCaption = "&Import";
        const DialogResult result = showPrompt(window_, DialogMode::EditBrowse, parms);
        if (!result.ok)
            return std::nullopt;
        return result.text1;
    };
    if (Utils::done(session().transfer().importProject(QDir::toNativeSeparators(path).toStdString(),
                                                       {}, chooseFolder))) {
        editor_.refresh();
        addCurrentProjectToRecent();
    }
    emit stateChanged();
}

void ProjectCommands::previewProjectFiles() {
    editor_.commit();
    std::optional<std::vector<App::FilePreview>> files = session().files().previewProjectFiles();
    emit stateChanged();
    if (!files)
        return;
    // Taking a file's values is an edit of the project, undone like any other.
    const auto take = [this](App::SiblingNumber sibling, const std::vector<std::string>& keys)
        -> std::optional<std::vector<App::FilePreview>> {
        bool taken = false;
        editor_.recordChange(QStringLiteral("Take the File's Values"), [&] {
            taken = Utils::done(session().files().adoptSiblingFile(sibling, keys));
        });
        emit stateChanged();
        return taken ? session().files().previewProjectFiles() : std::nullopt;
    };
    ProjectFilesPreviewDialog preview(std::move(*files), window_, take);
    preview.exec();
}

void ProjectCommands::addCurrentProjectToRecent() {
    // Only a project on disk can be reopened from the list.
    if (!session().fileKeeper().isSaved())
        return;
    // The entry names the master project file, so that it finds that file again after a
    // restart whatever characters the project name holds.
    recent_->addEntry(App::masterProjectFileName(session().document().projectParms().details.name));
}

} // namespace Gui
