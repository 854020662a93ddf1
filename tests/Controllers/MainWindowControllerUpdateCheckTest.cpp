/*
 * Runs the main window controller's start-up and manual update checks against a scripted update
 * server and a scripted message box, with settings kept in a temporary application folder. The
 * fixture's user interface answers the update-information address with a body offering a newer
 * version, and its message box answers No unless a test scripts other answers. As a result, a
 * check that finds the offer shows exactly one question and stops there. Tests seed the stored
 * frequency and last check through Settings, run a check, then read the settings back to see
 * whether and when the last check moved. The message texts record what each check showed the user.
 */
#include "App/ProgramLocations.h"
#include "App/Settings.h"
#include "Controllers/MainWindowController.h"
#include "Controllers/UserInterface.h"
#include "ScriptedMessages.h"
#include "ScriptedUpdateTransport.h"
#include "TestFiles.h"
#include "Update/UpdateConfiguration.h"
#include "Update/UpdateOffer.h"
#include "Update/WebUpdateManager.h"
#include "UpdateInformationText.h"
#include "Utils/Platform.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

namespace {

using namespace App;
using namespace Update;
using TestSupport::ScriptedUpdateTransport;

constexpr const char* newVersionQuestion =
    "There is a new version available, would you like to see what's new?";
// A second, in days: the stored time keeps milliseconds.
constexpr double oneSecond = 1.0 / 86400;

class UpdateCheckUserInterface : public Controllers::UserInterface {
public:
    // Every message goes to the scripted messages, so tests read what was shown from messages and
    // steer the reply through answers and defaultAnswer.
    int showMessage(MessageKind kind, const std::string& text, int buttons) override {
        return messages.showMessage(kind, text, buttons);
    }
    void showOptions() override {}
    void showAboutBox(const std::string&, const AboutInfo&) override {}

    // Without a scripted server the port's own default answers.
    std::unique_ptr<UpdateTransport> createUpdateTransport() override {
        if (!server)
            return UserInterface::createUpdateTransport();
        return std::make_unique<ScriptedUpdateTransport>(*server);
    }
    // Records only the offered version text for YesShowsTheUpdateDialog to compare; nothing is
    // shown.
    void showUpdateDialog(UpdateOffer& offer) override {
        dialogVersions.push_back(offer.newVersionText());
    }

    TestSupport::ScriptedMessages messages;
    // When empty, the next transport comes from the base class. Tests reset it to take that path,
    // or set reachable to false on it to get a server that does not answer.
    std::optional<ScriptedUpdateTransport> server;
    std::vector<std::string> dialogVersions;
};

class MainWindowControllerUpdateCheckTest : public ::testing::Test {
protected:
    MainWindowControllerUpdateCheckTest() {
        // Each createUpdateTransport call wraps this server, so the canned body set here serves
        // every check a test runs.
        ScriptedUpdateTransport offering;
        // The key is built the same way the checker builds its request address: from the default
        // site address and the product name.
        offering.bodies[updateInformationAddress(defaultUpdateSiteAddress, "Tallyport")] =
            TestSupport::updateInformationText(TestSupport::offeredUpdate(
                "1.31", "https://www.qarn.example/TallyportSetup.exe", "setup"));
        ui.server = offering;
        // With No as the answer to every unscripted question, a found offer ends at the question
        // and the update dialog stays closed.
        ui.messages.defaultAnswer = MessageResult::no;
    }

    // Stores the two values the start-up check decides by. Each Settings here is a new instance
    // over the same settings file, so the values are on disk before the controller reads them.
    void storeSchedule(std::int32_t frequency, double daysAgo) {
        Settings settings;
        settings.writeUpdateCheckFrequency(frequency);
        // DateTime counts in days, so daysAgo 1.5 puts the last check thirty-six hours before now.
        settings.writeLastUpdateCheck(Utils::now() - daysAgo);
    }

    // The stored last check lies between `before` and now.
    void expectLastCheckSince(Utils::DateTime before) {
        Settings settings;
        ASSERT_TRUE(settings.keyExists("APPLICATION", "LastUpdateCheck"));
        const Utils::DateTime stored = settings.readLastUpdateCheck();
        // Rounding the stored value can put it just outside [before, now], hence one second of
        // slack on each side.
        EXPECT_GE(stored, before - oneSecond);
        EXPECT_LE(stored, Utils::now() + oneSecond);
    }

