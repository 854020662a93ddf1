#ifndef TALLYPORT_SIBLINGS_CORRIE_CORRIEPROJECTFILEINISETTINGS_H
#define TALLYPORT_SIBLINGS_CORRIE_CORRIEPROJECTFILEINISETTINGS_H

// The INI store with the list forms that Corrie reads: file lists, fixed arrays stored as
// counted lists, colour keys and windows.

#include "Ini/IniSettings.h"
#include "Siblings/Corrie/CorrieParms.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Siblings::Corrie {

class CorrieProjectFileIniSettings : public Ini::IniSettings {
public:
    using Ini::IniSettings::IniSettings;

    // K_Count, then i_K_Filename, i_K_Colour and i_K_Visible per file; older entries stay.
    void writeFileList(const std::string& section, const std::string& key,
                       const std::vector<file_data_struct>& files);
    // Fixed arrays stored as counted lists.
    void writeHexArray(const std::string& section, const std::string& key,
                       std::span<const std::int32_t> values);
    void writeIntegerArrayList(const std::string& section, const std::string& key,
                               std::span<const std::int32_t> values);
    void writeBoolArrayList(const std::string& section, const std::string& key,
                            std::span<const bool> values);
    // i_j_K_Colour and i_j_K_Value for entry j of key set i.
    void writeColourKeyValues(const std::string& section, const std::string& key,
                              const ColourKeyTable& keys);
    void writeWindow(const std::string& section, const std::string& key,
                     const Ini::WindowPlacement& window);
    // The window under K_Window, then its button flags under K_ButtonDown.
    void writeMapWindow(const std::string& section, const std::string& key,
                        const map_window_struct& window);
};

} // namespace Siblings::Corrie

#endif
