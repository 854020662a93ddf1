/*
 * Main window: a fixed-width launch panel with one button per sibling program, beside a panel
 * holding an options tree (root node 0 plus one checkable child per further node) and a grid of
 * that node's rows, all inside a fitting scroll area. Edits reach the MainFormController through
 * commitGrid or treeCheckChange. Each edit is framed by a snapshot taken before it and by
 * recordEdit, which pushes an undo command that replays snapshots through showSnapshot. buildGrid
 * reads the project back into the tree and grid, then showProjectState updates the title and
 * status and restarts the file-state timer. When that timer fires, showFileStates refreshes icons,
 * tooltips and the watched paths. The window switches between a normal and a slim view; the first
 * show reads the slim flag and recent projects from settings, and the destructor writes them back.
 */
#include "Gui/Qt/TMainForm.h"

#include "App/MasterProjectFile.h"
#include "App/ProjectType.h"
#include "App/Settings.h"
#include "App/SiblingNumber.h"
#include "Controllers/MainFormController.h"
#include "Controllers/UserInterface.h"
#include "Gui/MainWindowLayout.h"
#include "Gui/MainWindowTitle.h"
#include "Gui/MenuMnemonics.h"
#include "Gui/Qt/Branding.h"
#include "Gui/Qt/EllipsisEdit.h"
#include "Gui/Qt/FileDialogs.h"
#include "Gui/Qt/FittingScrollArea.h"
#include "Gui/Qt/LaunchButton.h"
#include "Gui/Qt/OptionsTable.h"
#include "Gui/Qt/ProjectEditCommand.h"
#include "Gui/Qt/ScreenPlacement.h"
#include "Gui/Qt/SiblingFileHistoryDialog.h"
#include "Gui/Qt/TActivityLogForm.h"
#include "Gui/Qt/TDialog.h"
#include "Gui/Qt/TProjectFilesPreviewForm.h"
#include "Gui/Qt/WinParmsMediator.h"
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

// The tag of a button is its sibling number, running 1 to this count. Buttons and Launch menu
// actions are stored at index tag - 1.
constexpr int launchButtonCount = static_cast<int>(App::siblingCount);
constexpr int recentProjectsShown = 10;
constexpr int launchPanelWidth = 161;
// The default and minimum row height of the grid. fitGridColumns also lets a wrapped label take up
// to 10 such rows (280 px).
constexpr int gridRowHeight = 28;
// The options grid's narrowest columns: labels that wrap onto a few lines, and a value column
// that still shows a folder's path.
constexpr int minimumLabelWidth = 150;
// Together with minimumLabelWidth this sets the grid's minimum width: 150 + 240 = 390 pixels plus
// both frame edges.
constexpr int minimumValueWidth = 240;
// The room a label cell leaves around its text.
constexpr int labelPadding = 12;

// The layout button folds the project's tree and grid away and brings them back; its caption
// fits the launch panel's width.
constexpr const char* hideDetailsText = "<< Hide &Details";
constexpr const char* showDetailsText = ">> Show &Details";

// Set on the whole launch panel, so it reaches every QToolButton inside it. The installed="false"
// rule only takes effect because updateLaunchButtons sets that property and re-polishes each
// button.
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
    // Exactly one URL is accepted, so dropping two files is refused. The suffix test ignores case:
    // "Budget.PRJ" passes, "Budget.txt" does not.
    if (!data || !data->hasUrls() || data->urls().size() != 1)
        return {};
    const QString path = data->urls().constFirst().toLocalFile();
    if (path.isEmpty() ||
        QFileInfo(path).suffix().compare(QStringLiteral("prj"), Qt::CaseInsensitive) != 0)
        return {};
    // Uses the same native separators as the paths that the open dialog passes to
    // openChosenProject.
    return QDir::toNativeSeparators(path);
}

// The widest label of any node's rows, in the grid's font.
int longestOptionsLabel(const QFontMetrics& metrics) {
    // Rows are built from a default ProjectParms and no folder callback, because only the labels
    // are read. Every node is measured whether or not it is in use. For example, a widest label of
    // 180 px returns 192.
    int longest = 0;
    for (int node = 0; node < Controllers::optionsNodeCount(); ++node)
        for (const Controllers::OptionsRow& row :
             Controllers::optionsRows(node, App::ProjectParms{}, {}))
            longest =
                std::max(longest, metrics.horizontalAdvance(QString::fromStdString(row.label)));
    return longest + labelPadding;
}

} // namespace

