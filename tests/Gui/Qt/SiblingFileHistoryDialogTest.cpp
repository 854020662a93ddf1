/*
 * Builds a SiblingFileHistoryDialog over three stored versions with a restore callback and checks
 * each table cell against the given version, time, source and size. It then checks that Restore is
 * enabled only while a row is selected, and that the dialog accepts only when the callback reports
 * that the restore happened.
 */
#include "Gui/Qt/SiblingFileHistoryDialog.h"

#include <QPushButton>
#include <QTableWidget>
#include <QTest>

class SiblingFileHistoryDialogTest : public QObject {
    Q_OBJECT

private slots:
    void listsTheVersionsAndRestoresTheSelectedOne() {
        std::vector<int> asked;
        bool restores = false;
        // The callback records which version was asked for and returns restores, so the test
        // decides whether each restore counts as done.
        Gui::SiblingFileHistoryDialog dialog(
            "Harrow", "/h/Project/S.prj",
            {{12, "2026-12-14 18:30:05", "Create Project Files", 5663},
             {11, "2026-12-14 17:02:44", "another program", 5601},
             {9, "2026-12-13 09:15:00", "Import Project", 1200}},
            [&](int version) {
                asked.push_back(version);
                return restores;
            });
        QTableWidget* table = dialog.versionsTable();
        QCOMPARE(table->rowCount(), 3);
        const QStringList expected[] = {
            {"12", "2026-12-14 18:30:05", "Create Project Files", "5663"},
            {"11", "2026-12-14 17:02:44", "another program", "5601"},
            {"9", "2026-12-13 09:15:00", "Import Project", "1200"}};
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 4; ++column)
                QCOMPARE(table->item(row, column)->text(), expected[row][column]);
        }

        // Nothing to restore before a version is chosen.
        table->clearSelection();
        QVERIFY(!dialog.restoreButton()->isEnabled());
        table->selectRow(1);
        QVERIFY(dialog.restoreButton()->isEnabled());
        // A restore that did not happen (a No to the overwrite question) keeps the list open.
        dialog.restoreButton()->click();
        QCOMPARE(asked, std::vector<int>{11});
        // A false return leaves result() at Rejected, the value it has before any accept.
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        restores = true;
        table->selectRow(2);
        dialog.restoreButton()->click();
        QCOMPARE(asked, (std::vector<int>{11, 9}));
        // A true return accepts the dialog.
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }
};

QTEST_MAIN(SiblingFileHistoryDialogTest)
#include "SiblingFileHistoryDialogTest.moc"
