// Pictures of the window and its dialogs for a person to look at: the main window (normal and
// slim, at its smallest, with the keyboard's focus on a launch button and on a cell, and slim
// again after a restart), the Options dialog, the About box, the preview of the project files
// and the overwrite question with its details, on a sample project. Usage:
//   tallyport-screenshots APP_FOLDER OUTPUT_FOLDER
// APP_FOLDER becomes the application folder, so nothing touches a real installation.

#include "App/MessageService.h"
#include "App/ProjectManager.h"
#include "App/Settings.h"
#include "Controllers/ProjectSession.h"
#include "Gui/Qt/AboutDialog.h"
#include "Gui/Qt/MainWindow.h"
#include "Gui/Qt/OptionsDialog.h"
#include "Gui/Qt/ProjectFilesPreviewDialog.h"
#include "Gui/Qt/QtUserInterface.h"
#include "Ini/IniSettings.h"
#include "Siblings/SiblingTable.h"
#include "Utils/FileUtils.h"
#include "Utils/Platform.h"
#include "Utils/ProgramIdentity.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <cstdio>
#include <fstream>

namespace {

using App::SiblingNumber;

// Program folders below the application folder; a few programs are installed, the rest not.
void prepareInstallation(const std::string& appFolder) {
    App::ProgramFolders folders;
    for (SiblingNumber sibling : App::programFolderOrder) {
        const std::string folder =
            Utils::joinPath(Utils::joinPath(appFolder, "Programs"), App::siblingName(sibling));
        folders.set(sibling, folder);
        if (sibling == SiblingNumber::Quayline || sibling == SiblingNumber::Harrow ||
            sibling == SiblingNumber::Corrie || sibling == SiblingNumber::Gorsey) {
            Utils::forceFolders(folder);
            Utils::createEmptyFile(App::siblingExecutablePath(folder, sibling));
        }
    }
    const std::string projects = Utils::joinPath(appFolder, "Surveys");
    Utils::forceFolders(projects);
    App::Settings settings;
    settings.writeProgramFolders(folders);
    settings.writeDefaultProjectPath(projects);
    settings.writeRecentProjects({"Previous survey", "Trial 2024"});
}

void sampleProject(Controllers::ProjectSession& controller, const std::string& appFolder) {
    const std::string folder =
        Utils::joinPath(Utils::joinPath(appFolder, "Surveys"), "North Sea 3D");
    if (controller.document().setProjectDetails("North Sea 3D", 4, folder))
        qFatal("The screenshots' project details are refused");
    App::ProjectParms edited = controller.document().projectParms();
    edited.quayline.p2Folder = Utils::joinPath(folder, "P2");
    if (controller.document().setProjectBlock(static_cast<int>(App::SiblingNumber::Quayline),
                                              edited))
        qFatal("The screenshots' Quayline block is refused");
    if (!Utils::done(controller.fileKeeper().saveProject()))
        qFatal("The screenshots' project cannot be saved");
}

void selectNode(Gui::MainWindow& form, int node) {
    auto* tree = form.findChild<QTreeWidget*>("OptionsTree");
    QTreeWidgetItem* root = tree->topLevelItem(0);
    tree->setCurrentItem(node == 0 ? root : root->child(node - 1));
}

// Answers Yes to every question, so that the sample's project files can be written unseen.
class AgreeingMessages : public App::MessageService {
public:
    int showMessage(App::MessageKind, const std::string&, int) override {
        return App::MessageResult::yes;
    }
};

// The sample's project files as a crew leaves them: written once, then tuned in the siblings.
void writeTunedProjectFiles(const App::ProjectParms& project) {
    AgreeingMessages agree;
    App::ProjectManager manager(agree, Siblings::siblingTable());
    App::ProgramFolders folders;
    {
        App::Settings settings;
        folders = settings.readProgramFolders();
    }
    if (!Utils::done(manager.createAllProjectFiles(project, folders)))
        qFatal("The screenshots' project files cannot be written");
    for (const App::PlannedFile& file : manager.planProjectFiles(project, folders)) {
        Ini::IniSettings ini(Ini::IniSettings::FileBytes{file.text});
        const std::vector<std::string> sections = ini.sectionNames();
        for (std::size_t i = 0; i < sections.size() && i < 3; ++i) {
            const std::vector<std::string> keys = ini.keyNames(sections[i]);
            if (!keys.empty())
                ini.writeString(sections[i], keys.back(), "tuned on board");
        }
        ini.deleteKey(sections.front(), ini.keyNames(sections.front()).front());
        std::ofstream(Utils::Platform::toPath(file.path), std::ios::binary) << ini.text();
    }
}

bool save(QWidget& widget, const QString& folder, const QString& name);

// Runs "Create Project Files" over the tuned files and pictures its first overwrite question
// with the details open; every question is then answered No, so nothing is replaced.
bool pictureOverwriteQuestion(Gui::MainWindow& form, const QString& output) {
    bool pictured = false;
    bool saved = false;
    QTimer answer;
    answer.setInterval(50);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        if (!pictured && box->button(QMessageBox::No)) {
            pictured = true;
            for (QAbstractButton* button : box->buttons()) {
                if (box->buttonRole(button) == QMessageBox::ActionRole)
                    button->click(); // "Show Details..."
            }
            saved = save(*box, output, "overwrite-question-details.png");
        }
        QAbstractButton* no = box->button(QMessageBox::No);
        (no ? no : box->button(QMessageBox::Ok))->click();
    });
    answer.start();
    const bool created = Utils::done(form.session().files().createProjectFiles());
    answer.stop();
    if (!created)
        qFatal("The screenshots' project files cannot be created");
    return saved;
}