// The controller is built from the same UserInterface the form keeps in ui_. The caption starts as
// the normal view's caption, and setLayout clears it in slim view.
TMainForm::TMainForm(Controllers::UserInterface& ui, QWidget* parent)
    : QMainWindow(parent), ui_(ui),
      controller_(std::make_unique<Controllers::MainFormController>(ui)),
      placement_(std::make_unique<WinParmsMediator>(this, "Main", std::string())),
      caption_(QString::fromStdString(Utils::mainCaption({}))), logo_(logoIcon()) {
    setObjectName(QStringLiteral("MainForm"));
    setWindowIcon(logo_);
    // As designed at the work area's top-left corner, unless the screen is smaller.
    resizeWithinScreen(this, 1025, 662);
    placeOnWorkArea(this, 0, 0);
    // Taken after the form is shrunk to the screen, so the normal view returns to the width that
    // actually fits.
    normalWidth_ = width();
    // The disabled-mode rendering of the logo, shown on the buttons of programs that are not
    // installed.
    mutedLogo_.addPixmap(logo_.pixmap(QSize(128, 128), QIcon::Disabled));

    content_ = new QWidget;
    content_->setObjectName(QStringLiteral("Content"));
    auto* layout = new QHBoxLayout(content_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(createLaunchPanel());
    // Stretch 1 gives all extra width to the main panel, since the launch panel's width is fixed.
    layout->addWidget(createMainPanel(), 1);
    // On a small or zoomed screen the content scrolls.
    scroll_ = new FittingScrollArea(content_, this);
    scroll_->setObjectName(QStringLiteral("ContentScrollArea"));
    setCentralWidget(scroll_);

    statusLabel_ = new QLabel(this);
    statusLabel_->setObjectName(QStringLiteral("StatusLabel"));
    // The Ignored horizontal policy lets a long project name be cut off instead of widening the
    // window.
    statusLabel_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    statusBar()->addWidget(statusLabel_, 1);

    undoStack_ = new QUndoStack(this);
    undoStack_->setObjectName(QStringLiteral("UndoStack"));
    // Must follow the undo stack's creation, because the Edit menu's Undo and Redo actions come
    // from that stack.
    createMenus();
    // What is on disk is shown as it changes: the master project file and every active
    // sibling's file, with the folders they lie in (a save replaces a file, and a new one
    // appears in its folder). Bursts of changes are shown once.
    watcher_ = new QFileSystemWatcher(this);
    fileStatesTimer_ = new QTimer(this);
    // Calling start() on a running single-shot timer restarts it. showFileStates therefore runs
    // 250 ms after the last change of a burst.
    fileStatesTimer_->setSingleShot(true);
    fileStatesTimer_->setInterval(250);
    connect(fileStatesTimer_, &QTimer::timeout, this, &TMainForm::showFileStates);
    connect(watcher_, &QFileSystemWatcher::fileChanged, fileStatesTimer_,
            qOverload<>(&QTimer::start));
    connect(watcher_, &QFileSystemWatcher::directoryChanged, fileStatesTimer_,
            qOverload<>(&QTimer::start));
    // Sets each button's "programTip" property, which showFileStates reads when it builds the
    // button tooltips.
    updateLaunchButtons();
    setAcceptDrops(true);
    // Fills the grid for the root node. showEvent refreshes again after it reads the stored
    // layout.
    refresh();

    startupTimer_ = new QTimer(this);
    startupTimer_->setObjectName(QStringLiteral("StartupTimer"));
    startupTimer_->setSingleShot(true);
    startupTimer_->setInterval(1000);
    // The scheduled update check runs once the window is up, never holding up its start.
    connect(startupTimer_, &QTimer::timeout, this, [this] { controller_->startupUpdateCheck(); });
    // The one-second wait counts from when the event loop first runs the timer, not from this
    // line.
    startupTimer_->start();
}

TMainForm::~TMainForm() {
    // Closing the window below moves the focus out of an open cell editor, whose signals would
    // then reach this form after its members are gone: nothing may call back from here on.
    for (QObject* child : findChildren<QObject*>())
        child->disconnect(this);
    // The log it shows goes with the controller.
    delete activityLog_;
    controller_.reset();
    {
        App::Settings settings(Ini::Access::Update);
        // slimView_ holds 0 or 1 and is stored as a bool.
        settings.writeSlimView(slimView_ == 1);
        settings.writeRecentProjects(recent_->entries());
    }
    placement_.reset();
}

QWidget* TMainForm::createLaunchPanel() {
    launchPanel_ = new QWidget;
    launchPanel_->setObjectName(QStringLiteral("LaunchPanel"));
    // Fixed, so setLayout can size the slim window from launchPanel_->width().
    launchPanel_->setFixedWidth(launchPanelWidth);
    launchPanel_->setStyleSheet(QString::fromLatin1(launchButtonStyle));
    auto* layout = new QVBoxLayout(launchPanel_);
    layout->setContentsMargins(15, 8, 15, 8);

    viewUserManual_ = new QAction(QStringLiteral("View &User Manual"), this);
    viewReleaseNotes_ = new QAction(QStringLiteral("View &Release Notes"), this);
    openInstallationFolder_ = new QAction(QStringLiteral("Open &Installation Folder"), this);
    // Each button's drop-down menu shares these four actions. Their lambdas read dropDownProgram_
    // to know which program they act on.
    earlierVersions_ =
        new QAction(QStringLiteral("Earlier &Versions of the Project File..."), this);
    connect(earlierVersions_, &QAction::triggered, this, [this] {
        // dropDownProgram_ stays 0 until some drop-down menu has opened, since tags start at 1.
        if (dropDownProgram_ != 0)
            showSiblingFileHistory(*controller_, static_cast<SiblingNumber>(dropDownProgram_),
                                   this);
    });
    connect(viewUserManual_, &QAction::triggered, this, [this] {
        if (dropDownProgram_ != 0)
            controller_->openUserManual(static_cast<SiblingNumber>(dropDownProgram_));
    });
    connect(viewReleaseNotes_, &QAction::triggered, this, [this] {
        if (dropDownProgram_ != 0)
            controller_->openReleaseNotes(static_cast<SiblingNumber>(dropDownProgram_));
    });
    connect(openInstallationFolder_, &QAction::triggered, this, [this] {
        if (dropDownProgram_ != 0)
            controller_->openInstallationFolder(static_cast<SiblingNumber>(dropDownProgram_));
    });

    QFont font(QStringLiteral("Times New Roman"));
    font.setStyleHint(QFont::Serif);
    font.setPointSize(13);
    font.setBold(true);
    font.setItalic(true);
    // Each tag is cast straight to SiblingNumber and the button is stored at launchButtons_[tag -
    // 1].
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
        menu->addAction(earlierVersions_);
        button->setDropDownMenu(menu);
        // aboutToShow runs before any action in the menu can be triggered, so dropDownProgram_
        // already names this button's program when the action fires.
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
    connect(layoutButton_, &QPushButton::clicked, this, &TMainForm::toggleLayout);
    // Stretch 1 shares the panel's height with the launch buttons. AlignCenter keeps the button at
    // its own width.
    layout->addWidget(layoutButton_, 1, Qt::AlignCenter);
    return launchPanel_;
}

QWidget* TMainForm::createMainPanel() {
    mainPanel_ = new QWidget;
    mainPanel_->setObjectName(QStringLiteral("MainPanel"));
    auto* layout = new QVBoxLayout(mainPanel_);
    layout->setContentsMargins(0, 0, 15, 8);

    auto* title = new QLabel(QStringLiteral("QARN Application Synchronizer"));
    title->setObjectName(QStringLiteral("Label1"));
    title->setAlignment(Qt::AlignCenter);
    title->setFixedHeight(56);
    QFont titleFont = title->font();
    titleFont.setPointSize(16);
    titleFont.setBold(true);
    titleFont.setItalic(true);
    title->setFont(titleFont);
    layout->addWidget(title);
    layout->addWidget(createNoProgramsNotice());

    tree_ = new QTreeWidget;
    tree_->setObjectName(QStringLiteral("TreeView"));
    // Fixed width, so resizing the window changes only the grid's width.
    tree_->setFixedWidth(153);
    tree_->setColumnCount(1);
    tree_->setHeaderHidden(true);
    tree_->setRootIsDecorated(false);
    tree_->setItemsExpandable(false);
    // Node 0 is the root, and node n (n ≥ 1) is root->child(n - 1). treeCurrentChange,
    // treeCheckChange, buildGrid and showSnapshot all rely on this mapping.
    auto* root =
        new QTreeWidgetItem(tree_, {QString::fromStdString(Controllers::optionsNodeCaption(0))});
    for (int node = 1; node < Controllers::optionsNodeCount(); ++node) {
        auto* child = new QTreeWidgetItem(
            root, {QString::fromStdString(Controllers::optionsNodeCaption(node))});
        // A child's checkbox marks whether its sibling is in use. buildGrid sets it from the
        // project, and treeCheckChange handles user toggles.
        child->setFlags(child->flags() | Qt::ItemIsUserCheckable);
        child->setCheckState(0, Qt::Unchecked);
    }
    tree_->expandAll();
    // The rows of the tree are the node numbers, so the tree never folds.
    connect(tree_, &QTreeWidget::itemCollapsed, tree_, &QTreeWidget::expandItem);
    connect(tree_, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* item) { treeCurrentChange(item); });
    connect(tree_, &QTreeWidget::itemChanged, this,
            [this](QTreeWidgetItem* item) { treeCheckChange(item); });

    grid_ = createOptionsTable(QStringLiteral("OptionsGrid"), 1, 250);
    grid_->verticalHeader()->setDefaultSectionSize(gridRowHeight);
    grid_->setWordWrap(true);
    // Keeps both columns at their minimum widths even when the window is narrow.
    grid_->setMinimumWidth(minimumLabelWidth + minimumValueWidth + 2 * grid_->frameWidth());
    // Measured once in the grid's font. fitGridColumns uses it as the label column's preferred
    // width.
    longestLabel_ = longestOptionsLabel(grid_->fontMetrics());
    // Lets eventFilter refit the columns whenever the viewport is resized.
    grid_->viewport()->installEventFilter(this);

    auto* options = new QHBoxLayout;
    options->addWidget(tree_);
    options->addWidget(grid_, 1);
    layout->addLayout(options, 1);

    createButton_ = new QPushButton(QStringLiteral("Create Project Files"));
    createButton_->setObjectName(QStringLiteral("CreateProjectButton"));
    createButton_->setMinimumSize(164, 41);
    // Enter presses the focused button, as Space does, outside dialogs too.
    createButton_->setAutoDefault(true);
    connect(createButton_, &QPushButton::clicked, this, &TMainForm::createProjectClick);
    layout->addSpacing(12);
    layout->addWidget(createButton_, 0, Qt::AlignHCenter);
    layout->addSpacing(12);
    layout->addWidget(createWebsiteLabel(mainPanel_), 0, Qt::AlignHCenter);
    return mainPanel_;
}

