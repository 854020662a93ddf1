/*
 * Drives the message boxes, update transport and update dialog that Gui::QtUserInterface produces.
 * Each modal is answered through TestSupport::answerNextModal, registered before the call that
 * opens it, because that call does not return until the box closes. The answer helper copies what
 * a box showed into a Seen, then presses a given button or Escape, so each test can compare the
 * title, icon, text, buttons, details and default button with the App result code returned. Other
 * tests read a tabbed plan back as an HTML table, raise a real overwrite question through
 * ProjectManager, and check which window owns and centres each box.
 */
#include "Gui/Qt/QtUserInterface.h"

#include "App/ProjectEditing.h"
#include "App/ProjectManager.h"
#include "EventWait.h"
#include "Gui/Qt/UpdateDialog.h"
#include "Ini/IniSettings.h"
#include "ModalAnswer.h"
#include "Net/QtUpdateTransport.h"
#include "ScriptedUpdateTransport.h"
#include "Siblings/SiblingTable.h"
#include "TestFiles.h"
#include "Update/UpdateOffer.h"
#include "UpdateInformationText.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>
#include <QTextTable>

namespace Buttons = App::MessageButtons;
namespace Result = App::MessageResult;

class QtUserInterfaceTest : public QObject {
    Q_OBJECT

private:
    // Snapshot of a box taken inside the modal handler while the box is still open; defaultButton
    // holds the default button's text, mnemonic ampersand included, or an empty string when the
    // box has none.
    struct Seen {
        QString title;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QString text;
        QMessageBox::StandardButtons buttons;
        QString details;
        QString defaultButton;
    };

    // Shows the message and presses `press` (or closes the box with Escape when NoButton).
    static int answer(App::MessageKind kind, int buttons, QMessageBox::StandardButton press,
                      Seen& seen, const std::string& details = {}) {
        // The handler captures seen by reference, so the caller reads it after showMessage
        // returns; a failing QVERIFY inside the lambda returns only from the lambda.
        TestSupport::answerNextModal([&seen, press](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QVERIFY(box);
            seen = {box->windowTitle(),
                    box->icon(),
                    box->text(),
                    box->standardButtons(),
                    box->detailedText(),
                    box->defaultButton() ? box->defaultButton()->text() : QString()};
            // NoButton clicks nothing and lets Escape pick the box's escape button, which is how
            // the cases below learn what a dismissal maps to.
            if (press == QMessageBox::NoButton)
                QTest::keyClick(box, Qt::Key_Escape);
            else
                box->button(press)->click();
        });
        Gui::QtUserInterface ui;
        // Backslash, angle brackets and ampersand in one string: the verbatim comparisons below
        // show that none of them is taken as markup.
        const std::string text = "Path <C:\\x> & more";
        // An empty details string selects showMessage; any other string goes through
        // showDetailedMessage.
        return details.empty() ? ui.showMessage(kind, text, buttons)
                               : ui.showDetailedMessage(kind, text, details, buttons);
    }

private slots:
    // Error maps to the Critical icon, the other kinds to the icon of the same name; details stay
    // empty because showMessage is used.
    void eachKindHasItsTitleAndIcon() {
        const struct {
            App::MessageKind kind;
            QString title;
            QMessageBox::Icon icon;
        } kinds[] = {{App::MessageKind::Information, "Information", QMessageBox::Information},
                     {App::MessageKind::Warning, "Warning", QMessageBox::Warning},
                     {App::MessageKind::Error, "Error", QMessageBox::Critical}};
        for (const auto& k : kinds) {
            Seen seen;
            QCOMPARE(answer(k.kind, Buttons::ok, QMessageBox::Ok, seen), Result::ok);
            QCOMPARE(seen.title, k.title);
            QCOMPARE(seen.icon, k.icon);
            QCOMPARE(seen.text, QString("Path <C:\\x> & more"));
            QCOMPARE(seen.details, QString());
        }
    }

