#ifndef TALLYPORT_APP_UPDATECONFIGURATION_H
#define TALLYPORT_APP_UPDATECONFIGURATION_H

// Where the web update check looks and what it does with a setup. The defaults are the
// program's own; tests point them at a local server and a recorder.

#include "App/MakerAddresses.h"

#include <functional>
#include <string>

namespace App {

inline constexpr const char* defaultUpdateSiteAddress = makerWebSite;
inline constexpr const char* defaultUpdateProbeAddress = makerCodeServer;

struct UpdateConfiguration {
    std::string siteAddress = defaultUpdateSiteAddress;
    std::string probeAddress = defaultUpdateProbeAddress;
    // Where a setup is downloaded to; empty means a new folder below the system's temporary
    // folder for each download, made exclusively and open to this user only.
    std::string downloadFolder;
    // Starts a checked setup; empty means Utils::runProgram without arguments.
    std::function<bool(const std::string& setupPath)> startSetup;
};

// The site address, "/media/software/", the product name in lower case, "/", the product name
// and ".inf".
std::string updateInformationAddress(const std::string& siteAddress,
                                     const std::string& productName);

// True for an https address, and for a plain http one only when it names the loopback host,
// which nothing outside this machine can answer for.
bool isSecureUpdateAddress(const std::string& url);

} // namespace App

#endif
