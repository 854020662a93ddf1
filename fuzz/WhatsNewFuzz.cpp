// The published what's-new text, whatever its bytes and line ends.

#include "Update/WhatsNew.h"
#include "Utils/TextCodec.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    Update::whatsNewLines(Utils::decodeText(std::string(bytes)).text, "1.30");
    return 0;
}
