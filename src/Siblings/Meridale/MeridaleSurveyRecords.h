/*
 * Plain records whose defaults come from member initializers. The one helper, externalFileOfType,
 * returns an ExdatParms with only its type set; member initializers use it so the embedded polygon
 * and line file records start out tagged with their kind. GeometryParms and OBNParms also hold
 * vectors of PreplotPolygonParms and OBNReceiverFileParms, empty by default, for any number of
 * further files.
 */
#ifndef TALLYPORT_SIBLINGS_MERIDALE_MERIDALESURVEYRECORDS_H
#define TALLYPORT_SIBLINGS_MERIDALE_MERIDALESURVEYRECORDS_H

// The survey definition of a Meridale project: the records behind its sections General to
// Shot Points. Member initializers are Meridale's defaults.

#include "Siblings/Meridale/VesselParms.h"
#include "Siblings/Shared/ExdatParms.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Siblings::Meridale {

// The kinds of external file Meridale imports.
inline constexpr std::int32_t polygonFileType = 1;
inline constexpr std::int32_t lineFileType = 2;

// Returns by value, so each member initialized from it gets its own ExdatParms; every field except
// type keeps ExdatParms's own default.
inline Siblings::Shared::ExdatParms externalFileOfType(std::int32_t type) {
    Siblings::Shared::ExdatParms parms;
    parms.type = type;
    return parms;
}

// A further polygon file with its settings, used in the exclusion lists of GeometryParms and
// OBNParms; all numbers start at zero and plot at false.
struct PreplotPolygonParms {
    Siblings::Shared::ExdatParms file;
    std::int32_t type = 0;
    std::int32_t target = 0;
    std::int32_t action = 0;
    double exclDist = 0.0;
    bool plot = false;
    std::int32_t plotColour = 0;
};

// One OBN receiver file with its node direction and spacing values, all zero by default, so a new
// entry carries no spacing until one is set.
struct OBNReceiverFileParms {
    Siblings::Shared::ExdatParms file;
    double nodeLineDirection = 0.0;
    double nodeAlonglineInterval = 0.0;
    double nodeAcrosslineInterval = 0.0;
    double nodeAlonglineAdjacentOffset = 0.0;
    bool plot = false;
    std::int32_t plotColour = 0;
};

struct GeneralParms {
    std::int32_t surveyType = 0;
    bool is4dBase = false;
    std::string versionDescription = "Initial version";
};

struct GeodeticParms {
    std::int32_t selectedCrsCode = 0;
    std::int32_t selectedCrsCode2 = 0;
    std::int32_t selectedOpCode = 0;
    bool applyWgs84Trans = false;
    std::int32_t selectedOpWgs84InputCode = 0;
    std::int32_t selectedOpWgs84OutputCode = 0;
    bool secondCrsActive = false;
    std::string crsId1;
    std::string crsId2;
};

struct BinningGridParms {
    std::int32_t method = 0;
    double i0 = 0.0;
    double j0 = 0.0;
    double iInc = 1.0;
    double jInc = 1.0;
    double originE = 0.0;
    double originN = 0.0;
    double originLat = 0.0;
    double originLon = 0.0;
    double binWid = 0.0;
    // Defaults differ between the axes: binLen starts at 6.25 while binWid starts at 0.0, and iInc
    // and jInc start at 1.0.
    double binLen = 6.25;
    double orientation = 0.0;
    std::int32_t definitionSource = 0;
    std::int32_t binWidCalcMode = 0;
    std::int32_t targetAlignment = 0;
    std::int32_t originCoordsType = 1;
    std::int32_t originLocation = 0;
    std::int32_t extentMode = 0;
    std::int32_t iOffset = 0;
    std::int32_t jOffset = 0;
    double iMax = 0.0;
    double jMax = 0.0;
    bool iaxisInline = false;
    bool autoGridOrientation = false;
    std::int32_t polygonAlignment = 0;
};

struct GeometryParms {
    // Two separate ExdatParms from the helper above, tagged polygonFileType and lineFileType
    // respectively.
    Siblings::Shared::ExdatParms polyfileParms = externalFileOfType(polygonFileType);
    Siblings::Shared::ExdatParms linefileParms = externalFileOfType(lineFileType);
    std::vector<PreplotPolygonParms> exclPolyfileParms;
    double lineDirection = 0.0;
    std::int32_t sailLineSeparationMode = 0;
    double sailLineSeparation = 0.0;
    double spiralE0 = 0.0;
    double spiralN0 = 0.0;
    double spiralMaxRadius = 0.0;
    double spiralMinRadius = 0.0;
    double spiralAzimuth = 0.0;
    bool spiralDir = false;
    double spiralSpacing = 0.0;
    double spiralE1 = 0.0;
    double spiralN1 = 0.0;
    double spiralCoilSpacing = 0.0;
    // segmentDirectionNodes starts empty, and minSegmentGap defaults to 500.0 rather than zero.
    std::vector<std::int32_t> segmentDirectionNodes;
    std::int32_t segmentBorderCalculationType = 0;
    double minSegmentGap = 500.0;
};

struct OBNParms {
    std::int32_t receiverFileType = 0;
    bool nodeReceiverFileHasLineNames = false;
    bool nodeReceiverFileHasNodeNums = false;
    std::int32_t nodeNumberingMode = 0;
    std::int32_t nodeNumberingStart = 1;
    std::int32_t nodeNumberingInc = 1;
    std::int32_t sourcePolygonMode = 0;
    Siblings::Shared::ExdatParms sourcePolyFileParms = externalFileOfType(polygonFileType);
    // Both source polygon files, standard and hires, are tagged polygonFileType.
    Siblings::Shared::ExdatParms sourcePolyFileHiresParms = externalFileOfType(polygonFileType);
    double offsetRadius = 1000.0;
    double maxRcvrDist = 500.0;
    double angularInterpolation = 45.0;
    bool cableBreaksAuto = false;
    std::int32_t cableBreaksInterval = 0;
    // Co-located node removal is on by default, with a distance of 1.0.
    bool removeColocatedNodes = true;
    double removeColocatedNodesDist = 1.0;
    std::vector<OBNReceiverFileParms> receiverFileParms;
    std::vector<PreplotPolygonParms> exclPolyfileParmsObn;
};

struct ShotPointParms {
    std::int32_t numSource = 1;
    double firstNum = 0.0;
    double inc = 1.0;
    std::int32_t ndp = 0;
    std::int32_t distanceMode = 1;
    double interval = 12.5;
    std::int32_t outputInterval = 0;
    std::int32_t recordType = 0;
    std::int32_t shootingPoint = 4;
    bool alignSps = false;
    // Single-character codes held as char, defaulting to 'A' for the source and 'R' for the
    // receiver.
    char instrumentCodeSrc = 'A';
    char instrumentCodeRcvr = 'R';
    std::int32_t runIn = 0;
    std::int32_t runOut = 0;
    bool dithering = false;
    double ditherRange = 0.0;
    std::int32_t maxSpsPerLine = 0;
};

} // namespace Siblings::Meridale

#endif
