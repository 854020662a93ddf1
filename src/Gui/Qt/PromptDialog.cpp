/*
 * Builds a modal prompt from a PromptRequest and shows only the parts its mode needs. The
 * constructor first creates two field panels, a combo panel and a button panel, then fills them
 * from the request, then hides parts and sizes the window by the mode's layout, and connects
 * signals last. The second field can follow the first as the user types in it. Auto-fill stops for
 * good once the user types in the second field, or browses into it when the request gives
 * secondFromFirst. OK runs the acceptance check, if one is set, before closing, and dialogResult
 * reads back the trimmed texts, the check state and the combo choice whether or not OK closed the
 * dialog.
 */
#include "Gui/Qt/PromptDialog.h"

#include "Gui/Qt/FileDialogs.h"
#include "Utils/Platform.h"
#include "Utils/StringUtils.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace Gui {

namespace {

// Pixel sizes of the designed layout: each field or combo row is rowHeight tall and the button row
// is buttonPanelHeight tall.
constexpr int rowHeight = 60;
constexpr int buttonPanelHeight = 50;
// The width of one layout; the layouts with a browse button are twice as wide.
constexpr int designedWidth = 380;
constexpr int promptLeft = 16;
constexpr int comboWidth = 300;

// Which parts each layout shows.
struct ModeLayout {
    // There is no flag for the second edit: it is shown or hidden with its panel.
    bool firstPanel;
    bool firstEdit;
    bool firstBrowse;
    bool secondPanel;
    bool secondBrowse;
    bool checkBox;
    bool comboPanel;
    // How many rows of rowHeight the window's height counts.
    int rows;
    bool doubleWidth;
};

// Maps each mode to what it shows. For example, TwoEditsCheck shows both fields and the check box
// with no browse buttons, is two rows tall and is designedWidth wide. PromptCheck shows the first
// prompt with no edit under it.
ModeLayout layoutOf(DialogMode mode) {
    switch (mode) {
    case DialogMode::EditBrowse:
        return {true, true, true, false, false, false, false, 1, true};
    case DialogMode::PromptCheck:
        return {true, false, false, false, false, true, false, 1, false};
    case DialogMode::EditCheck:
        return {true, true, false, false, false, true, false, 1, false};
    case DialogMode::TwoEditsBrowse:
        return {true, true, false, true, true, false, false, 2, true};
    case DialogMode::TwoEdits:
        return {true, true, false, true, false, false, false, 2, false};
    case DialogMode::TwoEditsCheck:
        return {true, true, false, true, false, true, false, 2, false};
    case DialogMode::Combo:
        return {false, false, false, false, false, false, true, 1, false};
    // Edit leaves the switch so that the plain one-field layout below covers it as well as any
    // other value.
    case DialogMode::Edit:
        break;
    }
    return {true, true, false, false, false, false, false, 1, false};
}

// The designed height grows by a tenth so that larger fonts still fit.
int clientHeight(int rows) {
    // For two rows: (60*2 + 50) * 11 / 10 = 187; for one row: (60 + 50) * 11 / 10 = 121.
    return (rowHeight * rows + buttonPanelHeight) * 11 / 10;
}

// The width that shows a prompt whole: its left plus a tenth more than its own width.
int widthForPrompt(const QLabel* prompt) {
    // For a prompt whose size hint is 400 wide: 16 + 440 = 456.
    return promptLeft + prompt->sizeHint().width() * 11 / 10;
}

QString qt(const std::string& text) {
    return QString::fromStdString(text);
}

// Result texts go through Utils::trim, so what is returned can differ from what the field shows.
std::string trimmed(const QLineEdit* edit) {
    return Utils::trim(edit->text().toStdString());
}

} // namespace

// Auto-fill starts on when the request asks for it or gives a function that derives the second
// text from the first.
PromptDialog::PromptDialog(DialogMode mode, const PromptRequest& parms, QWidget* owner)
    : QDialog(owner), parms_(parms),
      autoFillSecond_(parms.autoFillSecond || parms.secondFromFirst) {
    setObjectName(QStringLiteral("Dialog"));
    setWindowTitle(qt(parms_.caption));
    createPanels();
    showTexts();
    fillCombo();
    // After showTexts, because the width comes from the prompt labels' size hints, which depend on
    // their texts.
    applyMode(mode);
    if (parms_.hideCancel)
        cancelButton_->hide();
    // Last, so that filling the fields starts nothing.
    connectControls();
}

// Panels are stacked with no margins or spacing, so their fixed heights add up to what
// clientHeight allows. Hidden panels take no room, and the stretch keeps the button panel at the
// bottom.
void PromptDialog::createPanels() {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    panel1_ = createFieldPanel(QStringLiteral("1"), prompt1_, edit1_, browse1_);
    panel2_ = createFieldPanel(QStringLiteral("2"), prompt2_, edit2_, browse2_);
    comboPanel_ = createComboPanel();
    layout->addWidget(panel1_);
    layout->addWidget(panel2_);
    layout->addWidget(comboPanel_);
    layout->addStretch();
    layout->addWidget(createButtonPanel());
}

