#ifndef TALLYPORT_GUI_QT_SIBLINGFILEHISTORYDIALOG_H
#define TALLYPORT_GUI_QT_SIBLINGFILEHISTORYDIALOG_H

// The earlier versions kept of one sibling's project file, newest first, with Restore, which
// writes the selected version back over the file (asking first, as any overwrite does).

#include "App/SiblingFileHistory.h"
#include "App/SiblingNumber.h"

#include <QDialog>
#include <functional>
#include <vector>

class QPushButton;
class QTableWidget;

namespace Controllers {
class ProjectFiles;
}

namespace Gui {

class SiblingFileHistoryDialog : public QDialog {
    Q_OBJECT
public:
    // `restore` writes back the version of that number; true when it did, which closes the
    // dialog, since the list then lacks the version it replaced.
    using Restorer = std::function<bool(int version)>;
    SiblingFileHistoryDialog(const std::string& siblingName, const std::string& path,
                             std::vector<App::FileVersion> versions, Restorer restore,
                             QWidget* parent = nullptr);

    QTableWidget* versionsTable() const { return table_; }
    QPushButton* restoreButton() const { return restoreButton_; }

private:
    void restoreSelected();

    std::vector<App::FileVersion> versions_;
    Restorer restore_;
    QTableWidget* table_ = nullptr;
    QPushButton* restoreButton_ = nullptr;
};

// Shows the dialog of the sibling's file of the project; nothing when the user was told why
// there is none.
void showSiblingFileHistory(Controllers::ProjectFiles& files, App::SiblingNumber sibling,
                            QWidget* parent);

} // namespace Gui

#endif