    // The details go only into the box's detailed text; the main text and the Yes/No set are the
    // same as for a plain question, and No returns Result::no.
    void detailsFoldAwayBehindTheSameQuestion() {
        Seen seen;
        QCOMPARE(answer(App::MessageKind::Warning, Buttons::yesNo, QMessageBox::No, seen,
                        "A / b: 1 -> 2\n"),
                 Result::no);
        QCOMPARE(seen.text, QString("Path <C:\\x> & more"));
        QCOMPARE(seen.buttons, QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(seen.details, QString("A / b: 1 -> 2\n"));
    }

    // A plan of files, one per line in tab-separated columns, shows its columns apart; the
    // text around it and every path stay as they are, never read as markup.
    void tabbedLinesShowAsATable() {
        QString shown;
        // The box must use rich text for the table to exist; shown keeps the raw HTML, which a
        // QTextDocument parses below.
        TestSupport::answerNextModal([&shown](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QVERIFY(box);
            QCOMPARE(box->textFormat(), Qt::RichText);
            shown = box->text();
            box->button(QMessageBox::No)->click();
        });
        Gui::QtUserInterface ui;
        // Two tab-separated lines become a table of two rows by three columns; the paths hold &
        // and <q>, and the indented line before them holds a tag-like <b> outside the table.
        QCOMPARE(
            ui.showInformation("Into\n\n    /p <b>\n\nFiles:\n\nTallyport\tnew file\t/p/a&b.prj\n"
                               "Quayline\tunchanged\t/p/<q>.qpj\n\nImport it?",
                               Buttons::yesNo),
            Result::no);
        QTextDocument document;
        document.setHtml(shown);
        QTextTable* table = nullptr;
        // Keeps the first child frame that is a table and ignores any later ones.
        for (QTextFrame* frame : document.rootFrame()->childFrames())
            table = table ? table : qobject_cast<QTextTable*>(frame);
        QVERIFY(table);
        QCOMPARE(table->rows(), 2);
        QCOMPARE(table->columns(), 3);
        const auto cell = [table](int row, int column) {
            // Reads a cell's first block, which is enough for these one-line cells.
            return table->cellAt(row, column).firstCursorPosition().block().text();
        };
        QCOMPARE(cell(0, 0), QString("Tallyport"));
        QCOMPARE(cell(0, 2), QString("/p/a&b.prj"));
        QCOMPARE(cell(1, 1), QString("unchanged"));
        QCOMPARE(cell(1, 2), QString("/p/<q>.qpj"));
        // The plain text keeps the blank lines and the four-space indent around the table, so only
        // its start and end are checked.
        const QString text = document.toPlainText();
        QVERIFY(text.startsWith("Into\n\n    /p <b>\n\nFiles:\n\n"));
        QVERIFY(text.endsWith("\nImport it?"));
    }

    // "Create Project Files" over a file tuned by hand: the question keeps its text and buttons
    // and shows, behind "Show Details...", the value a Yes would set back.
    void theOverwriteQuestionShowsWhatAYesWouldChange() {
        TestSupport::TempFolder temp;
        App::ProjectParms project;
        // Only Wendle is made active, and the expected question text below names Wendle for the
        // first planned file.
        App::setProjectDetails(project, "S", 0, temp / "Survey");
        for (const App::SiblingEntry& entry : Siblings::siblingTable())
            App::setSiblingActive(project, entry.number,
                                  entry.number == App::SiblingNumber::Wendle);
        App::ProgramFolders folders;
        folders.set(App::SiblingNumber::Wendle, temp / "Wendle");
        Gui::QtUserInterface ui;
        App::ProjectManager manager(ui, Siblings::siblingTable());
        const App::PlannedFile planned = manager.planProjectFiles(project, folders).front();
        // Parses the planned text, changes the first key of the first section and writes the
        // result at the planned path. Creating the files then finds an existing file that differs
        // in exactly one key, which the question reports as "It changes 1 key."
        Ini::IniSettings tuned(Ini::IniSettings::FileBytes{planned.text});
        const std::string section = tuned.sectionNames().front();
        const std::string key = tuned.keyNames(section).front();
        const std::string value = tuned.readString(section, key);
        tuned.writeString(section, key, "tuned by hand");
        TestSupport::writeFile(planned.path, tuned.text());

        Seen question;
        // The next handler is queued from inside this one, before No is clicked: declining leads
        // createAllProjectFiles to show a summary box, which is dismissed with Escape.
        TestSupport::answerNextModal([&question](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QVERIFY(box);
            // Only the fields compared below are filled; the default button is left empty.
            question = {box->windowTitle(),     box->icon(),         box->text(),
                        box->standardButtons(), box->detailedText(), {}};
            // The summary that follows the declined question.
            TestSupport::answerNextModal(
                [](QWidget* next) { QTest::keyClick(next, Qt::Key_Escape); });
            box->button(QMessageBox::No)->click();
        });
        // Declining the overwrite still ends with Outcome::Done.
        QCOMPARE(manager.createAllProjectFiles(project, folders), Utils::Outcome::Done);
        QCOMPARE(question.text, QString::fromStdString(
                                    "Wendle project file already exists:\n\n    " + planned.path +
                                    "\n\nIt changes 1 key.\n\nDo you want to overwrite it?"));
        QCOMPARE(question.buttons,
                 QMessageBox::Yes | QMessageBox::YesToAll | QMessageBox::No | QMessageBox::Cancel);
        // One details line per changed key, in the form "section / key: value on disk -> value a
        // Yes would write". An empty planned value shows as "(empty)", giving for example "… / …:
        // tuned by hand -> (empty)\n".
        QCOMPARE(question.details,
                 QString::fromStdString(section + " / " + key + ": tuned by hand -> " +
                                        (value.empty() ? "(empty)" : value) + "\n"));
    }

    // Each row gives the App button code, the standard buttons it must show, the button pressed
    // and the expected result. takeOverwriteKeepCancel shows Yes, No, Ignore and Cancel, and
    // Ignore maps to Result::ignore. Codes 2 and 99 both show a lone Ok, and Escape on code 99
    // still returns Result::ok.
    void buttonSetsAndResults() {
        using SB = QMessageBox::StandardButton;
        const struct {
            int code;
            QMessageBox::StandardButtons shown;
            SB press;
            int result;
        } cases[] = {
            {Buttons::ok, SB::Ok, SB::Ok, Result::ok},
            {Buttons::okCancel, SB::Ok | SB::Cancel, SB::Cancel, Result::cancel},
            {Buttons::yesNoCancel, SB::Yes | SB::No | SB::Cancel, SB::Yes, Result::yes},
            {Buttons::yesNoCancel, SB::Yes | SB::No | SB::Cancel, SB::NoButton, Result::cancel},
            {Buttons::yesNo, SB::Yes | SB::No, SB::Yes, Result::yes},
            {Buttons::yesNo, SB::Yes | SB::No, SB::No, Result::no},
            {Buttons::retryCancel, SB::Retry | SB::Cancel, SB::Retry, Result::retry},
            {Buttons::yesYesToAllNoCancel, SB::Yes | SB::YesToAll | SB::No | SB::Cancel,
             SB::YesToAll, Result::yesToAll},
            {Buttons::yesYesToAllNoCancel, SB::Yes | SB::YesToAll | SB::No | SB::Cancel,
             SB::NoButton, Result::cancel},
            {Buttons::takeOverwriteKeepCancel, SB::Yes | SB::No | SB::Ignore | SB::Cancel,
             SB::Ignore, Result::ignore},
            {Buttons::takeOverwriteKeepCancel, SB::Yes | SB::No | SB::Ignore | SB::Cancel,
             SB::NoButton, Result::cancel},
            {2, SB::Ok, SB::Ok, Result::ok},
            {99, SB::Ok, SB::NoButton, Result::ok},
        };
        for (const auto& c : cases) {
            Seen seen;
            QCOMPARE(answer(App::MessageKind::Warning, c.code, c.press, seen), c.result);
            QCOMPARE(seen.buttons, c.shown);
        }
        // A sibling's own edit: the default keeps it.
        Seen seen;
        // The same seen is reused for both checks that follow; each call overwrites all of its
        // fields.
        answer(App::MessageKind::Warning, Buttons::takeOverwriteKeepCancel, SB::Cancel, seen);
        QCOMPARE(seen.defaultButton, QString("&Start As It Is"));
        // An overwrite of someone else's edit: the set as it is, No its default.
        answer(App::MessageKind::Warning, Buttons::yesYesToAllNoCancel | Buttons::defaultNo,
               SB::Cancel, seen);
        // OR-ing in defaultNo leaves the shown set unchanged and only moves the default to No.
        QCOMPARE(seen.buttons, SB::Yes | SB::YesToAll | SB::No | SB::Cancel);
        QCOMPARE(seen.defaultButton, QString("&No"));
    }

    // createUpdateTransport returns a Net::QtUpdateTransport. showUpdateDialog opens a modal
    // Gui::UpdateDialog, closed here through the child button named CloseButton.
    void updatesGoThroughQtNetworkAndTheUpdateDialog() {
        Gui::QtUserInterface ui;
        const std::unique_ptr<Update::UpdateTransport> transport = ui.createUpdateTransport();
        QVERIFY(dynamic_cast<Net::QtUpdateTransport*>(transport.get()));

        // The offer fetches through the scripted server with a default configuration, so no
        // network is used.
        TestSupport::ScriptedUpdateTransport server;
        Update::UpdateOffer offer(
            TestSupport::offeredUpdate("1.31", "https://www.qarn.example/TallyportSetup.exe", "x"),
            server, {});
        QString caption;
        TestSupport::answerNextModal([&caption](QWidget* modal) {
            QVERIFY(qobject_cast<Gui::UpdateDialog*>(modal));
            caption = modal->windowTitle();
            modal->findChild<QAbstractButton*>("CloseButton")->click();
        });
        ui.showUpdateDialog(offer);
        QCOMPARE(caption, QString("QARN Web Update"));
    }

    // Runs a Warning box and then an Error box, first for the main window and then for an open
    // child dialog. Although the active window is cleared before each box, the box must have the
    // asking window as its parent, sit within 4 pixels (Manhattan distance) of that window's
    // centre, and carry a window icon.
    void boxesOneAfterAnotherAreOwnedByAndCentredOnTheWindowThatAsked() {
        QMainWindow window;
        window.setGeometry(100, 80, 600, 400);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, TestSupport::eventWait));
        QDialog dialog(&window);
        dialog.setGeometry(300, 200, 300, 200);
        Gui::QtUserInterface ui;
        // Whichever window is active once a box has closed, the next box has the one that asked.
        for (QWidget* asking : {static_cast<QWidget*>(&window), static_cast<QWidget*>(&dialog)}) {
            // open() shows the dialog window-modal and returns at once, so the boxes that follow
            // are raised while the dialog is up.
            if (asking == &dialog)
                dialog.open();
            for (App::MessageKind kind : {App::MessageKind::Warning, App::MessageKind::Error}) {
                QWidget* owner = nullptr;
                QPoint centre;
                bool hasIcon = false;
                TestSupport::answerNextModal([&](QWidget* modal) {
                    owner = modal->parentWidget();
                    centre = modal->geometry().center();
                    hasIcon = !modal->windowIcon().isNull();
                    QTest::keyClick(modal, Qt::Key_Escape);
                });
                // Clearing the active window shows that a box's owner does not depend on which
                // window became active after the previous box closed.
                QApplication::setActiveWindow(nullptr);
                ui.showMessage(kind, "Several in a row", Buttons::ok);
                QCOMPARE(owner, asking);
                QVERIFY((centre - asking->geometry().center()).manhattanLength() <= 4);
                QVERIFY(hasIcon);
            }
        }
    }
};

// QTEST_MAIN creates the QApplication and runs each private slot; the .moc include is needed
// because this Q_OBJECT class is declared in a .cpp.
QTEST_MAIN(QtUserInterfaceTest)
#include "QtUserInterfaceTest.moc"
