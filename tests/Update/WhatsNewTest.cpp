/*
 * Tests whatsNewLines, which returns the lines of a change log above the heading of the running
 * version, here 1.30.
 */
#include "Update/WhatsNew.h"

#include <gtest/gtest.h>

namespace {

using Update::whatsNewLines;
using Lines = std::vector<std::string>;

// A heading is a line that begins with "Version: 1.30", even when a date follows. With no such
// heading, every line is shown; with it first, none are.
TEST(WhatsNewTest, ShowsTheEntriesAboveTheRunningVersion) {
    const struct {
        const char* what;
        const char* text;
        Lines shown;
    } cases[] = {
        {"the usual text",
         "Version: 1.32\n- Faster\n\nVersion: 1.31\n- New sibling\n\nVersion: 1.30\n- Old\n",
         {"Version: 1.32", "- Faster", "", "Version: 1.31", "- New sibling", ""}},
        {"no heading of the running version: all of it",
         "Version: 1.32\r\n- Faster\r\nVersion: 1.29\r\n- Older",
         {"Version: 1.32", "- Faster", "Version: 1.29", "- Older"}},
        {"the heading with a date after it",
         "Version: 1.31\n- A\nVersion: 1.30 (May 2025)\n- B",
         {"Version: 1.31", "- A"}},
        {"the heading as the last line",
         "Version: 1.31\n- A\nVersion: 1.30",
         {"Version: 1.31", "- A"}},
        {"the heading followed by another heading",
         "Version: 1.31\n- A\nVersion: 1.30\nVersion: 1.29\n- B",
         {"Version: 1.31", "- A"}},
        {"the running version first", "Version: 1.30\n- Old", {}},
        {"the heading must begin the line",
         "Release Version: 1.30\n- A",
         {"Release Version: 1.30", "- A"}},
        {"lone CR line ends", "Version: 1.31\r- A\rVersion: 1.30\r- Old", {"Version: 1.31", "- A"}},
        {"empty text", "", {}},
    };
    // Lines split on LF, CRLF or a lone CR. Blank lines between entries come back as empty
    // strings, up to the running version's heading.
    for (const auto& c : cases)
        EXPECT_EQ(whatsNewLines(c.text, "1.30"), c.shown) << c.what;
}

} // namespace
