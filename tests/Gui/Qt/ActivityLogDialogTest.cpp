/*
 * Qt test of the activity log form, built over a live App::ActivityLog. The form adds a table row
 * for each entry recorded while it exists, with time, source and text in columns 0 to 2. It copies
 * either the selected rows or all of them, in the text form of App::activityText.
 */
#include "Gui/Qt/ActivityLogDialog.h"

#include "EventWait.h"

#include <QApplication>
#include <QClipboard>
#include <QTableWidget>
#include <QTest>

class ActivityLogDialogTest : public QObject {
    Q_OBJECT

private slots:
    // The rows follow the log while the form is open, and copy as the log's text: the selected
    // rows, or all of them.
    void followsTheLogAndCopiesItsRows() {
        App::ActivityLog log;
        log.record("/p/Project/S.qlproj", "backed up to /p/Project/S.qlproj._bak");
        log.record("/p/Project/S.qlproj", "updated");
        {
            // The form lives in its own block so that it is destroyed before the final record
            // below.
            Gui::ActivityLogDialog form(log);
            QTableWidget* table = form.table();
            QCOMPARE(table->rowCount(), 2);
            // This entry is recorded after the form was built, so the third row proves the form
            // follows the log rather than taking a snapshot.
            log.record("Quayline", "launched with /p/Project/S.qlproj");
            QCOMPARE(table->rowCount(), 3);
            QCOMPARE(table->item(2, 1)->text(), QString("Quayline"));
            QCOMPARE(table->item(2, 2)->text(), QString("launched with /p/Project/S.qlproj"));
            QCOMPARE(table->item(2, 0)->text(),
                     QString::fromStdString(App::activityTimeText(log.entries()[2].time)));

            QCOMPARE(form.copiedText(), QString::fromStdString(App::activityText(log.entries())));
            form.show();
            // Ctrl+C only reaches the table once the window is active, hence the wait.
            QVERIFY(QTest::qWaitForWindowActive(&form, TestSupport::eventWait));
            table->selectRow(1);
            table->setFocus();
            QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
            QCOMPARE(QApplication::clipboard()->text(),
                     QString::fromStdString(App::activityText({log.entries()[1]})));
        }
        // A closed form no longer follows the log.
        log.record("Harrow", "launched");
        QCOMPARE(log.entries().size(), std::size_t{4});
    }
};

QTEST_MAIN(ActivityLogDialogTest)
#include "ActivityLogDialogTest.moc"
