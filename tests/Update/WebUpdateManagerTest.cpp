/*
 * Tests the update check in two parts. The first is the pure rule for whether a periodic check is
 * due. The second is a WebUpdateManager wired to a scripted transport, scripted message boxes and
 * recording prompts. The fixture owns all three, so each test arranges them before calling
 * manager() and reads back afterwards what the manager did. The checks cover the requests the
 * server saw and their order (a HEAD on the probe, then a GET for the information), the messages
 * shown with their kind and buttons, and the versions that reached the update dialog.
 */
#include "Update/WebUpdateManager.h"

#include "ProgramVersions.h"
#include "RecordingUpdatePrompts.h"
#include "ScriptedMessages.h"
#include "ScriptedUpdateTransport.h"
#include "TestFiles.h"
#include "Update/UpdateOffer.h"
#include "UpdateInformationText.h"

#include <gtest/gtest.h>

namespace {

using namespace App;
using namespace Update;
using TestSupport::offeredUpdate;
using TestSupport::updateInformationText;

constexpr const char* site = "https://updates.test";
// The update server offers the next version; the running one is the build's own.
const std::string newer = TestSupport::newerVersion();
const std::string running = TestSupport::runningVersion();

// Reachability is tested with a HEAD on this address before anything else; when it fails, the
// information is never requested.
constexpr const char* probe = "https://code.test/";
// The information is expected at this address under the site, and the manager sends a GET for it
// once the probe has succeeded.
constexpr const char* informationAddress =
    "https://updates.test/media/software/tallyport/Tallyport.inf";
constexpr const char* newVersionQuestion =
    "There is a new version available, would you like to see what's new?";
constexpr const char* noUpdates = "There are no updates available at the moment.";
constexpr const char* unreachable = "The update server cannot be reached. Please check the "
                                    "internet connection and try again later.";
constexpr const char* unreadable = "The update information could not be read from the update "
                                   "server. Please try again later.";

// One row of the schedule table: a frequency code, how many days before now the last check was,
// and whether a check is then due.
struct DueCase {
    std::int32_t frequency;
    double daysAgo;
    bool due;
};

// Due only after one day more than the period has passed: daily needs 2 days, weekly 8, monthly
// 31. Always is due even at 0 days, while never and unknown codes such as 5 and -1 are never due.
TEST(UpdateScheduleTest, DueByWholeDaysSinceTheLastCheck) {
    const DueCase cases[] = {
        {UpdateFrequency::always, 0, true},
        {UpdateFrequency::daily, 0, false},
        {UpdateFrequency::daily, 1.5, false},
        {UpdateFrequency::daily, 2, true},
        {UpdateFrequency::weekly, 7.9, false},
        {UpdateFrequency::weekly, 8, true},
        {UpdateFrequency::monthly, 30.9, false},
        {UpdateFrequency::monthly, 31, true},
        {UpdateFrequency::never, 10000, false},
        {5, 10000, false},
        {-1, 10000, false},
        // A clock put back: the distance counts.
        {UpdateFrequency::daily, -2, true},
    };
    // now has a fraction, so 7.9 days ago is 45992.35. That is 8 calendar dates back, yet the
    // weekly row is not due, which shows elapsed time is counted, not dates.
    const Utils::DateTime now = 46000.25;
    for (const DueCase& c : cases) {
        EXPECT_EQ(isUpdateCheckDue(c.frequency, now - c.daysAgo, now), c.due)
            << "frequency " << c.frequency << ", " << c.daysAgo << " days ago";
    }
}

// Replaces whatever body the transport returns for the information address with a text offering
// this version and a setup at a fixed address.
void offerVersion(TestSupport::ScriptedUpdateTransport& transport, const std::string& version) {
    transport.bodies[informationAddress] = updateInformationText(
        offeredUpdate(version, "https://updates.test/TallyportSetup.exe", "setup"));
}

class WebUpdateManagerTest : public ::testing::Test {
protected:
    // Every test starts with a newer version on offer; cases that need something else overwrite
    // it.
    WebUpdateManagerTest() { offerVersion(transport, newer); }

    // Builds a fresh manager over the fixture's shared transport, messages and prompts, so what a
    // test arranged is what the manager sees. startSetup is a stub that reports false.
    WebUpdateManager manager() {
        UpdateConfiguration configuration;
        configuration.siteAddress = site;
        configuration.probeAddress = probe;
        configuration.downloadFolder = folder.path();
        configuration.startSetup = [](const std::string&) { return false; };
        return WebUpdateManager("Tallyport", transport, messages, prompts, configuration);
    }

    TestSupport::TempFolder folder;
    TestSupport::ScriptedUpdateTransport transport;
    TestSupport::ScriptedMessages messages;
    TestSupport::RecordingUpdatePrompts prompts;
};

// A yes to the one question opens the dialog for the newer version, and the server sees exactly
// the probe and then the information request.
TEST_F(WebUpdateManagerTest, ANewerVersionIsOfferedAndTheDialogShownOnYes) {
    messages.answers = {MessageResult::yes};
    manager().checkNow();
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].kind, MessageKind::Information);
    EXPECT_EQ(messages.messages[0].text, newVersionQuestion);
    EXPECT_EQ(messages.messages[0].buttons, MessageButtons::yesNo);
    EXPECT_EQ(prompts.dialogVersions, std::vector<std::string>{newer});
    EXPECT_EQ(transport.requests,
              (std::vector<std::string>{std::string("HEAD ") + probe,
                                        std::string("GET ") + informationAddress}));
}

