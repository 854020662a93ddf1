/*
 * Writes a Larchet record into an IniSettings store section by section, and builds the Larchet
 * file for the master project. renderLarchetProject loads the existing text and starts from
 * Larchet's defaults. It takes the four folders from the master project and keeps any window sizes
 * the file already holds. It then calls writeLarchetParms and renders the store. writeLarchetParms
 * writes the sections in a fixed order and ends with the pick formats, which are written after
 * their old keys are deleted.
 */
#include "Siblings/Larchet/LarchetProject.h"

#include <array>
#include <cstddef>

namespace Siblings::Larchet {

namespace {

// Section names used repeatedly by the writers below; the other sections appear as literals where
// they are written.
const std::string compute = "COMPUTE_SETTINGS";
const std::string form = "FORM_SETTINGS";
const std::string autoindex = "AUTOINDEX_SETTINGS";
const std::string fbformats = "FBFORMATS";

// Larchet keeps up to 100 pick formats; the old keys of each are cleared.
constexpr int maxPickFormats = 100;

// Keys K_0, K_1, ... written one by one: unlike the store's arrays these erase nothing first.
template <typename T, std::size_t N, typename Write>
void writeEach(const std::string& key, const std::array<T, N>& values, Write write) {
    // Writes exactly N keys: P1_Id's four chars give four keys, and any higher-indexed key already
    // in the file is left as it is.
    for (std::size_t i = 0; i < N; ++i)
        write(Ini::indexedKey(key, i), values[i]);
}

// The index comes first, then the name: format 2's delimiter becomes key 2_Delimiter.
std::string formatKey(std::size_t index, const std::string& name) {
    return std::to_string(index) + "_" + name;
}

// Only these keys of an old format are removed; its other keys stay for Larchet to read. The
// first `written` formats are written again at once: their keys are overwritten in place (a
// rewrite with the same values leaves the file as it was), and only the one they lack goes.
void deleteOldPickFormats(Ini::IniSettings& ini, std::size_t written) {
    static const std::array<std::string, 8> names = {
        "Format",        "Fieldtype", "Fileformat", "Delimiter", "Ignoreconsecdelim",
        "Use_Rline_Num", "Rline_Num", "SlopeRange"};
    // Runs over all 100 slots whatever the file held; keys with an index of 100 or more are never
    // touched.
    for (std::size_t n = 0; n < maxPickFormats; ++n) {
        for (const std::string& name : names) {
            // With written = 2, formats 0 and 1 lose only SlopeRange, and formats 2 to 99 lose all
            // eight listed keys; since SlopeRange is never written back, it disappears from every
            // slot.
            if (n >= written || name == "SlopeRange")
                ini.deleteKey(fbformats, formatKey(n, name));
        }
    }
}

// Writes one format under keys prefixed with n; the fixed char arrays Format and Delimiter go
// through writeCString together with their buffer sizes.
void writePickFormat(Ini::IniSettings& ini, std::size_t n, const fbformat_struct& format) {
    ini.writeInteger(fbformats, formatKey(n, "Idx"), format.Idx);
    ini.writeCString(fbformats, formatKey(n, "Format"), format.Format.data(), format.Format.size(),
                     true);
    ini.writeInteger(fbformats, formatKey(n, "Fieldtype"), format.Fieldtype);
    ini.writeInteger(fbformats, formatKey(n, "Fileformat"), format.Fileformat);
    ini.writeCString(fbformats, formatKey(n, "Delimiter"), format.Delimiter.data(),
                     format.Delimiter.size(), true);
    ini.writeBool(fbformats, formatKey(n, "Ignoreconsecdelim"), format.Ignoreconsecdelim);
    ini.writeBool(fbformats, formatKey(n, "Use_Rline_Num"), format.Use_Rline_Num);
    ini.writeDouble(fbformats, formatKey(n, "Rline_Num"), format.Rline_Num, 4);
    ini.writeInteger(fbformats, formatKey(n, "SkipLines"), format.SkipLines);
    // Larchet reads the two flags from AUTOINDEX_SETTINGS.
    ini.writeBool(autoindex, formatKey(n, "Has_Aux1"), format.Has_Aux1);
    ini.writeString(fbformats, formatKey(n, "Aux1_Name"), format.Aux1_Name);
    ini.writeBool(autoindex, formatKey(n, "Has_Aux2"), format.Has_Aux2);
    ini.writeString(fbformats, formatKey(n, "Aux2_Name"), format.Aux2_Name);
}

// The lambdas bind FORM_SETTINGS, so writeEach, which passes only a key and a value, can write
// Panel_Width and Speedbutton_Down into that section.
void writeFormSettings(Ini::IniSettings& ini, const larchet_parms_struct& parms) {
    const auto writeInteger = [&ini](const std::string& key, std::int32_t value) {
        ini.writeInteger(form, key, value);
    };
    const auto writeBool = [&ini](const std::string& key, bool value) {
        ini.writeBool(form, key, value);
    };
    const auto writeWindow = [&ini](const std::string& name, const Ini::WindowPlacement& window) {
        ini.writeWindowPlacement(form, name, window);
    };
    ini.writeInteger(form, "Active_Page", parms.Active_Page);
    writeWindow("Wp", parms.Wp);
    writeEach("Panel_Width", parms.Panel_Width, writeInteger);
    writeWindow("Network_Wp", parms.Network_Wp);
    writeWindow("Pick_Wp", parms.Pick_Wp);
    writeWindow("Tla_Wp", parms.Tla_Wp);
    writeWindow("Tla_Rmd_Wp", parms.Tla_Rmd_Wp);
    writeWindow("Rmd_Wp", parms.Rmd_Wp);
    writeEach("Speedbutton_Down", parms.Speedbutton_Down, writeBool);
    ini.writeIntegerList(form, "Transponder_Col_Widths", parms.Transponder_Col_Widths);
    ini.writeIntegerList(form, "Observation_Col_Widths", parms.Observation_Col_Widths);
}

// The window sizes Larchet's defaults work out from the screen are worked out for a new file
// only: a file that has them keeps its own, so that what is written does not depend on the
// screen, or the zoom, of whoever writes it.
void keepScreenSizes(const Ini::IniSettings& ini, larchet_parms_struct& parms) {
    // The current value is passed as readInteger's fallback, so a key missing from the file leaves
    // the screen-derived default in place.
    const auto keep = [&ini](const std::string& key, std::int32_t& value) {
        value = ini.readInteger(form, key, value);
    };
    keep("Wp_Top", parms.Wp.top);
    keep("Wp_Left", parms.Wp.left);
    keep("Wp_Height", parms.Wp.height);
    keep("Wp_Width", parms.Wp.width);
    // Reads Panel_Width under the same indexed keys that writeEach writes, so a file written here
    // reads back into the same slots.
    for (std::size_t i = 0; i < parms.Panel_Width.size(); ++i)
        keep(Ini::indexedKey("Panel_Width", i), parms.Panel_Width[i]);
    // Network_Wp_Top is not read: the top stays at the member initializer's 10.
    keep("Network_Wp_Left", parms.Network_Wp.left);
    keep("Network_Wp_Height", parms.Network_Wp.height);
    keep("Network_Wp_Width", parms.Network_Wp.width);
}

} // namespace

// Declared in the header so that the compute section can also be written on its own;
// writeLarchetParms calls it between the P190 and form sections.
void writeLarchetComputeSettings(Ini::IniSettings& ini, const larchet_parms_struct& parms) {
    ini.writeInteger(compute, "Poly_Order", parms.Poly_Order);
    ini.writeBool(compute, "Slope_Range", parms.Slope_Range);
    ini.writeFloat(compute, "Default_Fb_Sd", parms.Default_Fb_Sd, 2);
    ini.writeInteger(compute, "Max_Iterations", parms.Max_Iterations);
    ini.writeFloat(compute, "Convergence", parms.Convergence, 3);
    ini.writeInteger(compute, "Confidence", parms.Confidence);
    ini.writeInteger(compute, "Power", parms.Power);
    ini.writeInteger(compute, "Test_Type", parms.Test_Type);
    ini.writeFloat(compute, "Min_Pick_Time", parms.Min_Pick_Time, 2);
    ini.writeFloat(compute, "Max_Pick_Time", parms.Max_Pick_Time, 2);
    ini.writeFloat(compute, "Max_Delta_Pos", parms.Max_Delta_Pos, 2);
    ini.writeFloat(compute, "Max_Sma", parms.Max_Sma, 2);
    ini.writeFloat(compute, "Max_Extrel", parms.Max_Extrel, 2);
    ini.writeFloat(compute, "Max_Uv", parms.Max_Uv, 2);
    ini.writeFloat(compute, "Max_Ellipse_Flat", parms.Max_Ellipse_Flat, 1);
    ini.writeInteger(compute, "Min_DoF", parms.Min_DoF);
    ini.writeFloat(compute, "Cable_Depth", parms.Cable_Depth, 2);
    ini.writeFloat(compute, "Default_Acoustic_Sd", parms.Default_Acoustic_Sd, 2);
    ini.writeFloat(compute, "Constrained_Sd", parms.Constrained_Sd, 2);
    ini.writeFloat(compute, "Scale", parms.Scale, 4);
    ini.writeFloat(compute, "Tat", parms.Tat, 3);
    ini.writeFloat(compute, "Default_Bearing_Sd", parms.Default_Bearing_Sd, 2);
    ini.writeBool(compute, "Compute_Depth", parms.Compute_Depth);
    ini.writeBool(compute, "Use_Pinger_Depth", parms.Use_Pinger_Depth);
    ini.writeFloat(compute, "Pinger_Depth", parms.Pinger_Depth, 2);
    ini.writeBool(compute, "Force_Uv", parms.Force_Uv);
    ini.writeBool(compute, "Solve_Scale", parms.Solve_Scale);
    ini.writeBool(compute, "Apply_Scale", parms.Apply_Scale);
    // The file keys use a hyphen (Solve_C-O, Apply_C-O), while the record's fields use an
    // underscore.
    ini.writeBool(compute, "Solve_C-O", parms.Solve_C_O);
    ini.writeBool(compute, "Apply_C-O", parms.Apply_C_O);
    ini.writeBool(compute, "RMD_Enable", parms.RMD_Enable);
    ini.writeInteger(compute, "RMD_Win_Len", parms.RMD_Win_Len);
    ini.writeInteger(compute, "RMD_Win_Inc", parms.RMD_Win_Inc);
    ini.writeDouble(compute, "RMD_DR_Threshold", parms.RMD_DR_Threshold, 1);
    ini.writeInteger(compute, "RMD_DR_Threshold_Len", parms.RMD_DR_Threshold_Len);
    ini.writeInteger(compute, "RMD_Max_Failures", parms.RMD_Max_Failures);
}

// Takes the record by non-const reference because an empty Fbformats is given the default format
// before writing, and the caller sees that change.
void writeLarchetParms(Ini::IniSettings& ini, double version, larchet_parms_struct& parms) {

    // APPLICATION holds the name and the version the caller passes; renderLarchetProject passes
    // larchetFileVersion.
    ini.writeString("APPLICATION", "Name", "Larchet");
    ini.writeDouble("APPLICATION", "Version", version, 2);

    ini.writeString("SOURCE_FILES", "Src_Folder", parms.Src_Folder);
    ini.writeStringList("SOURCE_FILES", "Src_Files", parms.Src_Files);

    ini.writeString("RECEIVER_FILES", "Rx_Folder", parms.Rx_Folder);
    ini.writeStringList("RECEIVER_FILES", "Rx_Files", parms.Rx_Files);
    ini.writeIntegerList("RECEIVER_FILES", "Rx_Indexes", parms.Rx_Indexes);

    ini.writeString("DATA_FILES", "Fb_Folder", parms.Fb_Folder);
    ini.writeString("DATA_FILES", "Db_Folder", parms.Db_Folder);
    ini.writeBool("DATA_FILES", "Db_Folder_Is_File_Folder", parms.Db_Folder_Is_File_Folder);
    ini.writeStringList("DATA_FILES", "Fb_Files", parms.Fb_Files);
    ini.writeIntegerList("DATA_FILES", "Fb_Indexes", parms.Fb_Indexes);
    ini.writeBool("DATA_FILES", "has_pinger_positions", parms.has_pinger_positions);
    ini.writeBool("DATA_FILES", "has_receiver_positions", parms.has_receiver_positions);

    ini.writeBool("SPS_FILE_SETTINGS", "Sline_Parse", parms.Sline_Parse);
    ini.writeBool("SPS_FILE_SETTINGS", "Rline_Parse", parms.Rline_Parse);
    ini.writeInteger("SPS_FILE_SETTINGS", "Sline_Col", parms.Sline_Col);
    ini.writeInteger("SPS_FILE_SETTINGS", "Sline_Len", parms.Sline_Len);
    ini.writeInteger("SPS_FILE_SETTINGS", "Rline_Col", parms.Rline_Col);
    ini.writeInteger("SPS_FILE_SETTINGS", "Rline_Len", parms.Rline_Len);

    ini.writeBool("P190_SETTINGS", "P1_Source", parms.P1_Source);
    // The four P1_Id chars go to P1_Id_0 to P1_Id_3 through writeChar; by default all four are
    // spaces.
    writeEach("P1_Id", parms.P1_Id,
              [&ini](const std::string& key, char id) { ini.writeChar("P190_SETTINGS", key, id); });

    writeLarchetComputeSettings(ini, parms);

    writeFormSettings(ini, parms);

    ini.writeString("OUTPUT_SETTINGS", "Output_Folder", parms.Output_Folder);
    ini.writeDouble("OUTPUT_SETTINGS", "Rx_Int", parms.Rx_Int, 4);
    ini.writeString("OUTPUT_SETTINGS", "Suffix", parms.Suffix);
    ini.writeBool("OUTPUT_SETTINGS", "Override_Index", parms.Override_Index);
    ini.writeString("OUTPUT_SETTINGS", "Index_Override", parms.Index_Override);
    ini.writeBool("OUTPUT_SETTINGS", "Use_Time_Of_First_Shot", parms.Use_Time_Of_First_Shot);
    ini.writeBool("OUTPUT_SETTINGS", "Use_CM_Precision", parms.Use_CM_Precision);
    ini.writeShort("OUTPUT_SETTINGS", "Interpolation", parms.Interpolation);
    ini.writeInteger("OUTPUT_SETTINGS", "Interp_Poly_Order", parms.Interp_Poly_Order);
    ini.writeDouble("OUTPUT_SETTINGS", "Interpolate_Distance", parms.Interpolate_Distance, 1);
    ini.writeDouble("OUTPUT_SETTINGS", "Extrapolate_Distance", parms.Extrapolate_Distance, 1);
    ini.writeShort("OUTPUT_SETTINGS", "Output_Receivers", parms.Output_Receivers);
    ini.writeInteger("OUTPUT_SETTINGS", "Interp_Model", parms.Interp_Model);
    ini.writeStringList("OUTPUT_SETTINGS", "Instr_Codes", parms.Instr_Codes);

    ini.writeDouble(autoindex, "TLA_Delta_Min", parms.TLA_Delta_Min, 2);
    ini.writeDouble(autoindex, "TLA_Delta_Hour", parms.TLA_Delta_Hour, 2);
    ini.writeInteger(autoindex, "TLA_Min_Obs", parms.TLA_Min_Obs);
    ini.writeInteger(autoindex, "TLA_RMD_Match_Type", parms.TLA_RMD_Match_Type);
    ini.writeInteger(autoindex, "TLA_RMD_Delta_Count", parms.TLA_RMD_Delta_Count);
    ini.writeInteger(autoindex, "TLA_RMD_Delta_Hour", parms.TLA_RMD_Delta_Hour);

    ini.writeBool("MISC_SETTINGS", "Suppress_Error_Messages", parms.Suppress_Error_Messages);
    writeEach("Sma_Size", parms.Sma_Size, [&ini](const std::string& key, std::int32_t size) {
        ini.writeInteger("MISC_SETTINGS", key, size);
    });
    ini.writeInteger("MISC_SETTINGS", "SPS_Output_Format", parms.SPS_Output_Format);
    ini.writeInteger("MISC_SETTINGS", "Source_Matching", parms.Source_Matching);
    ini.writeInteger("MISC_SETTINGS", "Transponder_Matching", parms.Transponder_Matching);
    ini.writeInteger("MISC_SETTINGS", "Start_Year", parms.Start_Year);
    ini.writeBool("MISC_SETTINGS", "Has_Picks", parms.Has_Picks);

    // A record with no formats gets the default format here, so the file always ends up with
    // format 0.
    if (parms.Fbformats.empty())
        addDefaultPickFormat(parms);
    // The count is taken after the default is added, so an empty record gives written = 1, and
    // slot 0 is overwritten in place rather than cleared.
    deleteOldPickFormats(ini, parms.Fbformats.size());
    for (std::size_t n = 0; n < parms.Fbformats.size(); ++n)
        writePickFormat(ini, n, parms.Fbformats[n]);
}

// Builds a fresh record instead of reading the existing one, so every written key takes its value
// from the defaults or the master project; only the window sizes are taken from the file.
Utils::FileResult renderLarchetProject(const App::ProjectParms& project, std::string_view existing,
                                       std::string& text) {
    larchet_parms_struct parms;
    // Uses whatever screen provider is installed; keepScreenSizes then replaces these sizes
    // wherever the file already has them.
    setLarchetDefaults(parms);
    const App::ProjectLarchet& master = project.larchet;
    parms.Src_Folder = master.sourcePingerSpsFolder;
    parms.Fb_Folder = master.acousticDataFileFolder;
    parms.Rx_Folder = master.receiverPreplotSpsFolder;
    parms.Output_Folder = master.receiverPostplotSpsFolder;
    // A new project always starts with these matching modes, whatever the defaults become.
    parms.Source_Matching = 2;
    parms.Transponder_Matching = 0;

    Ini::IniSettings ini(Ini::IniSettings::FileBytes{existing});
    // This has to run before writeLarchetParms, which overwrites these same window keys with the
    // record's values.
    keepScreenSizes(ini, parms);
    writeLarchetParms(ini, larchetFileVersion, parms);
    // render puts the store's text into `text` and reports the outcome as a FileResult.
    return ini.render(text);
}

} // namespace Siblings::Larchet
