#ifndef TALLYPORT_GUI_QT_LOGVIEW_H
#define TALLYPORT_GUI_QT_LOGVIEW_H

// A read-only view of lines of text that its owner fills line by line, with find, filter,
// copy and print for the user.

#include <QFrame>
#include <string>

class QMenu;
class QPlainTextEdit;

namespace Gui {

class FindDialog;

class LogView : public QFrame {
    Q_OBJECT
public:
    // Fills the panel. The print title is added to the print job's name when not empty.
    LogView(const std::string& printTitle, QWidget* panel);
    ~LogView() override;

    // On: wrapped lines and a vertical scroll bar only; off: both scroll bars.
    void setWordWrap(bool on);
    void clear();
    // Adds a line at the end and, with auto-scroll, shows it.
    void appendLine(const std::string& line);
    void moveToStart();

    // The commands of the pop-up menu and the keys.
    void showFind();
    void findNext();
    // Asks for a phrase and keeps the lines that hold it; Cancel brings the whole text back.
    void filter();
    void selectAll();
    void copy();
    void print();

    QString printJobTitle() const;
    bool isFiltered() const { return filtered_; }
    // The copy of the text from before the first filter; empty when none is kept.
    const QString& backupFile() const { return backupFile_; }
    QPlainTextEdit* log() const { return log_; }
    FindDialog* findDialog() const { return findDialog_; }
    QMenu* popupMenu() const { return menu_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createActions();
    void applyFilter(const QString& phrase, bool caseSensitive);
    void removeFilter();
    bool writeBackup();

    QString printTitle_;
    bool autoScroll_ = true;
    bool filtered_ = false;
    bool stopFilter_ = false;
    bool filtering_ = false;
    QString backupFile_;

    QPlainTextEdit* log_ = nullptr;
    FindDialog* findDialog_ = nullptr;
    QMenu* menu_ = nullptr;
};

} // namespace Gui

#endif
