#include "Gui/Qt/MainWindow.h"

#include "App/MasterProjectFile.h"
#include "App/SiblingNumber.h"
#include "Controllers/MainWindowController.h"
#include "Controllers/UserInterface.h"
#include "Gui/MainWindowLayout.h"
#include "Gui/MainWindowTitle.h"
#include "Gui/Qt/ActivityLogDialog.h"
#include "Gui/Qt/Branding.h"
#include "Gui/Qt/FileStateWatcher.h"
#include "Gui/Qt/FittingScrollArea.h"
#include "Gui/Qt/LaunchPanel.h"
#include "Gui/Qt/OptionsEditor.h"
#include "Gui/Qt/ProjectActionPanel.h"
#include "Gui/Qt/ProjectCommands.h"
#include "Gui/Qt/ScreenPlacement.h"
#include "Gui/Qt/WindowPlacementKeeper.h"
#include "Utils/ProgramIdentity.h"

#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace Gui {

namespace {

using App::SiblingNumber;

constexpr int recentProjectsShown = 10;

// The single master project file a drag carries, or nothing.
QString masterProjectFileOf(const QMimeData* data) {
    if (!data || !data->hasUrls() || data->urls().size() != 1)
        return {};
    const QString path = data->urls().constFirst().toLocalFile();
    if (path.isEmpty() ||
        QFileInfo(path).suffix().compare(QStringLiteral("prj"), Qt::CaseInsensitive) != 0)
        return {};
    return QDir::toNativeSeparators(path);
}

// A notice with room for the two lines it wraps onto in a narrow window, whose height is no
// height-for-width: that would make the window's scrolling content as tall as all of its parts
// would like rather than as they need, and the options would no longer give way on a small or
// zoomed screen.
class WrappedNotice : public QLabel {
public:
    explicit WrappedNotice(const QString& text) : QLabel(text) {
        setWordWrap(true);
        setMinimumHeight(2 * fontMetrics().lineSpacing());
    }
    bool hasHeightForWidth() const override { return false; }
};

} // namespace

