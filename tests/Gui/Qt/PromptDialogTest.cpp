/*
 * Tests PromptDialog, the general prompt whose DialogMode decides which of its named children are
 * shown and how big it starts. Children are found by object name through child and shown, so
 * renaming a child breaks these tests. Modal runs go through Gui::showPrompt and
 * Gui::showFilterPrompt. TestSupport::answerNextModal supplies a callback that fills in and closes
 * the dialog once it is up, and the returned DialogResult carries the trimmed texts, the check
 * state and the combo choice.
 */
#include "Gui/Qt/PromptDialog.h"

#include "EventWait.h"
#include "ModalAnswer.h"
#include "Utils/Platform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using Gui::DialogMode;
using Gui::PromptDialog;
using Gui::PromptRequest;

class PromptDialogTest : public QObject {
    Q_OBJECT

private:
    // Returns null when no child of that type and name exists.
    template <typename Widget> static Widget* child(const PromptDialog& dialog, const char* name) {
        return dialog.findChild<Widget*>(name);
    }
    static bool shown(const PromptDialog& dialog, const char* name) {
        // isVisibleTo judges relative to the dialog. There is no null check, so a missing name
        // crashes the test.
        return dialog.findChild<QWidget*>(name)->isVisibleTo(&dialog);
    }

private slots:
    void eachModeShowsItsPartsAndSize() {
        // Each row expects which parts are visible and the starting size. A browse button widens
        // the dialog from 380 to 760, and a second panel adds 66 pixels of height, from 121 to
        // 187.
        const struct {
            DialogMode mode;
            bool edit1, browse1, panel2, browse2, check, combo;
            int width, height;
        } modes[] = {
            {DialogMode::Edit, true, false, false, false, false, false, 380, 121},
            {DialogMode::EditBrowse, true, true, false, false, false, false, 760, 121},
            {DialogMode::PromptCheck, false, false, false, false, true, false, 380, 121},
            {DialogMode::EditCheck, true, false, false, false, true, false, 380, 121},
            {DialogMode::TwoEditsBrowse, true, false, true, true, false, false, 760, 187},
            {DialogMode::TwoEdits, true, false, true, false, false, false, 380, 187},
            {DialogMode::TwoEditsCheck, true, false, true, false, true, false, 380, 187},
            {DialogMode::Combo, false, false, false, false, false, true, 380, 121},
        };
        PromptRequest parms;
        parms.prompt1 = "Name:";
        for (const auto& m : modes) {
            PromptDialog dialog(m.mode, parms, nullptr);
            dialog.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dialog, TestSupport::eventWait));
            const QString mode = QString::number(static_cast<int>(m.mode));
            // The first panel and prompt appear in every mode except Combo.
            QVERIFY2(shown(dialog, "Panel1") == (m.mode != DialogMode::Combo), qPrintable(mode));
            QVERIFY2(shown(dialog, "Prompt1") == (m.mode != DialogMode::Combo), qPrintable(mode));
            QVERIFY2(shown(dialog, "Edit1") == m.edit1, qPrintable(mode));
            QVERIFY2(shown(dialog, "Browse1") == m.browse1, qPrintable(mode));
            QVERIFY2(shown(dialog, "Panel2") == m.panel2, qPrintable(mode));
            QVERIFY2(shown(dialog, "Browse2") == m.browse2, qPrintable(mode));
            QVERIFY2(shown(dialog, "CheckBox") == m.check, qPrintable(mode));
            QVERIFY2(shown(dialog, "ComboPanel") == m.combo, qPrintable(mode));
            // With no hideCancel, Cancel is shown in every mode.
            QVERIFY2(shown(dialog, "CancelButton"), qPrintable(mode));
            QCOMPARE(dialog.width(), m.width);
            QCOMPARE(dialog.height(), m.height);
        }
    }

    void aLongPromptWidensTheDialogAndResizingKeepsTheHeight() {
        PromptRequest parms;
        parms.prompt2 = std::string(120, 'W');
        PromptDialog dialog(DialogMode::TwoEdits, parms, nullptr);
        QVERIFY(dialog.width() > 380);
        const int promptWidth = child<QLabel>(dialog, "Prompt2")->sizeHint().width();
        // The width follows the prompt with a 10% margin plus 16. A 900-pixel prompt gives 16 +
        // 990 = 1006.
        QCOMPARE(dialog.width(), 16 + promptWidth * 11 / 10);
        dialog.show();
        dialog.resize(dialog.width() + 100, 400);
        // Resizing may change the width, but the height stays fixed at 187.
        QCOMPARE(dialog.height(), 187);
    }

    void cancelAnswersNotOkAndStillReadsTheFields() {
        PromptRequest parms;
        parms.caption = "Filter";
        parms.text1 = "first";
        parms.text2 = "second";
        parms.comboItems = {"a", "b"};
        parms.comboIndex = 1;
        // The same callback runs twice; apart from ok, the results must match whichever button is
        // pressed.
        for (const bool pressOk : {false, true}) {
            TestSupport::answerNextModal([pressOk](QWidget* modal) {
                auto* dialog = qobject_cast<PromptDialog*>(modal);
                QVERIFY(dialog);
                QCOMPARE(dialog->windowTitle(), QString("Filter"));
                child<QLineEdit>(*dialog, "Edit1")->setText("  typed one ");
                child<QLineEdit>(*dialog, "Edit2")->setText("\ttyped two");
                child<QCheckBox>(*dialog, "CheckBox")->setChecked(true);
                child<QPushButton>(*dialog, pressOk ? "OkButton" : "CancelButton")->click();
            });
            const Gui::DialogResult result =
                Gui::showPrompt(nullptr, DialogMode::TwoEditsCheck, parms);
            QCOMPARE(result.ok, pressOk);
            // Leading and trailing spaces are trimmed from the typed text, and so is the tab in
            // the second field.
            QCOMPARE(result.text1, std::string("typed one"));
            QCOMPARE(result.text2, std::string("typed two"));
            QVERIFY(result.checkState);
            // The combo is hidden in TwoEditsCheck, yet the result still carries the requested
            // index and that item's text.
            QCOMPARE(result.comboIndex, 1);
            QCOMPARE(result.comboText, std::string("b"));
        }
    }

    void theFilterPromptIsTheFieldAndCheckBoxLayout() {
        TestSupport::answerNextModal([](QWidget* modal) {
            auto* dialog = qobject_cast<PromptDialog*>(modal);
            QVERIFY(dialog);
            QCOMPARE(child<QLabel>(*dialog, "Prompt1")->text(), QString("Phrase:"));
            QCOMPARE(child<QLineEdit>(*dialog, "Edit1")->text(), QString("start"));
            QCOMPARE(child<QCheckBox>(*dialog, "CheckBox")->text(), QString("Case sensitive"));
            QVERIFY(child<QCheckBox>(*dialog, "CheckBox")->isVisible());
            QVERIFY(!child<QWidget>(*dialog, "Panel2")->isVisible());
            // Focus can arrive after the dialog is up, so it is polled rather than checked once.
            QTRY_VERIFY_WITH_TIMEOUT(child<QLineEdit>(*dialog, "Edit1")->hasFocus(),
                                     TestSupport::eventWait);
            // Return in the field accepts the dialog, like OK.
            QTest::keyClick(child<QLineEdit>(*dialog, "Edit1"), Qt::Key_Return);
        });
        const Gui::DialogResult result =
            Gui::showFilterPrompt(nullptr, "Filter", "Phrase:", "start", "Case sensitive", false);
        QVERIFY(result.ok);
        QCOMPARE(result.text1, std::string("start"));
        QVERIFY(!result.checkState);
    }

    void buttonCaptionsAndAHiddenCancel() {
        PromptRequest parms;
        parms.yesNo = true;
        parms.hideCancel = true;
        PromptDialog yesNo(DialogMode::EditCheck, parms, nullptr);
        // yesNo renames OK and Cancel to Yes and No; hideCancel then hides the No button.
        QCOMPARE(child<QPushButton>(yesNo, "OkButton")->text(), QString("Yes"));
        QCOMPARE(child<QPushButton>(yesNo, "CancelButton")->text(), QString("No"));
        QVERIFY(!shown(yesNo, "CancelButton"));

        parms.okCaption = "Apply";
        parms.cancelCaption = "Skip";
        parms.hideCancel = false;
        PromptDialog captions(DialogMode::EditCheck, parms, nullptr);
        QCOMPARE(child<QPushButton>(captions, "OkButton")->text(), QString("Apply"));
        QCOMPARE(child<QPushButton>(captions, "CancelButton")->text(), QString("Skip"));
        // The platform places OK and Cancel by their roles; the check box stays left of them.
        auto* box = captions.findChild<QDialogButtonBox*>();
        QCOMPARE(box->buttonRole(child<QPushButton>(captions, "OkButton")),
                 QDialogButtonBox::AcceptRole);
        QCOMPARE(box->buttonRole(child<QPushButton>(captions, "CancelButton")),
                 QDialogButtonBox::RejectRole);
        const QLayout* panel = box->parentWidget()->layout();
        // The check box and the button box share one layout, with the check box first.
        QCOMPARE(panel->indexOf(child<QCheckBox>(captions, "CheckBox")), 0);
        QCOMPARE(panel->indexOf(box), 1);
    }

    void theCheckBoxCanDisableTheFields() {
        PromptRequest parms;
        parms.checkDisablesFields = true;
        PromptDialog dialog(DialogMode::TwoEditsCheck, parms, nullptr);
        auto* check = child<QCheckBox>(dialog, "CheckBox");
        // Checking the box disables both fields, and unchecking it enables them again.
        check->setChecked(true);
        QVERIFY(!child<QLineEdit>(dialog, "Edit1")->isEnabled());
        QVERIFY(!child<QLineEdit>(dialog, "Edit2")->isEnabled());
        check->setChecked(false);
        QVERIFY(child<QLineEdit>(dialog, "Edit1")->isEnabled());
        QVERIFY(child<QLineEdit>(dialog, "Edit2")->isEnabled());
    }

    void theFirstFieldFillsTheSecondUntilTheUserTypesThere() {
        PromptRequest parms;
        parms.text2 = "/data";
        parms.autoFillSecond = true;
        PromptDialog dialog(DialogMode::TwoEdits, parms, nullptr);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog, TestSupport::eventWait));
        auto* first = child<QLineEdit>(dialog, "Edit1");
        auto* second = child<QLineEdit>(dialog, "Edit2");
        // Each keystroke in the first field rebuilds the second as text2, the path delimiter, and
        // the first field's text.
        QTest::keyClicks(first, "S1");
        // The delimiter is the platform's path separator, so the expected text is built from it.
        const QString delimiter(QChar::fromLatin1(Utils::pathDelimiter));
        QCOMPARE(second->text(), "/data" + delimiter + "S1");
        // Even End, which changes no text, counts as the user working in the second field, and the
        // filling stops.
        QTest::keyClick(second, Qt::Key_End);
        QTest::keyClicks(first, "2");
        QCOMPARE(second->text(), "/data" + delimiter + "S1");
    }

    void theListSelectsItsIndexOrTheFirstItem() {
        const struct {
            std::vector<std::string> items;
            int index;
            bool editable;
            int selected;
        } cases[] = {
            {{"a", "b", "c"}, 2, false, 2},
            {{"a", "b", "c"}, 3, false, 0},
            {{"a", "b", "c"}, -2, true, 0},
            {{}, 0, false, -1},
        };
        for (const auto& c : cases) {
            PromptRequest parms;
            parms.comboItems = c.items;
            parms.comboIndex = c.index;
            parms.comboEditable = c.editable;
            PromptDialog dialog(DialogMode::Combo, parms, nullptr);
            auto* combo = child<QComboBox>(dialog, "ComboBox");
            QCOMPARE(combo->currentIndex(), c.selected);
            QCOMPARE(combo->isEditable(), c.editable);
            if (c.editable)
                QCOMPARE(combo->lineEdit()->placeholderText(), QString("Enter text to edit"));
        }
    }
};

QTEST_MAIN(PromptDialogTest)
#include "PromptDialogTest.moc"