QWidget* TMainForm::createNoProgramsNotice() {
    noProgramsNotice_ = new QFrame;
    noProgramsNotice_->setObjectName(QStringLiteral("NoProgramsNotice"));
    // The ID selector styles only this frame, not the label and button inside it.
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
    // Opens the same dialog as Tools > Options, so the launch buttons are refreshed afterwards as
    // well.
    connect(options, &QPushButton::clicked, this, &TMainForm::optionsClick);
    layout->addWidget(text, 1);
    layout->addWidget(options);
    return noProgramsNotice_;
}

void TMainForm::createMenus() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("FileMenu"));
    // Ctrl+Q on every platform: the standard Quit key is none on Windows.
    file->addAction(QStringLiteral("E&xit"), QKeySequence(Qt::CTRL | Qt::Key_Q), this,
                    &QWidget::close);

    QMenu* edit = menuBar()->addMenu(QStringLiteral("&Edit"));
    edit->setObjectName(QStringLiteral("EditMenu"));
    // Actions made by the stack enable themselves and name the next undo or redo step from the
    // command texts that recordEdit supplies.
    QAction* undo = undoStack_->createUndoAction(this, QStringLiteral("&Undo"));
    undo->setShortcut(QKeySequence::Undo);
    QAction* redo = undoStack_->createRedoAction(this, QStringLiteral("&Redo"));
    // Both keys people know for it, whatever the platform's own choice.
    redo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    edit->addAction(undo);
    edit->addAction(redo);

    QMenu* project = menuBar()->addMenu(QStringLiteral("&Project"));
    project->setObjectName(QStringLiteral("ProjectMenu"));
    project->addAction(QStringLiteral("&New Project"), QKeySequence::New, this,
                       &TMainForm::newProjectClick);
    project->addAction(QStringLiteral("&Open Project"), QKeySequence::Open, this,
                       &TMainForm::openProjectClick);
    project->addAction(QStringLiteral("&Save Project"), QKeySequence::Save, this,
                       &TMainForm::saveProjectClick);
    project->addAction(QStringLiteral("Save Project &As..."),
                       QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), this,
                       &TMainForm::saveProjectAsClick);
    // Kept so showProjectState can enable Rename and Delete only while the project has a file.
    renameAction_ = project->addAction(QStringLiteral("Rena&me Project..."), this,
                                       &TMainForm::renameProjectClick);
    deleteAction_ = project->addAction(QStringLiteral("&Delete Project..."), this,
                                       &TMainForm::deleteProjectClick);
    QMenu* recentMenu = project->addMenu(QStringLiteral("&Recent Projects"));
    recentMenu->setObjectName(QStringLiteral("RecentProjectsMenu"));
    project->addSeparator();
    project
        ->addAction(QStringLiteral("&Create Project Files"), QKeySequence(Qt::CTRL | Qt::Key_R),
                    this, &TMainForm::createProjectClick)
        ->setObjectName(QStringLiteral("CreateProjectFilesAction"));
    project
        ->addAction(QStringLiteral("Pre&view Project Files..."), this,
                    &TMainForm::previewProjectFilesClick)
        ->setObjectName(QStringLiteral("PreviewProjectFilesAction"));
    project->addAction(QStringLiteral("Open Project &Folder"), this,
                       [this] { controller_->openProjectFolder(); });
    QMenu* versions = project->addMenu(QStringLiteral("Ear&lier Versions of Project Files"));
    versions->setObjectName(QStringLiteral("EarlierVersionsMenu"));
    // Only siblings that keep a project file get an entry. withFiles and names are built in
    // parallel, so caption i belongs to withFiles[i].
    std::vector<App::SiblingNumber> withFiles;
    std::vector<std::string> names;
    for (const App::SiblingEntry& entry : Siblings::siblingTable()) {
        if (entry.hasProjectFile()) {
            withFiles.push_back(entry.number);
            names.push_back(App::siblingName(entry.number));
        }
    }
    // withMnemonics picks mnemonic letters across the whole list at once, so the entries do not
    // repeat a letter.
    const std::vector<std::string> captions = withMnemonics(names);
    for (std::size_t i = 0; i < captions.size(); ++i)
        versions->addAction(QString::fromStdString(captions[i] + "..."), this,
                            [this, sibling = withFiles[i]] {
                                showSiblingFileHistory(*controller_, sibling, this);
                            });
    project->addSeparator();
    project->addAction(QStringLiteral("&Export Project..."), this, &TMainForm::exportProjectClick)
        ->setObjectName(QStringLiteral("ExportProjectAction"));
    project->addAction(QStringLiteral("&Import Project..."), this, &TMainForm::importProjectClick)
        ->setObjectName(QStringLiteral("ImportProjectAction"));

    // Menus appear in the order they are added, so Launch sits between Project and Tools.
    createLaunchMenu();

    QMenu* tools = menuBar()->addMenu(QStringLiteral("&Tools"));
    tools->setObjectName(QStringLiteral("ToolsMenu"));
    tools->addAction(QStringLiteral("&Options"), this, &TMainForm::optionsClick);
    tools
        ->addAction(QStringLiteral("&Activity Log"), QKeySequence(QStringLiteral("Ctrl+L")), this,
                    &TMainForm::activityLogClick)
        ->setObjectName(QStringLiteral("ActivityLogAction"));

    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("HelpMenu"));

    // F10 opens the first menu, as on the desktops whose users expect it.
    auto* menuKey = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(menuKey, &QShortcut::activated, this,
            [this] { menuBar()->setActiveAction(menuBar()->actions().constFirst()); });

    // Made after its submenu exists. showEvent fills it from settings and the destructor saves its
    // entries.
    recent_ = new RecentMenuMediator(recentMenu, *this, recentProjectsShown);
    help_ = new HelpMenuMediator(help, Utils::productName(), ui_, this);
}

