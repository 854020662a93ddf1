/*
 * Exercises Gui::UpdateDialog against a scripted server, with ScriptedMessages collecting error
 * messages and a startSetup callback that records setup paths instead of running them. init builds
 * a fresh folder, server and offer before each test, and cleanup destroys them with the form
 * first, since the form uses the offer and the offer uses the server. WatchedTransport's
 * duringDownload hook runs inside each progress report, so a test can inspect or click the dialog
 * while the click on Perform Update has not yet returned.
 */
#include "Gui/Qt/UpdateDialog.h"

#include "EventWait.h"
#include "Gui/Qt/LogView.h"
#include "ScriptedMessages.h"
#include "ScriptedUpdateTransport.h"
#include "TestFiles.h"
#include "Update/UpdateOffer.h"
#include "UpdateInformationText.h"
#include "Utils/FileUtils.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

namespace {

constexpr const char* setupAddress = "https://www.qarn.example/media/software/TallyportSetup.exe";
constexpr const char* whatsNewAddress = "https://www.qarn.example/media/software/whatsnew.txt";
// 64 bytes with a chunkSize of 16 give four progress reports, at 25, 50, 75 and 100 percent.
const std::string setupBytes(64, 'x');

// The scripted server, with a look at the dialog while the setup downloads, as a user's click
// during the download would see it.
class WatchedTransport : public TestSupport::ScriptedUpdateTransport {
public:
    Update::DownloadResult download(const std::string& url, const std::string& target,
                                    std::int64_t maxSize, const Update::DownloadProgress& progress,
                                    const Update::CancelQuery& cancelRequested) override {
        // Progress is forwarded before the hook runs, so the hook sees the bar and status already
        // updated for that chunk.
        return ScriptedUpdateTransport::download(
            url, target, maxSize,
            [&](std::int64_t received, std::int64_t total) {
                progress(received, total);
                if (duringDownload)
                    duringDownload();
            },
            cancelRequested);
    }

    // Left empty, the wrapper only forwards progress.
    std::function<void()> duringDownload;
};

} // namespace

class UpdateDialogTest : public QObject {
    Q_OBJECT

private:
    // Held by unique_ptr so init can build a new set for each test and cleanup can choose the
    // destruction order.
    std::unique_ptr<TestSupport::TempFolder> folder;
    std::unique_ptr<WatchedTransport> server;
    std::unique_ptr<Update::UpdateOffer> offer;
    std::unique_ptr<Gui::UpdateDialog> form;
    TestSupport::ScriptedMessages messages;
    std::vector<std::string> startedSetups;

    void openForm(Update::UpdateOffer* shown) {
        // A null offer is allowed and shows the no-update state.
        form = std::make_unique<Gui::UpdateDialog>(shown, messages, nullptr);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get(), TestSupport::eventWait));
    }
    QString label(const char* name) const { return form->findChild<QLabel*>(name)->text(); }
    QPushButton* button(const char* name) const { return form->findChild<QPushButton*>(name); }
    QString whatsNewText() const { return form->findChild<Gui::LogView*>()->log()->toPlainText(); }
    QProgressBar* progressBar() const { return form->findChild<QProgressBar*>("ProgressBar"); }
    QString statusText() const {
        return form->findChild<QStatusBar*>("StatusBar")->currentMessage();
    }
    std::string setupPath() const {
        // The downloaded setup goes into the configured Download folder, under the file name taken
        // from the setup address.
        return Utils::joinPath(*folder / "Download", "TallyportSetup.exe");
    }

