// The update information file as the server sends it: parsed or refused, never a crash.

#include "Update/UpdateInformation.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (const auto information = Update::UpdateInformation::parse(bytes))
        Update::isNewerVersion(information->version, "1.30");
    return 0;
}
