/*
 * Tests the preview of what writing project files would do: a files table with one row per
 * FilePreview, plus a caption and a changes table for the selected row. The first slot checks how
 * each PreviewState is worded and that selecting a row refills the changes view. The second slot
 * passes a callback that receives a sibling and dotted section.key names; the dialog then
 * redisplays the previews the callback returns.
 */
#include "Gui/Qt/ProjectFilesPreviewDialog.h"

#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using App::PreviewState;
using Ini::IniChangeKind;

class ProjectFilesPreviewDialogTest : public QObject {
    Q_OBJECT

private:
    // Cells without an item are read as empty strings, so blank columns still compare.
    static QStringList row(QTableWidget* table, int row) {
        QStringList cells;
        for (int column = 0; column < table->columnCount(); ++column)
            cells << (table->item(row, column) ? table->item(row, column)->text() : QString());
        return cells;
    }

private slots:
    void listsTheFilesAndTheChangesOfTheSelectedOne() {
        std::vector<App::FilePreview> files(3);
        files[0] = {"Quayline", "/q/S.qlproj", PreviewState::Unchanged, "x", "x", {}, {}};
        files[1] = {"Harrow",
                    "/h/S.prj",
                    PreviewState::Changes,
                    {},
                    {},
                    {{IniChangeKind::ValueChanged, "Project", "Folder", "/a", "/b", 0},
                     {IniChangeKind::KeyRemoved, "Project", "Tuned", "7", "", 0},
                     {IniChangeKind::SectionAdded, "Grid", "", "", "", 4}},
                    {}};
        files[2] = {"Corrie", "/c/S.prj", PreviewState::Unreadable, {}, {}, {}, "Cannot read."};
        Gui::ProjectFilesPreviewDialog form(files);
        QTableWidget* table = form.filesTable();
        QCOMPARE(table->rowCount(), 3);
        QCOMPARE(row(table, 0), (QStringList{"Quayline", "unchanged", "0", "/q/S.qlproj"}));
        // The count 6 is the 1 changed key, plus the 1 removed key, plus the 4 keys of the added
        // Grid section.
        QCOMPARE(row(table, 1), (QStringList{"Harrow", "changes", "6", "/h/S.prj"}));
        // An unreadable file has no count, so that cell is empty.
        QCOMPARE(row(table, 2),
                 (QStringList{"Corrie", "existing file unreadable", "", "/c/S.prj"}));

        // The first row is shown before any selection is made.
        QCOMPARE(form.changesCaption()->text(),
                 QString("Quayline: no changes; the file is written as it is."));
        QCOMPARE(form.changesTable()->rowCount(), 0);

        table->selectRow(1);
        QCOMPARE(form.changesCaption()->text(), QString("Harrow: 6 changed keys."));
        QTableWidget* changes = form.changesTable();
        QCOMPARE(changes->rowCount(), 3);
        QCOMPARE(row(changes, 0), (QStringList{"changed", "Project", "Folder", "/a", "/b"}));
        QCOMPARE(row(changes, 1), (QStringList{"removed", "Project", "Tuned", "7", ""}));
        // An added section shows its key count in the key column and leaves both value columns
        // blank.
        QCOMPARE(row(changes, 2), (QStringList{"section added", "Grid", "4 keys", "", ""}));

        table->selectRow(2);
        // An unreadable file lists no changes, and its caption carries the error text.
        QCOMPARE(changes->rowCount(), 0);
        QCOMPARE(form.changesCaption()->text(),
                 QString("Corrie: the existing file cannot be read: Cannot read."));
    }

    // The file's values are offered only for keys the master project writes as they are: all of
    // them, or the selected one; what was taken shows the files as they then stand.
    void takesTheFilesValuesOfKeysWrittenAsTheyAre() {
        std::vector<App::FilePreview> files(1);
        files[0] = {"Wendle",
                    "/w/S.prj",
                    PreviewState::Changes,
                    {},
                    {},
                    {{IniChangeKind::ValueChanged, "PROJECT", "CRS_Code", "4230", "32631", 0},
                     {IniChangeKind::ValueChanged, "STATION_EXPORT", "delimiter", ";", ",", 0}},
                    {}};
        std::vector<std::pair<App::SiblingNumber, std::vector<std::string>>> asked;
        // The callback records each request and returns the previews with the first change
        // removed, as if that key had been taken.
        Gui::ProjectFilesPreviewDialog form(
            files, nullptr,
            [&](App::SiblingNumber sibling, const std::vector<std::string>& keys)
                -> std::optional<std::vector<App::FilePreview>> {
                asked.emplace_back(sibling, keys);
                std::vector<App::FilePreview> after = files;
                after[0].changes.erase(after[0].changes.begin());
                return after;
            });
        QVERIFY(form.takeFileButton()->isEnabled());
        form.changesTable()->selectRow(1);
        // The delimiter key is not one the master project writes as it is, so its row cannot be
        // taken.
        QVERIFY(!form.takeKeyButton()->isEnabled());
        form.changesTable()->selectRow(0);
        QVERIFY(form.takeKeyButton()->isEnabled());
        form.takeKeyButton()->click();
        QCOMPARE(asked.size(), std::size_t(1));
        QCOMPARE(asked[0].first, App::SiblingNumber::Wendle);
        // Keys are passed as section and key joined by a dot.
        QCOMPARE(asked[0].second, std::vector<std::string>{"PROJECT.CRS_Code"});
        QCOMPARE(form.changesTable()->rowCount(), 1);
        // Only the delimiter change remains, and it cannot be taken, so both buttons are disabled.
        QVERIFY(!form.takeFileButton()->isEnabled());
        QVERIFY(!form.takeKeyButton()->isEnabled());
    }
};

QTEST_MAIN(ProjectFilesPreviewDialogTest)
#include "ProjectFilesPreviewDialogTest.moc"
