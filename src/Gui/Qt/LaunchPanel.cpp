/*
 * Builds the launch panel: one LaunchButton per sibling in sibling-number order, then the layout
 * button. Each button has its own drop-down that shares four actions, and these act on
 * dropDownProgram_, which is set just before a drop-down shows. A button click and each command
 * added by fillLaunchMenu emit launchRequested. showInstalledPrograms stores each button's program
 * line in a "programTip" property, and showFileStates reads that property back to place the file
 * state above it. Buttons and launch actions are stored at index sibling number minus one.
 */
#include "Gui/Qt/LaunchPanel.h"

#include "Controllers/MainWindowController.h"
#include "Gui/MenuMnemonics.h"
#include "Gui/Qt/Branding.h"
#include "Gui/Qt/LaunchButton.h"
#include "Gui/Qt/SiblingFileHistoryDialog.h"
#include "Siblings/SiblingTable.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace Gui {

namespace {

using App::SiblingNumber;

// Fixed panel width in pixels; the layout button's two captions are written to fit it.
constexpr int launchPanelWidth = 161;

// The layout button folds the project's tree and grid away and brings them back; its caption
// fits the launch panel's width.
constexpr const char* hideDetailsText = "<< Hide &Details";
constexpr const char* showDetailsText = ">> Show &Details";

// The selectors style only the panel's tool buttons. The installed="false" rule greys the caption,
// and it takes effect only because showInstalledPrograms repolishes each button after setting that
// property.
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

// The siblings in the launch buttons' order, which is their numbers.
std::vector<SiblingNumber> siblingsInOrder() {
    std::vector<SiblingNumber> siblings;
    for (const App::SiblingEntry& entry : Siblings::siblingTable())
        siblings.push_back(entry.number);
    // Sorting makes the order independent of the table's order; the buttons, the launch menu and
    // showFileStates all follow it.
    std::ranges::sort(siblings);
    return siblings;
}

} // namespace

LaunchPanel::LaunchPanel(Controllers::MainWindowController& controller, QWidget* parent)
    : QWidget(parent), controller_(controller), logo_(logoIcon()) {
    setObjectName(QStringLiteral("LaunchPanel"));
    setFixedWidth(launchPanelWidth);
    setStyleSheet(QString::fromLatin1(launchButtonStyle));
    // The logo's Disabled-mode pixmap at 128x128 becomes the muted icon for programs that are not
    // installed.
    mutedLogo_.addPixmap(logo_.pixmap(QSize(128, 128), QIcon::Disabled));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(15, 8, 15, 8);

    // Wraps a SiblingLauncher member so the action calls it for the sibling whose drop-down opened
    // last. It does nothing if no drop-down has opened yet.
    const auto forDropDown = [this](void (Controllers::SiblingLauncher::*open)(SiblingNumber)) {
        return [this, open] {
            if (dropDownProgram_)
                (controller_.session().launcher().*open)(*dropDownProgram_);
        };
    };
    viewUserManual_ = new QAction(QStringLiteral("View &User Manual"), this);
    viewReleaseNotes_ = new QAction(QStringLiteral("View &Release Notes"), this);
    openInstallationFolder_ = new QAction(QStringLiteral("Open &Installation Folder"), this);
    earlierVersions_ =
        new QAction(QStringLiteral("Earlier &Versions of the Project File..."), this);
    connect(earlierVersions_, &QAction::triggered, this, [this] {
        if (dropDownProgram_)
            showSiblingFileHistory(controller_.session().files(), *dropDownProgram_, this);
    });
    connect(viewUserManual_, &QAction::triggered, this,
            forDropDown(&Controllers::SiblingLauncher::openUserManual));
    connect(viewReleaseNotes_, &QAction::triggered, this,
            forDropDown(&Controllers::SiblingLauncher::openReleaseNotes));
    connect(openInstallationFolder_, &QAction::triggered, this,
            forDropDown(&Controllers::SiblingLauncher::openInstallationFolder));

    // One bold italic serif font at 13 points is shared by every launch button's caption.
    QFont font(QStringLiteral("Times New Roman"));
    font.setStyleHint(QFont::Serif);
    font.setPointSize(13);
    font.setBold(true);
    font.setItalic(true);
    for (const SiblingNumber sibling : siblingsInOrder()) {
        const QString name = QString::fromStdString(App::siblingName(sibling));
        auto* button = new LaunchButton;
        button->setObjectName(QStringLiteral("Run%1Button").arg(name));
        button->setProperty("sibling", static_cast<int>(sibling));
        button->setText(name);
        button->setFont(font);
        button->setIconSize(QSize(24, 24));
        // Text under the icon to start with; LaunchButton::fitCaption switches to text alone when
        // the button is shorter than logo and caption need.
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
        // aboutToShow fires before any of the menu's actions can be chosen, so the shared actions
        // already see this sibling and the right ones are visible.
        connect(menu, &QMenu::aboutToShow, this, [this, sibling] { dropDownOpened(sibling); });
        connect(button, &QToolButton::clicked, this,
                [this, sibling] { emit launchRequested(sibling); });
        // Stretch 1 on every launch button shares spare height evenly among them.
        layout->addWidget(button, 1);
        buttonOf(sibling) = button;
    }

    // The hide caption matches the normal layout the panel starts in; showLayout swaps it.
    layoutButton_ = new QPushButton(QString::fromLatin1(hideDetailsText));
    layoutButton_->setObjectName(QStringLiteral("LayoutButton"));
    layoutButton_->setToolTip(
        QStringLiteral("Hides or shows the project's tree and settings beside the launch buttons"));
    layoutButton_->setAutoDefault(true);
    connect(layoutButton_, &QPushButton::clicked, this, &LaunchPanel::layoutToggled);
    // The launch buttons take the height there is, so that they keep their logos where they can.
    layout->addWidget(layoutButton_, 0, Qt::AlignCenter);
}

