/*
 * Shows the program's options in a dialog and saves them on OK. The constructor loads the options
 * once through the controller and fills three parts from them: the application panel, the default
 * project folder edit, and a two-column grid with one folder edit per sibling program. The grid
 * follows the order of App::programFolderOrder, and options() reads the edits back in that same
 * order. accept() saves what options() gathers and closes the dialog only when the save reports
 * done.
 */
#include "Gui/Qt/OptionsDialog.h"

#include "App/SiblingNumber.h"
#include "Gui/Qt/ApplicationOptionsPanel.h"
#include "Gui/Qt/Branding.h"
#include "Gui/Qt/EllipsisEdit.h"
#include "Gui/Qt/FittingScrollArea.h"
#include "Gui/Qt/OptionsTable.h"
#include "Gui/Qt/ScreenPlacement.h"
#include "Utils/FileUtils.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace Gui {

OptionsDialog::OptionsDialog(App::MessageService& messages, QWidget* parent)
    : QDialog(parent), controller_(messages) {
    setObjectName(QStringLiteral("OptionsDialog"));
    setWindowTitle(QStringLiteral("Options"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    resizeWithinScreen(this, 708, 614);

    // The widgets start from these values; nothing else keeps a copy, so the dialog's result comes
    // from the widgets alone.
    const Controllers::ProgramOptions loaded = controller_.loadOptions();

    frame_ = new ApplicationOptionsPanel(loaded.application, this);
    // The programs are usually installed beside this one.
    const auto besideThisProgram = [] {
        return QString::fromStdString(Utils::directoryOf(Utils::applicationFolder()));
    };
    defaultProjectFolder_ = new EllipsisEdit(EllipsisEdit::Picks::Folder);
    defaultProjectFolder_->setObjectName(QStringLiteral("DefaultProjectFolder"));
    defaultProjectFolder_->setText(QString::fromStdString(loaded.defaultProjectFolder));
    defaultProjectFolder_->setFallbackFolder(besideThisProgram);
    // Outside a grid's cell the edit shows its own frame.
    defaultProjectFolder_->lineEdit()->setFrame(true);

    // The grid has one row per entry of App::programFolderOrder.
    optionsGrid_ = createOptionsTable(QStringLiteral("OptionsGrid"),
                                      static_cast<int>(App::programFolderOrder.size()), 150);
    // Stretch shares the grid's height among the rows rather than leaving space below the last
    // one.
    optionsGrid_->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    for (int row = 0; row < static_cast<int>(App::programFolderOrder.size()); ++row) {
        const App::SiblingNumber sibling = App::programFolderOrder[static_cast<size_t>(row)];
        optionsGrid_->setItem(
            row, 0,
            optionsLabelItem(*optionsGrid_, QString::fromStdString(App::siblingName(sibling))));
        auto* edit = new EllipsisEdit(EllipsisEdit::Picks::Folder);
        edit->setText(QString::fromStdString(loaded.programFolders.of(sibling)));
        edit->setFallbackFolder(besideThisProgram);
        optionsGrid_->setCellWidget(row, 1, edit);
        // Each folder edit is stored under its row's index, which is also its sibling's position
        // in App::programFolderOrder; options() depends on this match.
        folderEdits_[static_cast<size_t>(row)] = edit;
    }

    // Every program's row stays whole: on a small screen the options scroll instead.
    const int rowHeight = std::max(optionsGrid_->verticalHeader()->minimumSectionSize(),
                                   folderEdits_[0]->minimumSizeHint().height());
    // For example, a header minimum of 20 and an edit hint of 24 give rows 24 high, and four rows
    // with a 1-pixel frame need 4 * 24 + 2 = 98 pixels.
    optionsGrid_->setMinimumHeight(optionsGrid_->rowCount() * rowHeight +
                                   2 * optionsGrid_->frameWidth());

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &OptionsDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &OptionsDialog::reject);

    auto* body = new QWidget;
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(24, 24, 24, 0);
    layout->addWidget(frame_);
    layout->addSpacing(12);
    layout->addWidget(new QLabel(QStringLiteral("Default Project Folder:")));
    layout->addWidget(defaultProjectFolder_);
    layout->addSpacing(12);
    layout->addWidget(new QLabel(QStringLiteral("Program Folders:")));
    layout->addWidget(optionsGrid_, 1);
    layout->addWidget(createWebsiteLabel(this));
    // On a small or zoomed screen the options scroll; OK and Cancel stay in view.
    auto* dialogLayout = new QVBoxLayout(this);
    dialogLayout->setContentsMargins(0, 0, 24, 12);
    dialogLayout->addWidget(new FittingScrollArea(body, this), 1);
    dialogLayout->addSpacing(8);
    dialogLayout->addWidget(buttons);
}

// Built from the widgets' current contents rather than from the loaded values, so it reflects
// every edit made in the dialog.
Controllers::ProgramOptions OptionsDialog::options() const {
    Controllers::ProgramOptions options;
    options.defaultProjectFolder = defaultProjectFolder_->text().toStdString();
    for (size_t row = 0; row < App::programFolderOrder.size(); ++row)
        options.programFolders.set(App::programFolderOrder[row],
                                   folderEdits_[row]->text().toStdString());
    options.application = frame_->applicationSettings();
    return options;
}

void OptionsDialog::accept() {
    // When the save does not report done, the dialog stays open and keeps what the user entered.
    if (Utils::done(controller_.saveOptions(options())))
        QDialog::accept();
}

} // namespace Gui