bool save(QWidget& widget, const QString& folder, const QString& name) {
    QApplication::processEvents();
    const QString path = QDir(folder).filePath(name);
    const bool saved = widget.grab().save(path);
    std::printf("%s %s\n", saved ? "saved" : "could not save", qPrintable(path));
    return saved;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: tallyport-screenshots APP_FOLDER OUTPUT_FOLDER\n");
        return 2;
    }
    const std::string appFolder =
        QDir::toNativeSeparators(QDir(argv[1]).absolutePath()).toStdString();
    const QString output = QDir(argv[2]).absolutePath();
    Utils::Platform::setExecutablePathOverride(Utils::joinPath(appFolder, "Tallyport"));
    prepareInstallation(appFolder);

    Gui::QtUserInterface ui;
    bool ok = true;
    {
        Gui::MainWindow form(ui);
        sampleProject(form.session(), appFolder);
        form.show();
        ok &= QTest::qWaitForWindowExposed(&form);
        form.activateWindow();
        ok &= QTest::qWaitForWindowActive(&form);
        // The window as a user sees it after picking the Quayline block.
        selectNode(form, 1);
        form.toggleLayout();
        form.toggleLayout();
        ok &= save(form, output, "main-window.png");
        form.toggleLayout();
        ok &= save(form, output, "main-window-slim.png");
        form.toggleLayout();

        // Where the keyboard is: on a launch button, then in a cell of the Harrow block, whose
        // labels are the longest.
        form.findChild<QToolButton*>("RunHarrowButton")->setFocus(Qt::TabFocusReason);
        ok &= save(form, output, "main-window-focus-launch.png");
        selectNode(form, 2);
        form.findChild<QTableWidget*>("OptionsGrid")
            ->cellWidget(1, 1)
            ->setFocus(Qt::TabFocusReason);
        ok &= save(form, output, "main-window-focus-cell.png");
        // As small as the window goes.
        const QSize normalSize = form.size();
        form.resize(1, 1);
        ok &= save(form, output, "main-window-minimum.png");
        form.resize(normalSize);

        Gui::OptionsDialog options(ui, &form);
        options.show();
        ok &= QTest::qWaitForWindowExposed(&options);
        ok &= save(options, output, "options.png");
        options.reject();

        Gui::AboutDialog about(Utils::mainCaption({}), App::AboutInfo{"Tallyport", 45975}, &form);
        about.show();
        ok &= QTest::qWaitForWindowExposed(&about);
        ok &= save(about, output, "about.png");
        about.accept();

        writeTunedProjectFiles(form.session().document().projectParms());
        Gui::ProjectFilesPreviewDialog preview(*form.session().files().previewProjectFiles(),
                                               &form);
        preview.show();
        ok &= QTest::qWaitForWindowExposed(&preview);
        preview.filesTable()->selectRow(1);
        ok &= save(preview, output, "preview-project-files.png");
        preview.accept();
        ok &= pictureOverwriteQuestion(form, output);
        // Closed in the slim layout, for the next start.
        form.toggleLayout();
    }
    {
        Gui::MainWindow form(ui);
        form.show();
        ok &= QTest::qWaitForWindowExposed(&form);
        ok &= save(form, output, "main-window-slim-restarted.png");
        form.toggleLayout();
        ok &= save(form, output, "main-window-restarted-options-shown.png");
    }
    return ok ? 0 : 1;
}
