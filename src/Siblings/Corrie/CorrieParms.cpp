#include "Siblings/Corrie/CorrieParms.h"

namespace Siblings::Corrie {

namespace {

constexpr Utils::Colour white = Utils::makeColour(255, 255, 255);

} // namespace

proj_parms_struct::proj_parms_struct() {
    resetCorrieParms(*this);
}

void resetCorrieParms(proj_parms_struct& p) {
    p.Version = 0.0;
    p.NAME.clear();
    p.DIR.clear();
    p.StartDate.clear();
    p.S_Folder.clear();
    p.R_Folder.clear();
    p.X_Folder.clear();
    p.A_Folder.clear();
    p.Graphics_File.clear();
    p.Report_File.clear();

    p.Source_Colour = 0;
    p.Active_Source_Colour = 0;
    p.Receiver_Colour = 0;
    p.Active_Receiver_Colour = 0;
    p.Aux_Pnt_Colour = 0;
    p.Kl_Colour = 0;
    p.Use_Index_Colours = false;
    p.Background_Colour = 0;
    p.Selected_Pnt_Colour = 0;
    p.Abs_Current_Colour = 0;
    p.Cross_Current_Colour = 0;

    p.Check_Sources = false;
    p.Check_Receivers = false;
    p.Check_Relational = false;
    p.Check_Integrity = false;
    p.Check_Line_Increment = false;
    p.Check_Point_Increment = false;
    p.Check_Time_Increment = false;
    p.List_Missing_Points = false;
    p.Count_Valid_Killed_Points = false;
    p.Check_First_Index = false;
    p.Check_Index_Increment = false;
    p.List_Index_Ranges = false;
    p.Check_Instrument_Codes = false;
    p.Check_Format = false;
    p.Check_Header_Records = false;
    p.Check_Data_Records = false;
    p.Strict_Format_Check = false;
    p.Semicolon_Check = false;
    p.Microsecond_Time = false;
    p.Line_Number_Format = false;
    p.Count_Shot_Gathers = false;
    p.Count_Rcvr_Gathers = false;
    p.Relational_Stats = false;

    p.Override_V2_Cols = false;
    p.Two_Digit_Point_Index = false;
    p.Keep_Linename = false;
    p.Sp_Inc = 0.0;
    p.Sline_Col = 0;
    p.Sline_Len = 0;
    p.Seq_Col = 0;
    p.Seq_Len = 0;
    p.Rline_Inc = 0.0;
    p.Rx_Inc = 0.0;
    p.Num_Components = 0;
    p.Rline_Col = 0;
    p.Rline_Len = 0;
    p.Aline_Col = 0;
    p.Aline_Len = 0;

    p.Inc_SPS_Filename_In_Reportname = false;
    p.Include_EN_In_Compare_Csv = false;
    p.Write_Test_Results_To_Txt_File = false;

    p.Map_Type = 0;
    p.Map_Attr = 0;
    p.Point_Num_Font_Size = 0;
    p.Current_Category = 0;
    p.Current_Category_QC = 0;
}

void setCorrieDefaults(proj_parms_struct& p, double version, const std::string& projectName,
                       const std::string& startDate) {
    // Every text, colour, flag and number not set below starts empty, black, false or 0.
    resetCorrieParms(p);
    p.Version = version;
    p.NAME = projectName;
    p.StartDate = startDate;

    p.Source_Colour = Utils::makeColour(255, 0, 0);
    p.Active_Source_Colour = white;
    p.Receiver_Colour = Utils::makeColour(0, 255, 0);
    p.Active_Receiver_Colour = white;
    p.Aux_Pnt_Colour = Utils::makeColour(0, 128, 192);
    p.Kl_Colour = Utils::makeColour(255, 0, 128);
    p.Index_Colour.fill(white);
    p.Selected_Pnt_Colour = Utils::makeColour(128, 128, 128);

    p.Active_Key_Num = 0;
    for (auto& keySet : p.Colour_Key_Values) {
        for (std::size_t j = 0; j < keySet.size(); ++j)
            keySet[j] = {Utils::rampColour(static_cast<int>(j)), 0.0};
    }
    p.Num_Colour_Keys.fill(static_cast<std::int32_t>(coloursPerKeySet));
    p.Attribute_Plot_Exceptions = false;

    p.Check_Sources = true;
    p.Check_Receivers = true;
    p.Check_Integrity = true;
    p.Check_Point_Increment = true;
    p.Check_Time_Increment = true;
    p.List_Missing_Points = true;
    p.Count_Valid_Killed_Points = true;
    p.Check_First_Index = true;
    p.Check_Index_Increment = true;
    p.List_Index_Ranges = true;
    p.Check_Instrument_Codes = true;
    p.Check_Format = true;
    p.Check_Header_Records = true;
    p.Check_Data_Records = true;
    p.Semicolon_Check = true;
    p.Scan_Attributes_Selected.fill(false);

    p.Map_Window_Parms.Window = {
        .top = 181, .left = 866, .height = 740, .width = 848, .state = 0, .visible = true};
    p.Map_Window_Parms.ButtonDown.fill(false);
    p.Map_Window_Parms.ButtonDown[0] = true;
    p.Map_Window_Parms.ButtonDown[1] = true;
    p.Map_Window_Parms.ButtonDown[2] = true;
    p.Setup_Window = {
        .top = 261, .left = 982, .height = 602, .width = 841, .state = 0, .visible = true};

    p.Map_Info_Selected.fill(false);
    // Corrie names no default for the comparison series; like the map information, none is
    // selected in a new project.
    p.Map_Compare_Series.fill(false);
    p.Map_Show_Attribute.fill(true);
    p.Point_Num_Font_Size = -9;

    p.QC_Categories.clear();

    p.Match = 0;
    // Corrie names no default for these two either; 0 like their neighbours Match and Cell.
    p.Existing_Match = 0;
    p.NumCells = 0;
    p.Cell = 0;
    p.OutputAll = false;
    p.CrosslineCurrentThreshold = 1.0;
    p.OfflineThreshold = 1.0;
    p.MinConsecSPs = 10;

    p.Current_Files.clear();
    p.ArrowScale = 9;
    p.ArrowInterval = 3;
}

} // namespace Siblings::Corrie
