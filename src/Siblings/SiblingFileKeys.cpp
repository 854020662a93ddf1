/*
 * Holds one constant table per sibling that maps each key of the sibling's project file to the
 * master project field it comes from, marked as copied as is or derived, and returns the table for
 * a sibling as a span. A key fed by several fields takes one line per field, and one field may
 * feed many keys. A sibling with no table gets an empty span.
 */
#include "Siblings/SiblingFileKeys.h"

#include <array>

namespace Siblings {

namespace {

using enum App::KeySource;
using Key = App::SiblingFileKey;

// Each table: the key in the sibling's file, the field of the master project, how it is written;
// a key made from several fields has a line for each.
// The project's name is written as it is by some, but it also names the file itself: taking it
// back would move the project to other files, so it counts as derived.
constexpr std::array quayline = {
    Key{"PROJECT_DETAILS", "Name", "PROJECT", "Name", Derived},
    Key{"PROJECT_DETAILS", "AcquisitionSystem", "PROJECT", "Type", AsIs},
    Key{"PROJECT_PATHS", "ImportPath", "QUAYLINE", "P2Folder", AsIs},
    Key{"PROJECT_PATHS", "DataPath", "QUAYLINE", "DatabaseFolder", AsIs},
    Key{"PROJECT_PATHS", "ExportPath", "QUAYLINE", "OutputFolder", AsIs},
    Key{"PROJECT_PATHS", "FBPath", "QUAYLINE", "AcousticOutputFolder", AsIs},
    Key{"PROJECT_PATHS", "ReportsPath", "QUAYLINE", "ReportsFolder", AsIs},
    Key{"SPS", "SPSLinenumCol", "QUAYLINE", "SPSLineNumStart", AsIs},
    Key{"SPS", "SPSLinenumLen", "QUAYLINE", "SPSLineNumLength", AsIs},
};

// Harrow's ProjectFolder is copied as is into Projectfolder, while seventeen directory and file
// keys are built from that same field and so are marked derived; only the three sequence keys are
// other plain copies.
constexpr std::array harrow = {
    Key{"GENERAL", "Projectfolder", "HARROW", "ProjectFolder", AsIs},
    Key{"GENERAL", "database_dir", "HARROW", "ProjectFolder", Derived},
    Key{"GENERAL", "output_dir", "HARROW", "ProjectFolder", Derived},
    Key{"GENERAL", "report_dir", "HARROW", "ProjectFolder", Derived},
    Key{"COMPARE", "csv_file", "HARROW", "ProjectFolder", Derived},
    Key{"COMPARE", "default_dir_1", "HARROW", "ProjectFolder", Derived},
    Key{"COMPARE", "default_dir_2", "HARROW", "ProjectFolder", Derived},
    Key{"COORD_CONVERT", "Convertdir", "HARROW", "ProjectFolder", Derived},
    Key{"EXTRACT", "default_dir", "HARROW", "ProjectFolder", Derived},
    Key{"QC", "Qc2Csvfile", "HARROW", "ProjectFolder", Derived},
    Key{"QC", "QcFeatherCsvfile", "HARROW", "ProjectFolder", Derived},
    Key{"QC", "QcIntegrityTxtFile", "HARROW", "ProjectFolder", Derived},
    Key{"QC", "Qccsvfile", "HARROW", "ProjectFolder", Derived},
    Key{"REPLAY", "P190Replayfile1", "HARROW", "ProjectFolder", Derived},
    Key{"REPLAY", "P190Replayfile2", "HARROW", "ProjectFolder", Derived},
    Key{"RX_ANALYSIS", "Rxanalysiscsvfile", "HARROW", "ProjectFolder", Derived},
    Key{"STREAMER_DEPTH", "SdpCsvfile", "HARROW", "ProjectFolder", Derived},
    Key{"STREAMER_SHAPE", "P190Shapefile", "HARROW", "ProjectFolder", Derived},
    Key{"GENERAL", "Seqstart", "HARROW", "SEQ_START", AsIs},
    Key{"GENERAL", "Seqlen", "HARROW", "SEQ_LEN", AsIs},
    Key{"GENERAL", "Seqfromright", "HARROW", "SEQ_FROM_RIGHT", AsIs},
};

// Tillard takes the same three sequence fields as Harrow under its own key spellings, plus its
// project folder, all as is.
constexpr std::array tillard = {
    Key{"GENERAL", "SeqStart", "TILLARD", "SEQ_START", AsIs},
    Key{"GENERAL", "SeqFromRight", "TILLARD", "SEQ_FROM_RIGHT", AsIs},
    Key{"GENERAL", "SeqLen", "TILLARD", "SEQ_LEN", AsIs},
    Key{"PATHS", "ProjectPath", "TILLARD", "ProjectFolder", AsIs},
};

// The NAME key is derived for the reason given above the tables; the four folders and the scan
// report file are plain copies.
constexpr std::array corrie = {
    Key{"PROJECT", "NAME", "PROJECT", "Name", Derived},
    Key{"FILES", "S_Folder", "CORRIE", "SourceFolder", AsIs},
    Key{"FILES", "R_Folder", "CORRIE", "ReceiverFolder", AsIs},
    Key{"FILES", "X_Folder", "CORRIE", "RelationalFolder", AsIs},
    Key{"FILES", "A_Folder", "CORRIE", "AuxiliaryFolder", AsIs},
    Key{"SCAN", "Report_File", "CORRIE", "ScanReportFile", AsIs},
};

constexpr std::array larchet = {
    Key{"SOURCE_FILES", "Src_Folder", "LARCHET", "SourcePingerSPSFolder", AsIs},
    Key{"RECEIVER_FILES", "Rx_Folder", "LARCHET", "SPSReceiverPreplotFolder", AsIs},
    Key{"DATA_FILES", "Fb_Folder", "LARCHET", "AcousticDataFileFolder", AsIs},
    Key{"OUTPUT_SETTINGS", "Output_Folder", "LARCHET", "SPSReceiverPostplotFolder", AsIs},
};

// ExportFile is built from two fields, the output folder and the project name, so it takes two
// lines and both are derived; the SEG-Y folder goes as is into SegyFile.
constexpr std::array thornet = {
    Key{"SETUP", "SegyFile", "THORNET", "SEGYFolder", AsIs},
    Key{"EXPORT", "ExportFile", "THORNET", "OutputFolder", Derived},
    Key{"EXPORT", "ExportFile", "PROJECT", "Name", Derived},
};

constexpr std::array wendle = {
    Key{"PROJECT", "CRS_Code", "WENDLE", "CRSCode", AsIs},
    Key{"PROJECT", "StationFile", "WENDLE", "StationFile", AsIs},
    Key{"PROJECT", "WorkFolder", "WENDLE", "WorkFolder", AsIs},
};

} // namespace

// Each returned span views constexpr storage of static duration, so it stays valid for the whole
// run and may be kept.
std::span<const App::SiblingFileKey> siblingFileKeys(App::SiblingNumber sibling) {
    switch (sibling) {
    case App::SiblingNumber::Quayline:
        return quayline;
    case App::SiblingNumber::Harrow:
        return harrow;
    case App::SiblingNumber::Tillard:
        return tillard;
    case App::SiblingNumber::Corrie:
        return corrie;
    case App::SiblingNumber::Larchet:
        return larchet;
    case App::SiblingNumber::Thornet:
        return thornet;
    case App::SiblingNumber::Wendle:
        return wendle;
    // Any number without a table here, such as Meridale or Gorsey, gets an empty span, which
    // callers can loop over without a check.
    default:
        return {};
    }
}

} // namespace Siblings
