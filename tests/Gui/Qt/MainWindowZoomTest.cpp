// The main window on the screen the test is given: ctest runs it on the offscreen platform's
// screen and, where it can, on a 1400 x 900 screen at 150 % and 200 % (QT_SCALE_FACTOR).

#include "App/Settings.h"
#include "App/SiblingNumber.h"
#include "EventWait.h"
#include "Gui/Qt/MainWindow.h"
#include "Gui/Qt/OptionsDialog.h"
#include "ScriptedUserInterface.h"
#include "TemporaryInstallation.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStatusBar>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <memory>

class MainWindowZoomTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TestSupport::TemporaryInstallation> installation;
    std::unique_ptr<TestSupport::ScriptedUserInterface> ui;
    std::unique_ptr<Gui::MainWindow> form;

    void openForm() {
        form = std::make_unique<Gui::MainWindow>(*ui);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get(), TestSupport::eventWait));
    }
    QRect workArea() const { return form->screen()->availableGeometry(); }
    // The whole window, frame and title bar too, is on the screen once the platform has
    // placed it.
    void verifyOnScreen(const char* when) const {
        QTRY_VERIFY2_WITH_TIMEOUT(workArea().contains(form->frameGeometry()),
                                  qPrintable(QStringLiteral("%1: %2,%3 %4x%5 on %6x%7")
                                                 .arg(when)
                                                 .arg(form->frameGeometry().x())
                                                 .arg(form->frameGeometry().y())
                                                 .arg(form->frameGeometry().width())
                                                 .arg(form->frameGeometry().height())
                                                 .arg(workArea().width())
                                                 .arg(workArea().height())),
                                  TestSupport::eventWait);
    }
    // As much of the control as the window has room for is in view.
    bool inView(const QWidget* control) const {
        const QWidget* viewport = form->findChild<QScrollArea*>("ContentScrollArea")->viewport();
        const QRect place(control->mapTo(viewport, QPoint(0, 0)), control->size());
        const QRect shown = place & viewport->rect() &
                            QRect(viewport->mapFrom(form.get(), QPoint(0, 0)), form->size());
        return shown.width() >= std::min(place.width(), viewport->width()) &&
               shown.height() >= std::min(place.height(), viewport->height());
    }

private slots:
    void init() {
        installation = std::make_unique<TestSupport::TemporaryInstallation>();
        ui = std::make_unique<TestSupport::ScriptedUserInterface>();
    }

    void cleanup() {
        form.reset();
        ui.reset();
        installation.reset();
    }

    void theWindowFitsAndTheKeyboardReachesEveryControl() {
        openForm();
        verifyOnScreen("as designed");
        for (bool slim : {false, true}) {
            if (slim)
                form->toggleLayout();
            QVERIFY(form->minimumSizeHint().width() <= workArea().width());
            QVERIFY(form->minimumSizeHint().height() <= workArea().height());
            // At its smallest the menu bar and the status line are still in the window.
            form->resize(1, 1);
            verifyOnScreen(slim ? "slim, smallest" : "smallest");
            // Laid out again for the new size.
            QTRY_VERIFY_WITH_TIMEOUT(form->rect().contains(form->menuBar()->geometry()),
                                     TestSupport::eventWait);
            QTRY_VERIFY_WITH_TIMEOUT(form->rect().contains(form->statusBar()->geometry()),
                                     TestSupport::eventWait);
            // Tab goes round every control; each one it reaches is scrolled into view.
            form->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(form.get(), TestSupport::eventWait));
            QWidget* first = form->findChild<QToolButton*>("RunQuaylineButton");
            first->setFocus(Qt::TabFocusReason);
            QSet<QString> reached;
            QWidget* focused = first;
            do {
                QVERIFY(focused);
                QVERIFY2(inView(focused), focused->metaObject()->className());
                reached << focused->objectName();
                QTest::keyClick(focused, Qt::Key_Tab);
                focused = QApplication::focusWidget();
            } while (focused && focused != first && reached.size() < 100);
            QVERIFY(reached.contains("LayoutButton"));
            QCOMPARE(reached.contains("CreateProjectButton"), !slim);
        }
    }

    // Create Project Files, every launch button and the project's name and folder are on the
    // screen as the window opens, none of them scrolled away: the options give way instead.
    void theMainActionsAreInViewWithoutScrolling() {
        openForm();
        verifyOnScreen("as designed");
        QList<QWidget*> actions{form->findChild<QWidget*>("CreateProjectButton"),
                                form->findChild<QWidget*>("ProjectNameLabel"),
                                form->findChild<QWidget*>("ProjectFolderLabel")};
        for (QToolButton* button :
             form->findChild<QWidget*>("LaunchPanel")->findChildren<QToolButton*>())
            actions << button;
        QCOMPARE(actions.size(), 3 + static_cast<int>(App::siblingCount));
        const QRect screen = workArea();
        const QRect view(form->findChild<QScrollArea*>("ContentScrollArea")
                             ->viewport()
                             ->mapToGlobal(QPoint(0, 0)),
                         form->findChild<QScrollArea*>("ContentScrollArea")->viewport()->size());
        for (const QWidget* action : actions) {
            QVERIFY(action->isVisible());
            const QRect place(action->mapToGlobal(QPoint(0, 0)), action->size());
            QVERIFY2(view.contains(place) && screen.contains(place),
                     qPrintable(action->objectName()));
        }
    }

    void theOptionsDialogFitsWithItsButtonsInView() {
        Gui::OptionsDialog options(*ui);
        options.show();
        QVERIFY(QTest::qWaitForWindowExposed(&options, TestSupport::eventWait));
        QTRY_VERIFY_WITH_TIMEOUT(
            options.screen()->availableGeometry().contains(options.frameGeometry()),
            TestSupport::eventWait);
        // Every program's row is in the grid, none pushed out below it.
        const auto* grid = options.findChild<QTableWidget*>("OptionsGrid");
        QCOMPARE(grid->rowCount(), static_cast<int>(App::siblingCount));
        for (int row = 0; row < grid->rowCount(); ++row)
            QVERIFY2(grid->rowViewportPosition(row) + grid->rowHeight(row) <=
                         grid->viewport()->height(),
                     qPrintable(grid->item(row, 0)->text()));
        for (const QPushButton* button :
             options.findChild<QDialogButtonBox*>()->findChildren<QPushButton*>())
            QVERIFY(options.rect().contains(
                QRect(button->mapTo(&options, QPoint(0, 0)), button->size())));
    }

    void aPlacementKeptFromALargerZoomComesBackOnTheScreen() {
        {
            App::Settings settings;
            // A window once larger than the screen, its title bar above it.
            settings.writeWindowPlacement("Window", "Main", {-20, 0, 1274, 1454, 0, true});
        }
        openForm();
        // The frame is placed when the window first becomes active.
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get(), TestSupport::eventWait));
        verifyOnScreen("restored");
    }
};

QTEST_MAIN(MainWindowZoomTest)
#include "MainWindowZoomTest.moc"
