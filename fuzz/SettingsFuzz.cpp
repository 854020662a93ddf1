// The program settings reader over any settings file: every value it offers reads without a
// crash.

#include "App/Settings.h"
#include "FuzzFolder.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    Fuzz::fileWith("Tallyport.ini", bytes);
    const App::Settings settings;
    settings.readCurrentProject();
    settings.readRecentProjects();
    settings.readDefaultProjectPath();
    settings.readProgramFolders();
    settings.readSlimView();
    settings.readUpdateCheckFrequency();
    settings.readLastUpdateCheck();
    return 0;
}
