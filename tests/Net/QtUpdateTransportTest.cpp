/*
 * Exercises Net::QtUpdateTransport against a LocalHttpServer on loopback, both alone through
 * isReachable, fetch and download and under a WebUpdateManager running a whole check. The fixture
 * primes the server with a probe path, update information offering the newer version with the
 * setup's SHA-256, the setup itself and a what's-new text. It builds managers pointed at that
 * server whose startSetup only records the path. Tests then rewrite single answers so the server
 * redirects, stalls, stays silent, errs or sends too much, and check the results, shown messages,
 * files left on disk and the server's request log.
 */
#include "Net/QtUpdateTransport.h"

#include "LocalHttpServer.h"
#include "ProgramVersions.h"
#include "RecordingUpdatePrompts.h"
#include "ScriptedMessages.h"
#include "TestFiles.h"
#include "Update/UpdateOffer.h"
#include "Update/WebUpdateManager.h"
#include "UpdateInformationText.h"
#include "Utils/FileUtils.h"
#include "Utils/Sha256.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>

namespace {

using namespace App;
using namespace Update;
using TestSupport::HttpAnswer;
using TestSupport::offeredUpdate;
using namespace std::chrono_literals;

// The update server offers the next version; the running one is the build's own.
const std::string newer = TestSupport::newerVersion();
const std::string running = TestSupport::runningVersion();

constexpr const char* informationPath = "/media/software/tallyport/Tallyport.inf";
constexpr const char* newVersionQuestion =
    "There is a new version available, would you like to see what's new?";
constexpr const char* noUpdates = "There are no updates available at the moment.";
// 204,802 bytes: "MZ" then 200 × 1024 filler bytes; downloaded files are compared with it byte for
// byte, and its size is the size passed to each download as its bound.
const QByteArray setupBytes = QByteArray("MZ") + QByteArray(200 * 1024, 'S');

// Hex SHA-256 of the bytes, the form set into setupSha256 of the update information.
std::string digestOf(const QByteArray& bytes) {
    return Utils::Sha256::hexOf(bytes.toStdString());
}

// Limits no answer of the local server comes near, however loaded the machine, so that none
// runs out by chance; a hang still ends within a minute.
Net::TransportTimeouts testTimeouts() {
    return {.probe = 30s, .fetch = 30s, .download = 60s, .silence = 30s};
}

// A test that shortens one limit, or cancels, ends well within this; the next limit that could
// end it instead is 30 s away, so only a limit or a Cancel that did not act takes this long.
constexpr qint64 promptlyMs = 10'000;

class QtUpdateTransportTest : public ::testing::Test {
protected:
    // Every test starts from a server that answers the probe with 200, offers the newer version
    // with the matching digest, and serves the setup and a what's-new text listing the newer
    // version above the running one.
    QtUpdateTransportTest() {
        server.answer("/probe", {200, {}, {}});
        offer(newer, digestOf(setupBytes));
        server.answer("/files/TallyportSetup.exe", {200, setupBytes, {}});
        server.answer(
            "/files/WhatsNew.txt",
            {200,
             QByteArray::fromStdString("Version: " + newer +
                                       "\r\n- Faster\r\n\r\nVersion: " + running + "\r\n- Old\r\n"),
             {}});
    }

    std::string at(const std::string& path) const { return server.address() + path; }

    // Replaces the update information served at informationPath; the digest is passed apart from
    // the setup so a test can publish one that does not match.
    void offer(const std::string& version, const std::string& setupDigest) {
        UpdateInformation information =
            offeredUpdate(version, at("/files/TallyportSetup.exe"), setupBytes.toStdString(),
                          at("/files/WhatsNew.txt"));
        information.setupSha256 = setupDigest;
        server.answer(
            informationPath,
            {200, QByteArray::fromStdString(TestSupport::updateInformationText(information)), {}});
    }

    // Points site and probe at the local server; allowLoopbackHttp admits its plain-HTTP
    // addresses, and startSetup only records the path and reports success, so a passing check
    // never runs anything.
    UpdateConfiguration configuration(const std::string& probePath = "/probe") {
        UpdateConfiguration result;
        result.siteAddress = server.address();
        result.probeAddress = at(probePath);
        result.downloadFolder = folder.path();
        result.allowLoopbackHttp = true;
        result.startSetup = [this](const std::string& path) {
            started.push_back(path);
            return true;
        };
        return result;
    }

    // A new manager on each call, but all share the fixture's transport, messages and prompts, so
    // their records pile up within one test.
    WebUpdateManager manager(const std::string& probePath = "/probe") {
        return WebUpdateManager("Tallyport", transport, messages, prompts,
                                configuration(probePath));
    }

    std::string setupPath() const { return folder / "TallyportSetup.exe"; }

