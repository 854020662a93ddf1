#ifndef TALLYPORT_GUI_QT_PROMPTDIALOG_H
#define TALLYPORT_GUI_QT_PROMPTDIALOG_H

// The prompt dialog: one or two text fields, a check box or a drop-down list, in one of eight
// layouts, for callers that need a quick answer without a dialog of their own.

#include "Gui/PromptRequest.h"

#include <QDialog>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace Gui {

class PromptDialog : public QDialog {
    Q_OBJECT
public:
    PromptDialog(DialogMode mode, const PromptRequest& parms, QWidget* owner);

    // What the dialog holds now; ok is true only when it was closed with OK.
    DialogResult dialogResult() const;
    // OK closes the dialog only once `accepted` takes what it holds (having told the user why
    // not, when it does not); the fields keep what was typed.
    void setAcceptance(std::function<bool(const DialogResult&)> accepted) {
        accepted_ = std::move(accepted);
    }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createPanels();
    void showTexts();
    void fillCombo();
    void connectControls();
    QWidget* createFieldPanel(const QString& name, QLabel*& prompt, QLineEdit*& edit,
                              QToolButton*& browse);
    QWidget* createComboPanel();
    QWidget* createButtonPanel();
    void applyMode(DialogMode mode);
    void browse(QLineEdit* edit);
    void okClicked();

    PromptRequest parms_;
    int rows_ = 1;
    bool autoFillSecond_ = false;
    std::function<bool(const DialogResult&)> accepted_;

    QWidget* panel1_ = nullptr;
    QWidget* panel2_ = nullptr;
    QWidget* comboPanel_ = nullptr;
    QLabel* prompt1_ = nullptr;
    QLabel* prompt2_ = nullptr;
    QLabel* comboPrompt_ = nullptr;
    QLineEdit* edit1_ = nullptr;
    QLineEdit* edit2_ = nullptr;
    QToolButton* browse1_ = nullptr;
    QToolButton* browse2_ = nullptr;
    QComboBox* combo_ = nullptr;
    QPushButton* okButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    QCheckBox* checkBox_ = nullptr;
};

// Shows the prompt dialog modally over the owner and returns what it held when it closed.
DialogResult showPrompt(QWidget* owner, DialogMode mode, const PromptRequest& parms);
// The same, closed by OK only once `accepted` takes what the dialog holds.
DialogResult showPrompt(QWidget* owner, DialogMode mode, const PromptRequest& parms,
                        std::function<bool(const DialogResult&)> accepted);
// One field and a check box (layout 3), everything else empty.
DialogResult showFilterPrompt(QWidget* owner, const std::string& caption, const std::string& prompt,
                              const std::string& text, const std::string& checkCaption,
                              bool checkState);

} // namespace Gui

#endif
