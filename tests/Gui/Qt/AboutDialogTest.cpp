/*
 * Qt tests of the about box. It is built from a caption and an App::AboutInfo holding a product
 * name and a build day number, and it shows them in labels looked up by object name. A build day
 * of zero hides the date's row, and day numbers are formatted through the default locale's short
 * format.
 */
#include "Gui/Qt/AboutDialog.h"

#include "App/MakerAddresses.h"
#include "TestFiles.h"

#include <QDate>
#include <QLabel>
#include <QLocale>
#include <QTest>

class AboutDialogTest : public QObject {
    Q_OBJECT

private:
    // findChild returns null when no QLabel has that object name.
    static QLabel* label(Gui::AboutDialog& box, const char* name) {
        return box.findChild<QLabel*>(name);
    }

private slots:
    void theBoxShowsProductVersionBuildDateAndTheMaker() {
        // Acting as a Tallyport in another folder (--app-folder) keeps the program's version.
        TestSupport::TempFolder folder;
        const TestSupport::ApplicationFolderOverride elsewhere(folder.path());
        // The day number is turned into the date that the BuildDate label is compared against
        // below.
        Gui::AboutDialog box("QARN - Tallyport - 1.30", App::AboutInfo{"Tallyport", 45975});
        box.show();
        QCOMPARE(box.windowTitle(), QString("QARN - Tallyport - 1.30"));
        QCOMPARE(label(box, "Title")->text(), QString("Tallyport"));
        QCOMPARE(label(box, "Version")->text(), QString("1.30"));
        QVERIFY(label(box, "BuildDate")->isVisible());
        // The expected text comes from the current locale's short format, so the check holds
        // whatever locale the machine uses.
        QCOMPARE(label(box, "BuildDate")->text(),
                 QLocale().toString(QDate(2025, 11, 14), QLocale::ShortFormat));
        QVERIFY(label(box, "WebLink")->text().contains(App::makerWebSite));
        QCOMPARE(label(box, "WebLink")->toolTip(), QString(App::makerWebSite));
        QVERIFY(label(box, "EmailLink")->text().contains(QString("mailto:") + App::supportEmail));
        QCOMPARE(label(box, "Copyright")->text(), QString::fromUtf8("Copyright \u00A9 2026 QARN"));
    }

    void aBuildDateOfZeroHidesItsRow() {
        Gui::AboutDialog box("Tallyport", App::AboutInfo{"Tallyport", 0});
        box.show();
        QVERIFY(!label(box, "BuildDate")->isVisible());
        QVERIFY(!label(box, "BuildDateCaption")->isVisible());
    }

    void dayNumbersCountFromTheEndOf1899() {
        // A fixed locale gives a known day.month.year pattern; the system locale is restored
        // afterwards so the default does not carry over.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QCOMPARE(Gui::AboutDialog::shortDate(45975), QString("14.11.25"));
        QCOMPARE(Gui::AboutDialog::shortDate(1), QString("31.12.99"));
        QLocale::setDefault(QLocale::system());
    }
};

QTEST_MAIN(AboutDialogTest)
#include "AboutDialogTest.moc"
