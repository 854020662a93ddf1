/*
 * Qt tests of LogView, a read-only plain text panel that collects appended lines and offers Find,
 * Filter, Select All, Copy, Print and word wrap. init gives each test a fresh view inside a shown
 * 400 by 200 panel, and cleanup destroys the panel and the view with it. Modal dialogs are
 * answered by callbacks registered through TestSupport::answerNextModal before the command that
 * opens them runs. The filter keeps a backup file of the unfiltered text that cancelling restores
 * and that goes away with the view. Find is driven through the FindDialog's named child widgets.
 */
#include "Gui/Qt/LogView.h"

#include "EventWait.h"
#include "Gui/Qt/FindDialog.h"
#include "Gui/Qt/PromptDialog.h"
#include "ModalAnswer.h"
#include "TestFiles.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <memory>

using Gui::LogView;

namespace {

// "error" starts at 0, 13 and 23 in any case; the last line holds none.
const QString fullText = "Error one\nan error two\nERROR three\nwarning four";

} // namespace

class LogViewTest : public QObject {
    Q_OBJECT

private:
    // The panel is the Qt parent of the view, so frame stays valid until cleanup resets the panel.
    std::unique_ptr<QWidget> panel;
    LogView* frame = nullptr;

    QPlainTextEdit* log() const { return frame->log(); }
    // Appends each line on its own, so the view reads back exactly the text given.
    void fill(const QString& text) {
        for (const QString& line : text.split('\n'))
            frame->appendLine(line.toStdString());
    }
    // Runs the Filter command and answers its prompt; `alsoAnswer` answers what follows it.
    void filter(const QString& phrase, bool caseSensitive, bool ok,
                std::function<void(QWidget*)> alsoAnswer = {}) {
        // The answer must be registered before frame->filter() runs, because the prompt is modal
        // and filter() returns only after it closes. Each prompt is also checked to open with an
        // empty phrase and the box unchecked.
        TestSupport::answerNextModal([=](QWidget* modal) {
            auto* dialog = qobject_cast<Gui::PromptDialog*>(modal);
            QVERIFY(dialog);
            QCOMPARE(dialog->windowTitle(), QString("Filter"));
            QCOMPARE(dialog->findChild<QLabel*>("Prompt1")->text(),
                     QString("Type filter phrase (cancel to remove filter):"));
            auto* check = dialog->findChild<QCheckBox*>("CheckBox");
            QCOMPARE(check->text(), QString("Case sensitive"));
            QVERIFY(!check->isChecked());
            auto* edit = dialog->findChild<QLineEdit*>("Edit1");
            QCOMPARE(edit->text(), QString());
            edit->setText(phrase);
            check->setChecked(caseSensitive);
            // The follow-up answer is registered before the click, because the next modal, such as
            // an error box, opens while the click is handled.
            if (alsoAnswer)
                TestSupport::answerNextModal(alsoAnswer);
            dialog->findChild<QPushButton*>(ok ? "OkButton" : "CancelButton")->click();
        });
        frame->filter();
    }
    // Sets the dialog's fields by object name without showing it; findNext reads them from there.
    void setFind(const QString& text, bool matchCase, bool wholeWord, bool down) {
        Gui::FindDialog* find = frame->findDialog();
        find->findChild<QLineEdit*>("FindText")->setText(text);
        find->findChild<QCheckBox*>("MatchCase")->setChecked(matchCase);
        find->findChild<QCheckBox*>("WholeWord")->setChecked(wholeWord);
        find->findChild<QRadioButton*>(down ? "Down" : "Up")->setChecked(true);
    }
    // The anchor stays at start and the cursor moves to end, so the selection runs downward.
    void select(int start, int end) {
        QTextCursor cursor(log()->document());
        cursor.setPosition(start);
        cursor.setPosition(end, QTextCursor::KeepAnchor);
        log()->setTextCursor(cursor);
    }
    QString selected() const { return log()->textCursor().selectedText(); }

private slots:
    void init() {
        panel = std::make_unique<QWidget>();
        panel->resize(400, 200);
        frame = new LogView("What's new", panel.get());
        panel->show();
        // The panel must be exposed so that visibility, focus and scroll bar ranges are real.
        QVERIFY(QTest::qWaitForWindowExposed(panel.get(), TestSupport::eventWait));
    }

    void cleanup() { panel.reset(); }

