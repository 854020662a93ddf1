#ifndef TALLYPORT_GUI_QT_FILEDIALOGS_H
#define TALLYPORT_GUI_QT_FILEDIALOGS_H

// Preparing the file-open dialog and the folder picker so that they open in a sensible folder
// for a path that may not exist, and the two pickers the editors use.

#include <QString>
#include <string>

class QFileDialog;
class QWidget;

namespace Gui {

// The path is cut before its first " >"; the dialog starts in startFolder of the path and
// the fallback, with no file name.
void prepareOpenDialog(QFileDialog& dialog, const std::string& path, const std::string& fallback);
// The dialog picks folders, has the title and starts in startFolder of the path and the
// fallback.
void prepareFolderDialog(QFileDialog& dialog, const QString& title, const std::string& path,
                         const std::string& fallback);

// The folder or file the user chose, with the platform's delimiters; empty when cancelled. The
// pickers start at the current value, or the nearest folder of it that exists, else in the
// fallback folder.
QString pickFolder(QWidget* parent, const QString& title, const QString& current,
                   const QString& fallback);
QString pickFile(QWidget* parent, const QString& title, const QString& current);
// A file that may not exist yet (one a sibling will create): any name is taken and nothing is
// asked about overwriting, since nothing is written here.
QString pickNewFile(QWidget* parent, const QString& title, const QString& current,
                    const QString& fallback);

} // namespace Gui

#endif
