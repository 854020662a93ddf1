/*
 * Tests the small GUI mediators: the recent-projects menu, the window placement keeper, the
 * tag-keyed combo, the progress bar and the form-placement helpers. Each slot builds its widgets
 * on the stack and drives them directly. The recent menu reports choices to a RecordingObserver,
 * which logs them and returns a set answer. Before each slot, init points the application folder
 * at a fresh TempFolder, so every placement test starts with nothing stored. In those tests,
 * storePlacement writes named placements through App::Settings, and shownBounds then shows a new
 * form and reads where it landed.
 */
#include "App/Settings.h"
#include "EventWait.h"
#include "Gui/FormPlacement.h"
#include "Gui/Qt/ProgressBarMediator.h"
#include "Gui/Qt/RecentMenuMediator.h"
#include "Gui/Qt/ScreenPlacement.h"
#include "Gui/Qt/SingleColumnComboMediator.h"
#include "Gui/Qt/WindowPlacementKeeper.h"
#include "Ini/IniSettings.h"
#include "TestFiles.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QMenu>
#include <QProgressBar>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <map>
#include <memory>
#include <utility>

namespace {

// Logs every name it is asked to open, in order, and returns answer so a test can make the open
// fail. Captions come from names, falling back to the entry itself.
struct RecordingObserver : Gui::RecentMenuMediator::Observer {
    bool openRecentProject(const std::string& name) override {
        opened.push_back(name);
        return answer;
    }
    std::string recentProjectCaption(const std::string& name) override {
        const auto found = names.find(name);
        // An entry with no mapping is shown as it stands, so plain names need no setup.
        return found == names.end() ? name : found->second;
    }
    std::vector<std::string> opened;
    bool answer = true;
    // The project names of entries that are file names.
    std::map<std::string, std::string> names;
};

// Texts are read as the actions hold them, so an escaped ampersand shows up doubled.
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

    // The name the placement is kept under for the screen the tests run on.
    static std::string screenName() {
        const QScreen* screen = QGuiApplication::primaryScreen();
        const qreal ratio = screen->devicePixelRatio();
        // The size is in physical pixels and the scale in percent. A 1920 x 1080 screen at ratio
        // 1.5 gives 2880, 1620 and 150.
        return Gui::screenPlacementName("Main", qRound(screen->geometry().width() * ratio),
                                        qRound(screen->geometry().height() * ratio),
                                        qRound(ratio * 100));
    }
    // As the window keeps it: for the screen it is on, and as the last one anywhere.
    static void storePlacement(int top, int left, int height, int width,
                               std::initializer_list<std::string> names = {"Main", screenName()}) {
        App::Settings settings;
        for (const std::string& name : names)
            settings.writeWindowPlacement("Window", name, {top, left, height, width, 0, true});
    }
    // A form designed at 30, 40 and 300 x 200, shown under the placement mediator: where its
    // client area went, and whether all of its frame is on the work area.
    static std::pair<QRect, bool> shownBounds() {
        QWidget form;
        form.move(30, 40);
        form.resize(300, 200);
        // The keeper is attached before show, which is when the stored placement shows up. It goes
        // out of scope together with the form.
        Gui::WindowPlacementKeeper placement(&form, "Main", {});
        form.show();
        const QRect work = QGuiApplication::primaryScreen()->availableGeometry();
        // frameGeometry includes the title bar and borders, so the flag tests the whole window,
        // not just the client rectangle.
        return {QRect(form.pos(), form.size()), work.contains(form.frameGeometry())};
    }

private slots:
    // Runs before every slot, so each one writes settings into its own empty folder.
    void init() {
        folder = std::make_unique<TestSupport::TempFolder>();
        app = std::make_unique<TestSupport::ApplicationFolderOverride>(folder->path());
    }

    void cleanup() {
        // The override is dropped before the folder it points at.
        app.reset();
        folder.reset();
    }

