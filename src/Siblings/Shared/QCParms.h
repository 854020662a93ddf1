#ifndef TALLYPORT_SIBLINGS_SHARED_QCPARMS_H
#define TALLYPORT_SIBLINGS_SHARED_QCPARMS_H

// The QC settings of a Harrow project. Member initializers are the defaults of a record built
// on its own; a new Harrow project enables some kinds of QC on top of these.

#include "App/ProjectParms.h"
#include "Siblings/Shared/WaypointParms.h"

#include <cstdint>
#include <string>

namespace Siblings::Shared {

// How Harrow reads a P1 file; not stored in the project file.
struct P1ReaderParms {
    std::string text;
    std::int32_t value = 10;
    bool flag1 = false;
    bool flag2 = false;
};

struct QCIntegrityParms {
    bool enabled = false;
    bool autoTxtFile = true;
    std::string txtFile;
    std::int32_t numVessels = 1;
    std::int32_t numStreamers = 0;
    std::int32_t numReceivers = 0;
    std::string sourceSequence = "1,2";
    std::int32_t spInterval = 1;
    std::int32_t formatChecking = 0;
    bool strictFormatCheck = true;
    bool formatCheckAllowsHighResolution = false;
    // Not stored in the project file.
    std::int32_t value1 = 1;
    std::int32_t value2 = 1;
    std::int32_t value3 = 1;
    bool headerComparison = true;
    bool headerComparisonIncludesComments = false;
    bool checkEpsgCodes = true;
};

struct QCOffsetsParms {
    bool enabled = false;
    bool autoCsvFile = true;
    std::string csvFile;
    std::uint8_t azimuth = 0;
    bool runLacQc = false;
    std::string configName;
};

struct QCNodesParms {
    bool enabled = false;
    bool autoCsvFile = true;
    std::string csvFile;
    WaypointParms waypoints;
    std::int32_t value = 10; // not stored in the project file
    bool runLacQc = false;
    std::string configName;
};

struct QCStreamerDepthParms {
    bool enabled = false;
    bool autoCsvFile = true;
    std::string csvFile;
    double changeDepth = 0.0;
    double tolerance = 1.0;
    double specification = 10.0;
    bool runLacQc = false;
    bool useSdpFile = false;
    std::int32_t mode = 1;
    std::string sdpFile;
};

struct QCRxIntervalParms {
    bool enabled = false;
    bool autoCsvFile = true;
    std::string csvFile;
    double nominalInterval = 12.5;
    double tolerance = 1.0;
};

struct QCFeatherParms {
    bool enabled = false;
    bool autoCsvFile = true;
    std::string csvFile;
    WaypointParms waypoints;
    double tolerance = 10.0;
};

struct QCAttributesParms {
    bool enabled = false;
    std::int32_t spInterval = 10;
    bool useModulusInterval = true;
};

struct QCParms {
    // Not stored in the project file, down to refP1FileExtendedPath.
    P1ReaderParms p1Reader;
    std::string text1;
    std::string text2;
    std::string text3;
    std::string text4;
    std::string text5;
    bool flag = true;
    std::string refP1FileExtendedPath;
    // Not stored in the project file.
    App::SeqParms seq1;
    App::SeqParms seq2;
    std::int32_t sortOptionsColumn = 0;
    bool sortOptionsReverse = false;
    bool autoProcessNew = false;
    std::int32_t autoProcessTime = 5;
    QCIntegrityParms integrity;
    QCOffsetsParms offsets;
    QCNodesParms nodes;
    QCStreamerDepthParms streamerDepths;
    QCRxIntervalParms receiverInterval;
    QCFeatherParms feather;
    QCAttributesParms attributes;
};

} // namespace Siblings::Shared

#endif
