/*
 * Adds Corrie's list forms to the INI store by building indexed key names and passing each value
 * to the store's scalar or list writers. Each writer takes a section and a base key K and derives
 * every key it writes from K, so callers choose only the section and the base name. The array
 * forms pass straight through to the store's own counted-list writers, and writeMapWindow composes
 * writeWindow and writeBoolArrayList.
 */
#include "Siblings/Corrie/CorrieProjectFileIniSettings.h"

namespace Siblings::Corrie {

void CorrieProjectFileIniSettings::writeFileList(const std::string& section, const std::string& key,
                                                 const std::vector<file_data_struct>& files) {
    // The count is cast to 32 bits and written before any entry; an empty vector writes only
    // K_Count = 0.
    writeInteger(section, key + "_Count", static_cast<std::int32_t>(files.size()));
    for (std::size_t i = 0; i < files.size(); ++i) {
        // Indexes start at 0: with key "S" and two files the keys are S_Count, 0_S_Filename,
        // 0_S_Colour, 0_S_Visible, then 1_S_Filename, 1_S_Colour and 1_S_Visible.
        const std::string prefix = std::to_string(i) + "_" + key;
        writeString(section, prefix + "_Filename", files[i].Filename);
        writeColour(section, prefix + "_Colour", files[i].Colour);
        writeBool(section, prefix + "_Visible", files[i].Visible);
    }
}

void CorrieProjectFileIniSettings::writeHexArray(const std::string& section, const std::string& key,
                                                 std::span<const std::int32_t> values) {
    writeHexList(section, key, values);
}

void CorrieProjectFileIniSettings::writeIntegerArrayList(const std::string& section,
                                                         const std::string& key,
                                                         std::span<const std::int32_t> values) {
    writeIntegerList(section, key, values);
}

void CorrieProjectFileIniSettings::writeBoolArrayList(const std::string& section,
                                                      const std::string& key,
                                                      std::span<const bool> values) {
    writeBoolList(section, key, values);
}

void CorrieProjectFileIniSettings::writeColourKeyValues(const std::string& section,
                                                        const std::string& key,
                                                        const ColourKeyTable& keys) {
    for (std::size_t i = 0; i < keys.size(); ++i) {
        for (std::size_t j = 0; j < keys[i].size(); ++j) {
            // Both indexes lead the key, so entry 2 of set 1 under key "K" gives 1_2_K_Colour and
            // 1_2_K_Value; no count is written at either level.
            const std::string prefix = std::to_string(i) + "_" + std::to_string(j) + "_" + key;
            writeColour(section, prefix + "_Colour", keys[i][j].Colour);
            // Corrie keeps these values in single precision.
            writeFloat(section, prefix + "_Value", static_cast<float>(keys[i][j].Value), 2);
        }
    }
}

void CorrieProjectFileIniSettings::writeWindow(const std::string& section, const std::string& key,
                                               const Ini::WindowPlacement& window) {
    writeWindowPlacement(section, key, window);
}

void CorrieProjectFileIniSettings::writeMapWindow(const std::string& section,
                                                  const std::string& key,
                                                  const map_window_struct& window) {
    writeWindow(section, key + "_Window", window.Window);
    writeBoolArrayList(section, key + "_ButtonDown", window.ButtonDown);
}

} // namespace Siblings::Corrie
