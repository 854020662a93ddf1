/*
 * Brings a proj_parms_struct back to the values of a freshly constructed record, group by group,
 * and then lays Corrie's defaults for a new project over it. setCorrieDefaults calls
 * resetCorrieParms first and then resets further members itself, so every member it does not
 * assign ends as a new record has it. The file lists, killed stations, formats and working values
 * keep whatever the caller left in them.
 */
#include "Siblings/Corrie/CorrieParms.h"

namespace Siblings::Corrie {

namespace {

// Used for the active source and receiver colours and for every entry of Index_Colour.
constexpr Utils::Colour white = Utils::makeColour(255, 255, 255);

// Gives the named members of the record the values of a new record.
template <typename... Members> void resetMembers(proj_parms_struct& p, Members... members) {
    const proj_parms_struct reset;
    ((p.*members = reset.*members), ...);
}

} // namespace

void resetCorrieParms(proj_parms_struct& p) {
    using P = proj_parms_struct;
    // Members named in none of these six calls keep their values, for example the file lists,
    // Index_Colour, the colour keys, the windows and the thresholds.
    resetMembers(p, &P::Version, &P::NAME, &P::DIR, &P::StartDate, &P::S_Folder, &P::R_Folder,
                 &P::X_Folder, &P::A_Folder, &P::Graphics_File, &P::Report_File);

    resetMembers(p, &P::Source_Colour, &P::Active_Source_Colour, &P::Receiver_Colour,
                 &P::Active_Receiver_Colour, &P::Aux_Pnt_Colour, &P::Kl_Colour,
                 &P::Use_Index_Colours, &P::Background_Colour, &P::Selected_Pnt_Colour,
                 &P::Abs_Current_Colour, &P::Cross_Current_Colour);

    resetMembers(p, &P::Check_Sources, &P::Check_Receivers, &P::Check_Relational,
                 &P::Check_Integrity, &P::Check_Line_Increment, &P::Check_Point_Increment,
                 &P::Check_Time_Increment, &P::List_Missing_Points, &P::Count_Valid_Killed_Points,
                 &P::Check_First_Index, &P::Check_Index_Increment, &P::List_Index_Ranges,
                 &P::Check_Instrument_Codes, &P::Check_Format, &P::Check_Header_Records,
                 &P::Check_Data_Records, &P::Strict_Format_Check, &P::Semicolon_Check,
                 &P::Microsecond_Time, &P::Line_Number_Format, &P::Count_Shot_Gathers,
                 &P::Count_Rcvr_Gathers, &P::Relational_Stats);

    resetMembers(p, &P::Override_V2_Cols, &P::Two_Digit_Point_Index, &P::Keep_Linename, &P::Sp_Inc,
                 &P::Sline_Col, &P::Sline_Len, &P::Seq_Col, &P::Seq_Len, &P::Rline_Inc, &P::Rx_Inc,
                 &P::Num_Components, &P::Rline_Col, &P::Rline_Len, &P::Aline_Col, &P::Aline_Len);

    resetMembers(p, &P::Inc_SPS_Filename_In_Reportname, &P::Include_EN_In_Compare_Csv,
                 &P::Write_Test_Results_To_Txt_File);

    resetMembers(p, &P::Map_Type, &P::Map_Attr, &P::Point_Num_Font_Size, &P::Current_Category,
                 &P::Current_Category_QC);
}

void setCorrieDefaults(proj_parms_struct& p, double version, const std::string& projectName,
                       const std::string& startDate) {
    // Everything not set below starts as in a new record: empty, black, false or 0. Corrie names
    // no default for the comparison series (none is selected, like the map information), nor for
    // Existing_Match and NumCells (0, like their neighbours Match and Cell). The file lists, killed
    // stations, formats and working values are left as they are.
    resetCorrieParms(p);
    using P = proj_parms_struct;
    // These are members that resetCorrieParms leaves alone but a new project must not inherit. The
    // windows are reset whole here before their placement is set below.
    resetMembers(p, &P::Active_Key_Num, &P::Attribute_Plot_Exceptions, &P::Scan_Attributes_Selected,
                 &P::Map_Window_Parms, &P::Map_Info_Selected, &P::Map_Compare_Series,
                 &P::QC_Categories, &P::Match, &P::Existing_Match, &P::NumCells, &P::Cell,
                 &P::OutputAll, &P::Current_Files);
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

    // Each of the 14 key sets gets 20 entries. Entry j takes rampColour(j), from rampColour(0) to
    // rampColour(19), with a value of 0.0.
    for (auto& keySet : p.Colour_Key_Values) {
        for (std::size_t j = 0; j < keySet.size(); ++j)
            keySet[j] = {Utils::rampColour(static_cast<int>(j)), 0.0};
    }
    // Gives every set a count of 20, the number of entries the loop above filled.
    p.Num_Colour_Keys.fill(static_cast<std::int32_t>(coloursPerKeySet));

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

    p.Map_Window_Parms.Window = {
        .top = 181, .left = 866, .height = 740, .width = 848, .state = 0, .visible = true};
    // ButtonDown was reset to all false with the rest of Map_Window_Parms, so only the first three
    // of its 17 buttons start pressed.
    p.Map_Window_Parms.ButtonDown[0] = true;
    p.Map_Window_Parms.ButtonDown[1] = true;
    p.Map_Window_Parms.ButtonDown[2] = true;
    p.Setup_Window = {
        .top = 261, .left = 982, .height = 602, .width = 841, .state = 0, .visible = true};

    p.Map_Show_Attribute.fill(true);
    p.Point_Num_Font_Size = -9;

    p.CrosslineCurrentThreshold = 1.0;
    p.OfflineThreshold = 1.0;
    p.MinConsecSPs = 10;

    p.ArrowScale = 9;
    p.ArrowInterval = 3;
}

} // namespace Siblings::Corrie
