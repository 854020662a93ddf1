#ifndef TALLYPORT_UTILS_PROGRAMIDENTITY_H
#define TALLYPORT_UTILS_PROGRAMIDENTITY_H

#include <string>

namespace Utils {

inline constexpr const char* makerName = "QARN";

std::string productName();
std::string programVersion();
// "QARN - Tallyport[ extra] - <version>".
std::string mainCaption(const std::string& extra);
// The first two dot-separated fields of a version text as "%d.%02d".
std::string majorMinorVersion(const std::string& version);

} // namespace Utils

#endif
