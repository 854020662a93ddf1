#ifndef TALLYPORT_UPDATE_UPDATECONFIGURATION_H
#define TALLYPORT_UPDATE_UPDATECONFIGURATION_H

// Where the web update check looks and what it does with a setup. The defaults are the
// program's own; tests point them at a local server and a recorder.

#include "App/MakerAddresses.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Update {

inline constexpr const char* defaultUpdateSiteAddress = App::makerWebSite;
inline constexpr const char* defaultUpdateProbeAddress = App::makerCodeServer;

// The most the check reads of the update information and of the what's-new text: both are small
// texts, and a server that sends more is refused rather than held in memory.
inline constexpr std::int64_t maxUpdateInformationSize = 64 * 1024;
inline constexpr std::int64_t maxWhatsNewSize = 1024 * 1024;

struct UpdateConfiguration {
    std::string siteAddress = defaultUpdateSiteAddress;
    std::string probeAddress = defaultUpdateProbeAddress;
    // Where a setup is downloaded to; empty means a new folder below the system's temporary
    // folder for each download, made exclusively and open to this user only.
    std::string downloadFolder;
    // Starts a checked setup; empty means Utils::runProgram without arguments.
    std::function<bool(const std::string& setupPath)> startSetup;
    // Plain HTTP to a loopback address, for the tests' local server alone: the program itself
    // never turns it on.
    bool allowLoopbackHttp = false;
};

// The site address, "/media/software/", the product name in lower case, "/", the product name
// and ".inf".
std::string updateInformationAddress(const std::string& siteAddress,
                                     const std::string& productName);

// True for an https address, and for a plain http one only when `allowLoopbackHttp` is set and
// it names the loopback host, which nothing outside this machine can answer for.
bool isSecureUpdateAddress(const std::string& url, bool allowLoopbackHttp);

// Why a body longer than its bound was refused.
std::string tooLargeText(std::int64_t maxSize);

} // namespace Update

#endif