void TMainForm::activityLogClick() {
    // Not modal: the log follows what the window does while it stays open.
    if (!activityLog_) {
        // Created on first use. Later clicks only show it and bring it to the front.
        activityLog_ = new TActivityLogForm(controller_->activityLog(), this);
        activityLog_->setAttribute(Qt::WA_DeleteOnClose);
    }
    activityLog_->show();
    activityLog_->raise();
    activityLog_->activateWindow();
}

void TMainForm::createLaunchMenu() {
    QMenu* launch = menuBar()->addMenu(QStringLiteral("&Launch"));
    launch->setObjectName(QStringLiteral("LaunchMenu"));
    // In the launch buttons' order, which is the siblings' numbers.
    std::vector<App::SiblingNumber> siblings;
    for (const App::SiblingEntry& entry : Siblings::siblingTable())
        siblings.push_back(entry.number);
    // Sorting by sibling number puts the menu in the buttons' order. Caption i then belongs to
    // siblings[i].
    std::sort(siblings.begin(), siblings.end());
    std::vector<std::string> names;
    for (App::SiblingNumber sibling : siblings)
        names.push_back(App::siblingName(sibling));
    const std::vector<std::string> captions = withMnemonics(names);
    for (size_t i = 0; i < captions.size(); ++i) {
        const auto tag = static_cast<int>(siblings[i]);
        QAction* action = launch->addAction(QString::fromStdString(captions[i]), this,
                                            [this, tag] { runProgramButtonClick(tag); });
        // Stored by tag so updateLaunchButtons can enable each action by whether its program is
        // installed.
        launchActions_[static_cast<size_t>(tag - 1)] = action;
    }
    // A program installed meanwhile is offered without a restart.
    connect(launch, &QMenu::aboutToShow, this, &TMainForm::updateLaunchButtons);
}

void TMainForm::updateLaunchButtons() {
    // Read fresh on each call, so paths changed in Options or elsewhere take effect.
    App::Settings settings;
    bool anyInstalled = false;
    for (int tag = 1; tag <= launchButtonCount; ++tag) {
        QToolButton* button = launchButtons_[static_cast<size_t>(tag - 1)];
        const QString executable = QDir::toNativeSeparators(
            QString::fromStdString(settings.programExePath(static_cast<SiblingNumber>(tag))));
        // "Installed" means only that the executable exists at the path the settings give.
        const bool installed = Utils::fileExists(executable.toStdString());
        // A missing program stays clickable: the controller then says where it was looked for.
        button->setProperty(
            "programTip", installed ? executable : QStringLiteral("Not installed: ") + executable);
        button->setToolTip(button->property("programTip").toString());
        button->setIcon(installed ? logo_ : mutedLogo_);
        button->setProperty("installed", installed);
        // Unpolish and polish make the style sheet check the [installed="false"] selector again. A
        // property change alone does not restyle the button.
        button->style()->unpolish(button);
        button->style()->polish(button);
        // Only siblings listed in the Launch menu have an action in this slot; the others are
        // null.
        if (QAction* action = launchActions_[static_cast<size_t>(tag - 1)])
            action->setEnabled(installed);
        anyInstalled = anyInstalled || installed;
    }
    // The notice shows only when no sibling's executable is found.
    noProgramsNotice_->setVisible(!anyInstalled);
}

bool TMainForm::eventFilter(QObject* watched, QEvent* event) {
    // Viewport resizes refit the label column and wrapped row heights.
    if (watched == grid_->viewport() && event->type() == QEvent::Resize)
        fitGridColumns();
    // A cell takes Ctrl+Z for its own typing; once it has none to undo (or redo), the keys
    // undo the project's edits.
    if (auto* edit = qobject_cast<QLineEdit*>(watched);
        edit && event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->matches(QKeySequence::Undo) && !edit->isUndoAvailable()) ||
            ((key->matches(QKeySequence::Redo) ||
              key->keyCombination() == QKeyCombination(Qt::CTRL, Qt::Key_Y)) &&
             !edit->isRedoAvailable()))
            return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void TMainForm::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // The restore happens once, on the first show the program triggers. Spontaneous shows come
    // from the window system, for example when the window is restored from minimized.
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
        // keepNormalWidth is false, so a window restored in slim view does not overwrite
        // normalWidth_ with its narrow width.
        setLayout(slim, false);
    }
    refresh();
    recent_->setEntries(recentNames);
    addCurrentProjectToRecent();
}

void TMainForm::closeEvent(QCloseEvent* event) {
    // Ignoring the event keeps the window open whenever querySaveIfChanged returns false.
    if (controller_->querySaveIfChanged())
        event->accept();
    else
        event->ignore();
}