private slots:
    void init() {
        folder = std::make_unique<TestSupport::TempFolder>();
        server = std::make_unique<WatchedTransport>();
        server->bodies[setupAddress] = setupBytes;
        // Two entries separated by a blank line, with CRLF line endings.
        server->bodies[whatsNewAddress] =
            "Version: 1.31\r\n- Faster project files\r\n\r\nVersion: 1.30\r\n- First release\r\n";
        Update::UpdateConfiguration configuration;
        configuration.downloadFolder = *folder / "Download";
        // Returning true tells the dialog the setup has started; the path is recorded for the
        // checks.
        configuration.startSetup = [this](const std::string& path) {
            startedSetups.push_back(path);
            return true;
        };
        offer = std::make_unique<Update::UpdateOffer>(
            TestSupport::offeredUpdate("1.31.2", setupAddress, setupBytes, whatsNewAddress),
            *server, configuration);
        // messages and startedSetups are members that outlive a single test, so they are reset
        // here.
        messages = {};
        startedSetups.clear();
    }

    void cleanup() {
        form.reset();
        offer.reset();
        server.reset();
        folder.reset();
    }

    void showsTheVersionsAndWhatIsNewForAnOffer() {
        openForm(offer.get());
        QCOMPARE(form->windowTitle(), QString("QARN Web Update"));
        QCOMPARE(label("ProductName"), QString("Tallyport"));
        QCOMPARE(label("CurrentVersion"), QString("1.30"));
        QCOMPARE(label("NewVersionStatus"), QString("A new version is available:"));
        QCOMPARE(label("NewVersion"), QString("1.31"));
        // Only the section for the offered version is shown, with CRLF turned into LF.
        QCOMPARE(whatsNewText(), QString("Version: 1.31\n- Faster project files\n"));
        QVERIFY(button("PerformUpdateButton")->isEnabled());
        // Cancel stays disabled until a download is running.
        QVERIFY(!button("CancelButton")->isEnabled());
        QVERIFY(button("CloseButton")->isEnabled());
        auto* log = form->findChild<Gui::LogView*>()->log();
        QVERIFY(log->isReadOnly());
        QCOMPARE(log->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        // The cursor sits at the start, so the log shows its beginning.
        QCOMPARE(log->textCursor().position(), 0);
    }

    void withoutAnOfferNoVersionIsAvailable() {
        openForm(nullptr);
        QCOMPARE(label("NewVersionStatus"), QString("No new version is available"));
        QCOMPARE(label("NewVersion"), QString());
        QVERIFY(!button("PerformUpdateButton")->isEnabled());
        QCOMPARE(whatsNewText(), QString());
    }

    void updateDownloadsWithProgressAndStartsTheCheckedSetup() {
        openForm(offer.get());
        // 64 bytes in chunks of 16 make four progress reports.
        server->chunkSize = 16;
        struct Seen {
            bool update, cancel, close;
            int percent;
            QString status;
        };
        std::vector<Seen> seen;
        server->duringDownload = [&] {
            seen.push_back({button("PerformUpdateButton")->isEnabled(),
                            button("CancelButton")->isEnabled(), button("CloseButton")->isEnabled(),
                            progressBar()->value(), statusText()});
        };
        button("PerformUpdateButton")->click();

        // One snapshot per report: snapshot i shows 25 × (i + 1), so 25 for the first and 100 for
        // the fourth.
        QCOMPARE(seen.size(), std::size_t{4});
        for (std::size_t i = 0; i < seen.size(); ++i) {
            // While downloading, only Cancel is enabled.
            QVERIFY(!seen[i].update && seen[i].cancel && !seen[i].close);
            QCOMPARE(seen[i].percent, static_cast<int>(25 * (i + 1)));
            QCOMPARE(seen[i].status, QString("Downloading file: TallyportSetup.exe"));
        }
        // The setup is started exactly once, from setupPath, after the whole file has arrived and
        // with no message shown.
        QCOMPARE(startedSetups, std::vector<std::string>{setupPath()});
        QVERIFY(messages.messages.empty());
        // Done: the buttons are back, the status is cleared, the bar is full until it empties.
        QVERIFY(button("PerformUpdateButton")->isEnabled());
        QVERIFY(!button("CancelButton")->isEnabled());
        QVERIFY(button("CloseButton")->isEnabled());
        QCOMPARE(statusText(), QString());
        QCOMPARE(progressBar()->value(), 100);
        // The bar stays at 100 first, then drops to 0 later; QTRY polls until it does or eventWait
        // runs out.
        QTRY_COMPARE_WITH_TIMEOUT(progressBar()->value(), 0, TestSupport::eventWait);
    }

    void cancelDuringTheDownloadStopsItAndStartsNothing() {
        openForm(offer.get());
        server->chunkSize = 16;
        int progressReports = 0;
        server->duringDownload = [&] {
            // Cancels on the first report, so no further report follows and the download ends
            // early.
            if (++progressReports == 1)
                button("CancelButton")->click();
        };
        button("PerformUpdateButton")->click();

        QCOMPARE(progressReports, 1);
        QVERIFY(startedSetups.empty());
        // No setup file is left behind after a cancel.
        QVERIFY(!Utils::fileExists(setupPath()));
        QVERIFY(messages.messages.empty());
        QVERIFY(button("PerformUpdateButton")->isEnabled());
        QVERIFY(!button("CancelButton")->isEnabled());
        QVERIFY(button("CloseButton")->isEnabled());
        // After a cancel the bar reads 100 and the dialog stays open.
        QCOMPARE(progressBar()->value(), 100);
        QVERIFY(form->isVisible());
    }

    void aFailedDownloadShowsTheErrorWithItsCode() {
        // Without a body for the setup address, the scripted server fails the download, which
        // shows as one Error message, "Not Found, error code 404", with an Ok button.
        server->bodies.erase(setupAddress);
        openForm(offer.get());
        button("PerformUpdateButton")->click();

        QCOMPARE(messages.messages.size(), std::size_t{1});
        QCOMPARE(messages.messages[0].kind, App::MessageKind::Error);
        QCOMPARE(messages.messages[0].text, std::string("Not Found, error code 404"));
        QCOMPARE(messages.messages[0].buttons, App::MessageButtons::ok);
        QVERIFY(startedSetups.empty());
        QVERIFY(form->isVisible());
        QVERIFY(button("PerformUpdateButton")->isEnabled());
        QVERIFY(button("CloseButton")->isEnabled());
    }

    void theDialogStaysOpenWhileTheSetupDownloads() {
        openForm(offer.get());
        server->chunkSize = 16;
        bool stillVisible = false;
        server->duringDownload = [&] {
            // Escape and close() are both tried mid-download, and the dialog must still be visible
            // afterwards; once the download is over, Close hides it.
            QTest::keyClick(form.get(), Qt::Key_Escape);
            form->close();
            stillVisible = form->isVisible();
        };
        button("PerformUpdateButton")->click();
        QVERIFY(stillVisible);
        button("CloseButton")->click();
        QVERIFY(!form->isVisible());
    }
};

QTEST_MAIN(UpdateDialogTest)
#include "UpdateDialogTest.moc"
