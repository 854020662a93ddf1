/*
 * Writes a TillardProject model into an IniSettings as the keys of Tillard's project file.
 * writeTillardKeys calls one writer per section in a fixed order. Repeated blocks (sampling sets,
 * their offset groups, aux content entries and infill sectors) each get a numbered section, and
 * entry 0 shares the block's main section. Each count key is written next to its entries. For
 * offset groups, the old count is read from the file before it is overwritten, so that sections
 * past the new count can be erased. renderTillardProject loads the existing text, writes a model
 * that is mostly defaults, and renders the result into the output string.
 */
#include "Siblings/Tillard/TillardProjectWriter.h"

#include "Ini/IniSettings.h"
#include "Utils/StringUtils.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string_view>

namespace Siblings::Tillard {

namespace {

// Colour and threshold keys always number ten, whatever CoverageNumColours says.
constexpr std::size_t coverageColourKeys = 10;

// Tillard stores some reals as integers, the fraction dropped. Out-of-range values are held
// at the limits instead of overflowing.
std::int32_t truncated(double value) {
    // NaN has no integer value, so it is written as 0 rather than being cast.
    if (std::isnan(value))
        return 0;
    // Both int32 limits are exactly representable as doubles, so after clamping the cast cannot
    // overflow; for example, 3e10 becomes 2147483647.
    constexpr double low = std::numeric_limits<std::int32_t>::min();
    constexpr double high = std::numeric_limits<std::int32_t>::max();
    // trunc drops the fraction toward zero: 12.9 gives 12 and -12.9 gives -12.
    return static_cast<std::int32_t>(std::trunc(std::clamp(value, low, high)));
}

// Entry 0 of a repeated block shares the block's main section; entry n has its own.
std::string numberedSection(const std::string& section, std::size_t n) {
    // For example, ("SAMPLING", 0) gives "SAMPLING" and ("SAMPLING", 2) gives "SAMPLING_2".
    return n == 0 ? section : section + "_" + std::to_string(n);
}

std::string offsetGroupPrefix(std::size_t set) {
    // Set 0 gives "OFFSET_GROUP_" and set 3 gives "OFFSET_GROUP_3_"; the group index is appended
    // after the prefix.
    return set == 0 ? "OFFSET_GROUP_" : "OFFSET_GROUP_" + std::to_string(set) + "_";
}

// Erases the offset group sections of a set with indexes first ... end - 1. The old count
// comes from the file and may be huge, so the file's own sections are looked at rather than
// every number up to it.
void eraseOffsetGroups(Ini::IniSettings& ini, std::size_t set, std::int64_t first,
                       std::int64_t end) {
    // The prefix is built the same way as in writeOffsetGroup, so erase and write agree on which
    // names belong to a set.
    const std::string prefix = offsetGroupPrefix(set);
    for (const std::string& name : ini.sectionNames()) {
        // Names whose tail after the prefix is not an index give an empty optional and are left in
        // place.
        const std::optional<std::int64_t> index = Utils::indexAfterPrefix(name, prefix);
        // Example: old count 5 and new count 3 erase groups 3 and 4. When end is not greater than
        // first, for instance when the set grew, nothing matches.
        if (index && *index >= first && *index < end)
            ini.eraseSection(name);
    }
}

void writeOffsetGroup(Ini::IniSettings& ini, std::size_t set, std::size_t k,
                      const OffsetGroup& group) {
    // For example, set 1 and group 2 give "OFFSET_GROUP_1_2".
    const std::string s = offsetGroupPrefix(set) + std::to_string(k);
    ini.writeString(s, "Name", group.name);
    // Offsets, bin limits and coverage are written with four decimals.
    ini.writeDouble(s, "OffsetMin", group.offsetMin, 4);
    ini.writeDouble(s, "OffsetMax", group.offsetMax, 4);
    ini.writeDouble(s, "NearI", group.nearI, 4);
    ini.writeDouble(s, "FarI", group.farI, 4);
    ini.writeDouble(s, "NearJ", group.nearJ, 4);
    ini.writeDouble(s, "FarJ", group.farJ, 4);
    ini.writeDouble(s, "RequiredCoverage", group.requiredCoverage, 4);
    ini.writeBool(s, "Plot", group.plot);
}

void writeSamplingSet(Ini::IniSettings& ini, std::size_t n, const SamplingParms& set) {
    const std::string s = numberedSection("SAMPLING", n);
    // The old count must be read here, before NumOffsetGroups is overwritten below. A missing key
    // reads as 0, so the erase step removes nothing.
    const std::int64_t oldGroups = ini.readInteger(s, "NumOffsetGroups", 0);
    const auto newGroups = static_cast<std::int64_t>(set.offsetGroups.size());
    ini.writeString(s, "Name", set.name);
    ini.writeBool(s, "OffsetGroupsAuto", set.offsetGroupsAuto);
    ini.writeInteger(s, "NumOffsetGroupsSelected", set.numOffsetGroupsSelected);
    ini.writeInteger(s, "OffsetGroupsBinExpansion", set.offsetGroupsBinExpansion);
    ini.writeInteger(s, "OffsetGroupsBinExpansion_I_Near", set.binExpansionINear);
    ini.writeInteger(s, "OffsetGroupsBinExpansion_I_Far", set.binExpansionIFar);
    ini.writeInteger(s, "OffsetGroupsBinExpansion_J_Near", set.binExpansionJNear);
    ini.writeInteger(s, "OffsetGroupsBinExpansion_J_Far", set.binExpansionJFar);
    // The group count is narrowed to int32 as it is written.
    ini.writeInteger(s, "NumOffsetGroups", static_cast<std::int32_t>(newGroups));
    // Groups are written by their position in the vector, from 0 up to size - 1.
    for (std::size_t k = 0; k < set.offsetGroups.size(); ++k)
        writeOffsetGroup(ini, n, k, set.offsetGroups[k]);
    // Groups the set no longer has must not be read back by Tillard.
    eraseOffsetGroups(ini, n, newGroups, oldGroups);
    // The dates are written after the groups, but they land in the set's own section and not in a
    // group section.
    ini.writeDateTime(s, "LastModifiedDate", set.lastModifiedDate);
    ini.writeDateTime(s, "FirstSampleDate", set.firstSampleDate);
}

void writeAuxContent(Ini::IniSettings& ini, std::size_t n, const AuxContent& entry) {
    // Entry 0 lands in "AUX CONTENT" itself, next to the NumAuxContent key written by
    // writeAuxContentSection.
    const std::string s = numberedSection("AUX CONTENT", n);
    ini.writeString(s, "FilePath", entry.filePath);
    ini.writeInteger(s, "Type", entry.type);
    ini.writeString(s, "PerimeterName", entry.perimeterName);
    ini.writeColour(s, "Colour", entry.colour);
    ini.writeBool(s, "Plot", entry.plot);
    ini.writeInteger(s, "PerimeterType", entry.perimeterType);
    ini.writeInteger(s, "InfillAnalysisUse", entry.infillAnalysisUse);
}

void writeInfillSector(Ini::IniSettings& ini, std::size_t i, std::size_t j,
                       const InfillAnalysisSectorParms& sector) {
    // Unlike numberedSection, sector sections always carry both indexes; for example, i = 1 and j
    // = 0 give "INFILL ANALYSIS_1_0".
    const std::string s = "INFILL ANALYSIS_" + std::to_string(i) + "_" + std::to_string(j);
    // Width and step are held as reals in the model, but only their truncated integer parts are
    // written.
    ini.writeInteger(s, "WidthI", truncated(sector.widthI));
    ini.writeInteger(s, "WidthJ", truncated(sector.widthJ));
    ini.writeInteger(s, "Step", truncated(sector.step));
    ini.writeInteger(s, "MinFold", sector.minFold);
    ini.writeInteger(s, "MaxPercent", sector.maxPercent);
}

// Each range becomes "from,to"; for example, {30, 60} gives "30,60". An empty list of ranges gives
// an empty list of texts.
std::vector<std::string> azimuthRangeTexts(const std::vector<AzimuthRange>& ranges) {
    std::vector<std::string> texts;
    texts.reserve(ranges.size());
    for (const AzimuthRange& range : ranges)
        texts.push_back(std::to_string(range.from) + "," + std::to_string(range.to));
    return texts;
}

// A sequence shorter than ten is read as if filled up with the default entry.
ColourThreshold colourThresholdAt(const PlotColourOptions& options, std::size_t i) {
    // With seven entries, indexes 7 to 9 get the default white and a threshold of 0.0. Entries
    // past the tenth are never asked for.
    return i < options.colourThresholds.size() ? options.colourThresholds[i] : ColourThreshold{};
}

// For both seq and lineNum, the keys go start, from-right flag, then length. Only these three
// fields of each SeqParms are written.
void writeGeneralSection(Ini::IniSettings& ini, const TillardProject& p) {
    const std::string general = "GENERAL";
    ini.writeInteger(general, "SurveyType", p.surveyType);
    ini.writeInteger(general, "ImportFormat", p.importFormat);
    ini.writeString(general, "SurveyName", p.surveyName);
    ini.writeString(general, "SurveyDescription", p.surveyDescription);
    ini.writeString(general, "SurveyStartDate", p.surveyStartDate);
    ini.writeString(general, "SurveyEndDate", p.surveyEndDate);
    ini.writeInteger(general, "SeqStart", p.seq.startColumn);
    ini.writeBool(general, "SeqFromRight", p.seq.fromRight);
    ini.writeInteger(general, "SeqLen", p.seq.length);
    ini.writeInteger(general, "LineNumStart", p.lineNum.startColumn);
    ini.writeBool(general, "LineNumFromRight", p.lineNum.fromRight);
    ini.writeInteger(general, "LineNumLen", p.lineNum.length);
    ini.writeInteger(general, "LineTypeCol", p.lineTypeCol);
    ini.writeInteger(general, "LineTypeLen", p.lineTypeLen);
    ini.writeDateTime(general, "LineLastDeletedDate", p.lineLastDeletedDate);
}

// Of each SeqParms, only the start column and the length go to the file.
void writeSpsSection(Ini::IniSettings& ini, const SPSOptions& sps) {
    ini.writeInteger("SPS", "SPSSrcSeqStart", sps.sourceSeq.startColumn);
    ini.writeInteger("SPS", "SPSSrcSeqLen", sps.sourceSeq.length);
    ini.writeInteger("SPS", "SPSSrcLineNumFromCol", sps.sourceLineNum.startColumn);
    ini.writeInteger("SPS", "SPSSrcLineNumLength", sps.sourceLineNum.length);
    ini.writeInteger("SPS", "SPSRxLineNumFromCol", sps.receiverLineNum.startColumn);
    ini.writeInteger("SPS", "SPSRxLineNumLength", sps.receiverLineNum.length);
}

void writeGeodeticSection(Ini::IniSettings& ini, const TillardProject& p) {
    ini.writeInteger("GEODETIC", "ProjectedCRSCode", p.projectedCrsCode);
    ini.writeInteger("GEODETIC", "BinGridOpCode", p.binGridOpCode);
}

// Integer keys come first, with IMax and JMax truncated from their real fields. The grid geometry
// follows, with six decimals.
void writeBinGridSection(Ini::IniSettings& ini, const BinGridParms& g) {
    const std::string binGrid = "BIN_GRID";
    ini.writeInteger(binGrid, "Method", g.method);
    ini.writeInteger(binGrid, "IMax", truncated(g.iMax));
    ini.writeInteger(binGrid, "JMax", truncated(g.jMax));
    ini.writeInteger(binGrid, "NodePos", g.nodePos);
    ini.writeDouble(binGrid, "I0", g.i0, 6);
    ini.writeDouble(binGrid, "J0", g.j0, 6);
    ini.writeDouble(binGrid, "E0", g.e0, 6);
    ini.writeDouble(binGrid, "N0", g.n0, 6);
    ini.writeDouble(binGrid, "sf", g.sf, 6);
    ini.writeDouble(binGrid, "I_bin_width", g.iBinWidth, 6);
    ini.writeDouble(binGrid, "J_bin_width", g.jBinWidth, 6);
    ini.writeDouble(binGrid, "J_bearing", g.jBearing, 6);
    ini.writeDouble(binGrid, "I_inc", g.iInc, 6);
    ini.writeDouble(binGrid, "J_inc", g.jInc, 6);
    ini.writeDateTime(binGrid, "LastModifiedDate", g.lastModifiedDate);
}

// The -1 defaults of a new project are written as they stand.
void writeSurveyLayoutSection(Ini::IniSettings& ini, const SurveyLayoutParms& l) {
    const std::string layout = "SURVEY LAYOUT";
    ini.writeInteger(layout, "NumSources", l.numSources);
    ini.writeDouble(layout, "SPInt", l.spInt, 4);
    ini.writeDouble(layout, "RxInterval", l.rxInterval, 4);
    ini.writeInteger(layout, "NumRxPerStreamer", l.numRxPerStreamer);
    ini.writeDouble(layout, "OffsetMin", l.offsetMin, 4);
    ini.writeDouble(layout, "NominalStreamerLength", l.nominalStreamerLength, 4);
    ini.writeDouble(layout, "NominalFold", l.nominalFold, 4);
    ini.writeDouble(layout, "OffsetStep", l.offsetStep, 4);
    ini.writeBool(layout, "DerivedValsManual", l.derivedValsManual);
    ini.writeDouble(layout, "OBSOffsetMin", l.obsOffsetMin, 4);
    ini.writeDouble(layout, "OBSOffsetMax", l.obsOffsetMax, 4);
    ini.writeDateTime(layout, "LastModifiedDate", l.lastModifiedDate);
}

void writeImportSection(Ini::IniSettings& ini, const TillardProject& p) {
    ini.writeBool("IMPORT", "no_overwrite", p.importNoOverwrite);
    ini.writeBool("IMPORT", "automatic_workflow", p.importAutomaticWorkflow);
}

// The sampling sets' own keys go between the section's first keys and its azimuth keys: entry 0
// shares the section.
void writeSamplingSection(Ini::IniSettings& ini, const TillardProject& p) {
    // These keys must come before the loop below, because set 0 writes into this same section.
    const std::string sampling = "SAMPLING";
    ini.writeBool(sampling, "ApplyAllSamplingSets", p.applyAllSamplingSets);
    ini.writeInteger(sampling, "CurrentSamplingSet", p.currentSamplingSet);
    ini.writeInteger(sampling, "PlotSamplingSet", p.plotSamplingSet);
    ini.writeInteger(sampling, "PlotOffsetGroup", p.plotOffsetGroup);
    // NumSamplingSets always equals the number of sets written by the loop that follows.
    ini.writeInteger(sampling, "NumSamplingSets", static_cast<std::int32_t>(p.samplingSets.size()));
    for (std::size_t n = 0; n < p.samplingSets.size(); ++n)
        writeSamplingSet(ini, n, p.samplingSets[n]);
    ini.writeBool(sampling, "ApplyAzimuthSampling", p.azimuthSampling.applyAzimuthSampling);
    ini.writeInteger(sampling, "AzimuthSamplingMode", p.azimuthSampling.azimuthSamplingMode);
    // Tillard reads the ranges under the same stem as the flag above.
    ini.writeStringList(sampling, "ApplyAzimuthSampling",
                        azimuthRangeTexts(p.azimuthSampling.ranges));
    ini.writeBool(sampling, "ApplyAttributeSamplingWaterDepth", p.applyAttributeSamplingWaterDepth);
    // Only the integer part of the radius is written.
    ini.writeInteger(sampling, "WaterDepthSearchRadius", truncated(p.waterDepthSearchRadius));
}

void writeAuxContentSection(Ini::IniSettings& ini, const std::vector<AuxContent>& auxContent) {
    // Aux entries are written by position, so entry n always goes to section "AUX CONTENT_n".
    ini.writeInteger("AUX CONTENT", "NumAuxContent", static_cast<std::int32_t>(auxContent.size()));
    for (std::size_t n = 0; n < auxContent.size(); ++n)
        writeAuxContent(ini, n, auxContent[n]);
}

// Each flag is written to its own key, in the order the struct declares them.
void writePlotLayerSection(Ini::IniSettings& ini, const PlotLayerFlags& f) {
    const std::string layer = "PLOT LAYER";
    ini.writeBool(layer, "Coverage", f.coverage);
    ini.writeBool(layer, "CoverageOffset", f.coverageOffset);
    ini.writeBool(layer, "CoverageAzimuth", f.coverageAzimuth);
    ini.writeBool(layer, "Attribute", f.attribute);
    ini.writeBool(layer, "AttributeWaterDepth", f.attributeWaterDepth);
    ini.writeBool(layer, "BinGrid", f.binGrid);
    ini.writeBool(layer, "BinGridOutline", f.binGridOutline);
    ini.writeBool(layer, "BinGridLines", f.binGridLines);
    ini.writeBool(layer, "BinGridLabels", f.binGridLabels);
    ini.writeBool(layer, "BinGridScale", f.binGridScale);
    ini.writeBool(layer, "Shot", f.shot);
    ini.writeBool(layer, "ShotLabels", f.shotLabels);
    ini.writeBool(layer, "ShotLineNameLabels", f.shotLineNameLabels);
    ini.writeBool(layer, "ShotSeqLabels", f.shotSeqLabels);
    ini.writeBool(layer, "SPSRx", f.spsRx);
    ini.writeBool(layer, "SPSRxLabels", f.spsRxLabels);
    ini.writeBool(layer, "AuxContent", f.auxContent);
    ini.writeBool(layer, "Coastlines", f.coastlines);
    ini.writeBool(layer, "CoverageExpanded", f.coverageExpanded);
    ini.writeBool(layer, "AttributeExpanded", f.attributeExpanded);
    ini.writeBool(layer, "BinGridExpanded", f.binGridExpanded);
    ini.writeBool(layer, "ShotExpanded", f.shotExpanded);
    ini.writeBool(layer, "SPSRxExpanded", f.spsRxExpanded);
    ini.writeBool(layer, "AuxContentExpanded", f.auxContentExpanded);
}

void writePlotZoomSection(Ini::IniSettings& ini, const PlotZoomWindow& zoom) {
    // Zoom limits are written with one decimal.
    ini.writeDouble("PLOT ZOOM", "Emin", zoom.eMin, 1);
    ini.writeDouble("PLOT ZOOM", "Emax", zoom.eMax, 1);
    ini.writeDouble("PLOT ZOOM", "Nmin", zoom.nMin, 1);
    ini.writeDouble("PLOT ZOOM", "Nmax", zoom.nMax, 1);
}

void writePlotSection(Ini::IniSettings& ini, const TillardProject& p) {
    const std::string plot = "Plot";
    const PlotColourOptions& c = p.plotColours;
    // CoverageNumColours is written as given. It does not change how many colour and threshold
    // keys follow.
    ini.writeInteger(plot, "CoverageNumColours", c.coverageNumColours);
    ini.writeBool(plot, "CoverageAutoThreshold", c.coverageAutoThreshold);
    ini.writeBool(plot, "CoverageUseInterpolation", c.coverageUseInterpolation);
    // Always ten keys, CoverageColour0 to CoverageColour9, filled from the defaults when the
    // vector is short.
    for (std::size_t i = 0; i < coverageColourKeys; ++i)
        ini.writeColour(plot, "CoverageColour" + std::to_string(i), colourThresholdAt(c, i).colour);
    // The thresholds follow the same ten indexes, written with one decimal.
    for (std::size_t i = 0; i < coverageColourKeys; ++i)
        ini.writeDouble(plot, "CoverageColourThreshold" + std::to_string(i),
                        colourThresholdAt(c, i).threshold, 1);
    ini.writeColour(plot, "ColourBinGrid", c.colourBinGrid);
    ini.writeColour(plot, "ColourShots", c.colourShots);
    ini.writeColour(plot, "ColourInfillAnalysis", c.colourInfillAnalysis);
    ini.writeColour(plot, "ColourSPSRx", c.colourSpsRx);
    ini.writeColour(plot, "ColourSPSXRel", c.colourSpsXRel);
    ini.writeColour(plot, "ColourBackground", c.colourBackground);
    // Tillard's own spelling of the key.
    ini.writeBool(plot, "PlotTueScale", p.plotTrueScale);
    // PlotOrientation, PDFPageSize and BinLayout come from separate project fields but share the
    // "Plot" section.
    ini.writeInteger(plot, "PlotOrientation", p.plotOrientation);
    ini.writeInteger(plot, "PDFPageSize", p.pdfPageSize);
    ini.writeInteger(plot, "BinLayout", p.binLayout);
}

void writePlotCoverageSection(Ini::IniSettings& ini, const TillardProject& p) {
    ini.writeInteger("PLOT COVERAGE", "Mode", p.coverageMode);
    ini.writeInteger("PLOT COVERAGE", "Resolution", p.coverageResolution);
}

void writePlotCoastlinesSection(Ini::IniSettings& ini, const TillardProject& p) {
    const std::string coast = "PLOT COASTLINES";
    // Only the fields not marked as Tillard's own are written; the database folder, value1, value2
    // and flags 1 to 3 are left out.
    const Coastlines::parms_struct& k = p.coastlines;
    ini.writeInteger(coast, "Resolution", k.resolution);
    ini.writeColour(coast, "Colour", k.colour);
    ini.writeColour(coast, "BackgroundColour", k.backgroundColour);
    ini.writeBool(coast, "PlotBoundary", k.plotBoundary);
    ini.writeBool(coast, "AutoBoundary", k.autoBoundary);
    // Each maximum is written before its minimum, and all limits use two decimals.
    ini.writeDouble(coast, "LimitsEmax", k.eMax, 2);
    ini.writeDouble(coast, "LimitsEmin", k.eMin, 2);
    ini.writeDouble(coast, "LimitsNMax", k.nMax, 2);
    ini.writeDouble(coast, "LimitsNMin", k.nMin, 2);
    // AutoLimitBorder comes from the project and not from the coastline struct, yet it goes to the
    // same section.
    ini.writeDouble(coast, "AutoLimitBorder", p.autoLimitBorder, 2);
}

void writeReportsSection(Ini::IniSettings& ini, const ReportOptions& r) {
    const std::string reports = "REPORTS";
    ini.writeBool(reports, "IncludeProjectNotes", r.includeProjectNotes);
    ini.writeStringList(reports, "ProjectNotes", r.projectNotes);
    ini.writeBool(reports, "IncludeLineNotes", r.includeLineNotes);
    ini.writeStringList(reports, "LineNotes", r.lineNotes);
}

void writeInfillAnalysisSection(Ini::IniSettings& ini, const InfillAnalysisParms& a) {
    const std::string infill = "INFILL ANALYSIS";
    ini.writeBool(infill, "ApplyAreaLimits", a.applyAreaLimits);
    ini.writeDouble(infill, "AreaLimitFromI", a.areaLimitFromI, 2);
    ini.writeDouble(infill, "AreaLimitFromJ", a.areaLimitFromJ, 2);
    ini.writeDouble(infill, "AreaLimitToI", a.areaLimitToI, 2);
    ini.writeDouble(infill, "AreaLimitToJ", a.areaLimitToJ, 2);
    ini.writeBool(infill, "CombineFailedRanges", a.combineFailedRanges);
    ini.writeBool(infill, "CreatePDF", a.createPdf);
    ini.writeBool(infill, "CreateText", a.createText);
    // Each sample set's sector count goes to the main section as NumSectorParms_i, while the
    // sectors go to their own sections.
    ini.writeInteger(infill, "NumSampleSetParms", static_cast<std::int32_t>(a.sampleSets.size()));
    for (std::size_t i = 0; i < a.sampleSets.size(); ++i) {
        const std::vector<InfillAnalysisSectorParms>& sectors = a.sampleSets[i].sectors;
        ini.writeInteger(infill, "NumSectorParms_" + std::to_string(i),
                         static_cast<std::int32_t>(sectors.size()));
        for (std::size_t j = 0; j < sectors.size(); ++j)
            writeInfillSector(ini, i, j, sectors[j]);
    }
}

// Each section has its own writer, so any section can be moved in this order without changing
// another section's keys.
void writeTillardKeys(Ini::IniSettings& ini, const TillardProject& p) {
    ini.writeString("PATHS", "ProjectPath", p.projectPath);
    writeGeneralSection(ini, p);
    writeSpsSection(ini, p.sps);
    writeGeodeticSection(ini, p);
    writeBinGridSection(ini, p.binGrid);
    writeSurveyLayoutSection(ini, p.surveyLayout);
    writeImportSection(ini, p);
    writeSamplingSection(ini, p);
    writeAuxContentSection(ini, p.auxContent);
    writePlotLayerSection(ini, p.plotLayers);
    writePlotZoomSection(ini, p.plotZoom);
    writePlotSection(ini, p);
    writePlotCoverageSection(ini, p);
    writePlotCoastlinesSection(ini, p);
    // The bin detail colours are written as a single list under one key stem.
    ini.writeColourList("PLOT BIN DETAILS", "Colour", p.binDetailColours);
    writeReportsSection(ini, p.reports);
    writeInfillAnalysisSection(ini, p.infillAnalysis);
    ini.writeBool("DEBUG", "show_plot_debug_panel", p.showPlotDebugPanel);
}

} // namespace

// The keys are only written into ini here; it is up to the caller to render the text.
void writeTillardProject(Ini::IniSettings& ini, const TillardProject& project) {
    writeTillardKeys(ini, project);
}

Utils::FileResult renderTillardProject(const App::ProjectParms& project, std::string_view existing,
                                       std::string& text) {
    // Apart from the four fields copied below, every written key takes its value from the member
    // initializers. So a key like IMax=500 in the existing text comes back as IMax=100.
    TillardProject model;
    model.projectPath = project.tillard.projectFolder;
    model.seq.startColumn = project.tillard.seq.startColumn;
    model.seq.length = project.tillard.seq.length;
    model.seq.fromRight = project.tillard.seq.fromRight;
    // The writers work on the existing text, which has been loaded into ini here.
    Ini::IniSettings ini(Ini::IniSettings::FileBytes{existing});
    writeTillardKeys(ini, model);
    // The result of rendering is returned as it is, and render fills text.
    return ini.render(text);
}

} // namespace Siblings::Tillard
