/*
 * Declares the plain records for Meridale's output and display settings: survey offset, line
 * naming, the info header and entries, graphics files, outputs, map, plot layers and plot editing.
 * They hold data only, with no methods, and their defaults are set entirely by member
 * initializers. InfoParms nests one InfoHeader alongside lists of titled entries and client
 * comment lines. GraphicsParms is a list of GraphicsFileInfo.
 */
#ifndef TALLYPORT_SIBLINGS_MERIDALE_MERIDALEOUTPUTRECORDS_H
#define TALLYPORT_SIBLINGS_MERIDALE_MERIDALEOUTPUTRECORDS_H

// The output and display settings of a Meridale project: the records behind its sections
// Survey Offset to PlotEdit and PLOT_LAYER. Member initializers are Meridale's defaults.

#include "Utils/DateTime.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace Siblings::Meridale {

// An offset given as range and bearing, with one flag each for the survey polygon and the
// exclusion polygon; both flags start off, so a default record applies the offset to neither.
struct SurveyOffsetParms {
    bool applyToSurveyPolygon = false;
    bool applyToExclusionPolygon = false;
    double range = 0.0;
    double bearing = 0.0;
};

// By default the numbering mode is 0, the first sail-line number and the increment are both 0.0,
// cmpForLineNumbering is 1, and the direction is included in the line name.
struct LineNameParms {
    std::string name;
    std::int32_t pos = 0;
    std::int32_t numberingMode = 0;
    double firstSailLineNumber = 0.0;
    double sailLineNumberIncrement = 0.0;
    std::int32_t cmpForLineNumbering = 1;
    bool includeDirInLinename = true;
};

// Every text field starts empty; only the two dates and the two integer fields have initializers.
struct InfoHeader {
    std::string projectId;
    std::string surveyArea;
    std::string surveyDetails;
    std::string surveyLayoutDescription;
    std::int32_t countryCodeNumeric = 0;
    std::string countryCodeText;
    // The day the model is built, at local midnight.
    Utils::DateTime startDate = Utils::today();
    // Also set from today() on construction, so a default header's start and issue dates match
    // whenever both initializers run on the same day.
    Utils::DateTime issueDate = Utils::today();
    std::string tapeVersion;
    std::string client;
    std::string geophysicalContractor;
    std::string positioningContractor;
    std::string positionProcessingContractor;
    std::int32_t rxGroupsPerShot = 0;
    std::string verticalDatum;
    std::string fieldComputer;
    std::string coordinatePosition;
    std::string offsetFromCoordinatePosition;
    std::string clockTime;
};

struct InfoEntry {
    std::string title;
    std::string text;
};

// The header, plus two lists that both start empty: titled text entries and client comment lines.
struct InfoParms {
    InfoHeader header;
    std::vector<InfoEntry> entries;
    std::vector<std::string> headerClientComment;
};

// One graphics file, with its colour stored as an integer and two plot flags that both start off.
struct GraphicsFileInfo {
    std::string path;
    std::int32_t colour = 0;
    bool plot = false;
    bool reportPlot = false;
};

struct GraphicsParms {
    std::vector<GraphicsFileInfo> files;
};

// By default the P190 and P111 sail-line files, both bin definitions, the PDF and text reports,
// the PolylineM, PointM and OBN node shapefiles and DXF are on; the SPS, CMP-line, line-length,
// feather and polygon outputs, map PDF, CSV, KML and the last format are off.
struct OutputParms {
    std::string rootFileName;
    std::string unwrittenText; // carried by the record, written by no writer of this program
    bool unwrittenFlag = true; // likewise
    std::int32_t spsFormatRevision = 1;
    bool dmm = true;
    bool crsIdInFileName = true;
    bool outputMasterWrite = true;
    bool clearOutputDir = false;
    bool outputSailLinesP190 = true;
    bool outputSailLinesP111 = true;
    std::int32_t outputSailLinesP111FormatVersion = 1;
    std::string sailLineFileNameSuffix;
    bool outputCmpLinesP190 = false;
    bool outputCmpLinesP111 = false;
    std::int32_t outputCmpLinesP111FormatVersion = 1;
    // CMP-line files default to the suffix CMP, while the sail-line suffix starts empty.
    std::string cmpLineFileNameSuffix = "CMP";
    bool outputLineLengthP190 = false;
    bool outputFeatherP190 = false;
    bool outputP190SrcPoly = false;
    bool outputP190RxPoly = false;
    bool outputSpsS = false;
    bool outputSpsR = false;
    bool outputSpsSGam = false;
    bool outputSpsCmp = false;
    bool outputSpsNodeR = false;
    bool outputSpsPolyR = false;
    bool outputBinDefinitionP698 = true;
    bool outputBinDefinitionP611 = true;
    std::int32_t outputBinDefinitionP611FormatVersion = 1;
    bool outputReportPdf = true;
    bool outputReportTxt = true;
    std::string logoFilePath1;
    std::string logoFilePath2;
    std::string reportHeader;
    bool outputShapefilePolylineM = true;
    bool legsAsSeparateLinesInPolylineM = true;
    bool outputShapefilePointM = true;
    std::array<bool, 3> unwrittenShapefileFlags{}; // carried, never written
    bool outputShapefileSurveyPolygon = false;
    bool outputShapefileFfPolygon = false;
    bool outputShapefileObnSrcPolygon = false;
    bool outputShapefileObnRxPolygon = false;
    bool outputShapefileObnNodes = true;
    std::int32_t shapefileOutputSpInterval = 1;
    std::int32_t shapefileOutputLabelInterval = 1;
    bool outputDxf = true;
    bool outputMapPdf = false;
    bool outputCsv = false;
    bool outputKml = false;
    // The KML point interval starts at 0, while zipping is on by default.
    std::int32_t kmlPointInterval = 0;
    bool kmlZip = true;
    bool outputTarnwick = false;
};