    void theRecentMenuShowsAllButTheCurrentEntry() {
        QMenu menu;
        RecordingObserver observer;
        Gui::RecentMenuMediator recent(&menu, observer, 10);
        QVERIFY(!menu.menuAction()->isEnabled());
        // Adding "A" again moves it back to the front instead of adding a duplicate. The first
        // entry is the current one and is left out of the menu, which is disabled while it has
        // nothing to show.
        for (const char* name : {"A", "B", "A"})
            recent.addEntry(name);
        QCOMPARE(recent.entries(), (std::vector<std::string>{"A", "B"}));
        QCOMPARE(captions(menu), QStringList{"B"});
        QVERIFY(menu.menuAction()->isEnabled());

        // The limit of 10 counts menu items, not entries. After P&1 to P&12, the menu shows P&11
        // down to P&2, and entries holds 11 names with the current P&12 first.
        for (int i = 1; i <= 12; ++i)
            recent.addEntry("P&" + std::to_string(i));
        QCOMPARE(captions(menu).size(), 10);
        QCOMPARE(captions(menu).first(), QString("P&&11")); // an ampersand is no shortcut
        QCOMPARE(recent.entries().back(), std::string("P&2"));

        // A single entry is only the current one, so the menu is emptied and disabled.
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
        // The actions are B and C, because A is current and hidden. Index 1 is therefore C, and a
        // refused open leaves the order alone.
        menu.actions()[1]->trigger();
        QCOMPARE(recent.entries(), (std::vector<std::string>{"A", "B", "C"}));
        observer.answer = true;
        menu.actions()[1]->trigger();
        // Both attempts reach the observer; only the accepted one moves C to the front.
        QCOMPARE(observer.opened, (std::vector<std::string>{"C", "C"}));
        QCOMPARE(recent.entries(), (std::vector<std::string>{"C", "A", "B"}));
        QCOMPARE(captions(menu), (QStringList{"A", "B"}));
    }

    void theMenuShowsProjectNamesCutShortWhenLong() {
        QMenu menu;
        RecordingObserver observer;
        // 11 readable characters plus 292 padding characters give a 303-character name, far beyond
        // what a menu caption keeps.
        const std::string longName = "Block 12/B " + std::string(292, 'x');
        observer.names = {{"Block 12_B", "Block 12/B"}, {"Long", longName}};
        Gui::RecentMenuMediator recent(&menu, observer, 10);
        recent.setEntries({"Current", "Block 12_B", "Long"});
        // The second caption is compared with itself here; its shortened form is checked just
        // below.
        QCOMPARE(captions(menu), (QStringList{"Block 12/B", menu.actions()[1]->text()}));
        // The long name keeps its beginning and end; its tip and status tip hold it whole.
        const QString cut = menu.actions()[1]->text();
        QVERIFY(cut.startsWith("Block 12/B") && cut.endsWith("xxx") && cut.size() < 100);
        QCOMPARE(menu.actions()[1]->toolTip().toStdString(), longName);
        QCOMPARE(menu.actions()[1]->statusTip().toStdString(), longName);
        QVERIFY(menu.sizeHint().width() < menu.fontMetrics().averageCharWidth() * 80);
        // The entry, not the name shown, is what is opened.
        menu.actions()[0]->trigger();
        QCOMPARE(observer.opened, std::vector<std::string>{"Block 12_B"});
    }

    void aStoredPlacementIsRestoredOntoTheScreen() {
        const QRect work = QGuiApplication::primaryScreen()->availableGeometry();
        // With nothing stored, the design position and size stay.
        QCOMPARE(shownBounds().first, QRect(30, 40, 300, 200)); // nothing stored
        // A stored width of 9 is too small, so the design wins again.
        storePlacement(50, 60, 250, 9);
        QCOMPARE(shownBounds().first, QRect(30, 40, 300, 200));
        storePlacement(50, 60, 250, 350);
        // Stored top 50, left 60, height 250, width 350 come back as QRect(60, 50, 350, 250).
        QCOMPARE(shownBounds(), std::pair(QRect(60, 50, 350, 250), true));
        // Off every edge, and larger than the screen: back on it, title bar and all.
        for (const QRect stored :
             {QRect(-500, 50, 350, 250), QRect(60, -40, 350, 250), QRect(60, 9000, 350, 250),
              QRect(9000, 10, 350, 250), QRect(20, 10, 9000, 9000)}) {
            // Converts from QRect order back to storePlacement's top, left, height, width.
            storePlacement(stored.top(), stored.left(), stored.height(), stored.width());
            const auto [bounds, onScreen] = shownBounds();
            QVERIFY2(onScreen, qPrintable(QString("%1,%2").arg(stored.left()).arg(stored.top())));
            // The 9000 x 9000 case shows that the width is clamped to the work area, and no case
            // is widened beyond what was stored.
            QVERIFY(bounds.width() <= std::min(stored.width(), work.width()));
        }
        // The placement kept for this screen and scale wins over the last one kept anywhere;
        // without one, a size kept too small for this screen gives way to the design.
        storePlacement(50, 60, 250, 350, {screenName()});
        storePlacement(10, 20, 300, 450, {"Main"});
        QCOMPARE(shownBounds().first, QRect(60, 50, 350, 250));
        {
            // Scoped so this Settings object is destroyed before storePlacement opens its own.
            App::Settings settings;
            settings.eraseSection("Window");
        }
        storePlacement(50, 60, 80, 100, {"Main"});
        QCOMPARE(shownBounds().first, QRect(30, 40, 300, 200));
    }

