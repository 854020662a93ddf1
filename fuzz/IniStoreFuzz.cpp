// The text decoder and the INI store over any bytes: nothing crashes, and the store's normal
// form is stable: saving, loading the saved text and saving again gives the same text.

#include "Ini/IniSettings.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    Ini::IniSettings first(Ini::IniSettings::FileBytes{bytes});
    // Reads and list edits go through the same index the save walks.
    for (const std::string& section : first.sectionNames()) {
        for (const std::string& key : first.keyNames(section)) {
            first.readInteger(section, key, 0);
            first.readDateTime(section, key, 0);
        }
        first.readStringList(section, "Files");
        first.writeStringList(section, "Files", {"a", "b"});
    }
    const std::string saved = first.text();
    const Ini::IniSettings second(Ini::IniSettings::FileBytes{saved});
    if (second.text() != saved)
        std::abort();
    return 0;
}
