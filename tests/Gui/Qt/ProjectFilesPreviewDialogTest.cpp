#include "Gui/Qt/ProjectFilesPreviewDialog.h"

#include <QLabel>
#include <QTableWidget>
#include <QTest>

using App::PreviewState;
using Ini::IniChangeKind;

class ProjectFilesPreviewDialogTest : public QObject {
    Q_OBJECT

private:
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
        QCOMPARE(row(table, 1), (QStringList{"Harrow", "changes", "6", "/h/S.prj"}));
        QCOMPARE(row(table, 2),
                 (QStringList{"Corrie", "existing file unreadable", "", "/c/S.prj"}));

        QCOMPARE(form.changesCaption()->text(),
                 QString("Quayline: no changes; the file is written as it is."));
        QCOMPARE(form.changesTable()->rowCount(), 0);

        table->selectRow(1);
        QCOMPARE(form.changesCaption()->text(), QString("Harrow: 6 changed keys."));
        QTableWidget* changes = form.changesTable();
        QCOMPARE(changes->rowCount(), 3);
        QCOMPARE(row(changes, 0), (QStringList{"changed", "Project", "Folder", "/a", "/b"}));
        QCOMPARE(row(changes, 1), (QStringList{"removed", "Project", "Tuned", "7", ""}));
        QCOMPARE(row(changes, 2), (QStringList{"section added", "Grid", "4 keys", "", ""}));

        table->selectRow(2);
        QCOMPARE(changes->rowCount(), 0);
        QCOMPARE(form.changesCaption()->text(),
                 QString("Corrie: the existing file cannot be read: Cannot read."));
    }
};

QTEST_MAIN(ProjectFilesPreviewDialogTest)
#include "ProjectFilesPreviewDialogTest.moc"
