/*
 * Writes a HarrowProject into an INI store, with one writer per settings group, each fixing its
 * section name and the key spelling Harrow reads. writeHarrowProject calls these writers in a
 * fixed order and writes the few single keys itself. Several writers share a section: writeQc,
 * writeFeatherAndAttributes and writePlotFlags all write to QC. renderHarrowProject builds a fresh
 * project from the master project's Harrow folder and sequence, loads the existing file text into
 * a store, writes the project into it and renders the result into the caller's string.
 */
#include "Siblings/Harrow/HarrowProjectFile.h"

#include <array>
#include <utility>

namespace Siblings::Harrow {

namespace {

using Ini::IniSettings;

// Harrow reads its reals with three decimals, except those of the tide section.
void writeReal(IniSettings& ini, const std::string& section, const std::string& key, double value) {
    // Every real in the file except the tide values goes through here, so changing this precision
    // changes all of them at once.
    ini.writeDouble(section, key, value, 3);
}

// The folder keys come straight from HarrowFolders. The sequence saves column, length, direction,
// time flag and start date, while the line number and line type save only column, length and
// direction.
void writeGeneral(IniSettings& ini, const HarrowProjectMainParms& m) {
    const std::string s = "GENERAL";
    ini.writeString(s, "Projectfolder", m.folders.projectFolder);
    ini.writeString(s, "database_dir", m.folders.databaseFolder);
    ini.writeString(s, "output_dir", m.folders.outputFolder);
    ini.writeString(s, "report_dir", m.folders.reportsFolder);
    ini.writeInteger(s, "Seqstart", m.sequence.startColumn);
    ini.writeInteger(s, "Seqlen", m.sequence.length);
    ini.writeBool(s, "Seqfromright", m.sequence.fromRight);
    ini.writeBool(s, "Seqtime", m.sequence.seqFromTime);
    ini.writeString(s, "Startdate", m.sequence.startDate);
    ini.writeInteger(s, "line_num_start", m.lineNumber.startColumn);
    ini.writeInteger(s, "line_num_len", m.lineNumber.length);
    ini.writeBool(s, "line_num_from_right", m.lineNumber.fromRight);
    ini.writeInteger(s, "line_type_start", m.lineType.startColumn);
    ini.writeInteger(s, "line_type_len", m.lineType.length);
    ini.writeBool(s, "line_type_from_right", m.lineType.fromRight);
    ini.writeInteger(s, "NumShotsForNodeSearch", m.numShotsForNodeSearch);
    ini.writeBool(s, "AllowShortLines", m.allowShortLines);
    ini.writeBool(s, "allow_waypoints_after_header", m.allowWaypointsAfterHeader);
}

// The last-sent time uses the store's date-time writer, the only such key in this file.
void writeCloudQc(IniSettings& ini, const Siblings::Shared::SCNParms& c) {
    const std::string s = "CLOUDQC";
    ini.writeBool(s, "apply", c.apply);
    ini.writeBool(s, "local_computer", c.localComputer);
    ini.writeString(s, "cloud_root_dir", c.cloudRootFolder);
    ini.writeString(s, "project_title", c.projectTitle);
    ini.writeString(s, "project_name", c.projectName);
    ini.writeBool(s, "status_report_active", c.statusReportActive);
    ini.writeString(s, "status_report_email_list", c.statusReportEmailList);
    ini.writeDateTime(s, "status_report_last_sent_date", c.statusReportLastSent);
}

// Writes the enable flag of seven QC kinds, then the sort and automatic processing options, the
// integrity settings, and the offsets and nodes config names and CSV files. Settings for streamer
// depths, receiver interval, feather and attributes are written by other writers.
void writeQc(IniSettings& ini, const Siblings::Shared::QCParms& q) {
    const std::string s = "QC";
    ini.writeBool(s, "QCIntegrity", q.integrity.enabled);
    ini.writeBool(s, "QCOffsets", q.offsets.enabled);
    ini.writeBool(s, "QCNodes", q.nodes.enabled);
    ini.writeBool(s, "QCStreamerDepths", q.streamerDepths.enabled);
    ini.writeBool(s, "QCReceiverInterval", q.receiverInterval.enabled);
    ini.writeBool(s, "QCFeather", q.feather.enabled);
    ini.writeBool(s, "QCAttributes", q.attributes.enabled);
    ini.writeString(s, "ref_p1_file_extended_path", q.refP1FileExtendedPath);
    ini.writeInteger(s, "QCSortOptionsCol", q.sortOptionsColumn);
    ini.writeBool(s, "QCSortOptionsReverse", q.sortOptionsReverse);
    ini.writeBool(s, "QCAutoProcessNew", q.autoProcessNew);
    ini.writeInteger(s, "qc_auto_process_time", q.autoProcessTime);
    ini.writeString(s, "QcIntegrityTxtFile", q.integrity.txtFile);
    ini.writeBool(s, "QcIntegrityTxtAutoTxtFile", q.integrity.autoTxtFile);
    ini.writeInteger(s, "Qcnvessels", q.integrity.numVessels);
    ini.writeInteger(s, "Qcnstreamers", q.integrity.numStreamers);
    ini.writeInteger(s, "Qcnreceivers", q.integrity.numReceivers);
    ini.writeString(s, "Qcsourcesequence", q.integrity.sourceSequence);
    ini.writeInteger(s, "Qcspinterval", q.integrity.spInterval);
    ini.writeInteger(s, "Qcformatchecking", q.integrity.formatChecking);
    ini.writeBool(s, "Qcformatcheckstrict", q.integrity.strictFormatCheck);
    ini.writeBool(s, "Qcformatcheckallowhires", q.integrity.formatCheckAllowsHighResolution);
    ini.writeBool(s, "QcIntegrityHeaderComparison", q.integrity.headerComparison);
    ini.writeBool(s, "QcIntegrityHeaderComparisonIncludeComments",
                  q.integrity.headerComparisonIncludesComments);
    ini.writeBool(s, "QcIntegrityCheckEPSG", q.integrity.checkEpsgCodes);
    ini.writeString(s, "Qcconfigname", q.offsets.configName);
    // The offsets keys carry no number, while the nodes keys below use the Qc2 prefix, which keeps
    // the two sets apart in one section.
    ini.writeString(s, "Qccsvfile", q.offsets.csvFile);
    ini.writeBool(s, "Qcautocsvfile", q.offsets.autoCsvFile);
    ini.writeInteger(s, "Qcazimuth", q.offsets.azimuth);
    ini.writeBool(s, "Runlacqc", q.offsets.runLacQc);
    ini.writeString(s, "Qc2Configname", q.nodes.configName);
    ini.writeString(s, "Qc2Csvfile", q.nodes.csvFile);
    ini.writeBool(s, "Qc2Autocsvfile", q.nodes.autoCsvFile);
    ini.writeInteger(s, "WpQc2", q.nodes.waypoints.mode);
    ini.writeBool(s, "Runlacqc2", q.nodes.runLacQc);
}

// Streamer depth settings have their own section; change depth, specification and tolerance take
// three decimals through writeReal.
void writeStreamerDepth(IniSettings& ini, const Siblings::Shared::QCStreamerDepthParms& d) {
    const std::string s = "STREAMER_DEPTH";
    ini.writeBool(s, "SdpUseSdp", d.useSdpFile);
    ini.writeInteger(s, "SdpMode", d.mode);
    ini.writeString(s, "SdpSdpfile", d.sdpFile);
    ini.writeString(s, "SdpCsvfile", d.csvFile);
    ini.writeBool(s, "SdpAutocsvfile", d.autoCsvFile);
    writeReal(ini, s, "SdpCngdepth", d.changeDepth);
    writeReal(ini, s, "SdpSpec", d.specification);
    writeReal(ini, s, "SdpTolerance", d.tolerance);
    ini.writeBool(s, "SdpRunlac", d.runLacQc);
}

// Receiver interval analysis has its own section, with the nominal interval and the tolerance as
// three-decimal reals.
void writeRxAnalysis(IniSettings& ini, const Siblings::Shared::QCRxIntervalParms& r) {
    const std::string s = "RX_ANALYSIS";
    ini.writeString(s, "Rxanalysiscsvfile", r.csvFile);
    ini.writeBool(s, "RxAnalysisAutocsvfile", r.autoCsvFile);
    writeReal(ini, s, "RxAnalysisNominal", r.nominalInterval);
    writeReal(ini, s, "RxAnalysisTolerance", r.tolerance);
}

// Writes into the same QC section as writeQc; the attribute keys use dotted names spelled out in
// full.
void writeFeatherAndAttributes(IniSettings& ini, const Siblings::Shared::QCParms& q) {
    const std::string s = "QC";
    ini.writeString(s, "QcFeatherCsvfile", q.feather.csvFile);
    ini.writeBool(s, "QcFeatherAutocsvfile", q.feather.autoCsvFile);
    ini.writeInteger(s, "QcFeatherWp", q.feather.waypoints.mode);
    writeReal(ini, s, "QcFeatherTolerance", q.feather.tolerance);
    ini.writeInteger(s, "qc.attributes.sp_interval", q.attributes.spInterval);
    ini.writeBool(s, "qc.attributes.use_modulus_interval", q.attributes.useModulusInterval);
}

// The comparison defaults come from initHarrowProject, which sets both default folders to the
// project folder.
void writeCompare(IniSettings& ini, const Siblings::Shared::QCCompareParms& c) {
    const std::string s = "COMPARE";
    ini.writeString(s, "default_dir_1", c.defaultFolder1);
    ini.writeString(s, "default_dir_2", c.defaultFolder2);
    ini.writeString(s, "config_name", c.configName);
    ini.writeString(s, "csv_file", c.csvFile);
    ini.writeBool(s, "auto_csv_file", c.autoCsvFile);
    ini.writeBool(s, "parse_line_name", c.parseLineName);
    ini.writeInteger(s, "line_name_col", c.lineNameColumn);
    ini.writeInteger(s, "line_name_len", c.lineNameLength);
    ini.writeBool(s, "run_stat_tests", c.runStatTests);
    ini.writeBool(s, "config_include_rx", c.configIncludesReceivers);
}

// Five flags, each under its own key in the TASTE section.
void writeTaste(IniSettings& ini, const HarrowTasteTests& t) {
    const std::string s = "TASTE";
    ini.writeBool(s, "abs_vals_crossline_plots", t.absValsCrosslinePlots);
    ini.writeBool(s, "run_offset_acc_tests", t.runOffsetAccTests);
    ini.writeBool(s, "run_nodes_acc_tests", t.runNodesAccTests);
    ini.writeBool(s, "run_streamer_depth_acc_tests", t.runStreamerDepthAccTests);
    ini.writeBool(s, "run_comparison_acc_tests", t.runComparisonAccTests);
}

void writeReplay(IniSettings& ini, const HarrowReplayParms& r) {
    const std::string s = "REPLAY";
    ini.writeString(s, "P190Replayfile1", r.p190ReplayFile1);
    ini.writeString(s, "P1ReplayfileInZip1", r.p1ReplayFileInZip1);
    ini.writeString(s, "P190Replayfile2", r.p190ReplayFile2);
    ini.writeString(s, "P1ReplayfileInZip2", r.p1ReplayFileInZip2);
    ini.writeInteger(s, "Replaygride", r.gridE);
    ini.writeInteger(s, "Replaygridn", r.gridN);
    ini.writeBool(s, "Replayvessels", r.showVessels);
    ini.writeBool(s, "Replaysources", r.showSources);
    ini.writeBool(s, "Replayzrecords", r.showZRecords);
    ini.writeBool(s, "Replaycrecords", r.showCRecords);
    ini.writeBool(s, "Replayarecords", r.showARecords);
    ini.writeBool(s, "Replaystreamers", r.showStreamers);
    ini.writeBool(s, "Replayreceivers", r.showReceivers);
    ini.writeBool(s, "Replaytailbuoys", r.showTailBuoys);
    ini.writeBool(s, "Replayechosounders", r.showEchoSounders);
    ini.writeBool(s, "ReplayOtherRecords", r.showOtherRecords);
    ini.writeBool(s, "ReplayErrorEllipses", r.showErrorEllipses);
    ini.writeBool(s, "Replaygrid", r.showGrid);
    ini.writeBool(s, "Replaylabels", r.showLabels);
    ini.writeBool(s, "Replaysurveyline", r.showSurveyLine);
    ini.writeBool(s, "Replaylinerelative", r.lineRelative);
    ini.writeInteger(s, "Replaytrackbarpos", r.trackBarPosition);
    ini.writeBool(s, "Replayplotstreamerdepths", r.plotStreamerDepths);
    writeReal(ini, s, "Replaystreamerdepthmin", r.streamerDepthMin);
    writeReal(ini, s, "Replaystreamerdepthmax", r.streamerDepthMax);
    ini.writeColour(s, "Replaystreamerdepthmincol", r.streamerDepthMinColour);
    ini.writeColour(s, "Replaystreamerdepthmaxcol", r.streamerDepthMaxColour);
    // The count is taken from the vector's size in the same call that writes the list, so the
    // count always matches the entries written with it.
    ini.writeInteger(s, "Replaynumgraphicsfiles",
                     static_cast<std::int32_t>(r.graphicsFiles.size()));
    ini.writeBool(s, "Replayplotextgraphics", r.plotExtGraphics);
    ini.writeGraphicsFileList(s, "ReplayGraphicsAttributes", r.graphicsFiles);
    ini.writeBool(s, "Replayplotcoastline", r.plotCoastline);
    ini.writeInteger(s, "ReplaycoastlineResolution", r.coastlineResolution);
    ini.writeBool(s, "ReplaycoastlineLimits", r.coastlineLimits);
    // The coastline limits are whole-degree integers; passing them here turns each one into a
    // double, written with three decimals like every other real outside the tide section.
    writeReal(ini, s, "ReplaycoastlineMinLon", r.coastlineMinLon);
    writeReal(ini, s, "ReplaycoastlineMaxLon", r.coastlineMaxLon);
    writeReal(ini, s, "ReplaycoastlineMinLat", r.coastlineMinLat);
    writeReal(ini, s, "ReplaycoastlineMaxLat", r.coastlineMaxLat);
    // The window placement goes through the store's own writer under one key.
    ini.writeWindowPlacement(s, "Replaywinparms", r.window);
    ini.writeInteger(s, "WpReplay", r.waypointMode);
}

// Writes the shape file, the file inside its zip, and the numbering options for shot points and
// receivers.
void writeStreamerShape(IniSettings& ini, const HarrowStreamerShapeParms& p) {
    const std::string s = "STREAMER_SHAPE";
    ini.writeString(s, "P190Shapefile", p.p190ShapeFile);
    ini.writeString(s, "P190ShapefileInZip", p.shapeFileInZip);
    ini.writeBool(s, "P190Shapespnumbers", p.showSpNumbers);
    ini.writeBool(s, "P190Shaperxnumbers", p.showReceiverNumbers);
    ini.writeInteger(s, "P190Shapespinterval", p.spNumberInterval);
    ini.writeInteger(s, "P190Shaperxinterval", p.receiverNumberInterval);
}

void writePlotFlags(IniSettings& ini,
                    const std::map<Siblings::Shared::QCType, std::vector<bool>>& flags) {
    using Siblings::Shared::QCType;
    // Each entry pairs a key with the QC kind whose flags it holds, and the static table is built
    // only once. Flags of any kind not listed here, such as integrity, are never written.
    static const std::array<std::pair<const char*, QCType>, 7> lists = {{
        {"PlotFlagsOffsets", QCType::Offsets},
        {"PlotFlagsNodes", QCType::Nodes},
        {"PlotFlagsStreamerDepths", QCType::StrmrDepth},
        {"PlotFlagsRxDepth", QCType::RcvrDepth},
        {"PlotFlagsRxInterval", QCType::RcvrInt},
        {"PlotFlagsFeather", QCType::Feather},
        {"PlotFlagsCompare", QCType::Compare},
    }};
    // All seven keys are written in the QC section on every call, in table order.
    for (const auto& [key, type] : lists) {
        // A type without flags is written as an empty list.
        const auto found = flags.find(type);
        ini.writeBoolList("QC", key, found == flags.end() ? std::vector<bool>() : found->second);
    }
}

void writeExtract(IniSettings& ini, const Siblings::Shared::ExtractParms& e) {
    const std::string s = "EXTRACT";
    ini.writeString(s, "default_dir", e.defaultFolder);
    ini.writeString(s, "output_file", e.outputFile);
    ini.writeString(s, "config_name", e.configName);
    ini.writeBool(s, "negate_depth", e.negateDepth);
    ini.writeString(s, "delimiter", e.delimiter);
    ini.writeBool(s, "output_p1", e.outputP1);
    ini.writeInteger(s, "sp_interval", e.spInterval);
    ini.writeBool(s, "use_modulus_interval", e.useModulusInterval);
    ini.writeBool(s, "rx_modify_reverse", e.rxModifyReverse);
    ini.writeBool(s, "rx_modify_renumber", e.rxModifyRenumber);
    ini.writeBool(s, "rx_modify_renumber_reverse", e.rxModifyRenumberReverse);
    ini.writeInteger(s, "rx_modify_renumber_start_number", e.rxModifyRenumberStartNumber);
    ini.writeInteger(s, "rx_modify_renumber_increment", e.rxModifyRenumberIncrement);
    ini.writeBool(s, "rx_modify_renumber_restart", e.rxModifyRenumberRestart);
    // The count comes first, then one key per record numbered from zero: three records give
    // num_output_records = 3 and output_record_0 to output_record_2, each holding the name that
    // outputRecordName returns.
    ini.writeInteger(s, "num_output_records", static_cast<std::int32_t>(e.outputRecords.size()));
    for (std::size_t i = 0; i < e.outputRecords.size(); ++i)
        ini.writeString(s, "output_record_" + std::to_string(i),
                        Siblings::Shared::outputRecordName(e.outputRecords[i]));
}

// Each coordinate code is followed by its DB source key, for the source CRS, the target CRS, the
// operation and the WGS84 input and output operations.
void writeCoordConvert(IniSettings& ini, const HarrowCoordConvertParms& c) {
    const std::string s = "COORD_CONVERT";
    ini.writeString(s, "Convertdir", c.convertFolder);
    ini.writeString(s, "OutputFilenameModifier", c.outputFilenameModifier);
    ini.writeBool(s, "UseGeogCoords", c.useGeogCoords);
    ini.writeBool(s, "UseIntegerNorthings", c.useIntegerNorthings);
    ini.writeBool(s, "IncludeCrsInFilename", c.includeCrsInFilename);
    ini.writeBool(s, "AddProcessingComments", c.addProcessingComments);
    ini.writeInteger(s, "CrsFromCode", c.crsFromCode);
    ini.writeInteger(s, "CrsFromDBSource", c.crsFromDbSource);
    ini.writeInteger(s, "CrsToCode", c.crsToCode);
    ini.writeInteger(s, "CrsToDBSource", c.crsToDbSource);
    ini.writeInteger(s, "OpCode", c.opCode);
    ini.writeInteger(s, "OpDBSource", c.opDbSource);
    ini.writeBool(s, "ApplyWGS84Transformation", c.applyWgs84Transformation);
    ini.writeInteger(s, "OpCodeWGS84Input", c.opCodeWgs84Input);
    ini.writeInteger(s, "OpWGS84InputDBSource", c.opWgs84InputDbSource);
    ini.writeInteger(s, "OpCodeWGS84Output", c.opCodeWgs84Output);
    ini.writeInteger(s, "OpWGS84OutputDBSource", c.opWgs84OutputDbSource);
}

void writeTide(IniSettings& ini, const Siblings::Shared::TideParms& t) {
    // Tide corrections are written with six decimals, unlike every other real of the file.
    const std::string s = "TIDE";
    ini.writeString(s, "output_filename_modifier", t.outputFilenameModifier);
    ini.writeBool(s, "apply_tidal_reduction", t.applyTidalReduction);
    ini.writeInteger(s, "tide_operation", t.tideOperation);
    ini.writeBool(s, "apply_datum_correction", t.applyDatumCorrection);
    ini.writeDouble(s, "datum_correction", t.datumCorrection, 6);
    ini.writeBool(s, "apply_scale_correction", t.applyScaleCorrection);
    ini.writeDouble(s, "scale_correction", t.scaleCorrection, 6);
    ini.writeDouble(s, "draft", t.draft, 6);
    // The tide data file is not written in this section; writeHarrowProject writes it under
    // TIDE_EXDAT.
    ini.writeString(s, "operation_records", t.operationRecords);
    ini.writeInteger(s, "vertical_datum", t.verticalDatum);
    ini.writeBool(s, "edit_height_units", t.editHeightUnits);
    ini.writeDouble(s, "height_unit_scale", t.heightUnitScale, 6);
    ini.writeString(s, "height_units", t.heightUnits);
    ini.writeInteger(s, "existing_vertical_crs_code", t.existingVerticalCrsCode);
    ini.writeBool(s, "replace_crs", t.replaceCrs);
    ini.writeInteger(s, "new_vertical_crs_code", t.newVerticalCrsCode);
}

// Direction and angle are three-decimal reals; the other values are the filename modifier and four
// flags.
void writeSteeringSimulator(IniSettings& ini, const HarrowSteeringSimulatorParms& p) {
    const std::string s = "STREAMER_STEERING_SIMULATOR";
    ini.writeString(s, "SssFilenameMod", p.filenameModifier);
    ini.writeBool(s, "SssDirectionSource", p.directionSource);
    writeReal(ini, s, "SssDirection", p.direction);
    writeReal(ini, s, "SssAngle", p.angle);
    ini.writeBool(s, "SssRotate", p.rotate);
    ini.writeBool(s, "SssStraighten", p.straighten);
    ini.writeBool(s, "SssParallel", p.parallel);
}

void writeIntersect(IniSettings& ini, const HarrowIntersectParms& p) {
    const std::string s = "INTERSECT";
    ini.writeInteger(s, "intersect_rec_type", p.recordType);
    ini.writeInteger(s, "intersect_output_format", p.outputFormat);
    ini.writeBool(s, "intersect_include_sps_type", p.includeSpsType);
    ini.writeBool(s, "intersect_include_reverse", p.includeReverse);
    ini.writeString(s, "intersect_output_file_path", p.outputFilePath);
}

// Line name numbering saves column, length and direction only, like the line number in GENERAL.
void writeWinFrog(IniSettings& ini, const Siblings::Shared::WinFrogParms& w) {
    const std::string s = "WINFROG";
    ini.writeString(s, "header_file_path", w.headerFilePath);
    ini.writeBool(s, "output_single_file", w.outputSingleFile);
    ini.writeBool(s, "line_name_from_file_name", w.lineNameFromFileName);
    ini.writeInteger(s, "line_name_start", w.lineNameNumbering.startColumn);
    ini.writeInteger(s, "line_name_len", w.lineNameNumbering.length);
    ini.writeBool(s, "line_name_from_right", w.lineNameNumbering.fromRight);
    ini.writeInteger(s, "num_record_setups", static_cast<std::int32_t>(w.recordSetups.size()));
    // Harrow numbers its record setups from 1.
    for (std::size_t k = 1; k <= w.recordSetups.size(); ++k) {
        // With two setups the keys are record_name_1, record_type_1, record_name_2 and
        // record_type_2, read from indexes 0 and 1; an empty list writes only the count of 0. The
        // record type is written as a single character.
        ini.writeString(s, "record_name_" + std::to_string(k), w.recordSetups[k - 1].recordName);
        ini.writeChar(s, "record_type_" + std::to_string(k), w.recordSetups[k - 1].recordType);
    }
}

} // namespace

// Writes every group in a fixed order, so sections shared by several writers, such as QC, receive
// their keys over several calls. The POSTPLOT, SPLIT_FILES and MERGE keys are written inline
// because each of these groups has only one or two keys.
void writeHarrowProject(IniSettings& ini, const HarrowProject& project) {
    writeGeneral(ini, project.main);
    writeCloudQc(ini, project.cloudQc);
    writeQc(ini, project.qc);
    writeStreamerDepth(ini, project.qc.streamerDepths);
    writeRxAnalysis(ini, project.qc.receiverInterval);
    writeFeatherAndAttributes(ini, project.qc);
    writeCompare(ini, project.compare);
    writeTaste(ini, project.tasteTests);
    writeReplay(ini, project.replay);
    writeStreamerShape(ini, project.streamerShape);
    writePlotFlags(ini, project.plotFlags);
    writeExtract(ini, project.extract);
    writeCoordConvert(ini, project.coordConvert);
    ini.writeString("POSTPLOT", "node_config_name", project.postplotNodeConfigName);
    writeTide(ini, project.tide);
    // The tide data file goes through the shared EXDAT writer with its own section name, which
    // keeps it apart from the TIDE keys.
    Siblings::Shared::writeExdatParms(ini, "TIDE_EXDAT", project.tide.tideDataFile);
    writeSteeringSimulator(ini, project.steeringSimulator);
    ini.writeString("SPLIT_FILES", "SplitProjectFile", project.splitFiles.splitProjectFile);
    ini.writeStringList("SPLIT_FILES", "SplitRecentProjectFiles",
                        project.splitFiles.recentSplitProjectFiles);
    ini.writeString("MERGE", "MergeProjectName", project.mergeProjectName);
    writeIntersect(ini, project.intersect);
    writeWinFrog(ini, project.winFrog);
}

Utils::FileResult renderHarrowProject(const App::ProjectParms& project, std::string_view existing,
                                      std::string& text) {
    // Only the project folder and the sequence column, length and direction come from the master
    // project; every other value is a Harrow default.
    HarrowProjectMainParms main;
    setHarrowFolders(main.folders, project.harrow.projectFolder);
    main.sequence.startColumn = project.harrow.seq.startColumn;
    main.sequence.length = project.harrow.seq.length;
    main.sequence.fromRight = project.harrow.seq.fromRight;
    // The time-based sequence is switched off and the start date emptied explicitly, so these two
    // keys do not depend on the SeqParms initializers.
    main.sequence.seqFromTime = false;
    main.sequence.startDate.clear();
    HarrowProject harrow;
    // initHarrowProject resets the project and derives its default file names from the folders set
    // just above, so the folders must be set first.
    initHarrowProject(main, harrow);

    // The store is built from the existing file's bytes before the project is written into it.
    IniSettings ini(IniSettings::FileBytes{existing});
    writeHarrowProject(ini, harrow);
    // The result of rendering into text is returned unchanged.
    return ini.render(text);
}

} // namespace Siblings::Harrow
