/*
 * Tests the options dialog against a TemporaryInstallation, with a default project folder that
 * init creates and stores before each slot. ScriptedMessages takes every question the dialog asks
 * and records it in messages; answers supplies the replies, so a test can check which questions
 * came and in what order. On OK, the dialog asks about missing folders one at a time; a No stops
 * it, and nothing is saved. Cancel and Escape save nothing at all. Other slots check that the grid
 * follows Siblings::siblingTable, the update-frequency list, and keyboard navigation across the
 * grid and buttons.
 */
#include "Gui/Qt/OptionsDialog.h"

#include "App/Settings.h"
#include "EventWait.h"
#include "Gui/Qt/EllipsisEdit.h"
#include "ScriptedMessages.h"
#include "Siblings/SiblingTable.h"
#include "TemporaryInstallation.h"
#include "TestFiles.h"
#include "Utils/FileUtils.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <memory>

using App::SiblingNumber;
namespace Result = App::MessageResult;

class OptionsDialogTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TestSupport::TemporaryInstallation> installation;
    TestSupport::ScriptedMessages messages;

    // Installs every sibling in programFolderOrder except the listed ones; an empty list installs
    // them all.
    void installAllBut(std::initializer_list<SiblingNumber> missing) {
        for (SiblingNumber sibling : App::programFolderOrder)
            if (std::find(missing.begin(), missing.end(), sibling) == missing.end())
                installation->install(sibling);
    }
    static void clickButton(Gui::OptionsDialog& form, QDialogButtonBox::StandardButton which) {
        // Presses the standard button in the first QDialogButtonBox found among the dialog's
        // children.
        form.findChild<QDialogButtonBox*>()->button(which)->click();
    }
    static QComboBox* frequency(Gui::OptionsDialog& form) {
        // Found by object name; if the name changes, this returns null and the tests that use it
        // fail.
        return form.findChild<QComboBox*>("UpdateCheckFrequencySelection");
    }

