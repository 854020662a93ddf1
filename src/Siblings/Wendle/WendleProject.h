#ifndef TALLYPORT_SIBLINGS_WENDLE_WENDLEPROJECT_H
#define TALLYPORT_SIBLINGS_WENDLE_WENDLEPROJECT_H

// Wendle's project record. The station settings carry Wendle's defaults as member
// initializers; the project values come from the master project's Wendle block.

#include <cstdint>
#include <string>

namespace Siblings::Wendle {

struct StationExportParms {
    bool output_name = true;
    bool output_geog = true;
    bool output_dmsh = false;
    bool output_geog_height = true;
    bool output_grid = true;
    bool output_grid_elev = true;
    bool output_geocen = false;
    bool output_epoch = false;
    char delimiter = ',';
    std::int32_t ndp_deg = 8;
};

struct StationImportParms {
    std::int32_t input_file_type = 1;
    std::string format_string;
    std::string delimiter = ",";
    std::int32_t from_crs_code = 0;
    std::int32_t to_crs_code = 0;
    std::int32_t output_option = 0;
    std::string output_folder = "output";
    std::string file_name_modifier = ".out";
    std::int32_t output_format = 1;
    bool use_mask_for_output = false;
    bool output_name = true;
    bool output_geog = true;
    bool output_geog_height = true;
    bool output_dmsh = true;
    bool output_grid = true;
    bool output_grid_elev = true;
    bool output_geocen = true;
    bool output_epoch = false;
    char output_delimiter = ',';
    std::int32_t ndp_deg = 8;
};

struct WendleProject {
    std::int32_t crsCode = 0; // EPSG code
    std::string stationFile;
    std::string workFolder;
    std::string projectName; // not written: Wendle knows its project by the file name
    StationExportParms exportParms;
    StationImportParms importParms;
};

} // namespace Siblings::Wendle

#endif