void TMainForm::dragEnterEvent(QDragEnterEvent* event) {
    // Accepting only here makes any other dragged data show as refused, so dropEvent sees only a
    // single .prj file.
    if (!masterProjectFileOf(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void TMainForm::dropEvent(QDropEvent* event) {
    const QString path = masterProjectFileOf(event->mimeData());
    if (path.isEmpty())
        return;
    event->acceptProposedAction();
    // Goes through the save question before the current project is replaced.
    openProjectWithQuery(path);
}

void TMainForm::toggleLayout() {
    // slimView_ is 0 in the normal view, so this switches to whichever view is not shown.
    setLayout(slimView_ == 0);
}

void TMainForm::setLayout(bool slim, bool keepNormalWidth) {
    if (slim) {
        // Records the width only when leaving the normal view, so going slim twice does not store
        // the slim width.
        if (keepNormalWidth && slimView_ == 0)
            normalWidth_ = width();
        slimView_ = 1;
        // In slim view the title and the status show the project name without the caption or the
        // "Project: " prefix.
        caption_.clear();
        statusPrefix_.clear();
        mainPanel_->hide();
        // The hidden panel's minimum width must go before the window can narrow.
        scroll_->fit();
        // The width is the larger of what slimLayoutWidth gives for the panel and the menu bar and
        // the window's minimum size hint. The height is kept.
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
        // The room offered is the screen's available width less the frame's left and right
        // margins, for example 1920 − 8 − 8 = 1904, together with the stored normal width and the
        // minimum size hint.
        resize(normalLayoutWidth(normalWidth_, minimumSizeHint().width(),
                                 screen()->availableGeometry().width() - frame.left - frame.right),
               height());
        layoutButton_->setText(QString::fromLatin1(hideDetailsText));
    }
    // A slim window wider than its launch panel (for the menu bar) keeps the buttons centred.
    content_->layout()->setAlignment(launchPanel_, slim ? Qt::AlignHCenter : Qt::Alignment());
    showProjectState();
}

void TMainForm::refresh() {
    // Undo steps hold snapshots of the project shown before, so they are cleared whenever a
    // project is loaded or reset. Node 0 is selected again.
    undoStack_->clear();
    selectedNode_ = 0;
    {
        const QSignalBlocker blocker(tree_);
        // Blocked so that currentItemChanged does not call buildGrid a second time before the call
        // below.
        tree_->setCurrentItem(tree_->topLevelItem(0));
    }
    buildGrid();
}

void TMainForm::showSnapshot(const Controllers::MainFormController::Snapshot& snapshot, int node) {
    // The undo and redo path: put the project back as the snapshot had it, reselect the node the
    // edit was made in, and redraw.
    controller_->restore(snapshot);
    selectedNode_ = node;
    {
        const QSignalBlocker blocker(tree_);
        QTreeWidgetItem* root = tree_->topLevelItem(0);
        // Node n is the root's child n - 1.
        tree_->setCurrentItem(node == 0 ? root : root->child(node - 1));
    }
    buildGrid();
}

void TMainForm::recordEdit(const Controllers::MainFormController::Snapshot& before, int node,
                           const QString& what) {
    Controllers::MainFormController::Snapshot after = controller_->snapshot();
    // An unchanged snapshot pushes nothing, for example when the same value is entered again or
    // the controller refuses the value.
    if (after == before)
        return;
    // QUndoStack::push calls the command's redo at once. The callback is how the command later
    // shows a snapshot at its node.
    undoStack_->push(
        new ProjectEditCommand(what, before, std::move(after), node,
                               [this](const Controllers::MainFormController::Snapshot& shown,
                                      int at) { showSnapshot(shown, at); }));
}

void TMainForm::buildGrid() {
    // While updating_ is set, itemChanged from setCheckState and the editors' signals from
    // showGridValues are ignored by treeCheckChange, cellEdited and commitGrid.
    updating_ = true;
    const App::ProjectParms project = controller_->projectParms();
    QTreeWidgetItem* root = tree_->topLevelItem(0);
    for (int node = 1; node < Controllers::optionsNodeCount(); ++node)
        root->child(node - 1)->setCheckState(
            0, Controllers::isOptionsNodeActive(node, project) ? Qt::Checked : Qt::Unchecked);

    const bool active = Controllers::isOptionsNodeActive(selectedNode_, project);
    std::vector<Controllers::OptionsRow> rows;
    if (active)
        rows = Controllers::optionsRows(selectedNode_, project, [this](App::SiblingNumber sibling) {
            return controller_->defaultOwnFileFolder(sibling);
        });
    // Editor widgets are rebuilt only when the node or its in-use state changes. Otherwise the
    // existing widgets keep their focus and only get new values.
    if (selectedNode_ != gridNode_ || active != gridActive_)
        createGridRows(rows, active);
    showGridValues(rows);
    // The baseline that cellEdited and commitGrid compare the editors against. It is empty for a
    // node not in use.
    gridRows_ = rows;
    updating_ = false;
    showProjectState();
}

void TMainForm::createGridRows(const std::vector<Controllers::OptionsRow>& rows, bool active) {
    // clearContents deletes the items and the cell widgets. The row count is set again below.
    grid_->clearContents();
    gridNode_ = selectedNode_;
    gridActive_ = active;
    // A node not in use shows a single row with the not-in-use text and no editor. With gridRows_
    // empty, commitGrid then does nothing.
    if (!active) {
        grid_->setRowCount(1);
        grid_->setItem(0, 0,
                       optionsLabelItem(*grid_, QString::fromLatin1(Controllers::notInUseText)));
        grid_->setItem(0, 1, optionsLabelItem(*grid_, {}));
        fitGridColumns();
        return;
    }
    grid_->setRowCount(static_cast<int>(rows.size()));
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
        const Controllers::OptionsRow& option = rows[static_cast<size_t>(row)];
        const QString caption = QString::fromStdString(option.label);
        QTableWidgetItem* label = optionsLabelItem(*grid_, caption);
        // The label in full, and what the sibling does with the value; as markup, so that a
        // long text wraps.
        label->setToolTip(
            QStringLiteral("<p><b>%1</b></p><p>%2</p>")
                .arg(caption.toHtmlEscaped(), QString::fromStdString(option.tip).toHtmlEscaped()));
        grid_->setItem(row, 0, label);
        QWidget* editor = nullptr;
        switch (option.kind) {
        case Controllers::ParamKind::Check: {
            auto* check = new QCheckBox;
            check->setStyleSheet(QStringLiteral("margin-left: 4px;"));
            // A toggle is complete as it happens, so it commits at once instead of going through
            // cellEdited.
            connect(check, &QCheckBox::toggled, this, &TMainForm::commitGrid);
            editor = check;
            break;
        }
        case Controllers::ParamKind::Folder:
        case Controllers::ParamKind::File: {
            auto* edit = new EllipsisEdit(option.kind == Controllers::ParamKind::Folder
                                              ? EllipsisEdit::Picks::Folder
                                              : EllipsisEdit::Picks::File);
            // A folder not made yet picks from the project's folder, or the default one.
            edit->setFallbackFolder([this] {
                return QString::fromStdString(
                    startFolder(controller_->projectParms().details.folder,
                                App::Settings().readDefaultProjectPath()));
            });
            connect(edit, &EllipsisEdit::edited, this, &TMainForm::cellEdited);
            editor = edit;
            break;
        }
        case Controllers::ParamKind::TypeList: {
            auto* types = new QComboBox;
            for (App::ProjectType type : App::projectTypeDisplayOrder)
                types->addItem(QString::fromStdString(App::projectTypeName(type)));
            types->setMaxVisibleItems(App::projectTypeCount);
            // activated fires only on the user's choice, not on setCurrentIndex from
            // showGridValues.
            connect(types, &QComboBox::activated, this, &TMainForm::cellEdited);
            editor = types;
            break;
        }
        case Controllers::ParamKind::Number:
        case Controllers::ParamKind::Name: {
            auto* edit = new QLineEdit;
            edit->setFrame(false);
            // editingFinished fires on Enter and when the focus leaves, even without a change.
            // cellEdited filters those out.
            connect(edit, &QLineEdit::editingFinished, this, &TMainForm::cellEdited);
            if (option.kind == Controllers::ParamKind::Name)
                connect(edit, &QLineEdit::textEdited, this, &TMainForm::showFolderFollowingName);
            editor = edit;
            break;
        }
        }
        // A text cell's line edit is either the editor itself or a child of it. Either way it gets
        // the filter that passes Undo and Redo on to the project.
        auto* line = qobject_cast<QLineEdit*>(editor);
        if (!line)
            line = editor->findChild<QLineEdit*>();
        if (line)
            line->installEventFilter(this);
        editor->setProperty("kind", static_cast<int>(option.kind));
        grid_->setCellWidget(row, 1, editor);
    }
    // Tab goes from the tree through the cells, row by row, and on to "Create Project Files".
    chainCellEditors(*grid_, tree_, createButton_);
    fitGridColumns();
}

void TMainForm::showGridValues(const std::vector<Controllers::OptionsRow>& rows) {
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
        const Controllers::OptionsRow& option = rows[static_cast<size_t>(row)];
        QWidget* editor = grid_->cellWidget(row, 1);
        const QString text = QString::fromStdString(option.text);
        // The widget-type checks match the editors createGridRows made, one type for each kind of
        // row.
        if (auto* check = qobject_cast<QCheckBox*>(editor))
            check->setChecked(option.checked);
        else if (auto* edit = qobject_cast<EllipsisEdit*>(editor)) {
            edit->setText(text);
            edit->lineEdit()->setPlaceholderText(QString::fromStdString(option.placeholder));
        } else if (auto* types = qobject_cast<QComboBox*>(editor))
            types->setCurrentIndex(types->findText(text, Qt::MatchExactly));
        else if (auto* line = qobject_cast<QLineEdit*>(editor))
            line->setText(text);
    }
}

void TMainForm::fitGridColumns() {
    const GridColumns columns = optionsGridColumns(grid_->viewport()->width(), longestLabel_,
                                                   minimumLabelWidth, minimumValueWidth);
    grid_->setColumnWidth(0, columns.label);
    // A label that wraps makes its row as tall as its lines.
    const QFontMetrics metrics(grid_->font());
    // The label text gets the column width less the padding, and up to 10 rows in height. For
    // example, a 150 px column leaves 138 px for text.
    const QRect room(0, 0, columns.label - labelPadding, 10 * gridRowHeight);
    for (int row = 0; row < grid_->rowCount(); ++row) {
        const QTableWidgetItem* label = grid_->item(row, 0);
        // Only labels wider than that room are measured. The row becomes max(28, text height +
        // 12), so three 16 px lines give 60.
        const bool wraps = label && metrics.horizontalAdvance(label->text()) > room.width();
        const int lines =
            wraps ? metrics.boundingRect(room, Qt::TextWordWrap, label->text()).height() : 0;
        grid_->setRowHeight(row, std::max(gridRowHeight, lines + labelPadding));
    }
}

std::vector<Controllers::OptionsRow> TMainForm::gridValues() const {
    // Starting from gridRows_ keeps each row's label, kind and tip. Only the value fields are read
    // back from the editors.
    std::vector<Controllers::OptionsRow> rows = gridRows_;
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
        Controllers::OptionsRow& option = rows[static_cast<size_t>(row)];
        QWidget* editor = grid_->cellWidget(row, 1);
        if (auto* check = qobject_cast<QCheckBox*>(editor))
            option.checked = check->isChecked();
        else if (auto* edit = qobject_cast<EllipsisEdit*>(editor))
            option.text = edit->text().toStdString();
        else if (auto* types = qobject_cast<QComboBox*>(editor))
            option.text = types->currentText().toStdString();
        else if (auto* line = qobject_cast<QLineEdit*>(editor))
            option.text = line->text().toStdString();
    }
    return rows;
}