QToolButton*& LaunchPanel::buttonOf(SiblingNumber sibling) {
    // Sibling numbers start at 1, so sibling 1 uses slot 0; numbers must lie between 1 and
    // siblingCount to stay inside the array.
    return buttons_[static_cast<std::size_t>(sibling) - 1];
}

void LaunchPanel::fillLaunchMenu(QMenu* menu) {
    const std::vector<SiblingNumber> siblings = siblingsInOrder();
    std::vector<std::string> names;
    for (SiblingNumber sibling : siblings)
        names.push_back(App::siblingName(sibling));
    // The captions are parallel to names, so captions[i] still belongs to siblings[i].
    const std::vector<std::string> captions = withMnemonics(names);
    for (std::size_t i = 0; i < captions.size(); ++i) {
        const SiblingNumber sibling = siblings[i];
        // Stored by sibling number, the same index as buttons_, so showInstalledPrograms can
        // enable the action beside its button.
        launchActions_[static_cast<std::size_t>(sibling) - 1] =
            menu->addAction(QString::fromStdString(captions[i]), this,
                            [this, sibling] { emit launchRequested(sibling); });
    }
}

bool LaunchPanel::showInstalledPrograms() {
    bool anyInstalled = false;
    const auto programs = controller_.installedPrograms();
    // Pairs programs[i] with buttons_[i], the sibling numbered i+1, and stops at the shorter of
    // the two.
    for (std::size_t i = 0; i < programs.size() && i < buttons_.size(); ++i) {
        QToolButton* button = buttons_[i];
        const QString executable =
            QDir::toNativeSeparators(QString::fromStdString(programs[i].executable));
        const bool installed = programs[i].installed;
        // A missing program stays clickable: the launcher then says where it was looked for.
        button->setProperty(
            "programTip", installed ? executable : QStringLiteral("Not installed: ") + executable);
        // Resetting the tip to the program line drops any file-state line until showFileStates
        // runs again.
        button->setToolTip(button->property("programTip").toString());
        button->setIcon(installed ? logo_ : mutedLogo_);
        button->setProperty("installed", installed);
        // Unpolishing and then polishing makes the style sheet evaluate the [installed] selector
        // again for the new value.
        button->style()->unpolish(button);
        button->style()->polish(button);
        // The slot is null until fillLaunchMenu has run; in that case only the buttons change.
        if (QAction* action = launchActions_[i])
            action->setEnabled(installed);
        anyInstalled = anyInstalled || installed;
    }
    // True if at least one compared program is installed; false when the list is empty.
    return anyInstalled;
}

void LaunchPanel::showFileStates(const std::vector<App::FilePreview>& states,
                                 const std::function<QString(const App::FilePreview&)>& tipOf) {
    for (const SiblingNumber sibling : siblingsInOrder()) {
        QToolButton* button = buttonOf(sibling);
        // A state matches by name; for example, a sibling with no entry in states keeps only its
        // program line as its tip.
        const auto file =
            std::ranges::find(states, App::siblingName(sibling), &App::FilePreview::name);
        const QString program = button->property("programTip").toString();
        // The tip is the state text, a newline, then the program line; the program line is empty
        // if showInstalledPrograms has not run yet.
        button->setToolTip(file != states.end() ? tipOf(*file) + "\n" + program : program);
    }
}

void LaunchPanel::showLayout(bool slim) {
    layoutButton_->setText(QString::fromLatin1(slim ? showDetailsText : hideDetailsText));
}

void LaunchPanel::dropDownOpened(SiblingNumber sibling) {
    dropDownProgram_ = sibling;
    // Gorsey, which keeps no project file, has no manual either.
    const App::SiblingEntry* entry = Siblings::siblingEntry(sibling);
    // The manual and history commands are hidden for a sibling without a project file, or one
    // missing from the table; release notes and the installation folder stay visible.
    viewUserManual_->setVisible(entry && entry->hasProjectFile());
    earlierVersions_->setVisible(entry && entry->hasProjectFile());
}

} // namespace Gui