// Eleven layer flags, of which entries 0, 4, 5 and 7 start true.
struct MapParms {
    std::array<bool, 11> layers = {true,  false, false, false, true, true,
                                   false, true,  false, false, false};
    std::int32_t paperSize = 0;
    double gridSpacing = 0.0;
    std::int32_t infoPos = 0;
    double lMargin = 0.0;
    double rMargin = 0.0;
    double tMargin = 0.0;
    double bMargin = 0.0;
    bool sp = false;
    double spInterval = 0.0;
    bool spModulusInterval = false;
    bool tick = false;
    std::int32_t tickInterval = 0;
    std::int32_t size = 10;
    std::int32_t coastlineResolution = 0;
    std::int32_t coastlineLimitsMode = 0;
    double coastlineLimitMinLon = 0.0;
    double coastlineLimitMaxLon = 0.0;
    double coastlineLimitMinLat = 0.0;
    double coastlineLimitMaxLat = 0.0;
    // The coastline resolution, limit mode and all four limits start at zero; this border of 5
    // degrees is the only coastline setting with a non-zero default.
    std::int32_t coastlinesAutoLimitBorderDeg = 5;
};

// One flag per plot layer, followed by ten flags for whether each layer group is expanded; every
// one of the Expanded flags starts true.
struct PlotLayerParms {
    bool lines = true;
    bool linesSail = true;
    bool linesSailInfill = true;
    bool linesSailFor = true;
    bool linesSailRev = true;
    bool linesCmp = false;
    bool linesCmpFor = false;
    bool linesCmpRev = false;
    bool linesLabels = false;
    bool sp = false;
    bool spInfill = false;
    bool spLabels = false;
    bool spConnect = false;
    bool binGrid = true;
    bool binGridOutline = true;
    bool binGridLines = false;
    bool binGridLabels = false;
    bool polygons = true;
    bool polygonNode = true;
    bool polygonNodeAdjusted = true;
    bool polygonExcl = true;
    bool polygonExclAdjusted = true;
    bool polygonFfNode = true;
    bool polygonFfExcl = true;
    bool obnPolygonsSrc = true;
    bool obnPolygonSrc = true;
    bool obnPolygonSrcAdjusted = true;
    bool obnPolygonSrcHires = true;
    bool obnPolygonsRx = true;
    bool obnNodes = true;
    bool obnNodesOrig = false;
    bool obnNodesAdj = true;
    bool obnNodesMoved = true;
    bool obnNodesRemoved = false;
    bool obnNodeLabels = false;
    bool obnNodeConnect = false;
    bool obnPolygonExclSource = true;
    bool obnPolygonExclSourceManual = true;
    bool obnPolygonExclRx = true;
    bool obnPolygonExclRxManual = true;
    bool import = true;
    bool importLabels = true;
    // Coastlines are one of the few layers that start off, along with the CMP lines, labels, shot
    // points, the finer bin-grid details and some OBN node views.
    bool coastlines = false;
    bool userContent = true;
    bool userContentPoi = true;
    bool linesExpanded = true;
    bool binGridExpanded = true;
    bool polygonsExpanded = true;
    bool obnPolygonsSrcExpanded = true;
    bool obnPolygonsRxExpanded = true;
    bool obnNodesExpanded = true;
    bool obnSrcExclExpanded = true;
    bool obnRxExclExpanded = true;
    bool importExpanded = true;
    bool userContentExpanded = true;
};

struct PlotEditParms {
    std::int32_t obnNodeDetourMode = 0;
    double obnNodeDetourTurnRadius = 100.0;
    double infillLinesAzimuthDeg = 0.0;
    double infillLinesSeparation = 100.0;
};

} // namespace Siblings::Meridale

#endif
