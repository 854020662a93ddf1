/*
 * Exercises UpdateOffer over a scripted transport. The fixture serves the setup bytes at one
 * address, builds each offer with a temporary download folder, and gives it a startSetup hook that
 * records what it was asked to start. install's progress reports are collected as well.
 * offeredUpdate builds the update information from a version, the setup's address and the bytes
 * its published digest is taken from, so passing bytes other than those served makes the digest
 * check fail. Each test then reads the UpdateResult together with what was started, what was
 * requested and what was left on disk.
 */
#include "App/UpdateOffer.h"

#include "ScriptedUpdateTransport.h"
#include "TestFiles.h"
#include "UpdateInformationText.h"
#include "Utils/FileUtils.h"

#include <gtest/gtest.h>

namespace {

using namespace App;
using TestSupport::offeredUpdate;

constexpr const char* setupAddress = "https://updates.test/files/TallyportSetup.exe";
constexpr const char* whatsNewAddress = "https://updates.test/files/WhatsNew.txt";
const std::string setupBytes = "MZ setup of 1.31, a few bytes long";

class UpdateOfferTest : public ::testing::Test {
protected:
    // Every test starts with the setup served at setupAddress; tests that need a failure change
    // transport before installing.
    UpdateOfferTest() { transport.bodies[setupAddress] = setupBytes; }

    UpdateOffer offer(const UpdateInformation& information) {
        UpdateConfiguration configuration;
        configuration.downloadFolder = folder / "download";
        // The hook reads the file at the moment it is asked to start it, so startedBytes shows
        // what lay on disk then; startSucceeds decides what the hook answers.
        configuration.startSetup = [this](const std::string& path) {
            started.push_back(path);
            startedBytes = TestSupport::readFile(path);
            return startSucceeds;
        };
        return UpdateOffer(information, transport, configuration);
    }

    // Each progress report carries the file, the bytes written so far and the total expected.
    UpdateResult install(const UpdateInformation& information, const CancelQuery& cancel = {}) {
        return offer(information)
            .install(
                [this](const std::string& path, std::int64_t position, std::int64_t size) {
                    progress.push_back({path, position, size});
                },
                cancel);
    }

    // Where a setup from setupAddress should land: its last address segment, below the download
    // folder.
    std::string target() const {
        return Utils::joinPath(folder / "download", "TallyportSetup.exe");
    }

    struct Progress {
        std::string path;
        std::int64_t position;
        std::int64_t size;
    };

    TestSupport::TempFolder folder;
    TestSupport::ScriptedUpdateTransport transport;
    std::vector<std::string> started;
    std::string startedBytes;
    bool startSucceeds = true;
    std::vector<Progress> progress;
};

TEST_F(UpdateOfferTest, AMatchingSetupIsStarted) {
    const UpdateResult result = install(offeredUpdate("1.31", setupAddress, setupBytes));
    EXPECT_EQ(result.status, UpdateStatus::SetupStarted) << result.errorText;
    EXPECT_EQ(started, std::vector<std::string>{target()});
    EXPECT_EQ(startedBytes, setupBytes);
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.back().path, target());
    // The last report covers the whole file: position and size both equal the setup's length.
    EXPECT_EQ(progress.back().position, static_cast<std::int64_t>(setupBytes.size()));
    EXPECT_EQ(progress.back().size, static_cast<std::int64_t>(setupBytes.size()));
}

TEST_F(UpdateOfferTest, ProgressFallsBackOnThePublishedSize) {
    // The transport reports no total, so the size in the progress reports must come from setupSize
    // in the update information.
    transport.announceTotal = false;
    UpdateInformation information = offeredUpdate("1.31", setupAddress, setupBytes);
    install(information);
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.front().size, information.setupSize);
}

TEST_F(UpdateOfferTest, ASetupThatDoesNotMatchItsDigestIsDeletedAndNotStarted) {
    const UpdateResult result = install(offeredUpdate("1.31", setupAddress, "another setup"));
    EXPECT_EQ(result.status, UpdateStatus::Failed);
    EXPECT_EQ(result.errorText, "The downloaded setup does not match the SHA-256 checksum of the "
                                "update information. It was deleted and not started.");
    EXPECT_TRUE(started.empty());
    EXPECT_FALSE(Utils::fileExists(target()));
}

