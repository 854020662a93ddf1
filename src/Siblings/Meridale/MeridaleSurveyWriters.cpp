/*
 * Serializes the survey-definition parts of a Meridale project into an IniSettings object, one
 * function per section, and each function writes the fields of its parameter struct as keys in the
 * section name the caller passes. Repeated blocks are built from smaller pieces.
 * writeExternalFileParms writes the settings of one external data file under a key prefix. The two
 * list writers write a count key, then call writeExternalFileParms once per entry with an indexed
 * prefix and add that entry's own indexed keys. Geometry and OBN reuse these helpers for their
 * single files and their file lists. The caller chooses the section name, and so the version, that
 * each writer targets.
 */
#include "Siblings/Meridale/MeridaleSurveyWriters.h"

#include "Ini/IniSettings.h"

namespace Siblings::Meridale {

void writeExternalFileParms(Ini::IniSettings& ini, const std::string& section,
                            const std::string& prefix, const Siblings::Shared::ExdatParms& parms) {
    // Every key of the block is the prefix, then "_", then a fixed name. Two blocks in one section
    // therefore stay apart only through distinct prefixes, as with polyfile_parms and
    // linefile_parms in writeGeometrySection.
    const std::string p = prefix + "_";
    ini.writeString(section, p + "format", parms.format, true);
    ini.writeString(section, p + "data_file_path", parms.dataFilePath);
    ini.writeBool(section, p + "delimited", parms.delimited);
    ini.writeString(section, p + "delimiter", parms.delimiter, true);
    ini.writeInteger(section, p + "start_record", parms.startRecord);
    ini.writeBool(section, p + "colon_as_delimiter", parms.colonAsDelimiter);
    ini.writeBool(section, p + "polyline_endpoints_only", parms.polylineEndpointsOnly);
    ini.writeString(section, p + "shpdb_line_name_field", parms.shpLineNameField, true);
    ini.writeString(section, p + "shpdb_fsp_field", parms.shpFirstSpField, true);
    ini.writeString(section, p + "shpdb_lsp_field", parms.shpLastSpField, true);
    ini.writeString(section, p + "shpdb_sp_field", parms.shpSpField, true);
}

void writePolygonFileList(Ini::IniSettings& ini, const std::string& section,
                          const std::string& prefix, const std::vector<PreplotPolygonParms>& list) {
    const std::string p = prefix + "_";
    // The count is written first and equals list.size(), so a reader learns how many indexed
    // entries follow. An empty list writes only this key, with 0. The size is narrowed to 32 bits.
    ini.writeInteger(section, p + "count", static_cast<std::int32_t>(list.size()));
    for (std::size_t i = 0; i < list.size(); ++i) {
        const PreplotPolygonParms& entry = list[i];
        // The entry's file block uses the indexed prefix itself as its prefix, so for
        // excl_polyfile_parms and i = 0 its keys hang off indexedKey("excl_polyfile_parms", 0).
        // The entry's own fields below are indexed after the field name instead, as in
        // indexedKey("excl_polyfile_parms_type", 0).
        writeExternalFileParms(ini, section, Ini::indexedKey(prefix, i), entry.file);
        ini.writeInteger(section, Ini::indexedKey(p + "type", i), entry.type);
        ini.writeInteger(section, Ini::indexedKey(p + "target", i), entry.target);
        ini.writeInteger(section, Ini::indexedKey(p + "action", i), entry.action);
        // The exclusion distance is written with precision 3, while the receiver spacing values
        // use 6.
        ini.writeDouble(section, Ini::indexedKey(p + "excl_dist", i), entry.exclDist, 3);
        ini.writeBool(section, Ini::indexedKey(p + "plot", i), entry.plot);
        ini.writeInteger(section, Ini::indexedKey(p + "plot_colour", i), entry.plotColour);
    }
}

void writeReceiverFileList(Ini::IniSettings& ini, const std::string& section,
                           const std::string& prefix,
                           const std::vector<OBNReceiverFileParms>& list) {
    const std::string p = prefix + "_";
    // Same layout as writePolygonFileList: the count, then for each entry its file block under the
    // indexed prefix and its own indexed keys.
    ini.writeInteger(section, p + "count", static_cast<std::int32_t>(list.size()));
    for (std::size_t i = 0; i < list.size(); ++i) {
        const OBNReceiverFileParms& entry = list[i];
        writeExternalFileParms(ini, section, Ini::indexedKey(prefix, i), entry.file);
        // The four node geometry values (direction, along-line and across-line intervals, adjacent
        // offset) are written with precision 6.
        ini.writeDouble(section, Ini::indexedKey(p + "node_line_direction", i),
                        entry.nodeLineDirection, 6);
        ini.writeDouble(section, Ini::indexedKey(p + "node_alongline_interval", i),
                        entry.nodeAlonglineInterval, 6);
        ini.writeDouble(section, Ini::indexedKey(p + "node_acrossline_interval", i),
                        entry.nodeAcrosslineInterval, 6);
        ini.writeDouble(section, Ini::indexedKey(p + "node_alongline_adjacent_offset", i),
                        entry.nodeAlonglineAdjacentOffset, 6);
        ini.writeBool(section, Ini::indexedKey(p + "plot", i), entry.plot);
        ini.writeInteger(section, Ini::indexedKey(p + "plot_colour", i), entry.plotColour);
    }
}

void writeGeneralSection(Ini::IniSettings& ini, const std::string& section,
                         const MeridaleProject& project) {
    // The version date and author are read from the project itself, and the remaining keys from
    // project.general.
    ini.writeDateTime(section, "version_date", project.versionDate);
    ini.writeString(section, "version_author", project.versionAuthor);
    ini.writeString(section, "version_description", project.general.versionDescription);
    ini.writeInteger(section, "survey_type", project.general.surveyType);
    ini.writeBool(section, "is_4d_base", project.general.is4dBase);
}

void writeGeodeticSection(Ini::IniSettings& ini, const std::string& section,
                          const GeodeticParms& parms) {
    // The geodetic struct is copied one field to one key, and the CRS ids are written as strings
    // next to the numeric codes.
    ini.writeInteger(section, "selected_crs_code", parms.selectedCrsCode);
    ini.writeInteger(section, "selected_crs_code_2", parms.selectedCrsCode2);
    ini.writeInteger(section, "selected_op_code", parms.selectedOpCode);
    ini.writeBool(section, "apply_wgs84_trans", parms.applyWgs84Trans);
    ini.writeInteger(section, "selected_op_wgs84_input_code", parms.selectedOpWgs84InputCode);
    ini.writeInteger(section, "selected_op_wgs84_output_code", parms.selectedOpWgs84OutputCode);
    ini.writeBool(section, "second_crs_active", parms.secondCrsActive);
    ini.writeString(section, "crs_id_1", parms.crsId1);
    ini.writeString(section, "crs_id_2", parms.crsId2);
}

void writeBinningGridSection(Ini::IniSettings& ini, const std::string& section,
                             const BinningGridParms& parms) {
    ini.writeInteger(section, "method", parms.method);
    // The grid indices, increments and the E/N origin use precision 6, while latitude, longitude
    // and orientation use 10.
    ini.writeDouble(section, "i_0", parms.i0, 6);
    ini.writeDouble(section, "j_0", parms.j0, 6);
    ini.writeDouble(section, "i_inc", parms.iInc, 6);
    ini.writeDouble(section, "j_inc", parms.jInc, 6);
    ini.writeDouble(section, "origin_E", parms.originE, 6);
    ini.writeDouble(section, "origin_N", parms.originN, 6);
    ini.writeDouble(section, "origin_lat", parms.originLat, 10);
    ini.writeDouble(section, "origin_lon", parms.originLon, 10);
    ini.writeDouble(section, "bin_wid", parms.binWid, 6);
    ini.writeDouble(section, "bin_len", parms.binLen, 6);
    ini.writeDouble(section, "orientation", parms.orientation, 10);
    // The mode, source and type fields are integers written as stored in the model.
    ini.writeInteger(section, "definition_source", parms.definitionSource);
    ini.writeInteger(section, "bin_wid_calc_mode", parms.binWidCalcMode);
    ini.writeInteger(section, "target_alignment", parms.targetAlignment);
    ini.writeInteger(section, "origin_coords_type", parms.originCoordsType);
    ini.writeInteger(section, "origin_location", parms.originLocation);
    ini.writeInteger(section, "extent_mode", parms.extentMode);
    ini.writeInteger(section, "i_offset", parms.iOffset);
    ini.writeInteger(section, "j_offset", parms.jOffset);
    ini.writeDouble(section, "i_max", parms.iMax, 6);
    ini.writeDouble(section, "j_max", parms.jMax, 6);
    ini.writeBool(section, "iaxis_inline", parms.iaxisInline);
    ini.writeBool(section, "auto_grid_orientation", parms.autoGridOrientation);
    ini.writeInteger(section, "polygon_alignment", parms.polygonAlignment);
}

void writeVesselSection(Ini::IniSettings& ini, const std::string& section,
                        const VesselParms& parms) {
    // The length of the list is written, not dfltNumSources, so a list edited after
    // setSourceLayout is stored as it stands.
    ini.writeInteger(section, "SourceDefinitionCount",
                     static_cast<std::int32_t>(parms.sources.size()));
    for (std::size_t i = 0; i < parms.sources.size(); ++i) {
        const SourceDefinition& source = parms.sources[i];
        // Each source is written as id, X and Y under indexed SourceDefinition_* keys, with the
        // coordinates at precision 8.
        ini.writeInteger(section, Ini::indexedKey("SourceDefinition_id", i), source.id);
        ini.writeDouble(section, Ini::indexedKey("SourceDefinition_X", i), source.x, 8);
        ini.writeDouble(section, Ini::indexedKey("SourceDefinition_Y", i), source.y, 8);
    }
    ini.writeInteger(section, "dflt_num_sources", parms.dfltNumSources);
    ini.writeInteger(section, "dflt_source_start_id", parms.dfltSourceStartId);
    // dfltSourceSep is an integer in the model and is passed to writeDouble, so it is converted to
    // double here.
    ini.writeDouble(section, "dflt_source_sep", parms.dfltSourceSep, 6);
    ini.writeDouble(section, "dflt_source_Y_offset", parms.dfltSourceYOffset, 6);
    // Streamers follow the same count-then-indexed pattern as sources and add numRx for each
    // entry.
    ini.writeInteger(section, "StreamerDefinitionCount",
                     static_cast<std::int32_t>(parms.streamers.size()));
    for (std::size_t i = 0; i < parms.streamers.size(); ++i) {
        const StreamerDefinition& streamer = parms.streamers[i];
        ini.writeInteger(section, Ini::indexedKey("StreamerDefinition_id", i), streamer.id);
        ini.writeInteger(section, Ini::indexedKey("StreamerDefinition_num_rx", i), streamer.numRx);
        ini.writeDouble(section, Ini::indexedKey("StreamerDefinition_X", i), streamer.x, 8);
        ini.writeDouble(section, Ini::indexedKey("StreamerDefinition_Y", i), streamer.y, 8);
    }
    // The vessel id and the streamer defaults close the section, after both lists.
    ini.writeInteger(section, "id", parms.id);
    ini.writeDouble(section, "streamer_sep", parms.streamerSep, 6);
    ini.writeDouble(section, "rx_interval", parms.rxInterval, 6);
    ini.writeInteger(section, "dflt_num_streamers", parms.dfltNumStreamers);
    ini.writeInteger(section, "dflt_streamer_start_id", parms.dfltStreamerStartId);
    ini.writeInteger(section, "dflt_num_rx_per_streamer", parms.dfltNumRxPerStreamer);
    ini.writeDouble(section, "dflt_streamer_Y_offset", parms.dfltStreamerYOffset, 6);
}

void writeGeometrySection(Ini::IniSettings& ini, const std::string& section,
                          const GeometryParms& parms) {
    // Geometry holds two single external-file blocks and one list of exclusion polygon files, each
    // told apart by its prefix.
    writeExternalFileParms(ini, section, "polyfile_parms", parms.polyfileParms);
    writeExternalFileParms(ini, section, "linefile_parms", parms.linefileParms);
    writePolygonFileList(ini, section, "excl_polyfile_parms", parms.exclPolyfileParms);
    ini.writeDouble(section, "line_direction", parms.lineDirection, 10);
    ini.writeInteger(section, "sail_line_separation_mode", parms.sailLineSeparationMode);
    ini.writeDouble(section, "sail_line_separation", parms.sailLineSeparation, 6);
    ini.writeDouble(section, "spiral_E0", parms.spiralE0, 6);
    ini.writeDouble(section, "spiral_N0", parms.spiralN0, 6);
    ini.writeDouble(section, "spiral_max_radius", parms.spiralMaxRadius, 6);
    ini.writeDouble(section, "spiral_min_radius", parms.spiralMinRadius, 6);
    ini.writeDouble(section, "spiral_azimuth", parms.spiralAzimuth, 6);
    ini.writeBool(section, "spiral_dir", parms.spiralDir);
    ini.writeDouble(section, "spiral_spacing", parms.spiralSpacing, 6);
    ini.writeDouble(section, "spiral_E1", parms.spiralE1, 6);
    ini.writeDouble(section, "spiral_N1", parms.spiralN1, 6);
    ini.writeDouble(section, "spiral_coil_spacing", parms.spiralCoilSpacing, 6);
    // The segment direction nodes are written as a single integer-list key.
    ini.writeIntegerList(section, "segment_direction_nodes", parms.segmentDirectionNodes);
    ini.writeInteger(section, "segment_border_calculation_type",
                     parms.segmentBorderCalculationType);
    ini.writeDouble(section, "min_segment_gap", parms.minSegmentGap, 6);
}

void writeOBNSection(Ini::IniSettings& ini, const std::string& section, const OBNParms& parms) {
    // The receiver file type and the flags about the receiver files come before the file blocks.
    ini.writeInteger(section, "receiver_file_type", parms.receiverFileType);
    ini.writeBool(section, "node_receiver_file_has_line_names", parms.nodeReceiverFileHasLineNames);
    ini.writeBool(section, "node_receiver_file_has_node_nums", parms.nodeReceiverFileHasNodeNums);
    ini.writeInteger(section, "node_numbering_mode", parms.nodeNumberingMode);
    ini.writeInteger(section, "node_numbering_start", parms.nodeNumberingStart);
    ini.writeInteger(section, "node_numbering_inc", parms.nodeNumberingInc);
    ini.writeInteger(section, "source_polygon_mode", parms.sourcePolygonMode);
    // Two external-file blocks, ordinary and high-resolution source polygons, share the section
    // under different prefixes.
    writeExternalFileParms(ini, section, "source_poly_file_parms", parms.sourcePolyFileParms);
    writeExternalFileParms(ini, section, "source_poly_file_hires_parms",
                           parms.sourcePolyFileHiresParms);
    ini.writeDouble(section, "offset_radius", parms.offsetRadius, 6);
    ini.writeDouble(section, "max_rcvr_dist", parms.maxRcvrDist, 6);
    ini.writeDouble(section, "angular_interpolation", parms.angularInterpolation, 6);
    ini.writeBool(section, "cable_breaks_auto", parms.cableBreaksAuto);
    ini.writeInteger(section, "cable_breaks_interval", parms.cableBreaksInterval);
    ini.writeBool(section, "remove_colocated_nodes", parms.removeColocatedNodes);
    ini.writeDouble(section, "remove_colocated_nodes_dist", parms.removeColocatedNodesDist, 6);
    // The receiver list and the OBN exclusion polygon list end the section. The exclusion prefix
    // is not Geometry's excl_polyfile_parms.
    writeReceiverFileList(ini, section, "receiver_file_parms", parms.receiverFileParms);
    writePolygonFileList(ini, section, "excl_polyfile_parms_obn", parms.exclPolyfileParmsObn);
}

void writeShotPointsSection(Ini::IniSettings& ini, const std::string& section,
                            const ShotPointParms& parms) {
    // first_num and inc are doubles written at precision 6, while ndp is written as an integer.
    ini.writeInteger(section, "distance_mode", parms.distanceMode);
    ini.writeInteger(section, "num_source", parms.numSource);
    ini.writeDouble(section, "first_num", parms.firstNum, 6);
    ini.writeDouble(section, "inc", parms.inc, 6);
    ini.writeInteger(section, "ndp", parms.ndp);
    ini.writeDouble(section, "interval", parms.interval, 6);
    ini.writeInteger(section, "output_interval", parms.outputInterval);
    ini.writeInteger(section, "record_type", parms.recordType);
    ini.writeInteger(section, "shooting_point", parms.shootingPoint);
    // The two instrument codes are single characters and go through writeChar.
    ini.writeChar(section, "instrument_code_src", parms.instrumentCodeSrc);
    ini.writeChar(section, "instrument_code_rcvr", parms.instrumentCodeRcvr);
    ini.writeBool(section, "align_sps", parms.alignSps);
    ini.writeInteger(section, "run_in", parms.runIn);
    ini.writeInteger(section, "run_out", parms.runOut);
    ini.writeBool(section, "dithering", parms.dithering);
    // The dither range is written whether or not dithering is set.
    ini.writeDouble(section, "dither_range", parms.ditherRange, 6);
    ini.writeInteger(section, "max_sps_per_line", parms.maxSpsPerLine);
}

} // namespace Siblings::Meridale
