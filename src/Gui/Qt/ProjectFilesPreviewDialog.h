#ifndef TALLYPORT_GUI_QT_PROJECTFILESPREVIEWDIALOG_H
#define TALLYPORT_GUI_QT_PROJECTFILESPREVIEWDIALOG_H

// "Preview Project Files": one row per file that "Create Project Files" would write, with its
// state and path, and below it the changes of the selected file. It writes no file; it may take
// a sibling file's values into the master project, all of them or one key at a time.

#include "App/ProjectFilesPreview.h"
#include "App/SiblingNumber.h"

#include <QDialog>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QLabel;
class QPushButton;
class QTableWidget;

namespace Gui {

class ProjectFilesPreviewDialog : public QDialog {
    Q_OBJECT
public:
    // Takes a sibling file's values of those keys ("SECTION.Key"; every one that differs when
    // none) into the master project: the files as they then stand, or nothing when nothing was
    // taken.
    using TakeValues = std::function<std::optional<std::vector<App::FilePreview>>(
        App::SiblingNumber sibling, const std::vector<std::string>& keys)>;

    // Without `take` the dialog only shows.
    explicit ProjectFilesPreviewDialog(std::vector<App::FilePreview> files,
                                       QWidget* parent = nullptr, TakeValues take = {});

    QTableWidget* filesTable() const { return files_; }
    QTableWidget* changesTable() const { return changes_; }
    QLabel* changesCaption() const { return caption_; }
    QPushButton* takeFileButton() const { return takeFile_; }
    QPushButton* takeKeyButton() const { return takeKey_; }

private:
    void showFiles();
    void showChangesOf(int row);
    void updateTakeButtons();
    // The keys of the selected file's changes whose file value can be taken back.
    std::vector<std::string> takeableKeys(bool selectedOnly) const;
    void takeValues(bool selectedOnly);

    std::vector<App::FilePreview> previews_;
    TakeValues take_;
    QPushButton* takeFile_ = nullptr;
    QPushButton* takeKey_ = nullptr;
    QTableWidget* files_ = nullptr;
    QLabel* caption_ = nullptr;
    QTableWidget* changes_ = nullptr;
};

} // namespace Gui

#endif