MainWindow::MainWindow(Controllers::UserInterface& ui, QWidget* parent)
    : QMainWindow(parent), ui_(ui),
      controller_(std::make_unique<Controllers::MainWindowController>(ui)),
      placement_(std::make_unique<WindowPlacementKeeper>(this, "Main", std::string())),
      caption_(QString::fromStdString(Utils::mainCaption({}))) {
    setObjectName(QStringLiteral("MainWindow"));
    setWindowIcon(logoIcon());
    // As designed at the work area's top-left corner, unless the screen is smaller.
    resizeWithinScreen(this, 1025, 662);
    placeOnWorkArea(this, 0, 0);
    normalWidth_ = width();

    content_ = new QWidget;
    content_->setObjectName(QStringLiteral("Content"));
    auto* layout = new QHBoxLayout(content_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    launchPanel_ = new LaunchPanel(*controller_);
    connect(launchPanel_, &LaunchPanel::launchRequested, this, &MainWindow::launchSibling);
    connect(launchPanel_, &LaunchPanel::layoutToggled, this, &MainWindow::toggleLayout);
    layout->addWidget(launchPanel_);
    layout->addWidget(createMainPanel(), 1);
    // On a small or zoomed screen the content scrolls.
    scroll_ = new FittingScrollArea(content_, this);
    scroll_->setObjectName(QStringLiteral("ContentScrollArea"));
    setCentralWidget(scroll_);

    statusLabel_ = new QLabel(this);
    statusLabel_->setObjectName(QStringLiteral("StatusLabel"));
    statusLabel_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    statusBar()->addWidget(statusLabel_, 1);

    createMenus();
    // What is on disk is shown as it changes: the master project file and every active
    // sibling's file, with the folders they lie in (a save replaces a file, and a new one
    // appears in its folder). Bursts of changes are shown once.
    fileStates_ = new FileStateWatcher(this);
    connect(fileStates_, &FileStateWatcher::changed, this, &MainWindow::showFileStates);
    updateLaunchButtons();
    setAcceptDrops(true);
    editor_->refresh();

    startupTimer_ = new QTimer(this);
    startupTimer_->setObjectName(QStringLiteral("StartupTimer"));
    startupTimer_->setSingleShot(true);
    startupTimer_->setInterval(1000);
    // The scheduled update check runs once the window is up, never holding up its start.
    connect(startupTimer_, &QTimer::timeout, this, [this] { controller_->startupUpdateCheck(); });
    startupTimer_->start();
}

MainWindow::~MainWindow() {
    // Closing the window below moves the focus out of an open cell editor, whose signals would
    // then reach this form after its members are gone: nothing may call back from here on.
    for (QObject* child : findChildren<QObject*>())
        child->disconnect(this);
    // The log it shows goes with the controller.
    delete activityLog_;
    controller_->writeWindowSettings(slimView_ == 1, recent_->entries());
    controller_.reset();
    placement_.reset();
}

QWidget* MainWindow::createMainPanel() {
    mainPanel_ = new QWidget;
    mainPanel_->setObjectName(QStringLiteral("MainPanel"));
    auto* layout = new QVBoxLayout(mainPanel_);
    layout->setContentsMargins(0, 0, 15, 8);

    auto* title = new QLabel(QStringLiteral("QARN Application Synchronizer"));
    title->setObjectName(QStringLiteral("TitleLabel"));
    title->setAlignment(Qt::AlignCenter);
    title->setFixedHeight(56);
    QFont titleFont = title->font();
    titleFont.setPointSize(16);
    titleFont.setBold(true);
    titleFont.setItalic(true);
    title->setFont(titleFont);
    layout->addWidget(title);
    layout->addWidget(createNoProgramsNotice());

    editor_ = new OptionsEditor(*controller_, ui_);
    connect(editor_, &OptionsEditor::projectShown, this, &MainWindow::showProjectState);
    commands_ = new ProjectCommands(*controller_, *editor_, this);
    connect(commands_, &ProjectCommands::stateChanged, this, &MainWindow::showProjectState);
    // The options take what room is left and scroll inside it; the actions below stay in view.
    layout->addWidget(editor_, 1);
    actions_ = new ProjectActionPanel;
    connect(actions_->createButton(), &QPushButton::clicked, commands_,
            &ProjectCommands::createProjectFiles);
    editor_->setTabExit(actions_->createButton());
    layout->addWidget(actions_);
    return mainPanel_;
}

QWidget* MainWindow::createNoProgramsNotice() {
    noProgramsNotice_ = new QFrame;
    noProgramsNotice_->setObjectName(QStringLiteral("NoProgramsNotice"));
    noProgramsNotice_->setStyleSheet(
        QStringLiteral("#NoProgramsNotice { background: #fff4ce; border: 1px solid #e0c060; "
                       "border-radius: 4px; }"));
    auto* layout = new QHBoxLayout(noProgramsNotice_);
    layout->setContentsMargins(8, 4, 8, 4);
    auto* text = new WrappedNotice(QStringLiteral(
        "No QARN program was found. Please set the program folders in Tools > Options."));
    auto* options = new QPushButton(QStringLiteral("&Options..."));
    options->setObjectName(QStringLiteral("NoProgramsOptionsButton"));
    options->setAutoDefault(true);
    connect(options, &QPushButton::clicked, this, &MainWindow::optionsClick);
    layout->addWidget(text, 1);
    layout->addWidget(options);
    return noProgramsNotice_;
}

void MainWindow::createMenus() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("FileMenu"));
    // Ctrl+Q on every platform: the standard Quit key is none on Windows.
    file->addAction(QStringLiteral("E&xit"), QKeySequence(Qt::CTRL | Qt::Key_Q), this,
                    &QWidget::close);

    QMenu* edit = menuBar()->addMenu(QStringLiteral("&Edit"));
    edit->setObjectName(QStringLiteral("EditMenu"));
    QAction* undo = editor_->createUndoAction(this);
    undo->setShortcut(QKeySequence::Undo);
    QAction* redo = editor_->createRedoAction(this);
    // Both keys people know for it, whatever the platform's own choice.
    redo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    edit->addAction(undo);
    edit->addAction(redo);

    QMenu* project = menuBar()->addMenu(QStringLiteral("&Project"));
    project->setObjectName(QStringLiteral("ProjectMenu"));
    QMenu* recentMenu = commands_->fillProjectMenu(project);

    QMenu* launch = menuBar()->addMenu(QStringLiteral("&Launch"));
    launch->setObjectName(QStringLiteral("LaunchMenu"));
    launchPanel_->fillLaunchMenu(launch);
    // A program installed meanwhile is offered without a restart.
    connect(launch, &QMenu::aboutToShow, this, &MainWindow::updateLaunchButtons);

    QMenu* tools = menuBar()->addMenu(QStringLiteral("&Tools"));
    tools->setObjectName(QStringLiteral("ToolsMenu"));
    tools->addAction(QStringLiteral("&Options"), this, &MainWindow::optionsClick);
    tools
        ->addAction(QStringLiteral("&Activity Log"), QKeySequence(QStringLiteral("Ctrl+L")), this,
                    &MainWindow::activityLogClick)
        ->setObjectName(QStringLiteral("ActivityLogAction"));

    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("HelpMenu"));

    // F10 opens the first menu, as on the desktops whose users expect it.
    auto* menuKey = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(menuKey, &QShortcut::activated, this,
            [this] { menuBar()->setActiveAction(menuBar()->actions().constFirst()); });

    recent_ = new RecentMenuMediator(recentMenu, *this, recentProjectsShown);
    commands_->setRecentList(recent_);
    help_ = new HelpMenuMediator(help, Utils::productName(), ui_, this);
}

