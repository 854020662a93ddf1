#ifndef TALLYPORT_GUI_QT_FILESTATEWATCHER_H
#define TALLYPORT_GUI_QT_FILESTATEWATCHER_H

// Watches the files the main window shows the state of: the master project file and every
// active sibling's file, with the folders they lie in (a save replaces a file, and a new one
// appears in its folder). A burst of changes is reported once.

#include "App/ProjectFilesPreview.h"

#include <QObject>
#include <QStringList>

class QFileSystemWatcher;
class QTimer;

namespace Gui {

class FileStateWatcher : public QObject {
    Q_OBJECT
public:
    explicit FileStateWatcher(QObject* parent = nullptr);

    // Watches these files and their folders from now on, and no others.
    void watch(const QStringList& files);
    // Reports a change soon, as when a watched file changes: an edit changes what the files
    // would become.
    void touch();

    // A file's state as a tip shows it: the sibling, the state, and the path below.
    static QString stateTip(const App::FilePreview& file);

signals:
    void changed();

private:
    QFileSystemWatcher* watcher_;
    QTimer* timer_;
};

} // namespace Gui

#endif