void TMainForm::cellEdited() {
    // Commits only a real difference, so focus leaving an unchanged cell adds no undo step.
    if (!updating_ && gridValues() != gridRows_)
        commitGrid();
}

void TMainForm::showFolderFollowingName(const QString& name) {
    // Only the folder cells' display changes here. The next commit reads those cells through
    // gridValues, so the new folder is stored with the name.
    const std::optional<std::string> folder = controller_->folderFollowingName(name.toStdString());
    if (!folder)
        return;
    for (int row = 0; row < static_cast<int>(gridRows_.size()); ++row)
        if (gridRows_[static_cast<size_t>(row)].kind == Controllers::ParamKind::Folder)
            if (auto* edit = qobject_cast<EllipsisEdit*>(grid_->cellWidget(row, 1)))
                edit->setText(QString::fromStdString(*folder));
}

void TMainForm::commitGrid() {
    // An empty baseline means a node not in use or a grid not built yet.
    if (updating_ || gridRows_.empty())
        return;
    const Controllers::MainFormController::Snapshot before = controller_->snapshot();
    const std::vector<Controllers::OptionsRow> rows = gridValues();
    // The undo item is named after the first row the user changed.
    QString what;
    // Stops at the first row that differs. If none differs, the text stays empty.
    for (size_t row = 0; row < rows.size() && row < gridRows_.size() && what.isEmpty(); ++row)
        if (rows[row] != gridRows_[row])
            what = QString::fromStdString(rows[row].label);
    // The root node counts as always in use. Other nodes follow their checkbox in the tree.
    const bool active =
        selectedNode_ == 0 ||
        tree_->topLevelItem(0)->child(selectedNode_ - 1)->checkState(0) == Qt::Checked;
    // recordEdit runs whether or not a value was refused, since it pushes nothing while the
    // snapshot is unchanged.
    const App::InputRefusal refusal =
        Controllers::commitOptionsRows(selectedNode_, active, rows, *controller_);
    recordEdit(before, selectedNode_, what);
    // The stored values go back into the cells first, so that the message box taking the focus
    // does not commit the refused text once more.
    buildGrid();
    if (refusal)
        ui_.showWarning(refusal.describe() + "\n\nThe value has not been changed.",
                        App::MessageButtons::ok);
}

void TMainForm::showProjectState() {
    const std::string name = controller_->projectParms().details.name;
    statusLabel_->setText(statusPrefix_ + QString::fromStdString(name));
    setWindowTitle(QString::fromStdString(
        mainWindowTitle(name, controller_->modified(), caption_.toStdString())));
    // Rename and Delete need a project file on disk to act on.
    renameAction_->setEnabled(controller_->hasProjectFile());
    deleteAction_->setEnabled(controller_->hasProjectFile());
    // An edit changes what the files would become.
    if (fileStatesTimer_)
        fileStatesTimer_->start();
}

namespace {

// Every state not listed here falls to the default, which shows a warning icon.
QIcon fileStateIcon(const QStyle& style, App::PreviewState state) {
    switch (state) {
    case App::PreviewState::NewFile:
        return style.standardIcon(QStyle::SP_FileIcon);
    case App::PreviewState::Unchanged:
        return style.standardIcon(QStyle::SP_DialogApplyButton);
    case App::PreviewState::Changes:
    case App::PreviewState::KeyOrderOnly:
    case App::PreviewState::LayoutOnly:
        return style.standardIcon(QStyle::SP_BrowserReload);
    default:
        return style.standardIcon(QStyle::SP_MessageBoxWarning);
    }
}

} // namespace

