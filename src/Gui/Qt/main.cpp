// The Tallyport window. "--app-folder FOLDER" makes FOLDER the application folder, so that a trial
// run or a screenshot keeps its settings and projects out of the real installation.

#include "App/ProgramLocations.h"
#include "Gui/Qt/MainWindow.h"
#include "Gui/Qt/QtUserInterface.h"
#include "Gui/Qt/ScreenPlacement.h"
#include "Siblings/Larchet/PrimaryScreen.h"
#include "Update/UpdateOffer.h"
#include "Utils/FileUtils.h"
#include "Utils/ProgramIdentity.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>

int main(int argc, char* argv[]) {
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromStdString(Utils::productName()));
    QApplication::setApplicationVersion(QString::fromStdString(Utils::programVersion()));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("QARN Application Synchronizer"));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption appFolder(
        QStringLiteral("app-folder"),
        QStringLiteral("Use FOLDER as the application folder (settings, Project folder)."),
        QStringLiteral("FOLDER"));
    parser.addOption(appFolder);
    parser.process(app);
    // The window shares its settings and master projects with the command line, whose
    // executable has another name.
    App::actAsTallyportIn(
        parser.isSet(appFolder)
            ? QDir::toNativeSeparators(QDir(parser.value(appFolder)).absolutePath()).toStdString()
            : Utils::applicationFolder());

    Gui::installPrimaryScreenProvider();
    Gui::QtUserInterface ui;
    int status = 0;
    {
        Gui::MainWindow form(ui);
        form.show();
        status = QApplication::exec();
    }
    Siblings::Larchet::setPrimaryScreenProvider({});
    Update::removeDownloadedSetups();
    return status;
}
