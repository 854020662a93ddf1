#ifndef TALLYPORT_GUI_QT_FINDDIALOG_H
#define TALLYPORT_GUI_QT_FINDDIALOG_H

// The modeless find dialog of a text view: the text to find, match case, whole word and the
// direction. It only asks; the view searches when told "Find Next".

#include "Gui/LogSearch.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace Gui {

class FindDialog : public QDialog {
    Q_OBJECT
public:
    explicit FindDialog(QWidget* parent);

    QString findText() const;
    SearchOptions options() const;

signals:
    void findNext();

private:
    QLineEdit* text_ = nullptr;
    QCheckBox* wholeWord_ = nullptr;
    QCheckBox* matchCase_ = nullptr;
    QRadioButton* up_ = nullptr;
    QRadioButton* down_ = nullptr;
    QPushButton* findNextButton_ = nullptr;
};

} // namespace Gui

#endif