void PromptDialog::showTexts() {
    prompt1_->setText(qt(parms_.prompt1));
    prompt2_->setText(qt(parms_.prompt2));
    edit1_->setText(qt(parms_.text1));
    edit2_->setText(qt(parms_.text2));
    checkBox_->setText(qt(parms_.checkCaption));
    checkBox_->setChecked(parms_.checkState);
    // Yes/No is set first and the explicit captions after it, so a caption given in the request
    // wins over yesNo.
    if (parms_.yesNo) {
        okButton_->setText(QStringLiteral("Yes"));
        cancelButton_->setText(QStringLiteral("No"));
    }
    if (!parms_.okCaption.empty())
        okButton_->setText(qt(parms_.okCaption));
    if (!parms_.cancelCaption.empty())
        cancelButton_->setText(qt(parms_.cancelCaption));
    comboPrompt_->setText(qt(parms_.comboPrompt));
}

void PromptDialog::fillCombo() {
    combo_->setEditable(parms_.comboEditable);
    if (parms_.comboEditable)
        combo_->lineEdit()->setPlaceholderText(QStringLiteral("Enter text to edit"));
    for (const std::string& item : parms_.comboItems)
        combo_->addItem(qt(item));
    const int count = combo_->count();
    // An index outside the list falls back to the first item, or to -1 when the list is empty. For
    // example, index 5 with 3 items selects item 0.
    const bool listed = parms_.comboIndex >= 0 && parms_.comboIndex < count;
    combo_->setCurrentIndex(listed ? parms_.comboIndex : (count > 0 ? 0 : -1));
}

void PromptDialog::connectControls() {
    connect(okButton_, &QPushButton::clicked, this, &PromptDialog::okClicked);
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);
    connect(browse1_, &QToolButton::clicked, this, [this] { browse(edit1_); });
    connect(browse2_, &QToolButton::clicked, this, [this] { browse(edit2_); });
    // apply runs once at once as well, so the fields match the initial check state and not only
    // later toggles.
    if (parms_.checkDisablesFields) {
        auto apply = [this](bool checked) {
            edit1_->setEnabled(!checked);
            edit2_->setEnabled(!checked);
        };
        connect(checkBox_, &QCheckBox::toggled, this, apply);
        apply(checkBox_->isChecked());
    }
    if (autoFillSecond_) {
        // The base is taken once, from the initial second text plus the path delimiter. With text2
        // "out" and a '/' delimiter, typing "a" in the first field gives "out/a" in the second.
        const QString base = qt(parms_.text2) + QChar::fromLatin1(Utils::pathDelimiter);
        connect(edit1_, &QLineEdit::textChanged, this, [this, base](const QString& text) {
            // The flag is read at every change because the event filter or browse can turn it off
            // after this connection is made.
            if (!autoFillSecond_)
                return;
            edit2_->setText(parms_.secondFromFirst ? qt(parms_.secondFromFirst(text.toStdString()))
                                                   : base + text);
        });
        // Lets eventFilter see key presses in the second field.
        edit2_->installEventFilter(this);
    }
}

// Sets the caller's member pointers through the reference parameters. The name suffix gives object
// names such as "Edit1" or "Browse2". The browse button starts hidden and is shown by applyMode.
QWidget* PromptDialog::createFieldPanel(const QString& name, QLabel*& prompt, QLineEdit*& edit,
                                        QToolButton*& browse) {
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("Panel") + name);
    panel->setFixedHeight(rowHeight);
    prompt = new QLabel(QStringLiteral("Prompt:"), panel);
    prompt->setObjectName(QStringLiteral("Prompt") + name);
    edit = new QLineEdit(panel);
    edit->setObjectName(QStringLiteral("Edit") + name);
    browse = new QToolButton(panel);
    browse->setObjectName(QStringLiteral("Browse") + name);
    browse->setText(QStringLiteral("..."));
    browse->hide();
    auto* layout = new QGridLayout(panel);
    layout->setContentsMargins(promptLeft, 6, promptLeft, 6);
    // The prompt spans both columns above the edit and its browse button.
    layout->addWidget(prompt, 0, 0, 1, 2);
    layout->addWidget(edit, 1, 0);
    layout->addWidget(browse, 1, 1);
    return panel;
}

QWidget* PromptDialog::createComboPanel() {
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("ComboPanel"));
    panel->setFixedHeight(rowHeight);
    comboPrompt_ = new QLabel(QStringLiteral("Prompt:"), panel);
    comboPrompt_->setObjectName(QStringLiteral("ComboPrompt"));
    combo_ = new QComboBox(panel);
    combo_->setObjectName(QStringLiteral("ComboBox"));
    combo_->setFixedWidth(comboWidth);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(promptLeft, 6, promptLeft, 6);
    layout->addWidget(comboPrompt_);
    layout->addWidget(combo_, 0, Qt::AlignLeft);
    return panel;
}

