/*
 * Builds the find dialog's controls and reads them back when asked; it does no searching itself.
 * Pressing Find Next emits findNext, and the receiver then calls findText and options to learn
 * what to look for and how. The Find Next button stays disabled while the text box is empty, so
 * that button never emits findNext for an empty pattern.
 */
#include "Gui/Qt/FindDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace Gui {

FindDialog::FindDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FindDialog"));
    setWindowTitle(QStringLiteral("Find"));

    auto* label = new QLabel(QStringLiteral("Find what:"), this);
    text_ = new QLineEdit(this);
    text_->setObjectName(QStringLiteral("FindText"));
    label->setBuddy(text_);
    wholeWord_ = new QCheckBox(QStringLiteral("Match whole word only"), this);
    wholeWord_->setObjectName(QStringLiteral("WholeWord"));
    matchCase_ = new QCheckBox(QStringLiteral("Match case"), this);
    matchCase_->setObjectName(QStringLiteral("MatchCase"));

    auto* direction = new QGroupBox(QStringLiteral("Direction"), this);
    up_ = new QRadioButton(QStringLiteral("Up"), direction);
    up_->setObjectName(QStringLiteral("Up"));
    down_ = new QRadioButton(QStringLiteral("Down"), direction);
    down_->setObjectName(QStringLiteral("Down"));
    // Down starts checked, so options() reports a downward search until the user picks Up.
    down_->setChecked(true);
    auto* directionLayout = new QHBoxLayout(direction);
    directionLayout->addWidget(up_);
    directionLayout->addWidget(down_);

    auto* buttons = new QDialogButtonBox(Qt::Vertical, this);
    findNextButton_ = buttons->addButton(QStringLiteral("Find Next"), QDialogButtonBox::ActionRole);
    findNextButton_->setObjectName(QStringLiteral("FindNextButton"));
    // As the default button it is pressed by Enter in the text box, but only once the textChanged
    // handler below has enabled it.
    findNextButton_->setDefault(true);
    findNextButton_->setEnabled(false);
    buttons->addButton(QDialogButtonBox::Cancel);

    auto* layout = new QGridLayout(this);
    layout->addWidget(label, 0, 0);
    layout->addWidget(text_, 0, 1, 1, 2);
    layout->addWidget(wholeWord_, 1, 0, 1, 2);
    layout->addWidget(matchCase_, 2, 0, 1, 2);
    // The Direction group spans rows 1 and 2 of column 2, beside the two check boxes; the buttons
    // span all three rows of column 3.
    layout->addWidget(direction, 1, 2, 2, 1);
    layout->addWidget(buttons, 0, 3, 3, 1);

    connect(text_, &QLineEdit::textChanged, this,
            [this](const QString& text) { findNextButton_->setEnabled(!text.isEmpty()); });
    connect(findNextButton_, &QPushButton::clicked, this, &FindDialog::findNext);
    // Cancel only closes the dialog, which keeps its text and options for the next time it is
    // shown.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
}

QString FindDialog::findText() const {
    return text_->text();
}

SearchOptions FindDialog::options() const {
    SearchOptions options;
    options.matchCase = matchCase_->isChecked();
    options.wholeWord = wholeWord_->isChecked();
    // Only Down is read: Up and Down share one parent, so they are exclusive and an unchecked Down
    // means Up.
    options.down = down_->isChecked();
    return options;
}

} // namespace Gui