void MainWindow::activityLogClick() {
    // Not modal: the log follows what the window does while it stays open.
    if (!activityLog_) {
        activityLog_ = new ActivityLogDialog(session().activityLog(), this);
        activityLog_->setAttribute(Qt::WA_DeleteOnClose);
    }
    activityLog_->show();
    activityLog_->raise();
    activityLog_->activateWindow();
}

void MainWindow::updateLaunchButtons() {
    noProgramsNotice_->setVisible(!launchPanel_->showInstalledPrograms());
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (formShown_ || event->spontaneous())
        return;
    formShown_ = true;
    const Controllers::MainWindowController::WindowSettings stored =
        controller_->readWindowSettings();
    // Without a stored layout the window stays as designed. A normal layout's restored width
    // is the one to keep.
    if (stored.hasLayout) {
        if (!stored.slim)
            normalWidth_ = width();
        setLayout(stored.slim, false);
    }
    editor_->refresh();
    recent_->setEntries(stored.recentProjects);
    commands_->addCurrentProjectToRecent();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (Utils::done(session().fileKeeper().querySaveIfChanged()))
        event->accept();
    else
        event->ignore();
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    if (!masterProjectFileOf(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
    const QString path = masterProjectFileOf(event->mimeData());
    if (path.isEmpty())
        return;
    event->acceptProposedAction();
    commands_->openProjectWithQuery(path);
}

std::optional<App::SiblingNumber> MainWindow::dropDownProgram() const {
    return launchPanel_->dropDownProgram();
}

int MainWindow::selectedNode() const {
    return editor_->selectedNode();
}

void MainWindow::toggleLayout() {
    setLayout(slimView_ == 0);
}

void MainWindow::setLayout(bool slim, bool keepNormalWidth) {
    if (slim) {
        if (keepNormalWidth && slimView_ == 0)
            normalWidth_ = width();
        slimView_ = 1;
        caption_.clear();
        mainPanel_->hide();
        // The hidden panel's minimum width must go before the window can narrow.
        scroll_->fit();
        resize(std::max(slimLayoutWidth(launchPanel_->width(), menuBar()->sizeHint().width()),
                        minimumSizeHint().width()),
               height());
        launchPanel_->showLayout(true);
    } else {
        slimView_ = 0;
        caption_ = QString::fromStdString(Utils::mainCaption({}));
        mainPanel_->show();
        scroll_->fit();
        const Margins frame = frameMargins(this);
        resize(normalLayoutWidth(normalWidth_, minimumSizeHint().width(),
                                 screen()->availableGeometry().width() - frame.left - frame.right),
               height());
        launchPanel_->showLayout(false);
    }
    // A slim window wider than its launch panel (for the menu bar) keeps the buttons centred.
    content_->layout()->setAlignment(launchPanel_, slim ? Qt::AlignHCenter : Qt::Alignment());
    showProjectState();
}

void MainWindow::showProjectState() {
    const std::string name = session().document().projectParms().details.name;
    // The same words in either layout, from the start on.
    statusLabel_->setText(QStringLiteral("Project: ") + QString::fromStdString(name));
    actions_->showProject(
        QString::fromStdString(name),
        QString::fromStdString(session().document().projectParms().details.folder));
    setWindowTitle(QString::fromStdString(
        mainWindowTitle(name, session().document().modified(), caption_.toStdString())));
    commands_->enableFileCommands(session().fileKeeper().hasProjectFile());
    // An edit changes what the files would become.
    if (fileStates_)
        fileStates_->touch();
}

void MainWindow::launchSibling(App::SiblingNumber sibling) {
    // The launch may take the sibling file's values, which undo takes back like any edit.
    editor_->recordChange(QStringLiteral("Take the File's Values"), [this, sibling] {
        // A program that could not be started was told why.
        (void)session().launcher().launchSibling(sibling);
    });
    // The launch may have saved the project first.
    showProjectState();
}

void MainWindow::showFileStates() {
    // What another program saved into the master project comes first: the states are of it.
    if (session().fileKeeper().reviewProjectFileOnDisk())
        editor_->refresh();
    const std::vector<App::FilePreview> states = session().files().projectFileStates();
    const auto tipOf = [this](const App::FilePreview& file) {
        return FileStateWatcher::stateTip(file) +
               (session().files().holdsOthersEdits(file)
                    ? QStringLiteral("\nEdited by another program: Project > Preview Project "
                                     "Files... can take its values.")
                    : QString());
    };
    editor_->showFileStates(states, tipOf);
    launchPanel_->showFileStates(states, tipOf);
    QStringList watched{QString::fromStdString(
        App::masterProjectFilePath(session().document().projectParms().details.name))};
    for (const App::FilePreview& file : states)
        watched << QString::fromStdString(file.path);
    fileStates_->watch(watched);
}

void MainWindow::optionsClick() {
    controller_->showOptions();
    // The Options dialog may have moved a program: show which ones are there now.
    updateLaunchButtons();
}

bool MainWindow::openRecentProject(const std::string& name) {
    if (name.empty())
        return true;
    // A project that could not be opened must not become the current entry.
    switch (session().fileKeeper().openRecentProject(name)) {
    case Controllers::MasterProjectFileKeeper::RecentChoice::opened:
        editor_->refresh();
        return true;
    case Controllers::MasterProjectFileKeeper::RecentChoice::removeEntry:
        recent_->removeEntry(name);
        return false;
    case Controllers::MasterProjectFileKeeper::RecentChoice::kept:
        break;
    }
    return false;
}

std::string MainWindow::recentProjectCaption(const std::string& name) {
    return App::masterProjectNameOf(name);
}

void MainWindow::about() {
    controller_->showProgramAbout(caption_.toStdString());
}

void MainWindow::checkForUpdates() {
    controller_->manualUpdateCheck();
}

} // namespace Gui
