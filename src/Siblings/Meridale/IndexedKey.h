#ifndef TALLYPORT_SIBLINGS_MERIDALE_INDEXEDKEY_H
#define TALLYPORT_SIBLINGS_MERIDALE_INDEXEDKEY_H

#include <cstddef>
#include <string>

namespace Siblings::Meridale {

// K_i: Meridale's list keys carry the entry's index last, in decimal.
inline std::string indexedKey(const std::string& key, std::size_t index) {
    return key + "_" + std::to_string(index);
}

} // namespace Siblings::Meridale

#endif
