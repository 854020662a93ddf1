#ifndef TALLYPORT_SIBLINGS_TILLARD_TILLARDPROJECT_H
#define TALLYPORT_SIBLINGS_TILLARD_TILLARDPROJECT_H

// Tillard's project model with Tillard's defaults. Member initializers are the defaults of a
// new project; fields are declared in Tillard's order, and each record lists its file keys.

#include "App/ProjectParms.h"
#include "Utils/Colour.h"
#include "Utils/DateTime.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Siblings::Tillard::Coastlines {

// Coastline plot settings. The fields marked "Tillard's own" are never written here.
struct parms_struct {
    std::string databaseFolder; // Tillard's own
    std::int32_t resolution = 0;
    Utils::Colour colour = 0x008CD5F7;
    Utils::Colour backgroundColour = 0x008CD5F7;
    std::int32_t value1 = 0; // Tillard's own
    std::int32_t value2 = 0; // Tillard's own
    double eMin = 0.0;
    double eMax = 0.0;
    double nMin = 0.0;
    double nMax = 0.0;
    bool flag1 = true; // Tillard's own
    bool plotBoundary = false;
    bool autoBoundary = true;
    bool flag2 = false; // Tillard's own
    bool flag3 = false; // Tillard's own
};

} // namespace Siblings::Tillard::Coastlines

namespace Siblings::Tillard {

// BIN_GRID
struct BinGridParms {
    double i0 = 1.0;
    double j0 = 1.0;
    double e0 = 0.0;
    double n0 = 0.0;
    double sf = 1.0;
    double iBinWidth = 10.0;
    double jBinWidth = 10.0;
    double jBearing = 0.0;
    double iInc = 1.0;
    double jInc = 1.0;
    std::int32_t method = 9666; // EPSG: P6 seismic bin grid transformation with I = J - 90°
    double iMax = 100.0;        // written as an integer
    double jMax = 100.0;        // written as an integer
    std::int32_t nodePos = 0;
    Utils::DateTime lastModifiedDate = 0.0;
};

// SURVEY LAYOUT
struct SurveyLayoutParms {
    std::int32_t numSources = -1;
    double spInt = -1.0;
    double rxInterval = -1.0;
    std::int32_t numRxPerStreamer = -1;
    double offsetMin = 0.0;
    double nominalStreamerLength = 0.0;
    double nominalFold = 0.0;
    double offsetStep = 0.0;
    bool derivedValsManual = false;
    double obsOffsetMin = 0.0;
    double obsOffsetMax = 0.0;
    Utils::DateTime lastModifiedDate = 0.0;
};

// OFFSET_GROUP_k (set 0) or OFFSET_GROUP_n_k (set n)
struct OffsetGroup {
    std::string name;
    double offsetMin = 0.0;
    double offsetMax = 0.0;
    double nearI = 0.0;
    double farI = 0.0;
    double nearJ = 0.0;
    double farJ = 0.0;
    double requiredCoverage = 0.0;
    bool plot = false;
};

// SAMPLING (set 0) or SAMPLING_n (set n)
struct SamplingParms {
    std::string name;
    bool offsetGroupsAuto = false;
    std::int32_t numOffsetGroupsSelected = 0;
    std::int32_t offsetGroupsBinExpansion = 0;
    std::int32_t binExpansionINear = 0;
    std::int32_t binExpansionIFar = 0;
    std::int32_t binExpansionJNear = 0;
    std::int32_t binExpansionJFar = 0;
    std::vector<OffsetGroup> offsetGroups;
    Utils::DateTime lastModifiedDate = 0.0;
    Utils::DateTime firstSampleDate = 0.0;
};

// One entry of the ApplyAzimuthSampling list, written "from,to".
struct AzimuthRange {
    std::int32_t from = 0;
    std::int32_t to = 0;
};

// SAMPLING
struct AzimuthSamplingParms {
    bool applyAzimuthSampling = false;
    std::int32_t azimuthSamplingMode = 1;
    std::vector<AzimuthRange> ranges;
};

// AUX CONTENT (entry 0) or AUX CONTENT_n (entry n)
struct AuxContent {
    std::int32_t type = 0;
    std::string filePath;
    std::string perimeterName;
    Utils::Colour colour = 0;
    bool plot = false;
    std::int32_t perimeterType = 0;
    std::int32_t infillAnalysisUse = 0;
};

// PLOT LAYER
struct PlotLayerFlags {
    bool coverage = true;
    bool coverageOffset = true;
    bool coverageAzimuth = false;
    bool attribute = false;
    bool attributeWaterDepth = true;
    bool binGrid = true;
    bool binGridOutline = true;
    bool binGridLines = false;
    bool binGridLabels = false;
    bool binGridScale = true;
    bool shot = false;
    bool shotLabels = false;
    bool shotLineNameLabels = true;
    bool shotSeqLabels = false;
    bool spsRx = true;
    bool spsRxLabels = false;
    bool auxContent = false;
    bool coastlines = true;
    bool coverageExpanded = false;
    bool attributeExpanded = false;
    bool binGridExpanded = false;
    bool shotExpanded = true;
    bool spsRxExpanded = true;
    bool auxContentExpanded = true;
};

// PLOT ZOOM
struct PlotZoomWindow {
    double eMin = 0.0;
    double eMax = 0.0;
    double nMin = 0.0;
    double nMax = 0.0;
};

// CoverageColour<i> and CoverageColourThreshold<i>. The defaults are the values that fill up
// a sequence shorter than ten.
struct ColourThreshold {
    Utils::Colour colour = 0x00FFFFFF;
    double threshold = 0.0;
};

// Plot
struct PlotColourOptions {
    std::int32_t coverageNumColours = 10;
    bool coverageAutoThreshold = true;
    std::vector<ColourThreshold> colourThresholds = {
        {0x00000080, 0.0},  {0x000000FF, 11.1},  {0x0000A5FF, 22.2}, {0x0000FFFF, 33.3},
        {0x0032CD9A, 44.4}, {0x0000FF00, 55.6},  {0x0090EE90, 66.7}, {0x00FFFF00, 77.8},
        {0x00FF0000, 88.9}, {0x00800000, 100.0},
    };
    bool coverageUseInterpolation = true;
    Utils::Colour colourBinGrid = 0x00808080;
    Utils::Colour colourShots = 0x0000FFFF;
    Utils::Colour colourInfillAnalysis = 0x00FFFFFF;
    Utils::Colour colourSpsRx = 0x0000FF00;
    Utils::Colour colourSpsXRel = 0x00FFFFFF;
    Utils::Colour colourBackground = 0x00000000;
};

// SPS. Start column, length, from right, from time, start date; only the first two are
// written.
struct SPSOptions {
    App::SeqParms sourceSeq{0, 0, true, false, {}};
    App::SeqParms sourceLineNum{6, 4, true, false, {}};
    App::SeqParms receiverLineNum{6, 4, true, false, {}};
};

// REPORTS
struct ReportOptions {
    bool includeProjectNotes = false;
    std::vector<std::string> projectNotes;
    bool includeLineNotes = false;
    std::vector<std::string> lineNotes;
};

// INFILL ANALYSIS_i_j
struct InfillAnalysisSectorParms {
    double widthI = 0.0; // written as an integer
    double widthJ = 0.0; // written as an integer
    double step = 0.0;   // written as an integer
    std::int32_t minFold = 0;
    std::int32_t maxPercent = 0;
};

struct InfillAnalysisSampleSetParms {
    std::vector<InfillAnalysisSectorParms> sectors;
};

// INFILL ANALYSIS
struct InfillAnalysisParms {
    bool applyAreaLimits = false;
    double areaLimitFromI = 0.0;
    double areaLimitFromJ = 0.0;
    double areaLimitToI = 0.0;
    double areaLimitToJ = 0.0;
    bool combineFailedRanges = true;
    bool createPdf = true;
    bool createText = true;
    std::vector<InfillAnalysisSampleSetParms> sampleSets;
};

struct TillardProject {
    // PATHS
    std::string projectPath;