TEST_F(WebUpdateManagerTest, NoKeepsTheDialogClosed) {
    messages.answers = {MessageResult::no};
    manager().checkNow();
    EXPECT_EQ(messages.texts(), std::vector<std::string>{newVersionQuestion});
    EXPECT_TRUE(prompts.dialogVersions.empty());
}

// Whatever keeps a newer version from being found, a manual check says why (no newer version,
// or a server that could not be asked) and a silent one says nothing.
TEST_F(WebUpdateManagerTest, NoUpdateFoundIsToldOnlyWhenManual) {
    // Each case names one way a newer version goes unfound, arranges the transport for it, and
    // gives the text and kind a manual check must show.
    struct Case {
        const char* what;
        std::function<void(TestSupport::ScriptedUpdateTransport&)> arrange;
        const char* told;
        MessageKind kind;
    };
    const Case cases[] = {
        {"the same version", [](auto& t) { offerVersion(t, running); }, noUpdates,
         MessageKind::Information},
        {"an older version", [](auto& t) { offerVersion(t, TestSupport::olderVersion()); },
         noUpdates, MessageKind::Information},
        {"server unreachable", [](auto& t) { t.reachable = false; }, unreachable,
         MessageKind::Warning},
        {"no update information", [](auto& t) { t.bodies.erase(informationAddress); }, unreadable,
         MessageKind::Warning},
        {"damaged update information",
         [](auto& t) { t.bodies[informationAddress] = "[UPDATE]\nVersion=" + newer + "\n"; },
         unreadable, MessageKind::Warning},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The transport is reset and offered the newer version again, so each case starts from the
        // fixture's state and not from the previous case's changes.
        transport = {};
        offerVersion(transport, newer);
        c.arrange(transport);

        messages.messages.clear();
        manager().checkNow();
        EXPECT_EQ(messages.texts(), std::vector<std::string>{c.told});
        ASSERT_EQ(messages.messages.size(), 1u);
        EXPECT_EQ(messages.messages[0].buttons, MessageButtons::ok);
        EXPECT_EQ(messages.messages[0].kind, c.kind);

        messages.messages.clear();
        // The always frequency makes the periodic check due at once, so it really runs; it must
        // still show nothing and open no dialog.
        manager().checkPeriodically(UpdateFrequency::always, Utils::now());
        EXPECT_TRUE(messages.messages.empty());
        EXPECT_TRUE(prompts.dialogVersions.empty());
    }
}

TEST_F(WebUpdateManagerTest, AnUnreachableServerIsNotAskedForTheInformation) {
    // With the probe failing, only the HEAD may be sent.
    transport.reachable = false;
    manager().checkNow();
    EXPECT_EQ(transport.requests, std::vector<std::string>{std::string("HEAD ") + probe});
}

TEST_F(WebUpdateManagerTest, InformationOnPlainHttpIsNotRead) {
    UpdateConfiguration configuration;
    // With the site on plain http, the test expects no request at all and the same warning as an
    // unreachable server.
    configuration.siteAddress = "http://updates.test";
    WebUpdateManager insecure("Tallyport", transport, messages, prompts, configuration);
    insecure.checkNow();
    EXPECT_TRUE(transport.requests.empty());
    EXPECT_EQ(messages.texts(), std::vector<std::string>{unreachable});
}

struct PeriodicCase {
    const char* what;
    std::int32_t frequency;
    double daysAgo;
    bool checks;
};

TEST_F(WebUpdateManagerTest, ChecksPeriodicallyWhenDueAndReturnsWhenItRan) {
    // A first start reads the missing last check as now.
    const PeriodicCase cases[] = {
        {"first start, always", UpdateFrequency::always, 0, true},
        {"first start, daily", UpdateFrequency::daily, 0, false},
        {"first start, monthly", UpdateFrequency::monthly, 0, false},
        {"daily, 1.5 days", UpdateFrequency::daily, 1.5, false},
        {"daily, 2 days", UpdateFrequency::daily, 2, true},
        {"never, a year", UpdateFrequency::never, 365, false},
    };
    // Answering no keeps the dialog closed when the newer version is found, so a run that checks
    // shows exactly one message.
    messages.defaultAnswer = MessageResult::no;
    for (const PeriodicCase& c : cases) {
        SCOPED_TRACE(c.what);
        transport.requests.clear();
        messages.messages.clear();
        // Taken before the call, so the returned time can be checked to lie between it and a
        // reading taken after.
        const Utils::DateTime before = Utils::now();
        const std::optional<Utils::DateTime> ran =
            manager().checkPeriodically(c.frequency, before - c.daysAgo);
        ASSERT_EQ(ran.has_value(), c.checks);
        if (ran) {
            EXPECT_GE(*ran, before);
            EXPECT_LE(*ran, Utils::now());
        }
        // Whether the check ran is also seen on the transport and in the messages, and must agree
        // with the returned value.
        EXPECT_EQ(!transport.requests.empty(), c.checks);
        EXPECT_EQ(messages.texts().size(), c.checks ? 1u : 0u);
    }
}

} // namespace
