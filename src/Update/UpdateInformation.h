#ifndef TALLYPORT_UPDATE_UPDATEINFORMATION_H
#define TALLYPORT_UPDATE_UPDATEINFORMATION_H

// The update information file the maker publishes beside each setup: an INI file with one
// section UPDATE holding Version, SetupAddress, SetupSize, SetupSHA256 and WhatsNewAddress.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Update {

struct UpdateInformation {
    std::string version; // dotted numbers, "1.31"
    std::string setupAddress;
    std::int64_t setupSize = 0;
    std::string setupSha256;     // 64 lower-case hexadecimal digits
    std::string whatsNewAddress; // may be empty

    // Reads the file's bytes (any byte-order mark); nothing when a required key is missing or
    // malformed, so that a damaged file never leads to a download.
    static std::optional<UpdateInformation> parse(std::string_view bytes);
};

// True when `offered` is a later version than `current`, comparing the dotted numbers field
// by field (1.31 > 1.30, 2.0 > 1.99, 1.30.1 > 1.30); a malformed text is never later.
bool isNewerVersion(const std::string& offered, const std::string& current);

} // namespace Update

#endif
