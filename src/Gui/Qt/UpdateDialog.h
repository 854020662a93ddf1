#ifndef TALLYPORT_GUI_QT_UPDATEDIALOG_H
#define TALLYPORT_GUI_QT_UPDATEDIALOG_H

// The update dialog: the running and the offered version, what is new, and on "Update" the
// download and start of the new setup, with its progress and a way to cancel it.

#include "App/MessageService.h"

#include <QDialog>
#include <cstdint>
#include <string>

class QLabel;
class QProgressBar;
class QPushButton;
class QStatusBar;

namespace Update {
class UpdateOffer;
}

namespace Gui {

class ProgressBarMediator;
class LogView;

class UpdateDialog : public QDialog {
    Q_OBJECT
public:
    // Without an offer the dialog says that no new version is available. Errors of the
    // download are shown through `messages`.
    UpdateDialog(Update::UpdateOffer* offer, App::MessageService& messages, QWidget* parent);
    ~UpdateDialog() override;

public slots:
    // The dialog stays open while a download runs; Cancel stops it first.
    void reject() override;

private:
    QWidget* createStatusPanel();
    void setNewVersionAvailable(bool available);
    void showWhatsNew();
    void performUpdateClick();
    void cancelClick();
    void fileProgress(const std::string& path, std::int64_t position, std::int64_t size);

    Update::UpdateOffer* offer_;
    App::MessageService& messages_;
    bool newVersionAvailable_ = false;
    bool cancelRequested_ = false;
    bool updating_ = false;
    // From "Update" until the download has returned, whether cancelled or not.
    bool downloading_ = false;

    QLabel* newVersionStatus_ = nullptr;
    QLabel* newVersion_ = nullptr;
    QPushButton* performUpdateButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    QPushButton* closeButton_ = nullptr;
    LogView* whatsNew_ = nullptr;
    QProgressBar* progressBar_ = nullptr;
    QStatusBar* statusBar_ = nullptr;
    ProgressBarMediator* progress_ = nullptr;
};

} // namespace Gui

#endif
