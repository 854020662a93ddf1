#ifndef TALLYPORT_UPDATE_WHATSNEW_H
#define TALLYPORT_UPDATE_WHATSNEW_H

// Which lines of the published what's-new text the update dialog shows: the entries above the
// heading of the running version, newest first as the text lists them.

#include <string>
#include <string_view>
#include <vector>

namespace Update {

// The text is cut into lines at CR LF, LF or CR. When no line begins with "Version: " and
// `programVersion`, every line is shown; otherwise the lines above the first such line.
std::vector<std::string> whatsNewLines(std::string_view text, const std::string& programVersion);

} // namespace Update

#endif
