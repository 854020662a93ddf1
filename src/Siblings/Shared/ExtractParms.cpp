/*
 * Gives the name stored in a project file for each extraction output record code.
 */
#include "Siblings/Shared/ExtractParms.h"

namespace Siblings::Shared {

std::string outputRecordName(OutputRecord record) {
    switch (record) {
    case OutputRecord::RecordIdentifier:
        return "Record Identifier";
    case OutputRecord::LineName:
        return "Line Name";
    case OutputRecord::ShotpointNumber:
        return "Shotpoint Number";
    case OutputRecord::LatitudeLongitude:
        return "Latitude, Longitude";
    case OutputRecord::EastingNorthing:
        return "Easting, Northing";
    case OutputRecord::Depth:
        return "Depth";
    case OutputRecord::TidalReductions:
        return "Tidal Reductions";
    case OutputRecord::DayTime:
        return "Day, Time";
    case OutputRecord::ErrorEllipses:
        return "Error Ellipses";
    }
    // Reached only by a value outside the nine enumerators, such as one cast in from an integer;
    // it returns an empty string.
    return {};
}

} // namespace Siblings::Shared
