#ifndef TALLYPORT_GUI_QT_ELLIPSISEDIT_H
#define TALLYPORT_GUI_QT_ELLIPSISEDIT_H

// A text edit with an ellipsis button that picks a folder, or a file that may not exist yet,
// into it.

#include <QWidget>
#include <functional>

class QLineEdit;
class QToolButton;

namespace Gui {

class EllipsisEdit : public QWidget {
    Q_OBJECT
public:
    enum class Picks { Folder, File };

    EllipsisEdit(Picks picks, QWidget* parent = nullptr);

    QString text() const;
    void setText(const QString& text);
    Picks picks() const { return picks_; }
    // Where the picker starts when neither the text nor a folder of it exists; asked at each
    // pick.
    void setFallbackFolder(std::function<QString()> folder) { fallback_ = std::move(folder); }
    QLineEdit* lineEdit() const { return edit_; }
    QToolButton* ellipsisButton() const { return button_; }

signals:
    // The user finished typing, or picked a folder or file.
    void edited();

private:
    void ellipsisClick();

    Picks picks_;
    std::function<QString()> fallback_;
    QLineEdit* edit_;
    QToolButton* button_;
};

} // namespace Gui

#endif
