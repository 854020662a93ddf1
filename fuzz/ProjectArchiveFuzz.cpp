// A project archive from another machine, whatever its bytes: every check on its entries and
// its manifest runs before anything would be written, and the sibling files it holds are read
// as an import writes them, their paths moved to another project folder.

#include "Archive/ProjectArchive.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Archive::ProjectPackage package;
    if (!Archive::unpackProject(std::string_view(reinterpret_cast<const char*>(data), size),
                                package)
             .ok())
        return 0;
    for (const Archive::SiblingFile& file : package.siblingFiles)
        Archive::remapSiblingFile(Archive::toLocalText(file.bytes, package), package,
                                  "/imported/Survey");
    return 0;
}
