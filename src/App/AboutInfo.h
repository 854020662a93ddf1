#ifndef TALLYPORT_APP_ABOUTINFO_H
#define TALLYPORT_APP_ABOUTINFO_H

#include <cstdint>
#include <string>

namespace App {

// What the About box shows besides the version resource.
struct AboutInfo {
    std::string productName;
    std::int32_t buildDay = 0; // days since 30 December 1899; below 1 hides the build date
};

} // namespace App

#endif
