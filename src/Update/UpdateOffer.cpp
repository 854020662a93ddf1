#include "Update/UpdateOffer.h"

#include "Update/WhatsNew.h"
#include "Utils/FileUtils.h"
#include "Utils/Platform.h"
#include "Utils/ProgramIdentity.h"
#include "Utils/Sha256.h"
#include "Utils/TextCodec.h"

#include <filesystem>
#include <system_error>

namespace Update {

namespace {

constexpr const char* fallbackSetupName = "Setup";

UpdateResult failure(std::string text) {
    return {UpdateStatus::Failed, std::move(text)};
}

void removeFile(const std::string& path) {
    std::error_code ignored;
    std::filesystem::remove(Utils::Platform::toPath(path), ignored);
}

// The last segment of the address's path, made safe as a file name: the server names the file,
// but never where it goes.
std::string setupFileName(const std::string& address) {
    const std::string path = address.substr(0, address.find_first_of("?#"));
    const std::size_t schemeEnd = path.find("://");
    const std::size_t pathStart =
        path.find('/', schemeEnd == std::string::npos ? 0 : schemeEnd + 3);
    if (pathStart == std::string::npos)
        return fallbackSetupName;
    const std::string name = Utils::safeFileName(path.substr(path.rfind('/') + 1), "_");
    if (name.empty() || name.find_first_not_of('.') == std::string::npos)
        return fallbackSetupName;
    return name;
}

// A folder made for one download alone, below the system's temporary folder, that only this
// user can open: nobody else can plant a file or a link at the setup's name, or change the
// setup between its check and its start.
std::string createDownloadFolder(std::string& error) {
    std::error_code code;
    const std::filesystem::path temp = std::filesystem::temp_directory_path(code);
    if (code) {
        error = "Unable to find the temporary folder. " + code.message();
        return {};
    }
    const Utils::FileResult folder = Utils::Platform::createPrivateFolder(
        Utils::Platform::fromPath(temp), "QARN-Tallyport-Update");
    if (!folder.ok()) {
        error = "Unable to create the folder:\n\n" + folder.error;
        return {};
    }
    return folder.path;
}

// The folders of the setups started during this run, which outlive the offer that made them.
// Everything here runs on the GUI thread.
std::vector<std::string>& startedSetupFolders() {
    static std::vector<std::string> folders;
    return folders;
}

} // namespace

UpdateOffer::UpdateOffer(UpdateInformation information, UpdateTransport& transport,
                         UpdateConfiguration configuration)
    : information_(std::move(information)), transport_(transport),
      configuration_(std::move(configuration)) {
    if (!configuration_.startSetup) {
        configuration_.startSetup = [](const std::string& path) {
            return Utils::runProgram(path, {});
        };
    }
}

std::string UpdateOffer::newVersionText() const {
    return Utils::majorMinorVersion(information_.version);
}

std::vector<std::string> UpdateOffer::whatsNewLines() {
    if (!isSecureUpdateAddress(information_.whatsNewAddress, configuration_.allowLoopbackHttp))
        return {};
    const FetchResult text = transport_.fetch(information_.whatsNewAddress, maxWhatsNewSize);
    if (!text.ok)
        return {};
    return Update::whatsNewLines(Utils::decodeText(text.body).text, Utils::programVersion());
}

UpdateResult UpdateOffer::install(const SetupProgress& progress,
                                  const CancelQuery& cancelRequested) {
    if (!isSecureUpdateAddress(information_.setupAddress, configuration_.allowLoopbackHttp))
        return failure("The setup is not offered over HTTPS and was not downloaded:\n\n" +
                       information_.setupAddress);
    std::string folder = configuration_.downloadFolder;
    const bool ownFolder = folder.empty();
    if (ownFolder) {
        std::string error;
        folder = createDownloadFolder(error);
        if (folder.empty())
            return failure(error);
    } else if (!Utils::forceFolders(folder)) {
        return failure("Unable to create the folder:\n\n" + folder);
    }
    // A setup that is not started goes, and with it a folder made for it.
    const auto discard = [&](const std::string& target) {
        removeFile(target);
        if (ownFolder)
            removeFile(folder);
    };

    const std::string target = Utils::joinPath(folder, setupFileName(information_.setupAddress));
    const std::int64_t expectedSize = information_.setupSize;
    // The setup is no larger than the update information says: a server that sends more is
    // stopped there.
    const DownloadResult download = transport_.download(
        information_.setupAddress, target, expectedSize,
        [&](std::int64_t received, std::int64_t total) {
            if (progress)
                progress(target, received, total > 0 ? total : expectedSize);
        },
        cancelRequested);
    if (download.status != DownloadStatus::Done) {
        discard(target);
        if (download.status == DownloadStatus::Cancelled)
            return {UpdateStatus::Cancelled, {}};
        return failure(download.error + ", error code " + std::to_string(download.errorCode));
    }

    const std::optional<std::string> digest = Utils::Sha256::hexOfFile(target);
    if (!digest || *digest != information_.setupSha256) {
        discard(target);
        return failure("The downloaded setup does not match the SHA-256 checksum of the update "
                       "information. It was deleted and not started.");
    }
    // The download arrives without execute permission where the file system keeps one.
    std::error_code ignored;
    std::filesystem::permissions(Utils::Platform::toPath(target),
                                 std::filesystem::perms::owner_exec,
                                 std::filesystem::perm_options::add, ignored);
    if (!configuration_.startSetup(target))
        return failure("Unable to start the setup:\n\n" + target);
    if (ownFolder)
        startedSetupFolders().push_back(folder);
    return {UpdateStatus::SetupStarted, {}};
}

void removeDownloadedSetups() {
    for (const std::string& folder : startedSetupFolders()) {
        std::error_code ignored;
        std::filesystem::remove_all(Utils::Platform::toPath(folder), ignored);
    }
    startedSetupFolders().clear();
}

} // namespace Update
