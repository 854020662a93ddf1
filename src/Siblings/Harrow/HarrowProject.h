/*
 * Holds every setting of one Harrow project as plain structs, one per group, combined in
 * HarrowProject. Defaults come from member initializers, and the constructor changes a few QC
 * values. setHarrowFolders fills the folder set from one project folder, and initHarrowProject
 * resets a project and derives default file names from those folders. writeHarrowProject then
 * writes each group to its INI sections, so a field added here is saved only once a writer names
 * it.
 */
#ifndef TALLYPORT_SIBLINGS_HARROW_HARROWPROJECT_H
#define TALLYPORT_SIBLINGS_HARROW_HARROWPROJECT_H

// Every value of one Harrow project file. Member initializers are the defaults of a new
// project; the constructor enables the QC kinds a new project starts with.

#include "App/ProjectParms.h"
#include "Ini/IniSettings.h"
#include "Siblings/Shared/ExtractParms.h"
#include "Siblings/Shared/QCCompareParms.h"
#include "Siblings/Shared/QCParms.h"
#include "Siblings/Shared/QCType.h"
#include "Siblings/Shared/SCNParms.h"
#include "Siblings/Shared/TideParms.h"
#include "Siblings/Shared/WinFrogParms.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Siblings::Harrow {

// Harrow's own folders, derived from one project folder.
struct HarrowFolders {
    std::string projectFolder;
    std::string databaseFolder;
    std::string outputFolder;
    std::string reportsFolder;

    // Defaulted comparison: two folder sets are equal only when all four paths match.
    bool operator==(const HarrowFolders&) const = default;
};

struct HarrowProjectMainParms {
    std::string name;
    HarrowFolders folders;
    // The sequence keeps the SeqParms defaults; writeGeneral saves its time flag and start date,
    // which it never saves for the line number or the line type.
    App::SeqParms sequence;
    // The line number reads 4 characters from column 1 and the line type 1 character from column
    // 5, so by default they sit side by side over columns 1 to 5.
    App::SeqParms lineNumber{
        .startColumn = 1, .length = 4, .fromRight = false, .seqFromTime = false, .startDate = {}};
    App::SeqParms lineType{
        .startColumn = 5, .length = 1, .fromRight = false, .seqFromTime = false, .startDate = {}};
    std::int32_t numShotsForNodeSearch = 10;
    bool allowShortLines = false;
    bool allowWaypointsAfterHeader = false;
};

struct HarrowTasteTests {
    bool absValsCrosslinePlots = true;
    bool runOffsetAccTests = true;
    bool runNodesAccTests = true;
    bool runStreamerDepthAccTests = true;
    bool runComparisonAccTests = true;
};

struct HarrowReplayParms {
    std::string p190ReplayFile1;
    std::string p1ReplayFileInZip1;
    std::string p190ReplayFile2;
    std::string p1ReplayFileInZip2;
    std::int32_t gridE = 1000;
    std::int32_t gridN = 1000;
    bool showVessels = true;
    bool showSources = true;
    bool showZRecords = false;
    bool showCRecords = false;
    bool showARecords = false;
    bool showStreamers = false;
    bool showReceivers = true;
    bool showTailBuoys = true;
    bool showEchoSounders = true;
    bool showOtherRecords = true;
    bool showErrorEllipses = false;
    bool showGrid = true;
    bool showLabels = false;
    bool showSurveyLine = true;
    bool lineRelative = false;
    std::int32_t trackBarPosition = 999;
    bool plotStreamerDepths = false;
    double streamerDepthMin = 0.0;
    double streamerDepthMax = 0.0;
    // 255 is 0x0000FF and 16711680 is 0xFF0000; both are saved with the store's colour writer, not
    // as plain integers.
    std::int32_t streamerDepthMinColour = 255;      // pure red
    std::int32_t streamerDepthMaxColour = 16711680; // pure blue
    bool plotExtGraphics = false;
    // Its size is saved separately as the graphics file count, ahead of the list itself.
    std::vector<Ini::GraphicsFileAttributes> graphicsFiles;
    bool plotCoastline = false;
    std::int32_t coastlineResolution = 0;
    bool coastlineLimits = false;
    // Whole degrees.
    std::int32_t coastlineMinLon = 0;
    // These limits are saved through the three-decimal real writer, so each integer is converted
    // to a double before writing.
    std::int32_t coastlineMaxLon = 0;
    std::int32_t coastlineMinLat = 0;
    std::int32_t coastlineMaxLat = 0;
    Ini::WindowPlacement window{.height = 400, .width = 600, .visible = true};
    std::int32_t waypointMode = 0;
};