void TMainForm::showFileStates() {
    // What another program saved into the master project comes first: the states are of it.
    if (controller_->reviewProjectFileOnDisk())
        refresh();
    const std::vector<App::FilePreview> states = controller_->projectFileStates();
    // A linear search by name. It returns nullptr when no file of that name is in the states.
    const auto stateOf = [&](const std::string& name) -> const App::FilePreview* {
        for (const App::FilePreview& file : states)
            if (file.name == name)
                return &file;
        return nullptr;
    };
    const auto describe = [this](const App::FilePreview& file) {
        return QString::fromStdString(file.name + " project file: " +
                                      std::string(App::previewStateText(file.state)) + "\n") +
               QDir::toNativeSeparators(QString::fromStdString(file.path)) +
               (controller_->holdsOthersEdits(file)
                    ? QStringLiteral("\nEdited by another program: Project > Preview Project "
                                     "Files... can take its values.")
                    : QString());
    };
    // The master project file is watched even when no sibling has a file.
    QStringList watched{QString::fromStdString(
        App::masterProjectFilePath(controller_->projectParms().details.name))};
    // A node without a file keeps the room of an icon, so that every row is as tall.
    QPixmap noFile(tree_->iconSize().isValid() ? tree_->iconSize() : QSize(16, 16));
    noFile.fill(Qt::transparent);
    {
        // Blocked so that setIcon and setToolTip, which emit itemChanged, do not reach
        // treeCheckChange as check edits.
        const QSignalBlocker blocker(tree_);
        QTreeWidgetItem* root = tree_->topLevelItem(0);
        for (int node = 1; node < Controllers::optionsNodeCount(); ++node) {
            QTreeWidgetItem* item = root->child(node - 1);
            // A node is matched to a file whose name equals the node's caption.
            const App::FilePreview* file = stateOf(Controllers::optionsNodeCaption(node));
            item->setToolTip(0, file ? describe(*file) : QString());
            item->setIcon(0, file ? fileStateIcon(*style(), file->state) : QIcon(noFile));
            if (file)
                watched << QString::fromStdString(file->path);
        }
    }
    for (int tag = 1; tag <= launchButtonCount; ++tag) {
        QToolButton* button = launchButtons_[static_cast<size_t>(tag - 1)];
        // A button's tooltip is its file's description followed by the program text, or only the
        // program text when the sibling has no file.
        const App::FilePreview* file = stateOf(App::siblingName(static_cast<SiblingNumber>(tag)));
        const QString program = button->property("programTip").toString();
        button->setToolTip(file ? describe(*file) + "\n" + program : program);
    }
    QStringList paths;
    for (const QString& path : watched) {
        // A file that is not on disk yet is watched only through its folder, so its creation is
        // still seen.
        if (QFileInfo::exists(path))
            paths << path;
        const QString folder = QFileInfo(path).absolutePath();
        if (QFileInfo(folder).isDir())
            paths << folder;
    }
    // Several files can share a folder. removeDuplicates leaves one entry per path.
    paths.removeDuplicates();
    // Paths watched already stay watched, so that no change between two looks goes unseen.
    QStringList gone;
    // removeAll returns how many it removed. A watched path no longer wanted (0 removed) goes to
    // gone, and what is left in paths is new. For example, watched {A, F} and wanted {A, F, B}
    // remove nothing and add only B.
    for (const QString& path : watcher_->files() + watcher_->directories())
        if (!paths.removeAll(path))
            gone << path;
    if (!gone.isEmpty())
        watcher_->removePaths(gone);
    if (!paths.isEmpty())
        watcher_->addPaths(paths);
}

void TMainForm::runProgramButtonClick(int tag) {
    const Controllers::MainFormController::Snapshot before = controller_->snapshot();
    controller_->launchSibling(static_cast<SiblingNumber>(tag));
    // The launch may have taken the sibling file's values, which undo takes back like any edit.
    recordEdit(before, selectedNode_, QStringLiteral("Take the File's Values"));
    // The grid is rebuilt only when the launch changed the project, the same test recordEdit made.
    if (!(controller_->snapshot() == before))
        buildGrid();
    // The launch may have saved the project first.
    showProjectState();
}

void TMainForm::runProgramButtonDropDown(int tag) {
    // Set as the menu opens, before any of its actions can fire.
    dropDownProgram_ = tag;
    // Gorsey, which keeps no project file, has no manual either.
    const App::SiblingEntry* sibling = Siblings::siblingEntry(static_cast<SiblingNumber>(tag));
    // Also hidden when the tag has no entry in the sibling table.
    viewUserManual_->setVisible(sibling && sibling->hasProjectFile());
    earlierVersions_->setVisible(sibling && sibling->hasProjectFile());
}

void TMainForm::treeCurrentChange(QTreeWidgetItem* item) {
    // Changes made by buildGrid or refresh, and a current item cleared to null, do not reload the
    // grid.
    if (updating_ || !item)
        return;
    QTreeWidgetItem* root = tree_->topLevelItem(0);
    // The root is node 0, and child i is node i + 1.
    selectedNode_ = item == root ? 0 : root->indexOfChild(item) + 1;
    buildGrid();
}

void TMainForm::treeCheckChange(QTreeWidgetItem* item) {
    // Only children carry a checkbox, so items without a parent are skipped.
    if (updating_ || !item || !item->parent())
        return;
    const int node = item->parent()->indexOfChild(item) + 1;
    const bool use = item->checkState(0) == Qt::Checked;
    const Controllers::MainFormController::Snapshot before = controller_->snapshot();
    controller_->setSiblingActive(*Controllers::optionsNodeSibling(node), use);
    // The undo text reads "Use" or "Stop Using" followed by the node's caption.
    recordEdit(before, node,
               (use ? QStringLiteral("Use ") : QStringLiteral("Stop Using ")) + item->text(0));
    // The node's new in-use state can switch the grid between its rows and the not-in-use row.
    buildGrid();
}

void TMainForm::newProjectClick() {
    // When no new project is made, only the title and status are updated.
    if (!controller_->newProjectWithQuery()) {
        // The question may have saved the project.
        showProjectState();
        return;
    }
    refresh();
    // A new project is named first.
    if (QWidget* name = grid_->cellWidget(0, 1)) {
        name->setFocus(Qt::OtherFocusReason);
        if (auto* edit = qobject_cast<QLineEdit*>(name))
            edit->selectAll();
    }
}

std::optional<std::string> TMainForm::askProjectName(const QString& caption,
                                                     const QString& prompt) {
    DialogParms parms;
    parms.caption = caption.toStdString();
    parms.prompt1 = prompt.toStdString();
    parms.text1 = controller_->projectParms().details.name;
    // The prompt opens with the current name filled in. Cancel returns nullopt.
    const DialogResult result = showPrompt(this, DialogMode::Edit, parms);
    if (!result.ok)
        return std::nullopt;
    return result.text1;
}