    void appendedLinesAreShownInOrderAndPlain() {
        fill("<b>not bold</b>\nsecond");
        QCOMPARE(log()->toPlainText(), QString("<b>not bold</b>\nsecond"));
        QVERIFY(log()->isReadOnly());
        frame->clear();
        QCOMPARE(log()->toPlainText(), QString());
    }

    void filterIgnoringCaseOrNotThenCancelBringsTheTextBack() {
        fill(fullText);
        filter("error", false, true);
        QCOMPARE(log()->toPlainText(), QString("Error one\nan error two\nERROR three"));
        QVERIFY(frame->isFiltered());
        // The backup path is remembered so the cancel below can prove it is deleted.
        const QString backup = frame->backupFile();
        QVERIFY(QFile::exists(backup));
        QVERIFY(log()->isVisible());
        QCOMPARE(log()->textCursor().position(), 0);

        // A second filter works on what the first one kept.
        filter("ERROR", true, true);
        QCOMPARE(log()->toPlainText(), QString("ERROR three"));
        QCOMPARE(frame->backupFile(), backup);

        // ok is false, so the prompt is cancelled: the typed phrase is ignored and the full text
        // comes back.
        filter("ignored", false, false);
        QCOMPARE(log()->toPlainText(), fullText);
        QVERIFY(!frame->isFiltered());
        QVERIFY(!QFile::exists(backup));
        QCOMPARE(log()->textCursor().position(), 0);

        // Once restored, filtering starts again from the full text, and case-sensitive "error"
        // keeps only the second line.
        filter("error", true, true);
        QCOMPARE(log()->toPlainText(), QString("an error two"));
    }

    void aPhraseNoLineHoldsLeavesTheViewEmpty() {
        fill(fullText);
        // The second pass filters a view that is already empty; cancelling afterwards still brings
        // back the full text.
        for (const QString phrase : {"nothing", ""}) {
            filter(phrase, false, true);
            QCOMPARE(log()->toPlainText(), QString());
        }
        filter({}, false, false);
        QCOMPARE(log()->toPlainText(), fullText);
    }

    void cancelWithoutAFilterChangesNothing() {
        fill(fullText);
        // The selection 3..7 is "or o"; cancelling with no filter active must leave it as it was.
        select(3, 7);
        filter({}, false, false);
        QCOMPARE(log()->toPlainText(), fullText);
        QCOMPARE(selected(), QString("or o"));
    }

    void theBackupGoesWithTheFrame() {
        fill(fullText);
        filter("two", false, true);
        const QString backup = frame->backupFile();
        QVERIFY(QFile::exists(backup));
        // Destroying the panel destroys the view, which removes its backup file.
        panel.reset();
        QVERIFY(!QFile::exists(backup));
    }

    void withoutItsBackupTheFilterLeavesTheTextAlone() {
        TestSupport::TempFolder folder;
        TestSupport::writeFile(folder / "file", "x");
        // The variable the system's temporary folder comes from.
#ifdef _WIN32
        const char* const tempVariable = "TMP";
#else
        const char* const tempVariable = "TMPDIR";
#endif
        const QByteArray previous = qgetenv(tempVariable);
        // A temporary folder below a regular file can hold nothing.
        qputenv(tempVariable, QByteArray::fromStdString(folder / "file"));
        fill(fullText);
        QString error;
        filter("error", false, true, [&error](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QVERIFY(box);
            error = box->windowTitle() + ": " + box->text();
            box->accept();
        });
        // The variable is restored before the checks, because a failing QVERIFY returns early and
        // would leave it changed.
        qputenv(tempVariable, previous);
        // QVERIFY2 prints the actual message when it does not match.
        QVERIFY2(error.startsWith("Error: Cannot create a temporary file in"), qPrintable(error));
        QCOMPARE(log()->toPlainText(), fullText);
        QVERIFY(log()->isVisible());
        QVERIFY(!frame->isFiltered());
        QVERIFY(frame->backupFile().isEmpty());
    }

    void findUpFromTheStartFindsNothingAndKeepsTheSelection() {
        fill(fullText);
        frame->moveToStart();
        setFind("error", false, false, false);
        // Searching up from position 0 finds nothing, and the cursor stays where it was.
        frame->findNext();
        QCOMPARE(log()->textCursor().position(), 0);
        QVERIFY(!log()->textCursor().hasSelection());

        // The match at 0 overlaps the selection, so it does not count as the previous one, and the
        // selection is kept.
        select(0, 3);
        frame->findNext();
        QCOMPARE(log()->textCursor().selectionStart(), 0);
        QCOMPARE(log()->textCursor().selectionEnd(), 3);
    }