struct HarrowStreamerShapeParms {
    std::string p190ShapeFile;
    std::string shapeFileInZip;
    bool showSpNumbers = false;
    bool showReceiverNumbers = false;
    std::int32_t spNumberInterval = 0;
    std::int32_t receiverNumberInterval = 0;
};

struct HarrowCoordConvertParms {
    std::string convertFolder;
    std::string outputFilenameModifier = "convert";
    bool useGeogCoords = false;
    bool useIntegerNorthings = false;
    bool includeCrsInFilename = true;
    bool addProcessingComments = true;
    // Each code has a DB source beside it, defaulting to 2, and each pair is saved as two keys.
    std::int32_t crsFromCode = 0;
    std::int32_t crsFromDbSource = 2;
    std::int32_t crsToCode = 0;
    std::int32_t crsToDbSource = 2;
    std::int32_t opCode = 0;
    std::int32_t opDbSource = 2;
    bool applyWgs84Transformation = false;
    std::int32_t opCodeWgs84Input = 0;
    std::int32_t opWgs84InputDbSource = 2;
    std::int32_t opCodeWgs84Output = 0;
    std::int32_t opWgs84OutputDbSource = 2;
};

struct HarrowSteeringSimulatorParms {
    std::string filenameModifier;
    bool directionSource = false;
    double direction = 0.0;
    double angle = 0.0;
    bool rotate = false;
    bool straighten = false;
    bool parallel = false;
};

struct HarrowSplitFilesParms {
    std::string splitProjectFile;
    // Saved as one string list in the SPLIT_FILES section.
    std::vector<std::string> recentSplitProjectFiles;
};

struct HarrowIntersectParms {
    std::int32_t recordType = 2;
    std::int32_t outputFormat = 0;
    bool includeSpsType = false;
    bool includeReverse = false;
    std::string outputFilePath;
};

struct HarrowProject {
    // The constructor turns on integrity, offsets and nodes QC and sets the sort column and
    // integrity format checking; every other member keeps its initializer.
    HarrowProject();

    HarrowProjectMainParms main;
    Siblings::Shared::SCNParms cloudQc;
    Siblings::Shared::QCParms qc;
    Siblings::Shared::QCCompareParms compare;
    // Flags per QC kind; only seven kinds are saved, and a kind missing from the map is saved as
    // an empty list.
    std::map<Siblings::Shared::QCType, std::vector<bool>> plotFlags;
    HarrowTasteTests tasteTests;
    HarrowReplayParms replay;
    HarrowStreamerShapeParms streamerShape;
    Siblings::Shared::ExtractParms extract;
    HarrowCoordConvertParms coordConvert;
    std::string postplotNodeConfigName;
    // Besides the TIDE section, the tide's data file is saved in a separate TIDE_EXDAT section.
    Siblings::Shared::TideParms tide;
    HarrowSteeringSimulatorParms steeringSimulator;
    HarrowSplitFilesParms splitFiles;
    std::string mergeProjectName;
    HarrowIntersectParms intersect;
    Siblings::Shared::WinFrogParms winFrog;
};

// The folder set of a project folder: the folder itself and Harrow's database, output and
// reports folders below it. The folder is taken as it is, also when empty.
void setHarrowFolders(HarrowFolders& folders, const std::string& projectFolder);

// Resets the project, takes the main parameters and derives Harrow's default file names
// from their folders.
void initHarrowProject(const HarrowProjectMainParms& main, HarrowProject& project);

} // namespace Siblings::Harrow

#endif
