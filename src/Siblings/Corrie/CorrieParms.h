#ifndef TALLYPORT_SIBLINGS_CORRIE_CORRIEPARMS_H
#define TALLYPORT_SIBLINGS_CORRIE_CORRIEPARMS_H

// The records of a Corrie project file. Members are named after the keys that store them. A
// new record is reset (every value zero, false or empty); Corrie's defaults are set by
// setCorrieDefaults, which reads against the file's key table.

#include "Ini/IniSettings.h"
#include "Utils/Colour.h"
#include "Utils/DateTime.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace Siblings::Corrie {

// One file of a file list.
struct file_data_struct {
    std::string Filename;
    Utils::Colour Colour = 0;
    bool Visible = false;
};

// One entry of a colour key: a colour and the attribute value from which it applies.
struct colour_key_struct {
    Utils::Colour Colour = 0;
    double Value = 0.0;
};

inline constexpr std::size_t colourKeySets = 14;
inline constexpr std::size_t coloursPerKeySet = 20;
using ColourKeyTable = std::array<std::array<colour_key_struct, coloursPerKeySet>, colourKeySets>;

struct map_window_struct {
    Ini::WindowPlacement Window;
    std::array<bool, 17> ButtonDown{};
};

// One file of the current analysis.
struct current_file_struct {
    std::string Name;
    std::string Path;
    std::int32_t Size = 0;
    Utils::DateTime DateTime = 0.0;
    std::int32_t Status = 0;
};

// One QC category (sources, receivers, and their cross-checks).
struct qc_parms_struct {
    using ParmList = std::vector<std::string>;
    using SubGroup = std::vector<ParmList>;
    using TestGroup = std::vector<SubGroup>;

    std::vector<bool> Expanded;
    std::vector<ParmList> Parms;
    std::vector<TestGroup> Test_Parms;
    std::int32_t Trend_Sort = 0;
    std::int32_t Plots_Per_Page = 0;
    std::string Report_Folder;
    std::string Report_Prefix;
    std::string Fail_Code_Precedence;
    std::string Fail_Code_SPS_Folder;
};

struct proj_parms_struct {
    double Version = 0.0;
    std::string NAME;
    std::string DIR;
    std::string StartDate;
    std::string S_Folder;
    std::string R_Folder;
    std::string X_Folder;
    std::string A_Folder;
    std::string Graphics_File;
    std::vector<file_data_struct> S_Files;
    std::vector<file_data_struct> R_Files;
    std::vector<file_data_struct> X_Files;
    std::vector<file_data_struct> A_Files;
    std::vector<file_data_struct> Graphics_Files;
    Utils::Colour Source_Colour = 0;
    Utils::Colour Active_Source_Colour = 0;
    Utils::Colour Receiver_Colour = 0;
    Utils::Colour Active_Receiver_Colour = 0;
    Utils::Colour Aux_Pnt_Colour = 0;
    Utils::Colour Kl_Colour = 0;
    std::vector<std::string> Killed_Codes;
    std::vector<std::int32_t> Killed_Indexes;
    std::array<Utils::Colour, 100> Index_Colour{};
    bool Use_Index_Colours = false;
    Utils::Colour Background_Colour = 0;
    Utils::Colour Selected_Pnt_Colour = 0;
    Utils::Colour Abs_Current_Colour = 0;
    Utils::Colour Cross_Current_Colour = 0;
    std::int32_t Active_Key_Num = 0;
    ColourKeyTable Colour_Key_Values{};
    std::array<std::int32_t, colourKeySets> Num_Colour_Keys{};
    bool Attribute_Plot_Exceptions = false;
    bool Check_Sources = false;
    bool Check_Receivers = false;
    bool Check_Relational = false;
    bool Check_Integrity = false;
    bool Check_Line_Increment = false;
    bool Check_Point_Increment = false;
    bool Check_Time_Increment = false;
    bool List_Missing_Points = false;
    bool Count_Valid_Killed_Points = false;
    bool Check_First_Index = false;
    bool Check_Index_Increment = false;
    bool List_Index_Ranges = false;
    bool Check_Instrument_Codes = false;
    bool Check_Format = false;
    bool Check_Header_Records = false;
    bool Check_Data_Records = false;
    bool Strict_Format_Check = false;
    bool Semicolon_Check = false;
    bool Microsecond_Time = false;
    bool Line_Number_Format = false;
    std::array<bool, 9> Scan_Attributes_Selected{};
    bool Count_Shot_Gathers = false;
    bool Count_Rcvr_Gathers = false;
    bool Relational_Stats = false;
    std::string Report_File;
    bool Override_V2_Cols = false;
    bool Two_Digit_Point_Index = false;
    bool Keep_Linename = false;
    double Sp_Inc = 0.0;
    std::int32_t Sline_Col = 0;
    std::int32_t Sline_Len = 0;
    std::int32_t Seq_Col = 0;
    std::int32_t Seq_Len = 0;
    double Rline_Inc = 0.0;
    double Rx_Inc = 0.0;
    std::int32_t Num_Components = 0;
    std::int32_t Rline_Col = 0;
    std::int32_t Rline_Len = 0;
    std::int32_t Aline_Col = 0;
    std::int32_t Aline_Len = 0;
    std::vector<std::string> Format_List;
    map_window_struct Map_Window_Parms;
    Ini::WindowPlacement Setup_Window;
    std::int32_t Map_Type = 0;
    std::int32_t Map_Attr = 0;
    std::array<bool, 17> Map_Info_Selected{};
    std::array<bool, 10> Map_Compare_Series{};
    std::array<bool, 4> Map_Show_Attribute{};
    std::int32_t Point_Num_Font_Size = 0;
    std::int32_t Current_Category = 0;
    std::int32_t Current_Category_QC = 0;
    bool Inc_SPS_Filename_In_Reportname = false;
    bool Include_EN_In_Compare_Csv = false;
    bool Write_Test_Results_To_Txt_File = false;
    std::vector<qc_parms_struct> QC_Categories;
    std::int32_t Match = 0;
    std::int32_t Existing_Match = 0;
    std::int32_t NumCells = 0;
    std::int32_t Cell = 0;
    bool OutputAll = false;
    double CrosslineCurrentThreshold = 0.0;
    double OfflineThreshold = 0.0;
    std::int32_t MinConsecSPs = 0;
    std::vector<current_file_struct> Current_Files;
    std::int32_t ArrowScale = 0;
    std::int32_t ArrowInterval = 0;
    // Corrie's working values; not stored in the project file.
    std::array<std::string, 100> texts1;
    std::array<std::string, 100> texts2;
    std::array<std::string, 100> texts3;
    std::int32_t value1 = 0;
    std::int32_t value2 = 0;
    std::int32_t value3 = 0;
};

// Zeroes the texts, colours, flags and numbers of the record; leaves its sequences, arrays and
// windows as they are.
void resetCorrieParms(proj_parms_struct& parms);

// Corrie's defaults for a new project of that name, over a reset record.
void setCorrieDefaults(proj_parms_struct& parms, double version, const std::string& projectName,
                       const std::string& startDate);

} // namespace Siblings::Corrie

#endif
