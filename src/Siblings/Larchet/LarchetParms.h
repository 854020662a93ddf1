#ifndef TALLYPORT_SIBLINGS_LARCHET_LARCHETPARMS_H
#define TALLYPORT_SIBLINGS_LARCHET_LARCHETPARMS_H

// Larchet's project record: every value of its project file, section by section, named after
// Larchet's own keys. Member initializers are Larchet's defaults, except the window fields that
// depend on the screen and the pick formats: setLarchetDefaults fills those.

#include "Ini/IniSettings.h"
#include "Siblings/Larchet/PrimaryScreen.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace Siblings::Larchet {

// One pick file format.
struct fbformat_struct {
    std::int32_t Idx = 0;
    std::array<char, 256> Format{};
    std::int32_t Fieldtype = 0;
    std::int32_t Fileformat = 6;
    std::array<char, 4> Delimiter{','};
    bool Ignoreconsecdelim = true;
    bool Use_Rline_Num = false;
    double Rline_Num = 0.0;
    std::int32_t SkipLines = 0;
    bool Has_Aux1 = false;
    std::string Aux1_Name;
    bool Has_Aux2 = false;
    std::string Aux2_Name;
};

struct larchet_parms_struct {
    // SOURCE_FILES
    std::string Src_Folder;
    std::vector<std::string> Src_Files;

    // RECEIVER_FILES
    std::string Rx_Folder;
    std::vector<std::string> Rx_Files;
    std::vector<std::int32_t> Rx_Indexes;

    // DATA_FILES
    std::string Fb_Folder;
    std::string Db_Folder;
    bool Db_Folder_Is_File_Folder = true;
    std::vector<std::string> Fb_Files;
    std::vector<std::int32_t> Fb_Indexes;
    bool has_pinger_positions = false;
    bool has_receiver_positions = false;

    // SPS_FILE_SETTINGS
    bool Sline_Parse = false;
    bool Rline_Parse = false;
    std::int32_t Sline_Col = 2;
    std::int32_t Sline_Len = 10;
    std::int32_t Rline_Col = 2;
    std::int32_t Rline_Len = 10;

    // P190_SETTINGS
    bool P1_Source = false;
    std::array<char, 4> P1_Id{' ', ' ', ' ', ' '};

    // COMPUTE_SETTINGS
    std::int32_t Poly_Order = 3;
    bool Slope_Range = false;
    float Default_Fb_Sd = 10.0f;
    std::int32_t Max_Iterations = 50;
    float Convergence = 0.1f;
    std::int32_t Confidence = 6;
    std::int32_t Power = 4;
    std::int32_t Test_Type = 1;
    float Min_Pick_Time = 0.0f;
    float Max_Pick_Time = 99999.0f;
    float Max_Delta_Pos = 100.0f;
    float Max_Sma = 5.0f;
    float Max_Extrel = 5.0f;
    float Max_Uv = 1.5f;
    float Max_Ellipse_Flat = 0.5f;
    std::int32_t Min_DoF = 10;
    float Cable_Depth = 10.0f;
    float Default_Acoustic_Sd = 3.0f;
    float Constrained_Sd = 2.0f;
    float Scale = 1.0f;
    float Tat = 0.0f;
    float Default_Bearing_Sd = 0.1f;
    bool Compute_Depth = true;
    bool Solve_C_O = false;
    bool Apply_C_O = false;
    bool Solve_Scale = false;
    bool Apply_Scale = false;
    bool Use_Pinger_Depth = false;
    float Pinger_Depth = 0.0f;
    bool Force_Uv = false;
    bool RMD_Enable = false;
    std::int32_t RMD_Win_Len = 10;
    std::int32_t RMD_Win_Inc = 1;
    double RMD_DR_Threshold = 20.0;
    std::int32_t RMD_DR_Threshold_Len = 10;
    std::int32_t RMD_Max_Failures = 30;

    // FORM_SETTINGS; the main and network windows and the panel widths follow the screen.
    std::int32_t Active_Page = 1;
    Ini::WindowPlacement Wp;
    std::array<std::int32_t, 3> Panel_Width{};
    Ini::WindowPlacement Network_Wp{.top = 10};
    Ini::WindowPlacement Pick_Wp{.top = 10, .left = 10, .height = 100, .width = 200};
    Ini::WindowPlacement Tla_Wp{.top = 10, .left = 10, .height = 350, .width = 630};
    Ini::WindowPlacement Tla_Rmd_Wp;
    Ini::WindowPlacement Rmd_Wp;
    std::array<bool, 7> Speedbutton_Down{true, true, true, true, true, true, true};
    std::vector<std::int32_t> Transponder_Col_Widths;
    std::vector<std::int32_t> Observation_Col_Widths;

    // OUTPUT_SETTINGS
    std::string Output_Folder;
    double Rx_Int = 500.0;
    std::string Suffix;
    bool Override_Index = false;
    std::string Index_Override;
    bool Use_Time_Of_First_Shot = false;
    bool Use_CM_Precision = false;
    std::int16_t Interpolation = 2;
    std::int32_t Interp_Poly_Order = 3;
    double Interpolate_Distance = 350.0;
    double Extrapolate_Distance = 50.0;
    std::int16_t Output_Receivers = 1;
    std::int32_t Interp_Model = 2;
    std::vector<std::string> Instr_Codes{"HG"};

    // AUTOINDEX_SETTINGS
    double TLA_Delta_Min = 0.0;
    double TLA_Delta_Hour = 0.0;
    std::int32_t TLA_Min_Obs = 0;
    std::int32_t TLA_RMD_Match_Type = 0;
    std::int32_t TLA_RMD_Delta_Count = 0;
    std::int32_t TLA_RMD_Delta_Hour = 0;

    // MISC_SETTINGS
    bool Suppress_Error_Messages = true;
    std::array<std::int32_t, 3> Sma_Size{5, 10, 20};
    std::int32_t SPS_Output_Format = 1;
    std::int32_t Source_Matching = 2;
    std::int32_t Transponder_Matching = 0;
    std::int32_t Start_Year = 0;
    bool Has_Picks = false;

    // FBFORMATS
    std::vector<fbformat_struct> Fbformats;
};

// Resets every field to Larchet's defaults, with the window sizes taken from `screen`, and
// ends with the one default pick format.
void setLarchetDefaults(larchet_parms_struct& parms,
                        const ScreenGeometry& screen = primaryScreen());

// Replaces the pick formats by the one default format.
void addDefaultPickFormat(larchet_parms_struct& parms);

} // namespace Siblings::Larchet

#endif
