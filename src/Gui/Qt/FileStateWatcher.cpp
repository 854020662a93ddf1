/*
 * Watches a set of files and their folders, and emits changed once a burst of file-system notices
 * has been quiet for 250 ms. Each notice, and each touch call, restarts one single-shot timer, so
 * changed fires only at its timeout. watch replaces the watched set without dropping paths that
 * stay in it. stateTip builds a two-line tooltip from a file preview.
 */
#include "Gui/Qt/FileStateWatcher.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QTimer>

namespace Gui {

FileStateWatcher::FileStateWatcher(QObject* parent)
    : QObject(parent), watcher_(new QFileSystemWatcher(this)), timer_(new QTimer(this)) {
    timer_->setSingleShot(true);
    timer_->setInterval(250);
    connect(timer_, &QTimer::timeout, this, &FileStateWatcher::changed);
    // start restarts a running timer, so three notices 100 ms apart give a single changed, 250 ms
    // after the last one.
    connect(watcher_, &QFileSystemWatcher::fileChanged, timer_, qOverload<>(&QTimer::start));
    connect(watcher_, &QFileSystemWatcher::directoryChanged, timer_, qOverload<>(&QTimer::start));
}

void FileStateWatcher::touch() {
    timer_->start();
}

void FileStateWatcher::watch(const QStringList& files) {
    QStringList paths;
    for (const QString& path : files) {
        if (QFileInfo::exists(path))
            paths << path;
        const QString folder = QFileInfo(path).absolutePath();
        // The folder is watched even when the file is missing, so that the file's appearance in it
        // is noticed.
        if (QFileInfo(folder).isDir())
            paths << folder;
    }
    paths.removeDuplicates();
    // Paths watched already stay watched, so that no change between two looks goes unseen.
    QStringList gone;
    for (const QString& path : watcher_->files() + watcher_->directories())
        if (!paths.removeAll(path))
            gone << path;
    if (!gone.isEmpty())
        watcher_->removePaths(gone);
    if (!paths.isEmpty())
        watcher_->addPaths(paths);
}

QString FileStateWatcher::stateTip(const App::FilePreview& file) {
    return QString::fromStdString(file.name + " project file: " +
                                  std::string(App::previewStateText(file.state)) + "\n") +
           QDir::toNativeSeparators(QString::fromStdString(file.path));
}

} // namespace Gui
