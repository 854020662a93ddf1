#ifndef TALLYPORT_SIBLINGS_SHARED_QCTYPE_H
#define TALLYPORT_SIBLINGS_SHARED_QCTYPE_H

#include <cstdint>
#include <string>

namespace Siblings::Shared {

// QC type codes; the gaps (6, 12 to 19) are codes without a name.
enum class QCType : std::int32_t {
    Offsets = 0,
    Nodes = 1,
    Compare = 2,
    StrmrDepth = 3,
    RcvrDepth = 4,
    RcvrInt = 5,
    Taste = 7,
    Integrity = 8,
    Feather = 9,
    Crs = 10,
    Attributes = 11,
    Extract = 20,
    Postplot = 21,
    Merge = 22
};

// The name of a code, empty for a code without one.
std::string qcTypeName(std::int32_t code);

} // namespace Siblings::Shared

#endif
