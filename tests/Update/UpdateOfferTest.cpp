/*
 * Tests UpdateOffer, which downloads the setup named in parsed update information through a
 * transport and then starts it. The fixture serves the setup bytes from a scripted transport. It
 * builds each offer with a download folder in a temporary folder and a startSetup hook that
 * records the path it is given and the bytes found there. Progress reports are collected too. The
 * tests check that only a complete download matching the published digest and within the published
 * size is started, and that a file that is refused or cancelled is deleted. They also check that
 * the file name is cut down to a plain name inside the download folder, that plain HTTP is never
 * requested, and that the "what's new" text is cut at the running version.
 */
#include "Update/UpdateOffer.h"

#include "ProgramVersions.h"
#include "ScriptedUpdateTransport.h"
#include "TestFiles.h"
#include "UpdateInformationText.h"
#include "Utils/FileUtils.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

using namespace App;
using namespace Update;
using TestSupport::offeredUpdate;

// The update server offers the next version; the running one is the build's own.
const std::string newer = TestSupport::newerVersion();
const std::string running = TestSupport::runningVersion();

constexpr const char* setupAddress = "https://updates.test/files/TallyportSetup.exe";
constexpr const char* whatsNewAddress = "https://updates.test/files/WhatsNew.txt";
const std::string setupBytes = "MZ setup of the next version, a few bytes long";

class UpdateOfferTest : public ::testing::Test {
protected:
    // Every test except the one that clears the transport finds the setup served at setupAddress.
    UpdateOfferTest() { transport.bodies[setupAddress] = setupBytes; }

    // The hook reads the file while it is being started, so the file must still be in place at
    // that moment. Its return value, startSucceeds, decides whether starting counts as a success.
    UpdateOffer offer(const UpdateInformation& information) {
        UpdateConfiguration configuration;
        configuration.downloadFolder = folder / "download";
        configuration.startSetup = [this](const std::string& path) {
            started.push_back(path);
            startedBytes = TestSupport::readFile(path);
            return startSucceeds;
        };
        return UpdateOffer(information, transport, configuration);
    }

    // Each progress call is recorded as the path, the bytes so far and the expected total.
    UpdateResult install(const UpdateInformation& information, const CancelQuery& cancel = {}) {
        return offer(information)
            .install(
                [this](const std::string& path, std::int64_t position, std::int64_t size) {
                    progress.push_back({path, position, size});
                },
                cancel);
    }

    // The file name is taken from the last segment of setupAddress.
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
    const UpdateResult result = install(offeredUpdate(newer, setupAddress, setupBytes));
    EXPECT_EQ(result.status, UpdateStatus::SetupStarted) << result.error;
    EXPECT_EQ(started, std::vector<std::string>{target()});
    EXPECT_EQ(startedBytes, setupBytes);
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.back().path, target());
    // The last report shows the whole body received, with the position equal to the size.
    EXPECT_EQ(progress.back().position, static_cast<std::int64_t>(setupBytes.size()));
    EXPECT_EQ(progress.back().size, static_cast<std::int64_t>(setupBytes.size()));
}

TEST_F(UpdateOfferTest, ProgressFallsBackOnThePublishedSize) {
    // With no total from the transport, the size reported in progress must come from the published
    // setupSize.
    transport.announceTotal = false;
    UpdateInformation information = offeredUpdate(newer, setupAddress, setupBytes);
    EXPECT_EQ(install(information).status, UpdateStatus::SetupStarted);
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.front().size, information.setupSize);
}

TEST_F(UpdateOfferTest, ASetupThatDoesNotMatchItsDigestIsDeletedAndNotStarted) {
    // The information is built from x's of the same length, so the served setup fails only the
    // digest check and not the size check.
    const UpdateResult result =
        install(offeredUpdate(newer, setupAddress, std::string(setupBytes.size(), 'x')));
    EXPECT_EQ(result.status, UpdateStatus::Failed);
    EXPECT_EQ(result.error, "The downloaded setup does not match the SHA-256 checksum of the "
                            "update information. It was deleted and not started.");
    EXPECT_TRUE(started.empty());
    EXPECT_FALSE(Utils::fileExists(target()));
}