private slots:
    void init() {
        installation = std::make_unique<TestSupport::TemporaryInstallation>();
        // Clears recorded questions and scripted answers so nothing carries over from the previous
        // slot.
        messages = {};
        App::Settings settings;
        // The folder is created before it is stored, so the default project folder exists and
        // raises no question.
        Utils::forceFolders(*installation / "Projects");
        settings.writeDefaultProjectPath(*installation / "Projects");
    }

    void cleanup() { installation.reset(); }

    void theDialogShowsTheStoredOptions() {
        Gui::OptionsDialog form(messages);
        QCOMPARE(form.windowTitle(), QString("Options"));
        QCOMPARE(form.defaultProjectFolder()->text().toStdString(), *installation / "Projects");
        auto* grid = form.findChild<QTableWidget*>("OptionsGrid");
        // One row per sibling, in table order.
        const std::span<const App::SiblingEntry> siblings = Siblings::siblingTable();
        QCOMPARE(grid->rowCount(), int(siblings.size()));
        for (int row = 0; row < grid->rowCount(); ++row) {
            const SiblingNumber sibling = siblings[size_t(row)].number;
            // Column 0 holds the sibling's name; the folder is read through the row's
            // EllipsisEdit.
            QCOMPARE(grid->item(row, 0)->text(), QString::fromStdString(App::siblingName(sibling)));
            QCOMPARE(form.programFolderEdit(row)->text().toStdString(),
                     installation->programFolder(sibling));
            QCOMPARE(form.programFolderEdit(row)->picks(), Gui::EllipsisEdit::Picks::Folder);
        }
        QStringList items;
        for (int i = 0; i < frequency(form)->count(); ++i)
            items << frequency(form)->itemText(i);
        QCOMPARE(items, (QStringList{"Always", "Daily", "Weekly", "Monthly", "Never"}));
        // Only the default project path is stored at this point, so Monthly is the preselected
        // frequency.
        QCOMPARE(frequency(form)->currentText(), QString("Monthly"));
    }

    void okWithEverythingInPlaceSavesWithoutAQuestion() {
        installAllBut({});
        Gui::OptionsDialog form(messages);
        form.show();
        // Index 1 is Daily, saved as 1 below.
        frequency(form)->setCurrentIndex(1);
        // Row 8 is the row saved under "Gorsey", as the last check shows. It is given Harrow's
        // installed folder.
        form.programFolderEdit(8)->setText(
            QString::fromStdString(installation->programFolder(SiblingNumber::Harrow)));
        // Gorsey's executable is looked for under its own name in the folder now given.
        TestSupport::writeFile(
            App::siblingExecutablePath(installation->programFolder(SiblingNumber::Harrow),
                                       SiblingNumber::Gorsey),
            "");
        clickButton(form, QDialogButtonBox::Ok);
        QVERIFY(messages.messages.empty());
        QCOMPARE(form.result(), int(QDialog::Accepted));
        App::Settings settings;
        QCOMPARE(settings.readUpdateCheckFrequency(), 1);
        QCOMPARE(settings.readProgramFolder("Gorsey"),
                 installation->programFolder(SiblingNumber::Harrow));
    }

    void noToTheSecondOfThreeQuestionsSavesNothingAndStaysOpen() {
        // Meridale is not installed, but its folder is left as it was: nobody asks about it.
        installAllBut({SiblingNumber::Meridale});
        // A byte snapshot of the settings file, so the test can prove that nothing was written.
        const std::string before = TestSupport::readFile(installation->settingsFile());
        Gui::OptionsDialog form(messages);
        form.show();
        const QString missingFolder = QString::fromStdString(*installation / "Elsewhere");
        form.defaultProjectFolder()->setText(missingFolder);
        const std::span<const App::SiblingEntry> siblings = Siblings::siblingTable();
        for (int row = 0; row < int(siblings.size()); ++row) {
            const SiblingNumber sibling = siblings[size_t(row)].number;
            if (sibling == SiblingNumber::Harrow || sibling == SiblingNumber::Larchet ||
                sibling == SiblingNumber::Gorsey)
                form.programFolderEdit(row)->setText(missingFolder);
        }
        // Four folders are missing: the default folder plus three siblings. Only three answers are
        // scripted, because the third question gets No.
        messages.answers = {Result::yes, Result::yes, Result::no};
        clickButton(form, QDialogButtonBox::Ok);
        // The missing default folder, then Harrow, then Larchet: No stops before Gorsey.
        QCOMPARE(messages.messages.size(), size_t(3));
        // texts()[0] is the question about the default project folder.
        QVERIFY(messages.texts()[1].starts_with("Harrow"));
        QVERIFY(messages.texts()[2].starts_with("Larchet"));
        QVERIFY(form.isVisible());
        // The dialog keeps what was typed, so the user can correct it.
        QCOMPARE(form.defaultProjectFolder()->text(), missingFolder);
        QCOMPARE(TestSupport::readFile(installation->settingsFile()), before);
    }

    void cancelSavesNothingAndAsksNothing() {
        const std::string before = TestSupport::readFile(installation->settingsFile());
        Gui::OptionsDialog form(messages);
        form.show();
        form.defaultProjectFolder()->setText("/changed");
        form.programFolderEdit(0)->setText("/changed");
        clickButton(form, QDialogButtonBox::Cancel);
        QCOMPARE(form.result(), int(QDialog::Rejected));
        QVERIFY(messages.messages.empty());
        QCOMPARE(TestSupport::readFile(installation->settingsFile()), before);
    }

    // A stored 9 is outside the five-item list, so Always, index 0, is shown, and OK writes 0
    // back.
    void aFrequencyOutsideTheListShowsAlwaysAndSavesZero() {
        installAllBut({});
        {
            App::Settings settings;
            settings.writeUpdateCheckFrequency(9);
        }
        Gui::OptionsDialog form(messages);
        form.show();
        QCOMPARE(frequency(form)->currentText(), QString("Always"));
        clickButton(form, QDialogButtonBox::Ok);
        // A temporary Settings object reads back what OK saved.
        QCOMPARE(App::Settings().readUpdateCheckFrequency(), 0);
    }

    void theKeyboardReachesEveryFolderAndTheButtons() {
        Gui::OptionsDialog form(messages);
        form.show();
        form.activateWindow();
        // The keys are sent to whatever has focus, so the window must be active first.
        QVERIFY(QTest::qWaitForWindowActive(&form, TestSupport::eventWait));
        auto focused = [] { return QApplication::focusWidget(); };
        auto press = [&](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
            QTest::keyClick(focused(), key, modifiers);
        };
        // Tab focus on row 0 puts the caret in that row's inner line edit, which is the widget
        // each Tab is compared against.
        form.programFolderEdit(0)->setFocus(Qt::TabFocusReason);
        for (int row = 1; row < int(Siblings::siblingTable().size()); ++row) {
            press(Qt::Key_Tab);
            QCOMPARE(focused(), form.programFolderEdit(row)->lineEdit());
        }
        auto* buttons = form.findChild<QDialogButtonBox*>();
        // Past the website link come OK and Cancel.
        do
            press(Qt::Key_Tab);
        while (focused()->objectName() == "WebsiteLabel");
        QCOMPARE(focused(), buttons->button(QDialogButtonBox::Ok));
        press(Qt::Key_Tab);
        QCOMPARE(focused(), buttons->button(QDialogButtonBox::Cancel));

        form.programFolderEdit(2)->setFocus(Qt::TabFocusReason);
        // Down and Up move between rows of the folder column, not only Tab.
        press(Qt::Key_Down);
        QCOMPARE(focused(), form.programFolderEdit(3)->lineEdit());
        press(Qt::Key_Up);
        press(Qt::Key_Up);
        QCOMPARE(focused(), form.programFolderEdit(1)->lineEdit());

        // The first Escape gives the cell back its folder, the next one closes the dialog.
        const QString folder = form.programFolderEdit(1)->text();
        // The typed text goes into the focused cell, so the first Escape has something to undo.
        QTest::keyClicks(focused(), "/typed");
        press(Qt::Key_Escape);
        QCOMPARE(form.programFolderEdit(1)->text(), folder);
        QVERIFY(form.isVisible());
        press(Qt::Key_Escape);
        QVERIFY(!form.isVisible());
        QCOMPARE(form.result(), int(QDialog::Rejected));
    }
};

QTEST_MAIN(OptionsDialogTest)
#include "OptionsDialogTest.moc"
