/*
 * Writes the output and display records of a Meridale project into an INI store. Each function
 * takes the shared IniSettings, a section name supplied by the caller and one record, and makes
 * one write call per field under a fixed key, keeping no state of its own. InfoParms feeds two
 * writers: the header and client comments go to one section and the title and text entries to
 * another. Variable-length lists are flattened into a count key followed by keys built with
 * Ini::indexedKey from the element index, so a reader has to read the count first to know which
 * indexed keys exist.
 */
#include "Siblings/Meridale/MeridaleOutputWriters.h"

#include "Ini/IniSettings.h"

namespace Siblings::Meridale {

// Writes the two polygon flags first, then range and bearing through writeDouble with 6 as its
// last argument, the figure this file passes for every double outside the PlotEdit section.
void writeSurveyOffsetSection(Ini::IniSettings& ini, const std::string& section,
                              const SurveyOffsetParms& parms) {
    ini.writeBool(section, "apply_to_survey_polygon", parms.applyToSurveyPolygon);
    ini.writeBool(section, "apply_to_exclusion_polygon", parms.applyToExclusionPolygon);
    ini.writeDouble(section, "range", parms.range, 6);
    ini.writeDouble(section, "bearing", parms.bearing, 6);
}

// Mixes value kinds per key: the name is a string, pos, numbering_mode and cmp_for_line_numbering
// go through writeInteger, and the first line number and its increment go through writeDouble, so
// each key has to be read back with the matching type.
void writeLineNameSection(Ini::IniSettings& ini, const std::string& section,
                          const LineNameParms& parms) {
    ini.writeString(section, "name", parms.name);
    ini.writeInteger(section, "pos", parms.pos);
    ini.writeInteger(section, "numbering_mode", parms.numberingMode);
    ini.writeDouble(section, "first_sail_line_number", parms.firstSailLineNumber, 6);
    ini.writeDouble(section, "sail_line_number_increment", parms.sailLineNumberIncrement, 6);
    ini.writeInteger(section, "cmp_for_line_numbering", parms.cmpForLineNumbering);
    ini.writeBool(section, "include_dir_in_linename", parms.includeDirInLinename);
}

// Nearly all keys come from parms.header; the last key, header_client_comment, comes from
// parms.headerClientComment on InfoParms itself, which is why this writer takes the whole
// InfoParms rather than just the header.
void writePxHeaderSection(Ini::IniSettings& ini, const std::string& section,
                          const InfoParms& parms) {
    // A reference, not a copy, so the many string fields below are read in place.
    const InfoHeader& header = parms.header;
    ini.writeString(section, "project_id", header.projectId);
    ini.writeString(section, "survey_area", header.surveyArea);
    ini.writeString(section, "survey_details", header.surveyDetails);
    ini.writeString(section, "survey_layout_description", header.surveyLayoutDescription);
    ini.writeInteger(section, "country_code_numeric", header.countryCodeNumeric);
    ini.writeString(section, "country_code_text", header.countryCodeText);
    // The two dates go through writeDateTime, so their text form is decided by IniSettings, not
    // here.
    ini.writeDateTime(section, "start_date", header.startDate);
    ini.writeDateTime(section, "issue_date", header.issueDate);
    ini.writeString(section, "tape_version", header.tapeVersion);
    ini.writeString(section, "client", header.client);
    ini.writeString(section, "geophysical_contractor", header.geophysicalContractor);
    ini.writeString(section, "positioning_contractor", header.positioningContractor);
    ini.writeString(section, "position_processing_contractor", header.positionProcessingContractor);
    ini.writeInteger(section, "rx_groups_per_shot", header.rxGroupsPerShot);
    ini.writeString(section, "vertical_datum", header.verticalDatum);
    ini.writeString(section, "field_computer", header.fieldComputer);
    ini.writeString(section, "coordinate_position", header.coordinatePosition);
    ini.writeString(section, "offset_from_coordinate_position",
                    header.offsetFromCoordinatePosition);
    ini.writeString(section, "clock_time", header.clockTime);
    // The comment lines are handed over as one list in a single call; how they are spread across
    // keys is left to writeStringList.
    ini.writeStringList(section, "header_client_comment", parms.headerClientComment);
}

// Writes InfoCount, then a title key and a text key per entry using the entry's zero-based index.
// With three entries that is InfoCount 3 and pairs for indices 0, 1 and 2; with none it is
// InfoCount 0 and no pairs.
void writeGeneralInfoSection(Ini::IniSettings& ini, const std::string& section,
                             const InfoParms& parms) {
    // The vector size is cast to std::int32_t to be written as an integer, and the count goes out
    // before any indexed key.
    ini.writeInteger(section, "InfoCount", static_cast<std::int32_t>(parms.entries.size()));
    for (std::size_t i = 0; i < parms.entries.size(); ++i) {
        // Title and text share the loop index, so the same index in both key names refers to the
        // same entry.
        ini.writeString(section, Ini::indexedKey("Info_title", i), parms.entries[i].title);
        ini.writeString(section, Ini::indexedKey("Info_text", i), parms.entries[i].text);
    }
}

// Follows the same pattern as the info entries: GraphicsFileCount, then path, colour, plot and
// report_plot keys for each file, all indexed by the file's position in parms.files.
void writeImportSection(Ini::IniSettings& ini, const std::string& section,
                        const GraphicsParms& parms) {
    ini.writeInteger(section, "GraphicsFileCount", static_cast<std::int32_t>(parms.files.size()));
    for (std::size_t i = 0; i < parms.files.size(); ++i) {
        // Bound by reference for the four writes of this iteration.
        const GraphicsFileInfo& file = parms.files[i];
        ini.writeString(section, Ini::indexedKey("GraphicsFile_path", i), file.path);
        // Meridale reads the colour as a decimal integer, not in the hexadecimal colour form.
        ini.writeInteger(section, Ini::indexedKey("GraphicsFile_colour", i), file.colour);
        ini.writeBool(section, Ini::indexedKey("GraphicsFile_plot", i), file.plot);
        // plot and reportPlot are separate flags written under separate keys, so one file can have
        // one set and not the other.
        ini.writeBool(section, Ini::indexedKey("GraphicsFile_report_plot", i), file.reportPlot);
    }
}

// Writes the fields as a flat run of keys with no conditions. Keys that belong to a disabled
// output, such as a format version whose output flag is false, are still written with their
// current values.
void writeOutputSection(Ini::IniSettings& ini, const std::string& section,
                        const OutputParms& parms) {
    ini.writeString(section, "root_file_name", parms.rootFileName);
    ini.writeInteger(section, "sps_format_revision", parms.spsFormatRevision);
    ini.writeBool(section, "dmm", parms.dmm);
    ini.writeBool(section, "crs_id_in_file_name", parms.crsIdInFileName);
    ini.writeBool(section, "output_master_write", parms.outputMasterWrite);
    ini.writeBool(section, "clear_output_dir", parms.clearOutputDir);
    ini.writeBool(section, "output_sail_lines_p190", parms.outputSailLinesP190);
    ini.writeBool(section, "output_sail_lines_p111", parms.outputSailLinesP111);
    // Each p111 output flag is followed by its own format version key, written whatever the flag
    // holds.
    ini.writeInteger(section, "output_sail_lines_p111_format_version",
                     parms.outputSailLinesP111FormatVersion);
    ini.writeString(section, "sail_line_file_name_suffix", parms.sailLineFileNameSuffix);
    ini.writeBool(section, "output_cmp_lines_p190", parms.outputCmpLinesP190);
    ini.writeBool(section, "output_cmp_lines_p111", parms.outputCmpLinesP111);
    ini.writeInteger(section, "output_cmp_lines_p111_format_version",
                     parms.outputCmpLinesP111FormatVersion);
    ini.writeBool(section, "output_sps_s", parms.outputSpsS);
    ini.writeBool(section, "output_sps_r", parms.outputSpsR);
    ini.writeBool(section, "output_sps_s_gam", parms.outputSpsSGam);
    ini.writeBool(section, "output_sps_cmp", parms.outputSpsCmp);
    ini.writeBool(section, "output_sps_node_r", parms.outputSpsNodeR);
    ini.writeBool(section, "output_sps_poly_r", parms.outputSpsPolyR);
    ini.writeString(section, "cmp_line_file_name_suffix", parms.cmpLineFileNameSuffix);
    ini.writeBool(section, "output_line_length_p190", parms.outputLineLengthP190);
    ini.writeBool(section, "output_feather_p190", parms.outputFeatherP190);
    ini.writeBool(section, "output_p190_src_poly", parms.outputP190SrcPoly);
    ini.writeBool(section, "output_p190_rx_poly", parms.outputP190RxPoly);
    ini.writeBool(section, "output_bin_definition_p698", parms.outputBinDefinitionP698);
    ini.writeBool(section, "output_bin_definition_p611", parms.outputBinDefinitionP611);
    ini.writeInteger(section, "output_bin_definition_p611_format_version",
                     parms.outputBinDefinitionP611FormatVersion);
    ini.writeBool(section, "output_report_pdf", parms.outputReportPdf);
    ini.writeBool(section, "output_report_txt", parms.outputReportTxt);
    // The two logo paths are separate keys with numbered names, not an indexed list with a count
    // like the import files.
    ini.writeString(section, "logo_file_path_1", parms.logoFilePath1);
    ini.writeString(section, "logo_file_path_2", parms.logoFilePath2);
    ini.writeString(section, "report_header", parms.reportHeader);
    ini.writeBool(section, "output_shapefile_polylineM", parms.outputShapefilePolylineM);
    ini.writeBool(section, "legs_as_separate_lines_in_polylineM",
                  parms.legsAsSeparateLinesInPolylineM);
    ini.writeBool(section, "output_shapefile_pointM", parms.outputShapefilePointM);
    ini.writeBool(section, "output_shapefile_survey_polygon", parms.outputShapefileSurveyPolygon);
    ini.writeBool(section, "output_shapefile_ff_polygon", parms.outputShapefileFfPolygon);
    ini.writeBool(section, "output_shapefile_obn_src_polygon", parms.outputShapefileObnSrcPolygon);
    ini.writeBool(section, "output_shapefile_obn_rx_polygon", parms.outputShapefileObnRxPolygon);
    ini.writeBool(section, "output_shapefile_obn_nodes", parms.outputShapefileObnNodes);
    ini.writeInteger(section, "shapefile_output_sp_interval", parms.shapefileOutputSpInterval);
    ini.writeInteger(section, "shapefile_output_label_interval",
                     parms.shapefileOutputLabelInterval);
    ini.writeBool(section, "output_dxf", parms.outputDxf);
    ini.writeBool(section, "output_map_pdf", parms.outputMapPdf);
    ini.writeBool(section, "output_csv", parms.outputCsv);
    ini.writeBool(section, "output_kml", parms.outputKml);
    // kml_point_interval is written whether or not output_kml is set.
    ini.writeInteger(section, "kml_point_interval", parms.kmlPointInterval);
    ini.writeBool(section, "kml_zip", parms.kmlZip);
    ini.writeBool(section, "output_tarnwick", parms.outputTarnwick);
}

// Starts with the layer flags as one writeBoolArray call under the base key layer, then writes the
// remaining fields as single keys.
void writeMapSection(Ini::IniSettings& ini, const std::string& section, const MapParms& parms) {
    ini.writeBoolArray(section, "layer", parms.layers);
    ini.writeInteger(section, "paper_size", parms.paperSize);
    ini.writeDouble(section, "grid_spacing", parms.gridSpacing, 6);
    ini.writeInteger(section, "info_pos", parms.infoPos);
    ini.writeDouble(section, "l_margin", parms.lMargin, 6);
    ini.writeDouble(section, "r_margin", parms.rMargin, 6);
    ini.writeDouble(section, "t_margin", parms.tMargin, 6);
    ini.writeDouble(section, "b_margin", parms.bMargin, 6);
    ini.writeBool(section, "sp", parms.sp);
    ini.writeDouble(section, "sp_interval", parms.spInterval, 6);
    ini.writeBool(section, "sp_modulus_interval", parms.spModulusInterval);
    ini.writeBool(section, "tick", parms.tick);
    ini.writeInteger(section, "tick_interval", parms.tickInterval);
    ini.writeInteger(section, "size", parms.size);
    ini.writeInteger(section, "coastline_resolution", parms.coastlineResolution);
    // The mode, all four explicit limits and the border value are written together with no check
    // of the mode, so the limits keep their values in the file whichever mode is set.
    ini.writeInteger(section, "coastline_limits_mode", parms.coastlineLimitsMode);
    ini.writeDouble(section, "coastline_limit_max_lat", parms.coastlineLimitMaxLat, 6);
    ini.writeDouble(section, "coastline_limit_min_lat", parms.coastlineLimitMinLat, 6);
    ini.writeDouble(section, "coastline_limit_max_lon", parms.coastlineLimitMaxLon, 6);
    ini.writeDouble(section, "coastline_limit_min_lon", parms.coastlineLimitMinLon, 6);
    ini.writeDouble(section, "coastlines_auto_limit_border_deg", parms.coastlinesAutoLimitBorderDeg,
                    6);
}

// The only writer here that passes 3 instead of 6 as writeDouble's last argument, for all three of
// its doubles.
void writePlotEditSection(Ini::IniSettings& ini, const std::string& section,
                          const PlotEditParms& parms) {
    ini.writeInteger(section, "obn_node_detour_mode", parms.obnNodeDetourMode);
    ini.writeDouble(section, "obn_node_detour_turn_radius", parms.obnNodeDetourTurnRadius, 3);
    ini.writeDouble(section, "infill_lines_azimuth_deg", parms.infillLinesAzimuthDeg, 3);
    ini.writeDouble(section, "infill_lines_separation", parms.infillLinesSeparation, 3);
}

// Every key here is written with writeBool. The project writer names this section with a literal
// rather than the versioned name it uses for the other sections.
void writePlotLayerSection(Ini::IniSettings& ini, const std::string& section,
                           const PlotLayerParms& parms) {
    ini.writeBool(section, "lines", parms.lines);
    ini.writeBool(section, "lines_sail", parms.linesSail);
    ini.writeBool(section, "lines_sail_infill", parms.linesSailInfill);
    ini.writeBool(section, "lines_sail_for", parms.linesSailFor);
    ini.writeBool(section, "lines_sail_rev", parms.linesSailRev);
    ini.writeBool(section, "lines_cmp", parms.linesCmp);
    ini.writeBool(section, "lines_cmp_for", parms.linesCmpFor);
    ini.writeBool(section, "lines_cmp_rev", parms.linesCmpRev);
    ini.writeBool(section, "lines_labels", parms.linesLabels);
    // The key sp also appears in the map section; the two do not collide because each writer
    // writes into its own section.
    ini.writeBool(section, "sp", parms.sp);
    ini.writeBool(section, "sp_infill", parms.spInfill);
    ini.writeBool(section, "sp_labels", parms.spLabels);
    ini.writeBool(section, "sp_connect", parms.spConnect);
    ini.writeBool(section, "bin_grid", parms.binGrid);
    ini.writeBool(section, "bin_grid_outline", parms.binGridOutline);
    ini.writeBool(section, "bin_grid_lines", parms.binGridLines);
    ini.writeBool(section, "bin_grid_labels", parms.binGridLabels);
    ini.writeBool(section, "polygons", parms.polygons);
    ini.writeBool(section, "polygon_node", parms.polygonNode);
    ini.writeBool(section, "polygon_node_adjusted", parms.polygonNodeAdjusted);
    ini.writeBool(section, "polygon_excl", parms.polygonExcl);
    ini.writeBool(section, "polygon_excl_adjusted", parms.polygonExclAdjusted);
    ini.writeBool(section, "polygon_ff_node", parms.polygonFfNode);
    ini.writeBool(section, "polygon_ff_excl", parms.polygonFfExcl);
    ini.writeBool(section, "obn_polygons_src", parms.obnPolygonsSrc);
    ini.writeBool(section, "obn_polygon_src", parms.obnPolygonSrc);
    ini.writeBool(section, "obn_polygon_src_adjusted", parms.obnPolygonSrcAdjusted);
    ini.writeBool(section, "obn_polygon_src_hires", parms.obnPolygonSrcHires);
    ini.writeBool(section, "obn_polygons_rx", parms.obnPolygonsRx);
    ini.writeBool(section, "obn_nodes", parms.obnNodes);
    ini.writeBool(section, "obn_nodes_orig", parms.obnNodesOrig);
    ini.writeBool(section, "obn_nodes_adj", parms.obnNodesAdj);
    ini.writeBool(section, "obn_nodes_moved", parms.obnNodesMoved);
    ini.writeBool(section, "obn_nodes_removed", parms.obnNodesRemoved);
    ini.writeBool(section, "obn_node_labels", parms.obnNodeLabels);
    ini.writeBool(section, "obn_node_connect", parms.obnNodeConnect);
    ini.writeBool(section, "obn_polygon_excl_source", parms.obnPolygonExclSource);
    ini.writeBool(section, "obn_polygon_excl_source_manual", parms.obnPolygonExclSourceManual);
    ini.writeBool(section, "obn_polygon_excl_rx", parms.obnPolygonExclRx);
    ini.writeBool(section, "obn_polygon_excl_rx_manual", parms.obnPolygonExclRxManual);
    ini.writeBool(section, "import", parms.import);
    ini.writeBool(section, "import_labels", parms.importLabels);
    ini.writeBool(section, "coastlines", parms.coastlines);
    ini.writeBool(section, "user_content", parms.userContent);
    ini.writeBool(section, "user_content_poi", parms.userContentPoi);
    // From here the *_expanded flags follow the layer switches in the same section, one per group
    // such as lines, bin grid and polygons.
    ini.writeBool(section, "lines_expanded", parms.linesExpanded);
    ini.writeBool(section, "bin_grid_expanded", parms.binGridExpanded);
    ini.writeBool(section, "polygons_expanded", parms.polygonsExpanded);
    ini.writeBool(section, "obn_polygons_src_expanded", parms.obnPolygonsSrcExpanded);
    ini.writeBool(section, "obn_polygons_rx_expanded", parms.obnPolygonsRxExpanded);
    ini.writeBool(section, "obn_nodes_expanded", parms.obnNodesExpanded);
    ini.writeBool(section, "obn_src_excl_expanded", parms.obnSrcExclExpanded);
    ini.writeBool(section, "obn_rx_excl_expanded", parms.obnRxExclExpanded);
    ini.writeBool(section, "import_expanded", parms.importExpanded);
    ini.writeBool(section, "user_content_expanded", parms.userContentExpanded);
}

} // namespace Siblings::Meridale
