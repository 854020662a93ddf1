/*
 * Cuts the published what's-new text into lines with splitLines, then keeps only the lines above
 * the first one that begins with the running version's heading, so the dialog lists only entries
 * newer than this program.
 */
#include "Update/WhatsNew.h"

namespace Update {

namespace {

std::vector<std::string> splitLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find_first_of("\r\n", pos);
        if (end == std::string_view::npos)
            end = text.size();
        lines.emplace_back(text.substr(pos, end - pos));
        pos = end + 1;
        // A CR directly followed by LF is one break, so "a\r\nb" gives two lines and not an empty
        // third; a final break adds no empty line.
        if (end < text.size() && text[end] == '\r' && pos < text.size() && text[pos] == '\n')
            ++pos;
    }
    return lines;
}

} // namespace

std::vector<std::string> whatsNewLines(std::string_view text, const std::string& programVersion) {
    std::vector<std::string> lines = splitLines(text);
    const std::string heading = "Version: " + programVersion;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].starts_with(heading)) {
            lines.resize(i);
            break;
        }
    }
    return lines;
}

} // namespace Update
