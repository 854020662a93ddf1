// The master project reader over any file: it reads or reports, never crashes.

#include "App/MasterProjectFile.h"
#include "FuzzFolder.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    App::ProjectParms project;
    std::optional<std::string> read;
    App::readMasterProject(Fuzz::fileWith("Fuzzed.prj", bytes), project, read);
    std::string text;
    App::masterProjectText(project, text);
    return 0;
}
