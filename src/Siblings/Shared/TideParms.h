#ifndef TALLYPORT_SIBLINGS_SHARED_TIDEPARMS_H
#define TALLYPORT_SIBLINGS_SHARED_TIDEPARMS_H

#include "Siblings/Shared/ExdatParms.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Siblings::Shared {

// Tidal reduction of P1 depths. Fields the project file does not hold are Harrow's working
// values and keep neutral names.
struct TideParms {
    std::int32_t value1 = -1; // not stored
    std::string outputFilenameModifier = "reduced";
    bool applyTidalReduction = false;
    ExdatParms tideDataFile;           // type 0: a tide file
    std::vector<std::string> sequence; // not stored
    bool flag = false;                 // not stored
    std::int32_t value2 = 0;           // not stored
    std::int32_t tideOperation = 0;
    bool applyDatumCorrection = false;
    double datumCorrection = 0.0;
    bool applyScaleCorrection = false;
    double scaleCorrection = 1.0;
    double draft = 0.0;
    std::string operationRecords;
    std::int32_t verticalDatum = 0;
    bool editHeightUnits = false;
    double heightUnitScale = 1.0;
    std::string heightUnits = "METRES";
    std::int32_t value3 = 0; // not stored
    std::int32_t existingVerticalCrsCode = 0;
    bool replaceCrs = false;
    std::int32_t value4 = 0; // not stored
    std::int32_t newVerticalCrsCode = 0;
    // Not stored.
    std::string text1;
    double value5 = 0.0;
    std::string text2;
};

} // namespace Siblings::Shared

#endif