TEST_F(UpdateOfferTest, ACancelledDownloadIsDeletedAndNotStarted) {
    int asked = 0;
    // The cancel query answers yes on its second call, so the download has begun before it stops,
    // and the partly written file must be removed.
    const UpdateResult result =
        install(offeredUpdate("1.31", setupAddress, setupBytes), [&asked] { return ++asked == 2; });
    EXPECT_EQ(result.status, UpdateStatus::Cancelled);
    EXPECT_EQ(asked, 2);
    EXPECT_TRUE(started.empty());
    EXPECT_FALSE(Utils::fileExists(target()));
}

TEST_F(UpdateOfferTest, ADownloadErrorSaysWhyWithItsCode) {
    // With nothing served, the scripted transport answers 404, and the error text pairs the reason
    // with that code.
    transport.bodies.clear();
    const UpdateResult result = install(offeredUpdate("1.31", setupAddress, setupBytes));
    EXPECT_EQ(result.status, UpdateStatus::Failed);
    EXPECT_EQ(result.errorText, "Not Found, error code 404");
    EXPECT_TRUE(started.empty());
}

TEST_F(UpdateOfferTest, ASetupThatCannotBeStartedIsAnError) {
    startSucceeds = false;
    const UpdateResult result = install(offeredUpdate("1.31", setupAddress, setupBytes));
    EXPECT_EQ(result.status, UpdateStatus::Failed);
    EXPECT_EQ(result.errorText, "Unable to start the setup:\n\n" + target());
}

TEST_F(UpdateOfferTest, ASetupOnPlainHttpIsNeverDownloaded) {
    const std::string insecure = "http://updates.test/files/TallyportSetup.exe";
    transport.bodies[insecure] = setupBytes;
    const UpdateResult result = install(offeredUpdate("1.31", insecure, setupBytes));
    EXPECT_EQ(result.status, UpdateStatus::Failed);
    EXPECT_EQ(result.errorText,
              "The setup is not offered over HTTPS and was not downloaded:\n\n" + insecure);
    // A plain HTTP address is refused before any request is made.
    EXPECT_TRUE(transport.requests.empty());
    EXPECT_TRUE(started.empty());
}

// The server names the setup, but it always lands in the download folder.
TEST_F(UpdateOfferTest, TheSetupStaysInTheDownloadFolder) {
    // The address's last segment names the file, without query or fragment; an empty or .. segment
    // gives Setup, and backslashes become underscores, so the name stays inside the download
    // folder.
    const std::pair<const char*, const char*> cases[] = {
        {"https://updates.test/a/TallyportSetup.exe?x=1#top", "TallyportSetup.exe"},
        {"https://updates.test/a/..", "Setup"},
        {"https://updates.test/a/", "Setup"},
        {"https://updates.test", "Setup"},
        {"https://updates.test/a/..\\..\\evil.exe", ".._.._evil.exe"},
    };
    for (const auto& [address, name] : cases) {
        // Every address is served, so each case differs only in the name derived from it.
        transport.bodies[address] = setupBytes;
        started.clear();
        install(offeredUpdate("1.31", address, setupBytes));
        EXPECT_EQ(started, std::vector<std::string>{Utils::joinPath(folder / "download", name)})
            << address;
    }
}

TEST_F(UpdateOfferTest, WhatsNewIsFetchedAndCut) {
    // Only the offered version's block of the what's-new text is kept, cut before the next
    // Version: line.
    transport.bodies[whatsNewAddress] = "Version: 1.31\n- New\nVersion: 1.30\n- Old\n";
    UpdateOffer withText = offer(offeredUpdate("1.31", setupAddress, setupBytes, whatsNewAddress));
    EXPECT_EQ(withText.newVersionText(), "1.31");
    EXPECT_EQ(withText.whatsNewLines(), (std::vector<std::string>{"Version: 1.31", "- New"}));

    UpdateOffer missing = offer(
        offeredUpdate("1.31", setupAddress, setupBytes, "https://updates.test/files/Gone.txt"));
    EXPECT_TRUE(missing.whatsNewLines().empty());
    UpdateOffer insecure = offer(
        offeredUpdate("1.31", setupAddress, setupBytes, "http://updates.test/files/WhatsNew.txt"));
    EXPECT_TRUE(insecure.whatsNewLines().empty());
    // Two requests: the text that was found and the one that was missing; the plain HTTP address
    // is never requested.
    EXPECT_EQ(transport.requests.size(), 2u);
}

} // namespace
