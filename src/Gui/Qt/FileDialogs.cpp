/*
 * Sets up a QFileDialog to start in the folder that startFolder finds for a path and a fallback,
 * then runs it modally. prepareOpenDialog and prepareFolderDialog only configure the dialog they
 * are given. pickFolder, pickFile and pickNewFile each build a dialog on the stack, prepare it and
 * return chosenPath: the first selection with native separators, or an empty string.
 */
#include "Gui/Qt/FileDialogs.h"

#include "Gui/StartFolder.h"
#include "Utils/FileUtils.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>

namespace Gui {

namespace {

QString chosenPath(QFileDialog& dialog) {
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return QDir::toNativeSeparators(dialog.selectedFiles().constFirst());
}

} // namespace

void prepareOpenDialog(QFileDialog& dialog, const std::string& path, const std::string& fallback) {
    // Texts such as "< not in use >" or "name > note" carry no path after the marker.
    const std::string cut = path.substr(0, path.find(" >"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setDirectory(QString::fromStdString(startFolder(cut, fallback)));
    // Clears any preselected name, so the dialog opens on the folder alone.
    dialog.selectFile(QString());
}

void prepareFolderDialog(QFileDialog& dialog, const QString& title, const std::string& path,
                         const std::string& fallback) {
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    dialog.setWindowTitle(title);
    dialog.setLabelText(QFileDialog::FileName, QStringLiteral("Folder:"));
    // Qt's own dialog (not the system's) names its one filter "Directories".
    if (auto* types = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo")))
        types->setItemText(0, QStringLiteral("Folders"));
    dialog.setDirectory(QString::fromStdString(startFolder(path, fallback)));
    dialog.selectFile(QString());
}

QString pickFolder(QWidget* parent, const QString& title, const QString& current,
                   const QString& fallback) {
    QFileDialog dialog(parent);
    prepareFolderDialog(dialog, title, current.toStdString(), fallback.toStdString());
    return chosenPath(dialog);
}

QString pickFile(QWidget* parent, const QString& title, const QString& current) {
    QFileDialog dialog(parent);
    dialog.setWindowTitle(title);
    prepareOpenDialog(dialog, current.toStdString(), {});
    return chosenPath(dialog);
}

QString pickNewFile(QWidget* parent, const QString& title, const QString& current,
                    const QString& fallback) {
    QFileDialog dialog(parent);
    dialog.setWindowTitle(title);
    prepareOpenDialog(dialog, current.toStdString(), fallback.toStdString());
    // These calls come after prepareOpenDialog because they replace its ExistingFile mode, which
    // lets a name that does not exist yet be accepted.
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setLabelText(QFileDialog::Accept, QStringLiteral("Select"));
    // Preselects the file name of the current value inside the starting folder.
    dialog.selectFile(QString::fromStdString(Utils::fileNameOf(current.toStdString())));
    return chosenPath(dialog);
}

} // namespace Gui
