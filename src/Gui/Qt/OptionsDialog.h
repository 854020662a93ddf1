#ifndef TALLYPORT_GUI_QT_OPTIONSDIALOG_H
#define TALLYPORT_GUI_QT_OPTIONSDIALOG_H

// The Options dialog: update checks, the default project folder and the siblings' program folders.
// OK saves after the checks pass; Cancel and the close box save nothing.

#include "App/SiblingNumber.h"
#include "Controllers/OptionsController.h"

#include <QDialog>
#include <array>

class QTableWidget;

namespace Gui {

class EllipsisEdit;
class ApplicationOptionsPanel;

class OptionsDialog : public QDialog {
    Q_OBJECT
public:
    explicit OptionsDialog(App::MessageService& messages, QWidget* parent = nullptr);

    // What the dialog holds now.
    Controllers::ProgramOptions options() const;
    EllipsisEdit* defaultProjectFolder() const { return defaultProjectFolder_; }
    EllipsisEdit* programFolderEdit(int row) const { return folderEdits_[row]; }

    // OK: saves and closes when the checks pass, else stays open.
    void accept() override;

private:
    Controllers::OptionsController controller_;
    ApplicationOptionsPanel* frame_ = nullptr;
    EllipsisEdit* defaultProjectFolder_ = nullptr;
    QTableWidget* optionsGrid_ = nullptr;
    std::array<EllipsisEdit*, App::siblingCount> folderEdits_{};
};

} // namespace Gui

#endif
