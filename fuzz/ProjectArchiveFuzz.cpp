// A project archive from another machine, whatever its bytes: every check on its entries and
// its manifest runs before anything would be written.

#include "Archive/ProjectArchive.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Archive::ProjectPackage package;
    Archive::unpackProject(std::string_view(reinterpret_cast<const char*>(data), size), package);
    return 0;
}