    void thePlacementIsSavedAsTheFormGoes() {
        {
            QWidget form;
            Gui::WindowPlacementKeeper placement(&form, "Main", {});
            form.show();
            form.move(70, 80);
            form.resize(320, 240);
            form.hide();
        }
        App::Settings settings;
        const Ini::WindowPlacement saved = settings.readWindowPlacement("Window", "Main", {});
        // move(70, 80) and resize(320, 240) are saved as top 80, left 70, height 240, width 320.
        QCOMPARE(saved, (Ini::WindowPlacement{80, 70, 240, 320, 0, true}));
        // The same placement is kept under both the general name and the screen-specific one.
        QCOMPARE(settings.readWindowPlacement("Window", screenName(), {}), saved);
    }

    void aComboSelectsByTag() {
        QComboBox combo;
        Gui::SingleColumnComboMediator items(&combo);
        // The items are added inside a begin/end bracket.
        items.beginUpdate();
        for (int tag : {10, 20, 30})
            items.addItem(QString::number(tag), tag);
        items.endUpdate();
        QCOMPARE(items.count(), 3);
        // Tag 30 is found at index 2, so the fallback index 0 is not used.
        items.selectTag(30, 0);
        QCOMPARE(combo.currentIndex(), 2);
        QCOMPARE(items.selectedTag(), 30);
        // Tag 99 is absent, so index 1 is selected, and its tag is 20.
        items.selectTag(99, 1);
        QCOMPARE(items.selectedTag(), 20);
        // An out-of-range index selects the first item.
        items.setIndex(7);
        QCOMPARE(combo.currentIndex(), 0);
        // -1 clears the selection, and selectedTag reports -1 for no item.
        items.setIndex(-1);
        QCOMPARE(items.selectedTag(), -1);
    }

    void theProgressBarMovesByWholePercents() {
        QProgressBar bar;
        Gui::ProgressBarMediator progress(&bar);
        QCOMPARE(bar.maximum(), 100);
        // setProgress reports true only when the bar's value actually changes, so a repeated 50
        // reports false.
        QVERIFY(progress.setProgress(50));
        QVERIFY(!progress.setProgress(50));
        QCOMPARE(bar.value(), 50);
        progress.complete();
        QCOMPARE(bar.value(), 100);
        QVERIFY(progress.clearTimer()->isActive());
        // complete fills the bar and starts a 2500 ms timer that empties it again.
        QCOMPARE(progress.clearTimer()->interval(), 2500);
        // Restarting the timer at 1 ms lets the test see the bar emptied without waiting the full
        // interval.
        progress.clearTimer()->start(1);
        QTRY_COMPARE_WITH_TIMEOUT(bar.value(), 0, TestSupport::eventWait);
        QVERIFY(progress.setProgress(50)); // the bar was emptied, so 50 moves it again
    }

    void formsArePlacedOnTheWorkAreaOrNearAnotherForm() {
        const QRect work = QGuiApplication::primaryScreen()->availableGeometry();
        QWidget form;
        Gui::placeOnWorkArea(&form, 5, 6);
        // The offsets are taken from the work area's top-left, not from the screen's origin.
        QCOMPARE(form.pos(), work.topLeft() + QPoint(5, 6));
        QWidget reference;
        reference.move(100, 50);
        Gui::placeNearWindow(&form, &reference, 0, 0);
        // A reference at (100, 50) with zero offsets puts the form at (120, 110), 20 right and 60
        // down.
        QCOMPARE(form.pos(), QPoint(120, 110));
        Gui::placeNearWindow(&form, nullptr, 0, 0);
        // A null reference leaves the form where it already was.
        QCOMPARE(form.pos(), QPoint(120, 110));
        QVERIFY(Gui::monitorPixelsPerInch(&form) > 0);
    }
};

// QTEST_MAIN supplies main; the moc include is needed because the Q_OBJECT class lives in this
// .cpp file.
QTEST_MAIN(MediatorsTest)
#include "MediatorsTest.moc"
