/*
 * Turns a proj_parms_struct into the text of a Corrie project file through
 * CorrieProjectFileIniSettings. renderCorrieProject builds a record from Corrie's defaults and the
 * project's Corrie folders, loads the existing file bytes into the settings object, and has
 * writeCorrieProject replace their content before rendering the text. writeCorrieProject clears
 * every section, switches the encoding, then writes the sections in one fixed sequence. Each
 * helper writes one section, or part of one, into the same settings object. No key of the existing
 * file survives, since every section is erased before any key is written.
 */
#include "Siblings/Corrie/CorrieProjectFile.h"

#include "Siblings/Corrie/CorrieProjectFileIniSettings.h"
#include "Utils/FileUtils.h"
#include "Utils/TextCodec.h"

#include <array>
#include <utility>

namespace Siblings::Corrie {

namespace {

// Writes the four folders and the graphics file as plain strings, then each of the five file lists
// under one key of its own through writeFileList.
void writeFiles(CorrieProjectFileIniSettings& ini, const proj_parms_struct& p) {
    const std::string s = "FILES";
    ini.writeString(s, "S_Folder", p.S_Folder);
    ini.writeString(s, "R_Folder", p.R_Folder);
    ini.writeString(s, "X_Folder", p.X_Folder);
    ini.writeString(s, "A_Folder", p.A_Folder);
    ini.writeString(s, "Graphics_File", p.Graphics_File);
    ini.writeFileList(s, "S_Files", p.S_Files);
    ini.writeFileList(s, "R_Files", p.R_Files);
    ini.writeFileList(s, "X_Files", p.X_Files);
    ini.writeFileList(s, "A_Files", p.A_Files);
    ini.writeFileList(s, "Graphics_Files", p.Graphics_Files);
}

// STATIONS is written in two parts. These five colours come here; the display settings come later
// in writeStationDisplay, after the killed stations and Index_Colour.
void writeStationColours(CorrieProjectFileIniSettings& ini, const proj_parms_struct& p) {
    const std::string s = "STATIONS";
    ini.writeColour(s, "Source_Colour", p.Source_Colour);
    ini.writeColour(s, "Active_Source_Colour", p.Active_Source_Colour);
    ini.writeColour(s, "Receiver_Colour", p.Receiver_Colour);
    ini.writeColour(s, "Active_Receiver_Colour", p.Active_Receiver_Colour);
    ini.writeColour(s, "Aux_Pnt_Colour", p.Aux_Pnt_Colour);
}

void writeStationDisplay(CorrieProjectFileIniSettings& ini, const proj_parms_struct& p) {
    const std::string s = "STATIONS";
    ini.writeBool(s, "Use_Index_Colours", p.Use_Index_Colours);
    ini.writeColour(s, "Kl_Colour", p.Kl_Colour);
    ini.writeColour(s, "Selected_Pnt_Colour", p.Selected_Pnt_Colour);
    ini.writeColour(s, "Abs_Current_Colour", p.Abs_Current_Colour);
    ini.writeColour(s, "Cross_Current_Colour", p.Cross_Current_Colour);
    ini.writeColour(s, "Background_Colour", p.Background_Colour);
}

// Adds Active_Key_Num, the 14 by 20 table of key entries and Num_Colour_Keys with one count per
// key set. writeCorrieProject has already put Index_Colour into this same section.
void writeColourKeys(CorrieProjectFileIniSettings& ini, const proj_parms_struct& p) {
    const std::string s = "COLOUR_KEYS";
    ini.writeInteger(s, "Active_Key_Num", p.Active_Key_Num);
    ini.writeColourKeyValues(s, "Colour_Key_Values", p.Colour_Key_Values);
    ini.writeIntegerArrayList(s, "Num_Colour_Keys", p.Num_Colour_Keys);
    ini.writeBool(s, "Attribute_Plot_Exceptions", p.Attribute_Plot_Exceptions);
}

void writeScan(CorrieProjectFileIniSettings& ini, const proj_parms_struct& p) {
    const std::string s = "SCAN";
    ini.writeBool(s, "Check_Sources", p.Check_Sources);
    ini.writeBool(s, "Check_Receivers", p.Check_Receivers);
    ini.writeBool(s, "Check_Relational", p.Check_Relational);
    ini.writeBool(s, "Check_Integrity", p.Check_Integrity);
    ini.writeBool(s, "Check_Line_Increment", p.Check_Line_Increment);
    ini.writeBool(s, "Check_Point_Increment", p.Check_Point_Increment);
    ini.writeBool(s, "Check_Time_Increment", p.Check_Time_Increment);
    ini.writeBool(s, "List_Missing_Points", p.List_Missing_Points);
    ini.writeBool(s, "Count_Valid_Killed_Points", p.Count_Valid_Killed_Points);
    ini.writeBool(s, "Check_First_Index", p.Check_First_Index);
    ini.writeBool(s, "Check_Index_Increment", p.Check_Index_Increment);
    ini.writeBool(s, "List_Index_Ranges", p.List_Index_Ranges);
    ini.writeBool(s, "Check_Instrument_Codes", p.Check_Instrument_Codes);
    ini.writeBool(s, "Check_Format", p.Check_Format);
    ini.writeBool(s, "Check_Header_Records", p.Check_Header_Records);
    ini.writeBool(s, "Check_Data_Records", p.Check_Data_Records);
    ini.writeBool(s, "Strict_Format_Check", p.Strict_Format_Check);
    ini.writeBool(s, "Semicolon_Check", p.Semicolon_Check);
    ini.writeBool(s, "Microsecond_Time", p.Microsecond_Time);
    ini.writeBool(s, "Line_Number_Format", p.Line_Number_Format);
    // The nine attribute flags go under a single key as a list rather than one key each.
    ini.writeBoolArrayList(s, "Scan_Attributes_Selected", p.Scan_Attributes_Selected);
    ini.writeBool(s, "Count_Shot_Gathers", p.Count_Shot_Gathers);
    ini.writeBool(s, "Count_Rcvr_Gathers", p.Count_Rcvr_Gathers);
    ini.writeBool(s, "Relational_Stats", p.Relational_Stats);
    ini.writeString(s, "Report_File", p.Report_File);
}

void writeFormat(CorrieProjectFileIniSettings& ini, const proj_parms_struct& p) {
    const std::string s = "FORMAT";
    ini.writeBool(s, "Override_V2_Cols", p.Override_V2_Cols);
    ini.writeBool(s, "Two_Digit_Point_Index", p.Two_Digit_Point_Index);
    // The key keeps a space where the member has an underscore; a reader of the file must use it
    // exactly as written.
    ini.writeBool(s, "Keep linename", p.Keep_Linename);
    // Corrie keeps the SP increment in single precision.
    ini.writeFloat(s, "Sp_Inc", static_cast<float>(p.Sp_Inc), 2);
    ini.writeInteger(s, "Sline_Col", p.Sline_Col);
    ini.writeInteger(s, "Sline_Len", p.Sline_Len);
    ini.writeInteger(s, "Seq_Col", p.Seq_Col);
    ini.writeInteger(s, "Seq_Len", p.Seq_Len);
    ini.writeDouble(s, "Rline_Inc", p.Rline_Inc, 2);
    ini.writeDouble(s, "Rx_Inc", p.Rx_Inc, 2);
    ini.writeInteger(s, "Num_Components", p.Num_Components);
    ini.writeInteger(s, "Rline_Col", p.Rline_Col);
    ini.writeInteger(s, "Rline_Len", p.Rline_Len);
    ini.writeInteger(s, "Aline_Col", p.Aline_Col);
    ini.writeInteger(s, "Aline_Len", p.Aline_Len);
    ini.writeStringList(s, "Format_List", p.Format_List);
}

void writeMap(CorrieProjectFileIniSettings& ini, const proj_parms_struct& p) {
    const std::string s = "MAP";
    ini.writeInteger(s, "Map_Type", p.Map_Type);
    ini.writeInteger(s, "Map_Attr", p.Map_Attr);
    ini.writeBoolArrayList(s, "Map_Info_Selected", p.Map_Info_Selected);
    ini.writeBoolArrayList(s, "Map_Compare_Series", p.Map_Compare_Series);
    ini.writeBoolArrayList(s, "Map_Show_Attribute", p.Map_Show_Attribute);
    ini.writeInteger(s, "Point_Num_Font_Size", p.Point_Num_Font_Size);
}

// The keys of one QC category, each under the category's prefix.
void writeCategory(CorrieProjectFileIniSettings& ini, const std::string& prefix,
                   const qc_parms_struct& c) {
    const std::string s = "QC";
    ini.writeInteger(s, prefix + "Trend_Sort", c.Trend_Sort);
    ini.writeString(s, prefix + "Report_Folder", c.Report_Folder);
    ini.writeString(s, prefix + "Report_Prefix", c.Report_Prefix);
    ini.writeBoolList(s, prefix + "Expanded", c.Expanded);
    ini.writeInteger(s, prefix + "Plots_Per_Page", c.Plots_Per_Page);
    ini.writeString(s, prefix + "Fail_Code_Precedence", c.Fail_Code_Precedence);
    ini.writeString(s, prefix + "Fail_Code_SPS_Folder", c.Fail_Code_SPS_Folder);
    // Each parameter list i goes under Parms_i after a count. With prefix "Src_" and two lists,
    // the keys are Src_Parms_Count = 2, Src_Parms_0 and Src_Parms_1.
    ini.writeInteger(s, prefix + "Parms_Count", static_cast<std::int32_t>(c.Parms.size()));
    for (std::size_t i = 0; i < c.Parms.size(); ++i)
        ini.writeStringList(s, prefix + "Parms_" + std::to_string(i), c.Parms[i]);
    // Test groups are keyed by position. For prefix "Src_", group 1 with two subgroups writes
    // Src_Test_Parms_Count_1 = 2. Its subgroup 0, holding three lists, writes
    // Src_Test_Parms_Count_1_0 = 3 and then Src_Test_Parms_1_0_0 to Src_Test_Parms_1_0_2.
    for (std::size_t k = 0; k < c.Test_Parms.size(); ++k) {
        const std::string group = std::to_string(k);
        const qc_parms_struct::TestGroup& subGroups = c.Test_Parms[k];
        ini.writeInteger(s, prefix + "Test_Parms_Count_" + group,
                         static_cast<std::int32_t>(subGroups.size()));
        for (std::size_t j = 0; j < subGroups.size(); ++j) {
            const std::string subGroup = group + "_" + std::to_string(j);
            ini.writeInteger(s, prefix + "Test_Parms_Count_" + subGroup,
                             static_cast<std::int32_t>(subGroups[j].size()));
            for (std::size_t m = 0; m < subGroups[j].size(); ++m)
                ini.writeStringList(s, prefix + "Test_Parms_" + subGroup + "_" + std::to_string(m),
                                    subGroups[j][m]);
        }
    }
}

void writeQc(CorrieProjectFileIniSettings& ini, const proj_parms_struct& p) {
    const std::string s = "QC";
    // Categories of an older file must not outlive a shorter list.
    ini.eraseSection(s);
    ini.writeInteger(s, "Current_Category", p.Current_Category);
    ini.writeInteger(s, "Current_Category_QC", p.Current_Category_QC);
    ini.writeBool(s, "Inc_SPS_Filename_In_Reportname", p.Inc_SPS_Filename_In_Reportname);
    ini.writeBool(s, "Include_EN_In_Compare_Csv", p.Include_EN_In_Compare_Csv);
    ini.writeBool(s, "Write_Test_Results_To_Txt_File", p.Write_Test_Results_To_Txt_File);
    static const std::array<const char*, 4> categoryNames = {"Src", "Rcvr", "xSrc", "xRcvr"};
    // Categories are named by position, so the n-th record goes under the n-th prefix. Nothing
    // past the fourth is written, and a record with two categories writes only Src_ and Rcvr_
    // keys.
    for (std::size_t n = 0; n < categoryNames.size() && n < p.QC_Categories.size(); ++n)
        writeCategory(ini, std::string(categoryNames[n]) + "_", p.QC_Categories[n]);
}

// The per-file keys carry the file's index. Two files give NumFiles = 2, then Path_0 to Status_0,
// then Path_1 to Status_1, all ahead of the match and display values.
void writeCurrent(CorrieProjectFileIniSettings& ini, const proj_parms_struct& p) {
    const std::string s = "Current";
    ini.writeInteger(s, "NumFiles", static_cast<std::int32_t>(p.Current_Files.size()));
    for (std::size_t i = 0; i < p.Current_Files.size(); ++i) {
        const current_file_struct& file = p.Current_Files[i];
        const std::string index = std::to_string(i);
        ini.writeString(s, "Path_" + index, file.Path);
        ini.writeString(s, "Name_" + index, file.Name);
        ini.writeInteger(s, "Size_" + index, file.Size);
        ini.writeDateTime(s, "DateTime_" + index, file.DateTime);
        ini.writeInteger(s, "Status_" + index, file.Status);
    }
    ini.writeInteger(s, "Match", p.Match);
    ini.writeInteger(s, "Existing_Match", p.Existing_Match);
    ini.writeInteger(s, "NumCells", p.NumCells);
    ini.writeInteger(s, "Cell", p.Cell);
    ini.writeBool(s, "OutputAll", p.OutputAll);
    ini.writeDouble(s, "CrosslineCurrentThreshold", p.CrosslineCurrentThreshold, 1);
    ini.writeDouble(s, "OfflineThreshold", p.OfflineThreshold, 1);
    ini.writeInteger(s, "MinConsecSPs", p.MinConsecSPs);
    ini.writeInteger(s, "ArrowScale", p.ArrowScale);
    ini.writeInteger(s, "ArrowInterval", p.ArrowInterval);
}

} // namespace

// Works only on the settings object passed in; renderCorrieProject turns that object into text
// afterwards. STATIONS and COLOUR_KEYS are each filled by more than one of the calls below, in the
// sequence they appear.
void writeCorrieProject(CorrieProjectFileIniSettings& ini, const proj_parms_struct& p) {
    // Corrie must not find sections of an older file; the "._bak" copy keeps them. They are
    // dropped in memory, so that a failed save still leaves the old file whole.
    for (const std::string& section : ini.sectionNames())
        ini.eraseSection(section);
    // Nor its byte-order mark: the file is written as an emptied file would be, as 8-bit text.
    ini.setEncoding(Utils::TextEncoding::SystemCodePage);
    ini.writeDouble("APPLICATION", "Version", p.Version, 2);
    ini.writeString("PROJECT", "NAME", p.NAME);
    ini.writeString("PROJECT", "StartDate", p.StartDate);
    ini.writeString("PROJECT", "DIR", p.DIR);
    writeFiles(ini, p);
    writeStationColours(ini, p);
    ini.writeStringList("KILLED_STATIONS", "Killed_Codes", p.Killed_Codes);
    ini.writeIntegerList("KILLED_STATIONS", "Killed_Indexes", p.Killed_Indexes);
    // Index_Colour goes into COLOUR_KEYS here, between the two halves of STATIONS and before
    // writeColourKeys adds the rest of that section.
    ini.writeHexArray("COLOUR_KEYS", "Index_Colour", p.Index_Colour);
    writeStationDisplay(ini, p);
    writeColourKeys(ini, p);
    writeScan(ini, p);
    writeFormat(ini, p);
    ini.writeMapWindow("WINDOW", "Map_Window_Parms", p.Map_Window_Parms);
    ini.writeWindow("WINDOW", "Setup_Window", p.Setup_Window);
    writeMap(ini, p);
    writeQc(ini, p);
    writeCurrent(ini, p);
}

// Describes a new Corrie project: version 6.89, the project's name, an empty start date and
// Corrie's defaults, with only the four folders and the scan report file taken from the project.
// The existing bytes give the settings object its starting content, all of which
// writeCorrieProject then erases. render fills text, and its result is returned unchanged.
Utils::FileResult renderCorrieProject(const App::ProjectParms& project, std::string_view existing,
                                      std::string& text) {
    proj_parms_struct parms;
    setCorrieDefaults(parms, 6.89, project.details.name, "");
    parms.S_Folder = project.corrie.sourceFolder;
    parms.R_Folder = project.corrie.receiverFolder;
    parms.X_Folder = project.corrie.relationalFolder;
    parms.A_Folder = project.corrie.auxiliaryFolder;
    parms.Report_File = project.corrie.scanReportFile;
    CorrieProjectFileIniSettings ini(Ini::IniSettings::FileBytes{existing});
    writeCorrieProject(ini, parms);
    return ini.render(text);
}

} // namespace Siblings::Corrie
