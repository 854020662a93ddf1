#ifndef TALLYPORT_UTILS_UNIFIEDDIFF_H
#define TALLYPORT_UTILS_UNIFIEDDIFF_H

// The difference of two texts in the unified layout that diff and git print: "---" and "+++"
// with the two names, then "@@ -a,b +c,d @@" hunks with `context` unchanged lines around each
// change. Lines are matched on unique common lines first (patience), so that a file of several
// megabytes costs time and memory in proportion to its size.

#include <string>
#include <string_view>

namespace Utils {

// The empty text when both texts are equal. A last line without a line break is followed by
// "\ No newline at end of file", and a line break is part of the line it ends ("\r\n" and "\n"
// differ).
std::string unifiedDiff(std::string_view before, std::string_view after,
                        std::string_view beforeName, std::string_view afterName, int context = 3);

} // namespace Utils

#endif