TEST_F(UpdateOfferTest, ACancelledDownloadIsDeletedAndNotStarted) {
    int asked = 0;
    // The cancel query answers no the first time and yes the second, so the download stops after
    // it has started, and no later query is made.
    const UpdateResult result =
        install(offeredUpdate(newer, setupAddress, setupBytes), [&asked] { return ++asked == 2; });
    EXPECT_EQ(result.status, UpdateStatus::Cancelled);
    EXPECT_EQ(asked, 2);
    EXPECT_TRUE(started.empty());
    EXPECT_FALSE(Utils::fileExists(target()));
}

TEST_F(UpdateOfferTest, ASetupLargerThanPublishedIsStoppedThereAndNotStarted) {
    UpdateInformation information = offeredUpdate(newer, setupAddress, setupBytes);
    // With the published size one byte below the served body, the download must stop at that
    // limit. The error text carries code 299, and no progress report goes past the limit.
    information.setupSize -= 1;
    const UpdateResult result = install(information);
    EXPECT_EQ(result.status, UpdateStatus::Failed);
    EXPECT_EQ(result.error, tooLargeText(information.setupSize) + ", error code 299");
    ASSERT_FALSE(progress.empty());
    EXPECT_LE(progress.back().position, information.setupSize);
    EXPECT_TRUE(started.empty());
    EXPECT_FALSE(Utils::fileExists(target()));
}

TEST_F(UpdateOfferTest, ADownloadErrorSaysWhyWithItsCode) {
    // With nothing served, the scripted transport answers 404 and its reason, which the error
    // quotes.
    transport.bodies.clear();
    const UpdateResult result = install(offeredUpdate(newer, setupAddress, setupBytes));
    EXPECT_EQ(result.status, UpdateStatus::Failed);
    EXPECT_EQ(result.error, "Not Found, error code 404");
    EXPECT_TRUE(started.empty());
}

TEST_F(UpdateOfferTest, ASetupThatCannotBeStartedIsAnError) {
    startSucceeds = false;
    const UpdateResult result = install(offeredUpdate(newer, setupAddress, setupBytes));
    EXPECT_EQ(result.status, UpdateStatus::Failed);
    EXPECT_EQ(result.error, "Unable to start the setup:\n\n" + target());
}

TEST_F(UpdateOfferTest, ASetupOnPlainHttpIsNeverDownloaded) {
    const std::string insecure = "http://updates.test/files/TallyportSetup.exe";
    transport.bodies[insecure] = setupBytes;
    const UpdateResult result = install(offeredUpdate(newer, insecure, setupBytes));
    EXPECT_EQ(result.status, UpdateStatus::Failed);
    EXPECT_EQ(result.error,
              "The setup is not offered over HTTPS and was not downloaded:\n\n" + insecure);
    // The body is served at the HTTP address, so this empty request list proves the address was
    // refused before any request was made.
    EXPECT_TRUE(transport.requests.empty());
    EXPECT_TRUE(started.empty());
}

// The server names the setup, but it always lands in the download folder.
TEST_F(UpdateOfferTest, TheSetupStaysInTheDownloadFolder) {
    // The query and the fragment are dropped. A last segment that is "..", empty or absent gives
    // the name Setup. Backslashes become underscores, so the name cannot lead out of the download
    // folder.
    const std::pair<const char*, const char*> cases[] = {
        {"https://updates.test/a/TallyportSetup.exe?x=1#top", "TallyportSetup.exe"},
        {"https://updates.test/a/..", "Setup"},
        {"https://updates.test/a/", "Setup"},
        {"https://updates.test", "Setup"},
        {"https://updates.test/a/..\\..\\evil.exe", ".._.._evil.exe"},
    };
    for (const auto& [address, name] : cases) {
        transport.bodies[address] = setupBytes;
        started.clear();
        EXPECT_EQ(install(offeredUpdate(newer, address, setupBytes)).status,
                  UpdateStatus::SetupStarted)
            << address;
        EXPECT_EQ(started, std::vector<std::string>{Utils::joinPath(folder / "download", name)})
            << address;
    }
}

