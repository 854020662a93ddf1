#include "Gui/Qt/MainWindow.h"

#include "App/MasterProjectFile.h"
#include "App/ProjectType.h"
#include "App/Settings.h"
#include "App/SiblingNumber.h"
#include "Controllers/MainWindowController.h"
#include "Controllers/UserInterface.h"
#include "Gui/MainWindowLayout.h"
#include "Gui/MainWindowTitle.h"
#include "Gui/MenuMnemonics.h"
#include "Gui/Qt/ActivityLogDialog.h"
#include "Gui/Qt/Branding.h"
#include "Gui/Qt/EllipsisEdit.h"
#include "Gui/Qt/FileDialogs.h"
#include "Gui/Qt/FittingScrollArea.h"
#include "Gui/Qt/LaunchButton.h"
#include "Gui/Qt/OptionsEditor.h"
#include "Gui/Qt/OptionsTable.h"
#include "Gui/Qt/ProjectEditCommand.h"
#include "Gui/Qt/ProjectFilesPreviewDialog.h"
#include "Gui/Qt/PromptDialog.h"
#include "Gui/Qt/ScreenPlacement.h"
#include "Gui/Qt/WindowPlacementKeeper.h"
#include "Gui/StartFolder.h"
#include "Siblings/SiblingTable.h"
#include "Utils/FileUtils.h"
#include "Utils/ProgramIdentity.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>
#include <QStyle>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QUndoStack>
#include <QVBoxLayout>
#include <algorithm>

