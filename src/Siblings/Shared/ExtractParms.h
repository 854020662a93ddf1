#ifndef TALLYPORT_SIBLINGS_SHARED_EXTRACTPARMS_H
#define TALLYPORT_SIBLINGS_SHARED_EXTRACTPARMS_H

#include <cstdint>
#include <string>
#include <vector>

namespace Siblings::Shared {

// A record type of an extraction's output, by code.
enum class OutputRecord : std::int32_t {
    RecordIdentifier = 1,
    LineName = 2,
    ShotpointNumber = 3,
    LatitudeLongitude = 4,
    EastingNorthing = 5,
    Depth = 6,
    TidalReductions = 7,
    DayTime = 8,
    ErrorEllipses = 9
};

// The name stored in a project file; empty for a code without one.
std::string outputRecordName(OutputRecord record);

// Extraction of records from P1 files.
struct ExtractParms {
    std::string defaultFolder;
    std::string outputFile = "$_extracted";
    std::string configName;
    bool outputP1 = true;
    std::int32_t spInterval = 1;
    bool useModulusInterval = true;
    bool rxModifyReverse = false;
    bool rxModifyRenumber = false;
    bool rxModifyRenumberReverse = false;
    std::int32_t rxModifyRenumberStartNumber = 1;
    std::int32_t rxModifyRenumberIncrement = 1;
    bool rxModifyRenumberRestart = false;
    std::vector<OutputRecord> outputRecords;
    bool negateDepth = false;
    std::string delimiter = ",";
};

} // namespace Siblings::Shared

#endif