QWidget* PromptDialog::createButtonPanel() {
    // The check box on the left; OK and Cancel in the order and place the platform gives them.
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("ButtonPanel"));
    panel->setFixedHeight(buttonPanelHeight);
    auto* layout = new QHBoxLayout(panel);
    layout->setContentsMargins(promptLeft, 0, promptLeft, 0);
    checkBox_ = new QCheckBox(panel);
    checkBox_->setObjectName(QStringLiteral("CheckBox"));
    checkBox_->hide();
    layout->addWidget(checkBox_, 1);
    auto* buttons = new QDialogButtonBox(panel);
    // AcceptRole only places the button; its clicked signal is wired to okClicked, so it does not
    // go through the box's accepted signal.
    okButton_ = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    okButton_->setObjectName(QStringLiteral("OkButton"));
    // Default, so Enter in a field presses OK.
    okButton_->setDefault(true);
    cancelButton_ = buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    cancelButton_->setObjectName(QStringLiteral("CancelButton"));
    layout->addWidget(buttons);
    return panel;
}

void PromptDialog::applyMode(DialogMode mode) {
    const ModeLayout shown = layoutOf(mode);
    panel1_->setVisible(shown.firstPanel);
    edit1_->setVisible(shown.firstEdit);
    browse1_->setVisible(shown.firstBrowse);
    panel2_->setVisible(shown.secondPanel);
    browse2_->setVisible(shown.secondBrowse);
    checkBox_->setVisible(shown.checkBox);
    comboPanel_->setVisible(shown.comboPanel);
    rows_ = shown.rows;

    // The width is the larger of the layout width and each prompt's width. For example, EditBrowse
    // gives 760, but a first prompt 800 wide makes it 16 + 880 = 896.
    int width = shown.doubleWidth ? 2 * designedWidth : designedWidth;
    width = std::max(width, widthForPrompt(prompt1_));
    width = std::max(width, widthForPrompt(prompt2_));
    // The height is fixed; the width can grow but never shrinks below designedWidth.
    setFixedHeight(clientHeight(rows_));
    setMinimumWidth(designedWidth);
    resize(width, clientHeight(rows_));
}

void PromptDialog::browse(QLineEdit* edit) {
    const QString chosen = parms_.browseFolders
                               ? pickFolder(this, QStringLiteral("Select Folder"), edit->text(), {})
                               : pickFile(this, QStringLiteral("Open"), edit->text());
    // An empty choice, as when the picker is cancelled, leaves the field as it was.
    if (chosen.isEmpty())
        return;
    // Choosing into the first field fires its textChanged, so an active auto-fill updates the
    // second field too.
    edit->setText(chosen);
    if (edit == edit2_ && parms_.secondFromFirst)
        autoFillSecond_ = false;
}

void PromptDialog::okClicked() {
    if (accepted_) {
        // The dialog is not accepted yet, so ok is set by hand for the check. When the check
        // refuses, the dialog stays open and the fields keep their text.
        DialogResult result = dialogResult();
        result.ok = true;
        if (!accepted_(result))
            return;
    }
    accept();
}

DialogResult PromptDialog::dialogResult() const {
    DialogResult result;
    // Accepted only after okClicked has called accept. Cancel, No or closing the window leave it
    // false.
    result.ok = QDialog::result() == QDialog::Accepted;
    result.text1 = trimmed(edit1_);
    result.text2 = trimmed(edit2_);
    result.checkState = checkBox_->isChecked();
    result.comboIndex = combo_->currentIndex();
    result.comboText = combo_->currentText().toStdString();
    return result;
}

void PromptDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // isVisibleTo asks whether the edit is hidden within the dialog, so it works while the dialog
    // itself is being shown.
    if (edit1_->isVisibleTo(this))
        edit1_->setFocus();
}

bool PromptDialog::eventFilter(QObject* watched, QEvent* event) {
    // Once the user types in the second field, it is theirs.
    if (watched == edit2_ && event->type() == QEvent::KeyPress)
        autoFillSecond_ = false;
    // The key press is not consumed, so it still reaches the field.
    return QDialog::eventFilter(watched, event);
}

DialogResult showPrompt(QWidget* owner, DialogMode mode, const PromptRequest& parms) {
    // With an empty acceptance check, OK closes at once.
    return showPrompt(owner, mode, parms, {});
}

DialogResult showPrompt(QWidget* owner, DialogMode mode, const PromptRequest& parms,
                        std::function<bool(const DialogResult&)> accepted) {
    // exec blocks until the dialog closes; the result is read before the dialog on the stack is
    // destroyed.
    PromptDialog dialog(mode, parms, owner);
    dialog.setAcceptance(std::move(accepted));
    dialog.exec();
    return dialog.dialogResult();
}

DialogResult showFilterPrompt(QWidget* owner, const std::string& caption, const std::string& prompt,
                              const std::string& text, const std::string& checkCaption,
                              bool checkState) {
    // Every other request field keeps its default.
    PromptRequest parms;
    parms.caption = caption;
    parms.prompt1 = prompt;
    parms.text1 = text;
    parms.checkCaption = checkCaption;
    parms.checkState = checkState;
    return showPrompt(owner, DialogMode::EditCheck, parms);
}

} // namespace Gui