    // GENERAL
    std::int32_t surveyType = 0;
    std::int32_t importFormat = 0;
    std::string surveyName;
    std::string surveyDescription;
    std::string surveyStartDate;
    std::string surveyEndDate;
    App::SeqParms seq;     // 3, 3, from the right
    App::SeqParms lineNum; // 3, 3, from the right
    std::int32_t lineTypeCol = 8;
    std::int32_t lineTypeLen = 1;
    Utils::DateTime lineLastDeletedDate = 0.0;

    // GEODETIC
    std::int32_t projectedCrsCode = 0;
    std::int32_t binGridOpCode = 0;

    BinGridParms binGrid;
    SurveyLayoutParms surveyLayout;

    // IMPORT
    bool importNoOverwrite = true;
    bool importAutomaticWorkflow = false;

    // SAMPLING
    bool applyAllSamplingSets = false;
    std::int32_t currentSamplingSet = 0;
    std::vector<SamplingParms> samplingSets;
    AzimuthSamplingParms azimuthSampling;
    bool applyAttributeSamplingWaterDepth = true;
    double waterDepthSearchRadius = 0.0; // written as an integer

    std::vector<AuxContent> auxContent;

    // SAMPLING
    std::int32_t plotSamplingSet = 0;
    std::int32_t plotOffsetGroup = 0;

    PlotLayerFlags plotLayers;
    PlotZoomWindow plotZoom;

    // Plot
    PlotColourOptions plotColours;
    bool plotTrueScale = true;
    std::int32_t plotOrientation = 0;

    // PLOT COASTLINES
    Coastlines::parms_struct coastlines;
    double autoLimitBorder = 5.0;

    // PLOT COVERAGE
    std::int32_t coverageMode = 0;
    std::int32_t coverageResolution = 0;

    // PLOT BIN DETAILS
    std::vector<Utils::Colour> binDetailColours;

    // Plot
    std::int32_t pdfPageSize = 4;
    std::int32_t binLayout = 0;

    SPSOptions sps;
    ReportOptions reports;
    InfillAnalysisParms infillAnalysis;

    // DEBUG
    bool showPlotDebugPanel = false;
};

} // namespace Siblings::Tillard

#endif
