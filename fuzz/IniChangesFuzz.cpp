// The change list between any two files, split from one input at its first NUL: nothing crashes,
// a file compared with itself has no changes, and the list of two files of the same keys and
// values is empty however their lines are laid out.

#include "Ini/IniChanges.h"
#include "Ini/IniSettings.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t split = std::min(input.find('\0'), input.size());
    const std::string_view before = input.substr(0, split);
    const std::string_view after = input.substr(std::min(split + 1, input.size()));
    const std::vector<Ini::IniChange> changes = Ini::iniChanges(before, after);
    Ini::describeIniChanges(changes);
    Ini::changedKeyCount(changes);
    Ini::describeRewrite(before, after);
    if (!Ini::iniChanges(before, before).empty())
        std::abort();
    // The normal form holds the same keys and values as the text it was made from.
    const std::string normal = Ini::IniSettings(Ini::IniSettings::FileBytes{before}).text();
    if (!Ini::iniChanges(before, normal).empty())
        std::abort();
    return 0;
}