    TestSupport::TempFolder folder;
    TestSupport::ApplicationFolderOverride app{folder.path()};
    UpdateCheckUserInterface ui;
};

// With no settings file the check is skipped. The last check is still written as now and the
// frequency as monthly, so the next start counts from this one.
TEST_F(MainWindowControllerUpdateCheckTest, FirstStartDoesNotCheckAndStoresTheSchedule) {
    Controllers::MainWindowController controller(ui);
    const Utils::DateTime before = Utils::now();
    controller.startupUpdateCheck();
    EXPECT_TRUE(ui.messages.messages.empty());
    expectLastCheckSince(before);
    EXPECT_EQ(Settings().readUpdateCheckFrequency(), UpdateFrequency::monthly);
    // Reading alone could return monthly as a default; keyExists shows the value was actually
    // written to the file.
    EXPECT_TRUE(Settings().keyExists("APPLICATION", "UpdateCheckFrequency"));
}

// The last check moves only with a check: a start that checks nothing leaves the settings as
// they were, so that a program started more often than its schedule still checks.
TEST_F(MainWindowControllerUpdateCheckTest, StartupChecksWhenDueAndOnlyThenMovesTheLastCheck) {
    // Worked cases: always checks even with a last check of now; daily is not due after 1.5 days
    // but is after 2; never does not check even 400 days on.
    const struct {
        const char* what;
        std::int32_t frequency;
        double daysAgo;
        bool checks;
    } cases[] = {
        {"always", UpdateFrequency::always, 0, true},
        {"daily, 1.5 days", UpdateFrequency::daily, 1.5, false},
        {"daily, 2 days", UpdateFrequency::daily, 2, true},
        {"never", UpdateFrequency::never, 400, false},
    };
    // One controller runs every case. storeSchedule rewrites both values before each run, so each
    // case starts from its own schedule.
    Controllers::MainWindowController controller(ui);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        storeSchedule(c.frequency, c.daysAgo);
        // The whole file is kept as bytes, so a skipped check must leave every key untouched, not
        // only the last check.
        const std::string settingsBefore = TestSupport::readFile(App::defaultSettingsFileName());
        ui.messages.messages.clear();
        const Utils::DateTime before = Utils::now();
        controller.startupUpdateCheck();
        // A check that runs finds the offer and asks its one question; a skipped check shows
        // nothing at all.
        EXPECT_EQ(ui.messages.texts(), c.checks ? std::vector<std::string>{newVersionQuestion}
                                                : std::vector<std::string>{});
        if (c.checks)
            expectLastCheckSince(before);
        else
            EXPECT_EQ(TestSupport::readFile(App::defaultSettingsFileName()), settingsBefore);
        // No case changes the frequency, whether it checked or not.
        EXPECT_EQ(Settings().readUpdateCheckFrequency(), c.frequency);
    }
}

TEST_F(MainWindowControllerUpdateCheckTest, YesShowsTheUpdateDialog) {
    storeSchedule(UpdateFrequency::always, 0);
    // Yes to the new-version question opens the update dialog with the offered version.
    ui.messages.answers = {MessageResult::yes};
    Controllers::MainWindowController controller(ui);
    controller.startupUpdateCheck();
    EXPECT_EQ(ui.dialogVersions, std::vector<std::string>{"1.31"});
}

TEST_F(MainWindowControllerUpdateCheckTest, ManualCheckRunsEvenWithNeverAndStoresNow) {
    storeSchedule(UpdateFrequency::never, 400);
    Controllers::MainWindowController controller(ui);
    const Utils::DateTime before = Utils::now();
    // The manual check ignores the never schedule, yet still writes now as the last check and
    // leaves the frequency as it was.
    controller.manualUpdateCheck();
    EXPECT_EQ(ui.messages.texts(), std::vector<std::string>{newVersionQuestion});
    expectLastCheckSince(before);
    EXPECT_EQ(Settings().readUpdateCheckFrequency(), UpdateFrequency::never);
}

TEST_F(MainWindowControllerUpdateCheckTest, ManualCheckWithoutAServerSaysItCannotBeReached) {
    const std::string unreachable = "The update server cannot be reached. Please check the "
                                    "internet connection and try again later.";
    Controllers::MainWindowController controller(ui);
    // Set after the controller is built, which still takes effect because the transport is made
    // from ui.server when the check runs.
    ui.server->reachable = false;
    controller.manualUpdateCheck();
    EXPECT_EQ(ui.messages.texts(), std::vector<std::string>{unreachable});

    // The port's default has no network at all: the same answer, and no dialog.
    ui.server.reset();
    ui.messages.messages.clear();
    controller.manualUpdateCheck();
    EXPECT_EQ(ui.messages.texts(), std::vector<std::string>{unreachable});
    // The unreachable answer ends the check before any offer, so the dialog never opens.
    EXPECT_TRUE(ui.dialogVersions.empty());
}

// Whatever the window stores when it closes or after an update check, a settings file that
// cannot be saved is told, never dropped without a word.
TEST_F(MainWindowControllerUpdateCheckTest, SettingsThatCannotBeSavedAreTold) {
    const std::string settingsFile = defaultSettingsFileName();
    // A folder at the settings file's own path means the settings file cannot be written as a
    // file.
    std::filesystem::create_directories(Utils::Platform::toPath(settingsFile));
    // Without a server the checks fail to reach it first. Only the last message is tested, and it
    // must be the settings one whatever came before it.
    ui.server.reset();
    Controllers::MainWindowController controller(ui);
    const struct {
        const char* name;
        std::function<void()> store;
    } cases[] = {
        {"window settings", [&] { controller.writeWindowSettings(true, {"Survey"}); }},
        {"start-up check", [&] { controller.startupUpdateCheck(); }},
        {"manual check", [&] { controller.manualUpdateCheck(); }},
    };
    for (const auto& c : cases) {
        ui.messages.messages.clear();
        c.store();
        ASSERT_FALSE(ui.messages.messages.empty()) << c.name;
        // rfind at position 0 tests that the text starts with the prefix and the settings path;
        // any detail may follow.
        EXPECT_EQ(ui.messages.messages.back().text.rfind(
                      "The program settings cannot be read or saved:\n\n    " + settingsFile, 0),
                  0u)
            << c.name;
    }
}

} // namespace