void TMainForm::saveProjectAsClick() {
    // Commits the cell being typed in, so the project saved under the new name includes it.
    commitGrid();
    const std::optional<std::string> name =
        askProjectName(QStringLiteral("Save Project As"), QStringLiteral("New project name:"));
    if (name && controller_->saveProjectAs(*name)) {
        // The edits before belong to the project under its old name.
        refresh();
        addCurrentProjectToRecent();
        return;
    }
    // On cancel or failure the title and status are still updated.
    showProjectState();
}

void TMainForm::renameProjectClick() {
    commitGrid();
    const std::string oldName = controller_->projectParms().details.name;
    const std::optional<std::string> name =
        askProjectName(QStringLiteral("Rename Project"), QStringLiteral("New project name:"));
    if (name && controller_->renameProject(*name)) {
        // The old name's entry goes before the new name's entry is added.
        recent_->removeEntry(App::masterProjectFileName(oldName));
        refresh();
        addCurrentProjectToRecent();
        return;
    }
    showProjectState();
}

void TMainForm::deleteProjectClick() {
    // Read before deleting, so the recent entry can still be found by the old name.
    const std::string name = controller_->projectParms().details.name;
    if (!controller_->deleteProject())
        return;
    recent_->removeEntry(App::masterProjectFileName(name));
    refresh();
}

void TMainForm::openProjectClick() {
    const bool goOn = controller_->querySaveIfChanged();
    // The question may have saved the project.
    showProjectState();
    if (!goOn)
        return;
    QFileDialog dialog(this);
    dialog.setWindowTitle(QStringLiteral("Open Project"));
    prepareOpenDialog(dialog, App::masterProjectFilePath({}), {});
    dialog.setNameFilters(
        {QStringLiteral("Master project files (*.prj)"), QStringLiteral("All files (*)")});
    // Cancel, or no file chosen, opens nothing.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    openChosenProject(QDir::toNativeSeparators(dialog.selectedFiles().constFirst()));
}

void TMainForm::openProjectWithQuery(const QString& path) {
    if (controller_->querySaveIfChanged())
        openChosenProject(path);
}

void TMainForm::openChosenProject(const QString& path) {
    // The tree, grid and recent list change only when the file opened.
    if (controller_->openProjectFile(path.toStdString())) {
        refresh();
        addCurrentProjectToRecent();
    }
}

void TMainForm::saveProjectClick() {
    // What the grid shows is what is saved, even while a cell is still being typed in.
    commitGrid();
    controller_->saveProject();
    showProjectState();
    addCurrentProjectToRecent();
}

void TMainForm::optionsClick() {
    controller_->showOptions();
    // The Options dialog may have moved a program: show which ones are there now.
    updateLaunchButtons();
}

void TMainForm::createProjectClick() {
    commitGrid();
    // Commits the cell being typed in first, so the files are made from what the grid shows.
    controller_->createProjectFiles();
    showProjectState();
    addCurrentProjectToRecent();
}

void TMainForm::exportProjectClick() {
    const App::ProjectParms project = controller_->projectParms();
    // Proposes "<name>.zip" in the project's folder, with unsafe characters of the name replaced
    // by "_".
    const QString start = QString::fromStdString(Utils::joinPath(
        project.details.folder, Utils::safeFileName(project.details.name, "_") + ".zip"));
    // The controller asks about an existing file itself, for the command line too.
    const QString path =
        QFileDialog::getSaveFileName(this, QStringLiteral("Export Project"), start,
                                     QStringLiteral("Project archives (*.zip);;All files (*)"),
                                     nullptr, QFileDialog::DontConfirmOverwrite);
    if (path.isEmpty())
        return;
    controller_->exportProject(QDir::toNativeSeparators(path).toStdString());
    // The export may have saved the project first.
    showProjectState();
}

void TMainForm::importProjectClick() {
    // An archive is looked for where export puts one: the project's folder, else the default.
    const QString start = QString::fromStdString(startFolder(
        controller_->projectParms().details.folder, App::Settings().readDefaultProjectPath()));
    const QString path =
        QFileDialog::getOpenFileName(this, QStringLiteral("Import Project"), start,
                                     QStringLiteral("Project archives (*.zip);;All files (*)"));
    if (path.isEmpty())
        return;
    // The folder is asked once the archive is known good, with the project's default proposed.
    const auto chooseFolder = [this](const std::string& proposed) -> std::optional<std::string> {
        DialogParms parms;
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
    if (controller_->importProject(QDir::toNativeSeparators(path).toStdString(), {},
                                   chooseFolder)) {
        refresh();
        addCurrentProjectToRecent();
    }
    // Updated whether or not the import succeeded.
    showProjectState();
}

void TMainForm::previewProjectFilesClick() {
    commitGrid();
    std::optional<std::vector<App::FilePreview>> files = controller_->previewProjectFiles();
    // Updated before the check, so the title reflects any save the preview made.
    showProjectState();
    if (!files)
        return;
    // Taking a file's values is an edit of the project, undone like any other.
    const auto take = [this](SiblingNumber sibling, const std::vector<std::string>& keys)
        -> std::optional<std::vector<App::FilePreview>> {
        const Controllers::MainFormController::Snapshot before = controller_->snapshot();
        const bool taken = controller_->adoptSiblingFile(sibling, keys);
        recordEdit(before, selectedNode_, QStringLiteral("Take the File's Values"));
        buildGrid();
        showProjectState();
        // Returns fresh previews after values were taken, so the form can redraw; otherwise it
        // returns nullopt.
        return taken ? controller_->previewProjectFiles() : std::nullopt;
    };
    // Runs modally. The take callback updates this form while the preview is open.
    TProjectFilesPreviewForm preview(std::move(*files), this, take);
    preview.exec();
}

void TMainForm::addCurrentProjectToRecent() {
    // Only a project on disk can be reopened from the list.
    if (!controller_->isSaved())
        return;
    // The entry names the master project file, so that it finds that file again after a
    // restart whatever characters the project name holds.
    recent_->addEntry(App::masterProjectFileName(controller_->projectParms().details.name));
}

bool TMainForm::openRecentProject(const std::string& name) {
    // An empty name counts as handled without opening anything.
    if (name.empty())
        return true;
    // A project that could not be opened must not become the current entry.
    switch (controller_->openRecentProject(name)) {
    case Controllers::MainFormController::RecentChoice::opened:
        refresh();
        return true;
    case Controllers::MainFormController::RecentChoice::removeEntry:
        recent_->removeEntry(name);
        return false;
    case Controllers::MainFormController::RecentChoice::kept:
        break;
    }
    return false;
}

std::string TMainForm::recentProjectCaption(const std::string& name) {
    // The menu caption is the project name recovered from the master project file name that the
    // entry holds.
    return App::masterProjectNameOf(name);
}

void TMainForm::about() {
    // Passes caption_, which is empty while the slim view is shown.
    controller_->showProgramAbout(caption_.toStdString());
}

void TMainForm::checkForUpdates() {
    controller_->manualUpdateCheck();
}

} // namespace Gui
