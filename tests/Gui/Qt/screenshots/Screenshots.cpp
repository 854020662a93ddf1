// Pictures of the window and its dialogs for a person to look at: the main window (normal and
// slim), the Options dialog and the About box, on a sample project. Usage:
//   tallyport-screenshots APP_FOLDER OUTPUT_FOLDER
// APP_FOLDER becomes the application folder, so nothing touches a real installation.

#include "App/Settings.h"
#include "Gui/MainFormController.h"
#include "Gui/Qt/QtUserInterface.h"
#include "Gui/Qt/TAboutBox.h"
#include "Gui/Qt/TMainForm.h"
#include "Gui/Qt/TSettingsForm.h"
#include "Utils/FileUtils.h"
#include "Utils/Platform.h"
#include "Utils/ProgramIdentity.h"

#include <QApplication>
#include <QDir>
#include <QTest>
#include <QTreeWidget>
#include <cstdio>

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

void sampleProject(Gui::MainFormController& controller, const std::string& appFolder) {
    const std::string folder =
        Utils::joinPath(Utils::joinPath(appFolder, "Surveys"), "North Sea 3D");
    controller.setProjectDetails("North Sea 3D", 4, folder);
    App::ProjectQuayline quayline = controller.projectParms().quayline;
    quayline.p2Folder = Utils::joinPath(folder, "P2");
    controller.setQuaylineParms(quayline);
    controller.saveProject();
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
        Gui::TMainForm form(ui);
        sampleProject(form.controller(), appFolder);
        form.show();
        ok &= QTest::qWaitForWindowExposed(&form);
        // The window as a user sees it after picking the Quayline block.
        auto* tree = form.findChild<QTreeWidget*>("TreeView");
        tree->setCurrentItem(tree->topLevelItem(0)->child(0));
        form.toggleLayout();
        form.toggleLayout();
        ok &= save(form, output, "main-window.png");
        form.toggleLayout();
        ok &= save(form, output, "main-window-slim.png");
        form.toggleLayout();

        Gui::TSettingsForm options(ui, &form);
        options.show();
        ok &= QTest::qWaitForWindowExposed(&options);
        ok &= save(options, output, "options.png");
        options.reject();

        Gui::TAboutBox about(Utils::mainCaption({}), App::AboutInfo{"Tallyport", 45975}, &form);
        about.show();
        ok &= QTest::qWaitForWindowExposed(&about);
        ok &= save(about, output, "about.png");
        about.accept();
    }
    return ok ? 0 : 1;
}
