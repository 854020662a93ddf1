#ifndef TALLYPORT_GUI_QT_PROJECTFILESPREVIEWDIALOG_H
#define TALLYPORT_GUI_QT_PROJECTFILESPREVIEWDIALOG_H

// "Preview Project Files": one row per file that "Create Project Files" would write, with its
// state and path, and below it the changes of the selected file. It only shows; it writes
// nothing.

#include "App/ProjectFilesPreview.h"

#include <QDialog>
#include <vector>

class QLabel;
class QTableWidget;

namespace Gui {

class ProjectFilesPreviewDialog : public QDialog {
    Q_OBJECT
public:
    explicit ProjectFilesPreviewDialog(std::vector<App::FilePreview> files,
                                       QWidget* parent = nullptr);

    QTableWidget* filesTable() const { return files_; }
    QTableWidget* changesTable() const { return changes_; }
    QLabel* changesCaption() const { return caption_; }

private:
    void showChangesOf(int row);

    std::vector<App::FilePreview> previews_;
    QTableWidget* files_ = nullptr;
    QLabel* caption_ = nullptr;
    QTableWidget* changes_ = nullptr;
};

} // namespace Gui

#endif