#ifndef _WIN32
// Without a configured folder every download gets a new folder that only its user can open: a
// file or link planted at a fixed name in the shared temporary folder is never used, and the
// setup started is the one checked.
TEST_F(UpdateOfferTest, TheDefaultDownloadGoesToAFolderOfItsOwn) {
    namespace fs = std::filesystem;
    // TMPDIR is pointed at this folder, so the default download folder is created here, next to
    // the planted file and link.
    const std::string temp = folder / "tmp";
    const std::string planted = Utils::joinPath(temp + "/QARN-Tallyport-Update", "Setup");
    TestSupport::writeFile(planted, "planted");
    // The link uses the setup's own name at the fixed folder name, so following it would overwrite
    // or start the planted file.
    fs::create_symlink(planted,
                       Utils::joinPath(temp + "/QARN-Tallyport-Update", "TallyportSetup.exe"));
    const std::string previous = std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "";
    setenv("TMPDIR", temp.c_str(), 1);
    UpdateConfiguration configuration;
    configuration.startSetup = [this](const std::string& path) {
        started.push_back(path);
        startedBytes = TestSupport::readFile(path);
        return true;
    };
    const auto installOnce = [&](const UpdateInformation& information) {
        return UpdateOffer(information, transport, configuration).install({}, {}).status;
    };
    // Two successful installs must give two different folders, and both stay until
    // removeDownloadedSetups runs.
    const UpdateInformation good = offeredUpdate(newer, setupAddress, setupBytes);
    EXPECT_EQ(installOnce(good), UpdateStatus::SetupStarted);
    EXPECT_EQ(installOnce(good), UpdateStatus::SetupStarted);
    const auto entries = [&] {
        return std::distance(fs::directory_iterator(temp), fs::directory_iterator());
    };
    // The count is taken after the successful installs, so only the failed install's folder can
    // change it.
    const auto before = entries();
    EXPECT_EQ(installOnce(offeredUpdate(newer, setupAddress, std::string(setupBytes.size(), 'x'))),
              UpdateStatus::Failed);
    EXPECT_EQ(entries(), before) << "a setup that is not started takes its folder with it";
    previous.empty() ? unsetenv("TMPDIR") : setenv("TMPDIR", previous.c_str(), 1);

    ASSERT_EQ(started.size(), 2u);
    EXPECT_NE(Utils::directoryOf(started[0]), Utils::directoryOf(started[1]));
    for (const std::string& path : started) {
        const std::string own = Utils::directoryOf(path);
        EXPECT_EQ(Utils::directoryOf(own), temp);
        EXPECT_EQ(Utils::fileNameOf(own).rfind("QARN-Tallyport-Update-", 0), 0u) << own;
        // owner_all means read, write and execute for the owner only, with no permission for group
        // or others.
        EXPECT_EQ(fs::status(own).permissions(), fs::perms::owner_all) << own;
        EXPECT_FALSE(fs::is_symlink(path));
    }
    EXPECT_EQ(startedBytes, setupBytes);
    // The planted file still holds its own text, so the link at the fixed name was never followed.
    EXPECT_EQ(TestSupport::readFile(planted), "planted");

    // When the program ends, the folders of the setups it started go.
    removeDownloadedSetups();
    // Only the folders of started setups are removed; the planted file in the shared folder stays.
    for (const std::string& path : started)
        EXPECT_FALSE(Utils::folderExists(Utils::directoryOf(path))) << path;
    EXPECT_TRUE(Utils::fileExists(planted));
}
#endif

TEST_F(UpdateOfferTest, WhatsNewIsFetchedAndCut) {
    // The text is cut before the header of the running version, so only the newer version's lines
    // remain.
    transport.bodies[whatsNewAddress] =
        "Version: " + newer + "\n- New\nVersion: " + running + "\n- Old\n";
    UpdateOffer withText = offer(offeredUpdate(newer, setupAddress, setupBytes, whatsNewAddress));
    EXPECT_EQ(withText.newVersionText(), newer);
    EXPECT_EQ(withText.whatsNewLines(), (std::vector<std::string>{"Version: " + newer, "- New"}));

    UpdateOffer missing = offer(
        offeredUpdate(newer, setupAddress, setupBytes, "https://updates.test/files/Gone.txt"));
    // A missing text gives no lines, not an error.
    EXPECT_TRUE(missing.whatsNewLines().empty());
    UpdateOffer insecure = offer(
        offeredUpdate(newer, setupAddress, setupBytes, "http://updates.test/files/WhatsNew.txt"));
    EXPECT_TRUE(insecure.whatsNewLines().empty());
    // Only the two HTTPS texts were requested; the HTTP address was never fetched, and no setup
    // was downloaded, since none of these offers was installed.
    EXPECT_EQ(transport.requests.size(), 2u);
}

} // namespace
