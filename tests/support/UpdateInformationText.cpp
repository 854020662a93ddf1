/*
 * Builds update information for tests: offeredUpdate fills the fields from a setup's bytes, taking
 * their byte count and SHA-256 hex digest, and updateInformationText writes the fields as an
 * [UPDATE] section of Key=value lines, each ending in LF.
 */
#include "UpdateInformationText.h"

#include "Utils/Sha256.h"

namespace TestSupport {

std::string updateInformationText(const Update::UpdateInformation& information) {
    return "[UPDATE]\nVersion=" + information.version +
           "\nSetupAddress=" + information.setupAddress +
           "\nSetupSize=" + std::to_string(information.setupSize) +
           "\nSetupSHA256=" + information.setupSha256 +
           "\nWhatsNewAddress=" + information.whatsNewAddress + "\n";
}

Update::UpdateInformation offeredUpdate(const std::string& version, const std::string& setupAddress,
                                        const std::string& setupBytes,
                                        const std::string& whatsNewAddress) {
    Update::UpdateInformation information;
    information.version = version;
    information.setupAddress = setupAddress;
    // Size and digest both come from setupBytes, so they hold for exactly those bytes; for
    // example, three bytes give SetupSize=3.
    information.setupSize = static_cast<std::int64_t>(setupBytes.size());
    information.setupSha256 = Utils::Sha256::hexOf(setupBytes);
    information.whatsNewAddress = whatsNewAddress;
    return information;
}

} // namespace TestSupport
