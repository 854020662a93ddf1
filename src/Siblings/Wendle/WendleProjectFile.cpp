/*
 * Turns the master project's Wendle block into Wendle's INI project file. renderWendleProject
 * copies the code, station file and work folder into a WendleProject whose station settings keep
 * their member-initializer defaults. It then loads the existing text into an IniSettings, has
 * writeWendleProject set each key over it, and renders the result into `text`.
 */
#include "Siblings/Wendle/WendleProjectFile.h"

namespace Siblings::Wendle {

void writeWendleProject(Ini::IniSettings& ini, const WendleProject& project) {

    // Only these three PROJECT keys carry master-project values. Both station sections are written
    // unconditionally, so a render from the master project puts Wendle's defaults over any station
    // values already in the file.
    ini.writeInteger("PROJECT", "CRS_Code", project.crsCode);
    ini.writeString("PROJECT", "StationFile", project.stationFile);
    ini.writeString("PROJECT", "WorkFolder", project.workFolder);

    const StationExportParms& out = project.exportParms;
    ini.writeBool("STATION_EXPORT", "output_name", out.output_name);
    ini.writeBool("STATION_EXPORT", "output_geog", out.output_geog);
    ini.writeBool("STATION_EXPORT", "output_dmsh", out.output_dmsh);
    ini.writeBool("STATION_EXPORT", "output_geog_height", out.output_geog_height);
    ini.writeBool("STATION_EXPORT", "output_grid", out.output_grid);
    ini.writeBool("STATION_EXPORT", "output_grid_elev", out.output_grid_elev);
    ini.writeBool("STATION_EXPORT", "output_geocen", out.output_geocen);
    ini.writeBool("STATION_EXPORT", "output_epoch", out.output_epoch);
    ini.writeChar("STATION_EXPORT", "delimiter", out.delimiter);
    ini.writeInteger("STATION_EXPORT", "ndp_deg", out.ndp_deg);

    // The import section reuses export key names (delimiter, output_name, ndp_deg, ...), which
    // stay apart only by section. Its delimiter is a string written with writeString, while the
    // export delimiter is a single char written with writeChar.
    const StationImportParms& in = project.importParms;
    ini.writeInteger("STATION_IMPORT", "input_file_type", in.input_file_type);
    ini.writeString("STATION_IMPORT", "format_string", in.format_string);
    ini.writeString("STATION_IMPORT", "delimiter", in.delimiter);
    ini.writeInteger("STATION_IMPORT", "from_crs_code", in.from_crs_code);
    ini.writeInteger("STATION_IMPORT", "to_crs_code", in.to_crs_code);
    ini.writeInteger("STATION_IMPORT", "output_option", in.output_option);
    ini.writeString("STATION_IMPORT", "output_folder", in.output_folder);
    ini.writeString("STATION_IMPORT", "file_name_modifier", in.file_name_modifier);
    ini.writeInteger("STATION_IMPORT", "output_format", in.output_format);
    ini.writeBool("STATION_IMPORT", "use_mask_for_output", in.use_mask_for_output);
    ini.writeBool("STATION_IMPORT", "output_name", in.output_name);
    ini.writeBool("STATION_IMPORT", "output_geog", in.output_geog);
    ini.writeBool("STATION_IMPORT", "output_geog_height", in.output_geog_height);
    ini.writeBool("STATION_IMPORT", "output_dmsh", in.output_dmsh);
    ini.writeBool("STATION_IMPORT", "output_grid", in.output_grid);
    ini.writeBool("STATION_IMPORT", "output_grid_elev", in.output_grid_elev);
    ini.writeBool("STATION_IMPORT", "output_geocen", in.output_geocen);
    ini.writeBool("STATION_IMPORT", "output_epoch", in.output_epoch);
    ini.writeChar("STATION_IMPORT", "output_delimiter", in.output_delimiter);
    ini.writeInteger("STATION_IMPORT", "ndp_deg", in.ndp_deg);
}

Utils::FileResult renderWendleProject(const App::ProjectParms& project, std::string_view existing,
                                      std::string& text) {
    WendleProject wendle;
    wendle.crsCode = project.wendle.crsCode;
    wendle.stationFile = project.wendle.stationFile;
    wendle.workFolder = project.wendle.workFolder;
    wendle.projectName = project.details.name;
    // Seeding the settings with the existing bytes lets the render carry over the keys that
    // writeWendleProject does not write.
    Ini::IniSettings ini(Ini::IniSettings::FileBytes{existing});
    writeWendleProject(ini, wendle);
    // The render's FileResult is returned as is, so a failure there reaches the caller.
    return ini.render(text);
}

} // namespace Siblings::Wendle
