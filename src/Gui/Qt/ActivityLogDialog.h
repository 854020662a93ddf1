#ifndef TALLYPORT_GUI_QT_ACTIVITYLOGDIALOG_H
#define TALLYPORT_GUI_QT_ACTIVITYLOGDIALOG_H

// "Activity Log": what the program created, updated, backed up and launched since it started,
// one row each, following the log while it is open. Rows copy as text (Ctrl+C or Copy), the
// selected ones or, with none selected, all.

#include "App/ActivityLog.h"

#include <QDialog>

class QTableWidget;

namespace Gui {

class ActivityLogDialog : public QDialog {
    Q_OBJECT
public:
    // The log must outlive the form; the form follows it until closed.
    explicit ActivityLogDialog(App::ActivityLog& log, QWidget* parent = nullptr);
    ~ActivityLogDialog() override;

    QTableWidget* table() const { return table_; }
    // The rows Copy puts on the clipboard.
    QString copiedText() const;
    void copy() const;

private:
    void addRow(const App::Activity& activity);

    App::ActivityLog& log_;
    QTableWidget* table_ = nullptr;
};

} // namespace Gui

#endif
