#ifndef TALLYPORT_SIBLINGS_QUAYLINE_QUAYLINEPROJECT_H
#define TALLYPORT_SIBLINGS_QUAYLINE_QUAYLINEPROJECT_H

// Quayline's project model: member initializers are Quayline's defaults.

#include <cstdint>
#include <string>
#include <vector>

namespace Siblings::Quayline {

// First-break pick import.
struct FBPImportParms {
    std::int32_t createNodesFirstN = 10;
    std::int32_t createNodesStart = 1;
    std::int32_t createNodesInc = 1;
    std::int32_t unitCode = 9;
    std::string sysDescription = "RadExPro FBP";
    double speed = 1500.0;
    double scale = 1.0;
    double fixedCorrection = 0.0;
    double sd = 1.0;
    std::int32_t reserved = 0; // not written
};

// Quayline's cloud connection.
struct SCNParms {
    std::string rootDir;
    std::string reportsDir;
    std::string databaseDir;
    bool processingActive = false;
    bool localComputer = false;
    bool autoProcessingActive = false;
    std::int32_t autoProcessingTimeSecs = 60;
};

// One processed line.
struct QuaylineProjectLine {
    std::int32_t reserved1 = 0; // copied with the line, not written
    std::int32_t seq = 0;
    std::int32_t fsp = 0;
    std::int32_t lsp = 0;
    std::int32_t fgsp = 0;
    std::int32_t lgsp = 0;
    std::string dataPath;
    bool hasCompasses = false;
    bool hasVirtualShots = false;
    std::int32_t reserved2 = 0; // copied with the line, not written
    std::int32_t inputFormat = 0;
    bool modsDone = false;
    std::int32_t surveyCrsCode = 0;
    std::string p2File;
    std::string p2ArchiveFile;
    std::string p1File;
    std::int32_t status = 0;
    std::string name;
    std::string preplotName;
};

struct QuaylineProject {
    std::string fileName;
    std::string name;
    std::string dataPath;
    std::string importPath;
    std::string exportPath;
    std::string reportsPath;
    std::string fbPath;
    std::int32_t acquisitionSystem = 0;
    std::vector<QuaylineProjectLine> lines;
    std::string version;
    std::int32_t spsLinenumCol = 1;
    std::int32_t spsLinenumLen = 10;
    bool alwaysLoadAllDefaults = false;
    bool create2dNodes = false;
    bool createGpsNodes = true;
    bool createSubarrayNodes = true;
    bool createFbpObs = false;
    bool createFbpNodes = false;
    bool assignGundepthIds = false;
    bool assignRgpsSds = false;
    double rgpsRangeSd = 1.0;
    bool assignNfhNodeTypes = false;
    std::string nfhNodeName;
    bool adjustAllShots = false;
    bool circleLine = false;
    bool ignoreDuplicateShots = false;
    std::int32_t gunNameSource = 0;
    std::int32_t maxObsPerAcousticReceiver = 0;
    std::int32_t minAcousticNodeSeparation = 0;
    double fanModeTailWidth = 0.0;
    double streamerTpX = 0.0;
    double streamerTpY = 0.0;
    std::int32_t defaultSurveyCrsCode = 0;
    double virtualShotInterval = 5.0;
    std::vector<std::string> activeParameterSets;
    bool fileNameIncludeSeq = true;
    bool fileNameAddPrefix = false;
    std::string fileNamePrefix;
    bool excludeObsNotUsed = true;
    bool excludeNodesNotUsed = true;
    bool includeShotTimeExceptions = true;
    FBPImportParms fbpImport;
    double ccTpToStreamer = 0.0;
    SCNParms scn;
    std::int32_t reserved = 0; // not written

    // Every field back to its default and no lines, except the parameter sets, the FBP
    // import, the cloud root folder and local-computer flag, which keep their values.
    void resetToDefaults();
};

} // namespace Siblings::Quayline

#endif