    TestSupport::TempFolder folder;
    TestSupport::LocalHttpServer server;
    // The second argument is the one that the transport named users in
    // PlainHttpIsRefusedUnlessTheTestsAllowIt is built without, and that transport refuses a
    // redirect to this server's plain-HTTP address.
    Net::QtUpdateTransport transport{testTimeouts(), true};
    TestSupport::ScriptedMessages messages;
    TestSupport::RecordingUpdatePrompts prompts;
    std::vector<std::string> started;
};

TEST_F(QtUpdateTransportTest, TheProbeAcceptsOnly200And302WithoutFollowing) {
    // Every case carries the same Location header, so 301 and 302 differ only by status, and the
    // probe counts 302 as reachable but not 301.
    const std::pair<int, bool> cases[] = {
        {200, true}, {302, true}, {301, false}, {404, false}, {500, false}};
    for (const auto& [status, reachable] : cases) {
        server.answer("/code", {status, {}, {{"Location", "/elsewhere"}}});
        EXPECT_EQ(transport.isReachable(at("/code")), reachable) << status;
    }
    // One HEAD per probe, and the redirects were not followed.
    EXPECT_EQ(server.requests(), QStringList(5, "HEAD /code"));
}

TEST_F(QtUpdateTransportTest, AnUnreachableOrSilentServerIsNotReachable) {
    // Nothing listens on this port, so the connection is refused; the next address cannot even be
    // used, as its port "notaport" is not a number.
    EXPECT_FALSE(transport.isReachable(TestSupport::closedLoopbackAddress() + "/code"));
    EXPECT_FALSE(transport.isReachable("http://127.0.0.1:notaport/code"));

    server.answer("/silent", {200, {}, {}, -1, true});
    // Only the probe limit is given; the silent answer never replies, so isReachable must give up
    // after 300 ms, and the clock checks it did not wait out some other limit instead.
    Net::QtUpdateTransport impatient({.probe = 300ms}, true);
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(impatient.isReachable(at("/silent")));
    EXPECT_LT(clock.elapsed(), promptlyMs);
}

TEST_F(QtUpdateTransportTest, ANewerVersionIsOfferedDownloadedCheckedAndStarted) {
    messages.answers = {MessageResult::yes};
    std::vector<std::string> whatsNew;
    UpdateResult result;
    std::vector<std::int64_t> positions;
    // The dialog callback installs straight away: the progress callback checks each reported total
    // against the setup size and logs positions, and the cancel callback always answers no.
    prompts.onDialog = [&](UpdateOffer& offer) {
        whatsNew = offer.whatsNewLines();
        result = offer.install(
            [&](const std::string&, std::int64_t position, std::int64_t size) {
                EXPECT_EQ(size, setupBytes.size());
                positions.push_back(position);
            },
            [] { return false; });
    };
    manager().checkNow();

    EXPECT_EQ(messages.texts(), std::vector<std::string>{newVersionQuestion});
    EXPECT_EQ(prompts.dialogVersions, std::vector<std::string>{newer});
    // The what's-new text has two blocks; only the newer version's block is offered, as its
    // heading, its line and the blank line that ends it, while the running version's block is left
    // out.
    EXPECT_EQ(whatsNew, (std::vector<std::string>{"Version: " + newer, "- Faster", ""}));
    EXPECT_EQ(result.status, UpdateStatus::SetupStarted) << result.error;
    EXPECT_EQ(started, std::vector<std::string>{setupPath()});
    EXPECT_EQ(TestSupport::readFile(setupPath()), setupBytes.toStdString());
    ASSERT_FALSE(positions.empty());
    EXPECT_EQ(positions.back(), setupBytes.size());
    // The full check costs one probe, then the information, what's-new and setup requests, in that
    // order.
    EXPECT_EQ(server.requests(),
              (QStringList{"HEAD /probe", QString("GET ") + informationPath,
                           "GET /files/WhatsNew.txt", "GET /files/TallyportSetup.exe"}));
}

TEST_F(QtUpdateTransportTest, NoNewerVersionIsToldOnlyWhenManual) {
    // Offering the running version means no update: a manual check says so, while a periodic check
    // at the always frequency shows neither a message nor the dialog.
    offer(running, digestOf(setupBytes));
    manager().checkNow();
    EXPECT_EQ(messages.texts(), std::vector<std::string>{noUpdates});

    messages.messages.clear();
    manager().checkPeriodically(UpdateFrequency::always, Utils::now());
    EXPECT_TRUE(messages.messages.empty());
    EXPECT_TRUE(prompts.dialogVersions.empty());
}

TEST_F(QtUpdateTransportTest, AnUnreachableServerIsToldAsSuch) {
    const std::string unreachable = "The update server cannot be reached. Please check the "
                                    "internet connection and try again later.";
    // The probe path has no answer, so the server replies 404 and the probe fails; the log shows
    // the check stopped there, before asking for the update information.
    manager("/nothing-here").checkNow();
    EXPECT_EQ(messages.texts(), std::vector<std::string>{unreachable});
    EXPECT_EQ(server.requests(), QStringList{"HEAD /nothing-here"});

    messages.messages.clear();
    UpdateConfiguration closed = configuration();
    closed.siteAddress = TestSupport::closedLoopbackAddress();
    closed.probeAddress = closed.siteAddress + "/probe";
    WebUpdateManager("Tallyport", transport, messages, prompts, closed).checkNow();
    EXPECT_EQ(messages.texts(), std::vector<std::string>{unreachable});
}

TEST_F(QtUpdateTransportTest, ASetupWithTheWrongChecksumIsDeletedAndNeverStarted) {
    // The published digest belongs to other bytes, so the real setup is downloaded, found not to
    // match, deleted and never handed to startSetup.
    offer(newer, digestOf(QByteArray("some other setup")));
    UpdateResult result;
    messages.answers = {MessageResult::yes};
    prompts.onDialog = [&](UpdateOffer& offer) { result = offer.install({}, {}); };
    manager().checkNow();

    EXPECT_EQ(result.status, UpdateStatus::Failed);
    EXPECT_EQ(result.error, "The downloaded setup does not match the SHA-256 checksum of the "
                            "update information. It was deleted and not started.");
    EXPECT_TRUE(started.empty());
    EXPECT_FALSE(Utils::fileExists(setupPath()));
    EXPECT_TRUE(server.requests().contains("GET /files/TallyportSetup.exe"));
}

TEST_F(QtUpdateTransportTest, CancelStopsAStalledDownload) {
    // The setup answer sends its first 1000 bytes and then holds the connection open without
    // sending more.
    server.answer("/files/TallyportSetup.exe", {200, setupBytes, {}, 1000});
    UpdateResult result;
    QElapsedTimer clock;
    clock.start();
    bool cancel = false;
    messages.answers = {MessageResult::yes};
    prompts.onDialog = [&](UpdateOffer& offer) {
        result = offer.install(
            [&](const std::string&, std::int64_t position, std::int64_t) {
                // The user presses Cancel once the first bytes show.
                if (position > 0)
                    cancel = true;
            },
            [&] { return cancel; });
    };
    manager().checkNow();

    EXPECT_EQ(result.status, UpdateStatus::Cancelled);
    EXPECT_LT(clock.elapsed(), promptlyMs); // well before the transport's own limits
    EXPECT_TRUE(started.empty());
    EXPECT_FALSE(Utils::fileExists(setupPath()));
}

TEST_F(QtUpdateTransportTest, AStalledDownloadEndsAfterTheSilenceLimit) {
    server.answer("/stalled", {200, setupBytes, {}, 1000});
    // Only the silence limit is short: after the first 1000 bytes nothing comes for 300 ms, so the
    // download fails with the time-out text well within promptlyMs.
    Net::QtUpdateTransport impatient({.silence = 300ms}, true);
    QElapsedTimer clock;
    clock.start();
    const DownloadResult result =
        impatient.download(at("/stalled"), folder / "x.bin", setupBytes.size(), {}, {});
    EXPECT_EQ(result.status, DownloadStatus::Failed);
    EXPECT_EQ(result.error, "The update server did not answer in time");
    EXPECT_LT(clock.elapsed(), promptlyMs);
}

TEST_F(QtUpdateTransportTest, RedirectsAreFollowedOnlyToAcceptedAddresses) {
    // A redirect within the local server is followed and the download completes from its target; a
    // redirect to a plain-HTTP address on another host is refused, and fetch reports it with the
    // same text as download.
    server.answer("/moved", {302, {}, {{"Location", "/files/TallyportSetup.exe"}}});
    server.answer("/outside", {302, {}, {{"Location", "http://updates.invalid/Setup.exe"}}});
    const std::string target = folder / "download.bin";

    const DownloadResult followed =
        transport.download(at("/moved"), target, setupBytes.size(), {}, {});
    EXPECT_EQ(followed.status, DownloadStatus::Done) << followed.error;
    EXPECT_EQ(TestSupport::readFile(target), setupBytes.toStdString());

    const DownloadResult refused =
        transport.download(at("/outside"), target, setupBytes.size(), {}, {});
    EXPECT_EQ(refused.status, DownloadStatus::Failed);
    EXPECT_EQ(refused.error, "The update server redirected to an address that is not secure: "
                             "http://updates.invalid/Setup.exe");
    const FetchResult fetched = transport.fetch(at("/outside"), maxUpdateInformationSize);
    EXPECT_FALSE(fetched.ok);
    EXPECT_EQ(fetched.error, refused.error);
}

// Plain HTTP to the loopback host is the tests' own seam: without it neither the check nor a
// redirect goes there.
TEST_F(QtUpdateTransportTest, PlainHttpIsRefusedUnlessTheTestsAllowIt) {
    // With allowLoopbackHttp off, the check refuses the plain-HTTP site before sending anything,
    // as the empty request log shows, and the user is told the server cannot be reached.
    UpdateConfiguration strict = configuration();
    strict.allowLoopbackHttp = false;
    WebUpdateManager("Tallyport", transport, messages, prompts, strict).checkNow();
    EXPECT_EQ(messages.texts(),
              std::vector<std::string>{"The update server cannot be reached. Please check the "
                                       "internet connection and try again later."});
    EXPECT_TRUE(server.requests().isEmpty());

    // The redirect target is an absolute plain-HTTP loopback address, which the transport built
    // without the second argument refuses even though it points back at this server.
    server.answer("/moved", {302, {}, {{"Location", QByteArray::fromStdString(at("/probe"))}}});
    Net::QtUpdateTransport users(testTimeouts());
    const FetchResult redirected = users.fetch(at("/moved"), maxUpdateInformationSize);
    EXPECT_FALSE(redirected.ok);
    EXPECT_EQ(redirected.error,
              "The update server redirected to an address that is not secure: " + at("/probe"));
}

// A server that sends more than the bound is stopped there, whether or not it announces the
// length: the update information, the what's-new text, and the setup past its published size.
TEST_F(QtUpdateTransportTest, NothingIsReadPastItsBound) {
    // Runs each case once with a Content-Length header and once without, where only the connection
    // closing marks the end of the body.
    for (const bool unannounced : {false, true}) {
        SCOPED_TRACE(unannounced ? "without a length" : "with its length");
        // One byte over maxUpdateInformationSize fails with the tooLargeText message, while
        // exactly maxUpdateInformationSize bytes pass, so a body at the bound is accepted.
        const QByteArray information(maxUpdateInformationSize + 1, ';');
        server.answer("/large", {200, information, {}, -1, false, unannounced});
        const FetchResult large = transport.fetch(at("/large"), maxUpdateInformationSize);
        EXPECT_FALSE(large.ok);
        EXPECT_EQ(large.error, tooLargeText(maxUpdateInformationSize));
        server.answer(
            "/fits", {200, information.left(maxUpdateInformationSize), {}, -1, false, unannounced});
        EXPECT_TRUE(transport.fetch(at("/fits"), maxUpdateInformationSize).ok);

        // The what's-new body is its heading plus maxWhatsNewSize bytes, past the bound, so the
        // offer shows no lines at all rather than a cut-off text.
        server.answer("/files/WhatsNew.txt", {200,
                                              "Version: " + QByteArray::fromStdString(newer) +
                                                  "\r\n" + QByteArray(maxWhatsNewSize, 'x'),
                                              {},
                                              -1,
                                              false,
                                              unannounced});
        // Four bytes past the setup's size are enough to fail the install; the error names the
        // setup size, and no partial file remains or is started.
        server.answer("/files/TallyportSetup.exe",
                      {200, setupBytes + "more", {}, -1, false, unannounced});
        std::vector<std::string> whatsNew{"not asked"};
        UpdateResult result;
        messages.answers = {MessageResult::yes};
        prompts.onDialog = [&](UpdateOffer& offer) {
            whatsNew = offer.whatsNewLines();
            result = offer.install({}, {});
        };
        manager().checkNow();
        EXPECT_TRUE(whatsNew.empty());
        EXPECT_EQ(result.status, UpdateStatus::Failed);
        EXPECT_EQ(result.error, tooLargeText(setupBytes.size()) + ", error code 299");
        EXPECT_TRUE(started.empty());
        EXPECT_FALSE(Utils::fileExists(setupPath()));
    }
}

TEST_F(QtUpdateTransportTest, HttpErrorsComeBackWithTheirStatus) {
    // No answer is set for /missing, so the server's 404 default comes back as errorCode for both
    // fetch and download.
    const FetchResult missing = transport.fetch(at("/missing"), maxUpdateInformationSize);
    EXPECT_FALSE(missing.ok);
    EXPECT_EQ(missing.errorCode, 404);
    EXPECT_FALSE(missing.error.empty());

    const DownloadResult download =
        transport.download(at("/missing"), folder / "x.bin", setupBytes.size(), {}, {});
    EXPECT_EQ(download.status, DownloadStatus::Failed);
    EXPECT_EQ(download.errorCode, 404);
}

} // namespace