namespace Gui {

namespace {

using App::SiblingNumber;

constexpr int launchButtonCount = static_cast<int>(App::siblingCount);
constexpr int recentProjectsShown = 10;
constexpr int launchPanelWidth = 161;

// The layout button folds the project's tree and grid away and brings them back; its caption
// fits the launch panel's width.
constexpr const char* hideDetailsText = "<< Hide &Details";
constexpr const char* showDetailsText = ">> Show &Details";

const char* launchButtonStyle = R"(
QToolButton {
    background: white;
    border: 1px solid #b9c6d3;
    border-radius: 8px;
    color: #0b5cad;
    padding: 2px 14px 2px 2px;
}
QToolButton:hover { border-color: #3d8fd6; background: #f3f8fd; }
QToolButton:focus { border: 2px solid #0b5cad; }
QToolButton:pressed { background: #e3eef9; }
QToolButton[installed="false"] { color: #9aa5b1; }
QToolButton::menu-button {
    border-left: 1px solid #d5dde5;
    border-top-right-radius: 8px;
    border-bottom-right-radius: 8px;
    width: 16px;
}
)";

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

} // namespace

MainWindow::MainWindow(Controllers::UserInterface& ui, QWidget* parent)
    : QMainWindow(parent), ui_(ui),
      controller_(std::make_unique<Controllers::MainWindowController>(ui)),
      placement_(std::make_unique<WindowPlacementKeeper>(this, "Main", std::string())),
      caption_(QString::fromStdString(Utils::mainCaption({}))), logo_(logoIcon()) {
    setObjectName(QStringLiteral("MainWindow"));
    setWindowIcon(logo_);
    // As designed at the work area's top-left corner, unless the screen is smaller.
    resizeWithinScreen(this, 1025, 662);
    placeOnWorkArea(this, 0, 0);
    normalWidth_ = width();
    mutedLogo_.addPixmap(logo_.pixmap(QSize(128, 128), QIcon::Disabled));

    content_ = new QWidget;
    content_->setObjectName(QStringLiteral("Content"));
    auto* layout = new QHBoxLayout(content_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(createLaunchPanel());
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
    watcher_ = new QFileSystemWatcher(this);
    fileStatesTimer_ = new QTimer(this);
    fileStatesTimer_->setSingleShot(true);
    fileStatesTimer_->setInterval(250);
    connect(fileStatesTimer_, &QTimer::timeout, this, &MainWindow::showFileStates);
    connect(watcher_, &QFileSystemWatcher::fileChanged, fileStatesTimer_,
            qOverload<>(&QTimer::start));
    connect(watcher_, &QFileSystemWatcher::directoryChanged, fileStatesTimer_,
            qOverload<>(&QTimer::start));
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
    controller_.reset();
    {
        App::Settings settings(Ini::Access::Update);
        settings.writeSlimView(slimView_ == 1);
        settings.writeRecentProjects(recent_->entries());
    }
    placement_.reset();
}

QWidget* MainWindow::createLaunchPanel() {
    launchPanel_ = new QWidget;
    launchPanel_->setObjectName(QStringLiteral("LaunchPanel"));
    launchPanel_->setFixedWidth(launchPanelWidth);
    launchPanel_->setStyleSheet(QString::fromLatin1(launchButtonStyle));
    auto* layout = new QVBoxLayout(launchPanel_);
    layout->setContentsMargins(15, 8, 15, 8);

    viewUserManual_ = new QAction(QStringLiteral("View &User Manual"), this);
    viewReleaseNotes_ = new QAction(QStringLiteral("View &Release Notes"), this);
    openInstallationFolder_ = new QAction(QStringLiteral("Open &Installation Folder"), this);
    connect(viewUserManual_, &QAction::triggered, this, [this] {
        if (dropDownProgram_ != 0)
            session().launcher().openUserManual(static_cast<SiblingNumber>(dropDownProgram_));
    });
    connect(viewReleaseNotes_, &QAction::triggered, this, [this] {
        if (dropDownProgram_ != 0)
            session().launcher().openReleaseNotes(static_cast<SiblingNumber>(dropDownProgram_));
    });
    connect(openInstallationFolder_, &QAction::triggered, this, [this] {
        if (dropDownProgram_ != 0)
            session().launcher().openInstallationFolder(
                static_cast<SiblingNumber>(dropDownProgram_));
    });

    QFont font(QStringLiteral("Times New Roman"));
    font.setStyleHint(QFont::Serif);
    font.setPointSize(13);
    font.setBold(true);
    font.setItalic(true);
    for (int tag = 1; tag <= launchButtonCount; ++tag) {
        const QString name =
            QString::fromStdString(App::siblingName(static_cast<SiblingNumber>(tag)));
        auto* button = new LaunchButton;
        button->setObjectName(QStringLiteral("Run%1Button").arg(name));
        button->setProperty("tag", tag);
        button->setText(name);
        button->setFont(font);
        button->setIconSize(QSize(24, 24));
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        // The same three commands serve every button; the one opened last decides the program.
        auto* menu = new QMenu(button);
        menu->setObjectName(QStringLiteral("LaunchPopupMenu"));
        menu->addAction(viewUserManual_);
        menu->addAction(viewReleaseNotes_);
        menu->addAction(openInstallationFolder_);
        button->setDropDownMenu(menu);
        connect(menu, &QMenu::aboutToShow, this, [this, tag] { runProgramButtonDropDown(tag); });
        connect(button, &QToolButton::clicked, this, [this, tag] { runProgramButtonClick(tag); });
        layout->addWidget(button, 1);
        launchButtons_[static_cast<size_t>(tag - 1)] = button;
    }

    layoutButton_ = new QPushButton(QString::fromLatin1(hideDetailsText));
    layoutButton_->setObjectName(QStringLiteral("LayoutButton"));
    layoutButton_->setToolTip(
        QStringLiteral("Hides or shows the project's tree and settings beside the launch buttons"));
    layoutButton_->setAutoDefault(true);
    connect(layoutButton_, &QPushButton::clicked, this, &MainWindow::toggleLayout);
    layout->addWidget(layoutButton_, 1, Qt::AlignCenter);
    return launchPanel_;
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
    layout->addWidget(editor_, 1);

    createButton_ = new QPushButton(QStringLiteral("Create Project Files"));
    createButton_->setObjectName(QStringLiteral("CreateProjectButton"));
    createButton_->setMinimumSize(164, 41);
    // Enter presses the focused button, as Space does, outside dialogs too.
    createButton_->setAutoDefault(true);
    connect(createButton_, &QPushButton::clicked, this, &MainWindow::createProjectClick);
    editor_->setTabExit(createButton_);
    layout->addSpacing(12);
    layout->addWidget(createButton_, 0, Qt::AlignHCenter);
    layout->addSpacing(12);
    layout->addWidget(createWebsiteLabel(mainPanel_), 0, Qt::AlignHCenter);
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
    auto* text = new QLabel(QStringLiteral(
        "No QARN program was found. Please set the program folders in Tools > Options."));
    text->setWordWrap(true);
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
    QAction* undo = editor_->undoStack()->createUndoAction(this, QStringLiteral("&Undo"));
    undo->setShortcut(QKeySequence::Undo);
    QAction* redo = editor_->undoStack()->createRedoAction(this, QStringLiteral("&Redo"));
    // Both keys people know for it, whatever the platform's own choice.
    redo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    edit->addAction(undo);
    edit->addAction(redo);

    QMenu* project = menuBar()->addMenu(QStringLiteral("&Project"));
    project->setObjectName(QStringLiteral("ProjectMenu"));
    project->addAction(QStringLiteral("&New Project"), QKeySequence::New, this,
                       &MainWindow::newProjectClick);
    project->addAction(QStringLiteral("&Open Project"), QKeySequence::Open, this,
                       &MainWindow::openProjectClick);
    project->addAction(QStringLiteral("&Save Project"), QKeySequence::Save, this,
                       &MainWindow::saveProjectClick);
    project->addAction(QStringLiteral("Save Project &As..."),
                       QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), this,
                       &MainWindow::saveProjectAsClick);
    renameAction_ = project->addAction(QStringLiteral("Rena&me Project..."), this,
                                       &MainWindow::renameProjectClick);
    deleteAction_ = project->addAction(QStringLiteral("&Delete Project..."), this,
                                       &MainWindow::deleteProjectClick);
    QMenu* recentMenu = project->addMenu(QStringLiteral("&Recent Projects"));
    recentMenu->setObjectName(QStringLiteral("RecentProjectsMenu"));
    project->addSeparator();
    project
        ->addAction(QStringLiteral("&Create Project Files"), QKeySequence(Qt::CTRL | Qt::Key_R),
                    this, &MainWindow::createProjectClick)
        ->setObjectName(QStringLiteral("CreateProjectFilesAction"));
    project
        ->addAction(QStringLiteral("Pre&view Project Files..."), this,
                    &MainWindow::previewProjectFilesClick)
        ->setObjectName(QStringLiteral("PreviewProjectFilesAction"));
    project->addAction(QStringLiteral("Open Project &Folder"), this,
                       [this] { session().launcher().openProjectFolder(); });
    project->addSeparator();
    project->addAction(QStringLiteral("&Export Project..."), this, &MainWindow::exportProjectClick)
        ->setObjectName(QStringLiteral("ExportProjectAction"));
    project->addAction(QStringLiteral("&Import Project..."), this, &MainWindow::importProjectClick)
        ->setObjectName(QStringLiteral("ImportProjectAction"));

    createLaunchMenu();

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

void MainWindow::createLaunchMenu() {
    QMenu* launch = menuBar()->addMenu(QStringLiteral("&Launch"));
    launch->setObjectName(QStringLiteral("LaunchMenu"));
    // In the launch buttons' order, which is the siblings' numbers.
    std::vector<App::SiblingNumber> siblings;
    for (const App::SiblingEntry& entry : Siblings::siblingTable())
        siblings.push_back(entry.number);
    std::sort(siblings.begin(), siblings.end());
    std::vector<std::string> names;
    for (App::SiblingNumber sibling : siblings)
        names.push_back(App::siblingName(sibling));
    const std::vector<std::string> captions = withMnemonics(names);
    for (size_t i = 0; i < captions.size(); ++i) {
        const auto tag = static_cast<int>(siblings[i]);
        QAction* action = launch->addAction(QString::fromStdString(captions[i]), this,
                                            [this, tag] { runProgramButtonClick(tag); });
        launchActions_[static_cast<size_t>(tag - 1)] = action;
    }
    // A program installed meanwhile is offered without a restart.
    connect(launch, &QMenu::aboutToShow, this, &MainWindow::updateLaunchButtons);
}

void MainWindow::updateLaunchButtons() {
    App::Settings settings;
    bool anyInstalled = false;
    for (int tag = 1; tag <= launchButtonCount; ++tag) {
        QToolButton* button = launchButtons_[static_cast<size_t>(tag - 1)];
        const QString executable = QDir::toNativeSeparators(
            QString::fromStdString(settings.programExePath(static_cast<SiblingNumber>(tag))));
        const bool installed = Utils::fileExists(executable.toStdString());
        // A missing program stays clickable: the controller then says where it was looked for.
        button->setProperty(
            "programTip", installed ? executable : QStringLiteral("Not installed: ") + executable);
        button->setToolTip(button->property("programTip").toString());
        button->setIcon(installed ? logo_ : mutedLogo_);
        button->setProperty("installed", installed);
        button->style()->unpolish(button);
        button->style()->polish(button);
        if (QAction* action = launchActions_[static_cast<size_t>(tag - 1)])
            action->setEnabled(installed);
        anyInstalled = anyInstalled || installed;
    }
    noProgramsNotice_->setVisible(!anyInstalled);
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (formShown_ || event->spontaneous())
        return;
    formShown_ = true;
    bool hasLayout = false;
    bool slim = false;
    std::vector<std::string> recentNames;
    {
        App::Settings settings;
        hasLayout = settings.hasMainWindowSection();
        slim = settings.readSlimView();
        recentNames = settings.readRecentProjects();
    }
    // Without a stored layout the window stays as designed. A normal layout's restored width
    // is the one to keep.
    if (hasLayout) {
        if (!slim)
            normalWidth_ = width();
        setLayout(slim, false);
    }
    editor_->refresh();
    recent_->setEntries(recentNames);
    addCurrentProjectToRecent();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (session().fileKeeper().querySaveIfChanged())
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
    openProjectWithQuery(path);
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
        statusPrefix_.clear();
        mainPanel_->hide();
        // The hidden panel's minimum width must go before the window can narrow.
        scroll_->fit();
        resize(std::max(slimLayoutWidth(launchPanel_->width(), menuBar()->sizeHint().width()),
                        minimumSizeHint().width()),
               height());
        layoutButton_->setText(QString::fromLatin1(showDetailsText));
    } else {
        slimView_ = 0;
        caption_ = QString::fromStdString(Utils::mainCaption({}));
        statusPrefix_ = QStringLiteral("Project: ");
        mainPanel_->show();
        scroll_->fit();
        const Margins frame = frameMargins(this);
        resize(normalLayoutWidth(normalWidth_, minimumSizeHint().width(),
                                 screen()->availableGeometry().width() - frame.left - frame.right),
               height());
        layoutButton_->setText(QString::fromLatin1(hideDetailsText));
    }
    // A slim window wider than its launch panel (for the menu bar) keeps the buttons centred.
    content_->layout()->setAlignment(launchPanel_, slim ? Qt::AlignHCenter : Qt::Alignment());
    showProjectState();
}

void MainWindow::showProjectState() {
    const std::string name = session().document().projectParms().details.name;
    statusLabel_->setText(statusPrefix_ + QString::fromStdString(name));
    setWindowTitle(QString::fromStdString(
        mainWindowTitle(name, session().document().modified(), caption_.toStdString())));
    renameAction_->setEnabled(session().fileKeeper().hasProjectFile());
    deleteAction_->setEnabled(session().fileKeeper().hasProjectFile());
    // An edit changes what the files would become.
    if (fileStatesTimer_)
        fileStatesTimer_->start();
}

void MainWindow::showFileStates() {
    // What another program saved into the master project comes first: the states are of it.
    if (session().fileKeeper().reviewProjectFileOnDisk())
        editor_->refresh();
    const std::vector<App::FilePreview> states = session().files().projectFileStates();
    const auto stateOf = [&](const std::string& name) -> const App::FilePreview* {
        for (const App::FilePreview& file : states)
            if (file.name == name)
                return &file;
        return nullptr;
    };
    const auto describe = [](const App::FilePreview& file) {
        return QString::fromStdString(file.name + " project file: " +
                                      std::string(App::previewStateText(file.state)) + "\n") +
               QDir::toNativeSeparators(QString::fromStdString(file.path));
    };
    QStringList watched{QString::fromStdString(
        App::masterProjectFilePath(session().document().projectParms().details.name))};
    editor_->showFileStates(states, describe);
    for (const App::FilePreview& file : states)
        watched << QString::fromStdString(file.path);
    for (int tag = 1; tag <= launchButtonCount; ++tag) {
        QToolButton* button = launchButtons_[static_cast<size_t>(tag - 1)];
        const App::FilePreview* file = stateOf(App::siblingName(static_cast<SiblingNumber>(tag)));
        const QString program = button->property("programTip").toString();
        button->setToolTip(file ? describe(*file) + "\n" + program : program);
    }
    QStringList paths;
    for (const QString& path : watched) {
        if (QFileInfo::exists(path))
            paths << path;
        const QString folder = QFileInfo(path).absolutePath();
        if (QFileInfo(folder).isDir())
            paths << folder;
    }
    paths.removeDuplicates();
    // Paths watched already stay watched, so that no change between two looks goes unseen.
    QStringList gone;
    for (const QString& path : watcher_->files() + watcher_->directories())
        if (!paths.removeAll(path))
            gone << path;
    if (!gone.isEmpty())
        watcher_->removePaths(gone);
    if (!paths.isEmpty())
        watcher_->addPaths(paths);
}

void MainWindow::runProgramButtonClick(int tag) {
    session().launcher().launchSibling(static_cast<SiblingNumber>(tag));
    // The launch may have saved the project first.
    showProjectState();
}

void MainWindow::runProgramButtonDropDown(int tag) {
    dropDownProgram_ = tag;
    // Gorsey, which keeps no project file, has no manual either.
    const App::SiblingEntry* sibling = Siblings::siblingEntry(static_cast<SiblingNumber>(tag));
    viewUserManual_->setVisible(sibling && sibling->hasProjectFile());
}

void MainWindow::newProjectClick() {
    if (!session().fileKeeper().newProjectWithQuery()) {
        // The question may have saved the project.
        showProjectState();
        return;
    }
    editor_->refresh();
    // A new project is named first.
    editor_->focusProjectName();
}

std::optional<std::string> MainWindow::askProjectName(const QString& caption,
                                                      const QString& prompt) {
    PromptRequest parms;
    parms.caption = caption.toStdString();
    parms.prompt1 = prompt.toStdString();
    parms.text1 = session().document().projectParms().details.name;
    const DialogResult result = showPrompt(this, DialogMode::Edit, parms);
    if (!result.ok)
        return std::nullopt;
    return result.text1;
}

void MainWindow::saveProjectAsClick() {
    editor_->commit();
    const std::optional<std::string> name =
        askProjectName(QStringLiteral("Save Project As"), QStringLiteral("New project name:"));
    if (name && session().fileKeeper().saveProjectAs(*name)) {
        // The edits before belong to the project under its old name.
        editor_->refresh();
        addCurrentProjectToRecent();
        return;
    }
    showProjectState();
}

void MainWindow::renameProjectClick() {
    editor_->commit();
    const std::string oldName = session().document().projectParms().details.name;
    const std::optional<std::string> name =
        askProjectName(QStringLiteral("Rename Project"), QStringLiteral("New project name:"));
    if (name && session().fileKeeper().renameProject(*name)) {
        recent_->removeEntry(App::masterProjectFileName(oldName));
        editor_->refresh();
        addCurrentProjectToRecent();
        return;
    }
    showProjectState();
}

void MainWindow::deleteProjectClick() {
    const std::string name = session().document().projectParms().details.name;
    if (!session().fileKeeper().deleteProject())
        return;
    recent_->removeEntry(App::masterProjectFileName(name));
    editor_->refresh();
}

void MainWindow::openProjectClick() {
    const bool goOn = session().fileKeeper().querySaveIfChanged();
    // The question may have saved the project.
    showProjectState();
    if (!goOn)
        return;
    QFileDialog dialog(this);
    dialog.setWindowTitle(QStringLiteral("Open Project"));
    prepareOpenDialog(dialog, App::masterProjectFilePath({}), {});
    dialog.setNameFilters(
        {QStringLiteral("Master project files (*.prj)"), QStringLiteral("All files (*)")});
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    openChosenProject(QDir::toNativeSeparators(dialog.selectedFiles().constFirst()));
}

void MainWindow::openProjectWithQuery(const QString& path) {
    if (session().fileKeeper().querySaveIfChanged())
        openChosenProject(path);
}

void MainWindow::openChosenProject(const QString& path) {
    if (session().fileKeeper().openProjectFile(path.toStdString())) {
        editor_->refresh();
        addCurrentProjectToRecent();
    }
}

void MainWindow::saveProjectClick() {
    // What the grid shows is what is saved, even while a cell is still being typed in.
    editor_->commit();
    session().fileKeeper().saveProject();
    showProjectState();
    addCurrentProjectToRecent();
}

void MainWindow::optionsClick() {
    controller_->showOptions();
    // The Options dialog may have moved a program: show which ones are there now.
    updateLaunchButtons();
}

void MainWindow::createProjectClick() {
    editor_->commit();
    session().files().createProjectFiles();
    showProjectState();
    addCurrentProjectToRecent();
}

void MainWindow::exportProjectClick() {
    const App::ProjectParms project = session().document().projectParms();
    const QString start = QString::fromStdString(Utils::joinPath(
        project.details.folder, Utils::safeFileName(project.details.name, "_") + ".zip"));
    // The controller asks about an existing file itself, for the command line too.
    const QString path =
        QFileDialog::getSaveFileName(this, QStringLiteral("Export Project"), start,
                                     QStringLiteral("Project archives (*.zip);;All files (*)"),
                                     nullptr, QFileDialog::DontConfirmOverwrite);
    if (path.isEmpty())
        return;
    session().transfer().exportProject(QDir::toNativeSeparators(path).toStdString());
    // The export may have saved the project first.
    showProjectState();
}

void MainWindow::importProjectClick() {
    // An archive is looked for where export puts one: the project's folder, else the default.
    const QString start =
        QString::fromStdString(startFolder(session().document().projectParms().details.folder,
                                           App::Settings().readDefaultProjectPath()));
    const QString path =
        QFileDialog::getOpenFileName(this, QStringLiteral("Import Project"), start,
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
        const DialogResult result = showPrompt(this, DialogMode::EditBrowse, parms);
        if (!result.ok)
            return std::nullopt;
        return result.text1;
    };
    if (session().transfer().importProject(QDir::toNativeSeparators(path).toStdString(), {},
                                           chooseFolder)) {
        editor_->refresh();
        addCurrentProjectToRecent();
    }
    showProjectState();
}

void MainWindow::previewProjectFilesClick() {
    editor_->commit();
    std::optional<std::vector<App::FilePreview>> files = session().files().previewProjectFiles();
    showProjectState();
    if (!files)
        return;
    ProjectFilesPreviewDialog preview(std::move(*files), this);
    preview.exec();
}

void MainWindow::addCurrentProjectToRecent() {
    // Only a project on disk can be reopened from the list.
    if (!session().fileKeeper().isSaved())
        return;
    // The entry names the master project file, so that it finds that file again after a
    // restart whatever characters the project name holds.
    recent_->addEntry(App::masterProjectFileName(session().document().projectParms().details.name));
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
