/*
 * Turns a QC type code into its stored name; it takes a plain int32 rather than QCType, so any
 * integer can be passed.
 */
#include "Siblings/Shared/QCType.h"

namespace Siblings::Shared {

std::string qcTypeName(std::int32_t code) {
    switch (code) {
    case 0:
        return "Offsets";
    case 1:
        return "Nodes";
    case 2:
        return "Compare";
    case 3:
        return "Strmr_Depth";
    case 4:
        return "Rcvr_Depth";
    case 5:
        return "Rcvr_Int";
    case 7:
        return "TASTE";
    case 8:
        return "Integrity";
    case 9:
        return "Feather";
    case 10:
        return "CRS";
    case 11:
        return "Attributes";
    case 20:
        return "Extract";
    case 21:
        return "Postplot";
    case 22:
        return "Merge";
    // Codes 6, 12 to 19, and every value below 0 or above 22 land here and get an empty string.
    default:
        return {};
    }
}

} // namespace Siblings::Shared