    void findWalksDownAndUpWithItsOptions() {
        fill(fullText);
        frame->moveToStart();
        setFind("error", false, false, true);
        // Down from the start, each press selects the next five-letter match.
        const int expectedDown[] = {0, 13, 23};
        for (int start : expectedDown) {
            frame->findNext();
            QCOMPARE(log()->textCursor().selectionStart(), start);
            QCOMPARE(log()->textCursor().selectionEnd(), start + 5);
        }
        // Nothing further down: the last match stays selected.
        frame->findNext();
        QCOMPARE(log()->textCursor().selectionStart(), 23);

        // Up from the selection at 23, with match case and whole word, only the lowercase "error"
        // at 13 qualifies. Focus then returns to the log.
        setFind("error", true, true, false);
        frame->findNext();
        QCOMPARE(log()->textCursor().selectionStart(), 13);
        QCOMPARE(selected(), QString("error"));
        QVERIFY(log()->hasFocus());
    }

    void theKeysOpenFindSearchAgainAndCloseIt() {
        fill(fullText);
        frame->moveToStart();
        log()->setFocus();
        // Ctrl+F shows the find dialog, F3 repeats the search with its settings, and Escape on the
        // log hides the dialog again.
        QTest::keyClick(log(), Qt::Key_F, Qt::ControlModifier);
        QVERIFY(frame->findDialog()->isVisible());
        setFind("four", false, false, true);
        QTest::keyClick(log(), Qt::Key_F3);
        QCOMPARE(selected(), QString("four"));
        QTest::keyClick(log(), Qt::Key_Escape);
        QVERIFY(!frame->findDialog()->isVisible());

        frame->selectAll();
        // Ctrl+B toggles bold on the selection; the second press turns it back to normal weight.
        QTest::keyClick(log(), Qt::Key_B, Qt::ControlModifier);
        QCOMPARE(log()->textCursor().charFormat().fontWeight(), int(QFont::Bold));
        QTest::keyClick(log(), Qt::Key_B, Qt::ControlModifier);
        QCOMPARE(log()->textCursor().charFormat().fontWeight(), int(QFont::Normal));
    }

    void thePopupMenuSelectsAllAndCopies() {
        QStringList captions;
        for (const QAction* action : frame->popupMenu()->actions())
            captions << (action->isSeparator() ? "-" : action->text());
        QCOMPARE(captions,
                 QStringList({"Find", "Filter", "-", "Select All", "Copy", "-", "Print"}));
        fill(fullText);
        frame->selectAll();
        frame->copy();
        QCOMPARE(QGuiApplication::clipboard()->text(), fullText);
    }

    void autoScrollShowsTheLastLineAndMoveToStartTheFirst() {
        // Without wrapping, 100 lines overflow the view and give the bar a range. Appending leaves
        // the bar at its maximum.
        frame->setWordWrap(false);
        for (int i = 1; i <= 100; ++i)
            frame->appendLine("line " + std::to_string(i));
        QScrollBar* bar = log()->verticalScrollBar();
        QVERIFY(bar->maximum() > 0);
        QCOMPARE(bar->value(), bar->maximum());
        frame->moveToStart();
        QCOMPARE(bar->value(), 0);
        QCOMPARE(log()->textCursor().position(), 0);
        QVERIFY(!log()->textCursor().hasSelection());
    }

    void wordWrapDecidesTheScrollBars() {
        frame->setWordWrap(true);
        // Wrapping to the widget width makes a horizontal bar needless, so the bar is turned off;
        // without wrapping it appears as needed.
        QCOMPARE(log()->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        QCOMPARE(log()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        frame->setWordWrap(false);
        QCOMPARE(log()->lineWrapMode(), QPlainTextEdit::NoWrap);
        QCOMPARE(log()->horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    }

    void thePrintJobIsNamedAfterTheProgram() {
        // The program caption and the view's title are joined with " - "; an empty title leaves
        // the caption alone.
        QCOMPARE(frame->printJobTitle(), QString("QARN - Tallyport - 1.30 - What's new"));
        QWidget other;
        // This view is parented to `other`, so it is destroyed together with `other` at the end of
        // the test.
        const LogView untitled({}, &other);
        QCOMPARE(untitled.printJobTitle(), QString("QARN - Tallyport - 1.30"));
    }
};

QTEST_MAIN(LogViewTest)
#include "LogViewTest.moc"
