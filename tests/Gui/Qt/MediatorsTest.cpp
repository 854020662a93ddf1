#include "App/Settings.h"
#include "Gui/Qt/ProgressBarMediator.h"
#include "Gui/Qt/RecentMenuMediator.h"
#include "Gui/Qt/ScreenPlacement.h"
#include "Gui/Qt/SingleColumnComboMediator.h"
#include "Gui/Qt/WinParmsMediator.h"
#include "Ini/IniSettings.h"
#include "TestFiles.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QMenu>
#include <QProgressBar>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <memory>

namespace {

struct RecordingObserver : Gui::RecentMenuMediator::Observer {
    bool openRecentProject(const std::string& name) override {
        opened.push_back(name);
        return answer;
    }
    std::vector<std::string> opened;
    bool answer = true;
};

QStringList captions(const QMenu& menu) {
    QStringList result;
    for (const QAction* action : menu.actions())
        result << action->text();
    return result;
}

} // namespace

class MediatorsTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TestSupport::TempFolder> folder;
    std::unique_ptr<TestSupport::ApplicationFolderOverride> app;

    static void storePlacement(int top, int left, int height, int width) {
        App::Settings settings;
        settings.writeWindowPlacement("Window", "Main", {top, left, height, width, 0, true});
    }
    // A form designed at 30, 40 and 300 x 200, shown under the placement mediator.
    static QRect shownBounds() {
        QWidget form;
        form.move(30, 40);
        form.resize(300, 200);
        Gui::WinParmsMediator placement(&form, "Main", {});
        form.show();
        return QRect(form.pos(), form.size());
    }

private slots:
    void init() {
        folder = std::make_unique<TestSupport::TempFolder>();
        app = std::make_unique<TestSupport::ApplicationFolderOverride>(folder->path());
    }

    void cleanup() {
        app.reset();
        folder.reset();
    }

    void theRecentMenuShowsAllButTheCurrentEntry() {
        QMenu menu;
        RecordingObserver observer;
        Gui::RecentMenuMediator recent(&menu, observer, 10);
        QVERIFY(!menu.menuAction()->isEnabled());
        for (const char* name : {"A", "B", "A"})
            recent.addEntry(name);
        QCOMPARE(recent.entries(), (std::vector<std::string>{"A", "B"}));
        QCOMPARE(captions(menu), QStringList{"B"});
        QVERIFY(menu.menuAction()->isEnabled());

        for (int i = 1; i <= 12; ++i)
            recent.addEntry("P&" + std::to_string(i));
        QCOMPARE(captions(menu).size(), 10);
        QCOMPARE(captions(menu).first(), QString("P&&11")); // an ampersand is no shortcut
        QCOMPARE(recent.entries().back(), std::string("P&2"));

        recent.setEntries({"Only"});
        QVERIFY(!menu.menuAction()->isEnabled());
        QVERIFY(menu.actions().isEmpty());
    }

    void choosingAnEntryAsksTheObserver() {
        QMenu menu;
        RecordingObserver observer;
        Gui::RecentMenuMediator recent(&menu, observer, 10);
        recent.setEntries({"A", "B", "C"});
        observer.answer = false;
        menu.actions()[1]->trigger();
        QCOMPARE(recent.entries(), (std::vector<std::string>{"A", "B", "C"}));
        observer.answer = true;
        menu.actions()[1]->trigger();
        QCOMPARE(observer.opened, (std::vector<std::string>{"C", "C"}));
        QCOMPARE(recent.entries(), (std::vector<std::string>{"C", "A", "B"}));
        QCOMPARE(captions(menu), (QStringList{"A", "B"}));
    }

    void aStoredPlacementIsRestoredOntoTheScreen() {
        const QRect work = QGuiApplication::primaryScreen()->availableGeometry();
        QCOMPARE(shownBounds(), QRect(30, 40, 300, 200)); // nothing stored
        storePlacement(50, 60, 250, 9);
        QCOMPARE(shownBounds(), QRect(30, 40, 300, 200));
        storePlacement(50, -500, 250, 350);
        QCOMPARE(shownBounds(), QRect(0, 50, 350, 250));
        storePlacement(9000, 60, 250, 350);
        QCOMPARE(shownBounds(), QRect(60, work.height() - 20, 350, 250));
        storePlacement(10, 20, 9000, 9000);
        QCOMPARE(shownBounds(), QRect(20, 10, work.width(), work.height()));
    }

    void thePlacementIsSavedAsTheFormGoes() {
        {
            QWidget form;
            Gui::WinParmsMediator placement(&form, "Main", {});
            form.show();
            form.move(70, 80);
            form.resize(320, 240);
            form.hide();
        }
        App::Settings settings;
        const Ini::WindowPlacement saved = settings.readWindowPlacement("Window", "Main", {});
        QCOMPARE(saved, (Ini::WindowPlacement{80, 70, 240, 320, 0, true}));
    }

    void aComboSelectsByTag() {
        QComboBox combo;
        Gui::SingleColumnComboMediator items(&combo);
        items.beginUpdate();
        for (int tag : {10, 20, 30})
            items.addItem(QString::number(tag), tag);
        items.endUpdate();
        QCOMPARE(items.count(), 3);
        items.selectTag(30, 0);
        QCOMPARE(combo.currentIndex(), 2);
        QCOMPARE(items.selectedTag(), 30);
        items.selectTag(99, 1);
        QCOMPARE(items.selectedTag(), 20);
        items.setIndex(7);
        QCOMPARE(combo.currentIndex(), 0);
        items.setIndex(-1);
        QCOMPARE(items.selectedTag(), -1);
    }

    void theProgressBarMovesByWholePercents() {
        QProgressBar bar;
        Gui::ProgressBarMediator progress(&bar);
        QCOMPARE(bar.maximum(), 100);
        QVERIFY(progress.setProgress(50));
        QVERIFY(!progress.setProgress(50));
        QCOMPARE(bar.value(), 50);
        progress.complete();
        QCOMPARE(bar.value(), 100);
        QVERIFY(progress.clearTimer()->isActive());
        QCOMPARE(progress.clearTimer()->interval(), 2500);
        progress.clearTimer()->start(1);
        QTRY_COMPARE(bar.value(), 0);
        QVERIFY(progress.setProgress(50)); // the bar was emptied, so 50 moves it again
    }

    void formsArePlacedOnTheWorkAreaOrNearAnotherForm() {
        const QRect work = QGuiApplication::primaryScreen()->availableGeometry();
        QWidget form;
        Gui::placeOnWorkArea(&form, 5, 6);
        QCOMPARE(form.pos(), work.topLeft() + QPoint(5, 6));
        QWidget reference;
        reference.move(100, 50);
        Gui::placeNearForm(&form, &reference, 0, 0);
        QCOMPARE(form.pos(), QPoint(120, 110));
        Gui::placeNearForm(&form, nullptr, 0, 0);
        QCOMPARE(form.pos(), QPoint(120, 110));
        QVERIFY(Gui::monitorPixelsPerInch(&form) > 0);
    }
};

QTEST_MAIN(MediatorsTest)
#include "MediatorsTest.moc"
