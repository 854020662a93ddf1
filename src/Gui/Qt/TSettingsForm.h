#ifndef TALLYPORT_GUI_QT_TSETTINGSFORM_H
#define TALLYPORT_GUI_QT_TSETTINGSFORM_H

// The Options dialog: update checks, the default project folder and the siblings' program folders.
// OK saves after the checks pass; Cancel and the close box save nothing.

#include "App/SiblingNumber.h"
#include "Controllers/SettingsFormController.h"

#include <QDialog>
#include <array>

class QTableWidget;

namespace Gui {

class EllipsisEdit;
class TApplicationSettingsFrame;

class TSettingsForm : public QDialog {
    Q_OBJECT
public:
    explicit TSettingsForm(App::MessageService& messages, QWidget* parent = nullptr);

    // What the dialog holds now.
    Controllers::ProgramOptions options() const;
    EllipsisEdit* defaultProjectFolder() const { return defaultProjectFolder_; }
    EllipsisEdit* programFolderEdit(int row) const { return folderEdits_[row]; }

    // OK: saves and closes when the checks pass, else stays open.
    void accept() override;

private:
    Controllers::SettingsFormController controller_;
    TApplicationSettingsFrame* frame_ = nullptr;
    EllipsisEdit* defaultProjectFolder_ = nullptr;
    QTableWidget* optionsGrid_ = nullptr;
    std::array<EllipsisEdit*, App::siblingCount> folderEdits_{};
};

} // namespace Gui

#endif
