/*
 * Tests the window's pure layout arithmetic and its title text. The first test covers how the
 * options grid splits its width between the label and value columns. The others cover how much
 * room scrolled content asks for once scroll bars take space, the slim and normal layout widths,
 * and how the title joins the project name, the unsaved mark and the caption.
 */
#include "Gui/MainWindowLayout.h"

#include "Gui/MainWindowTitle.h"

#include <gtest/gtest.h>

namespace {

using Gui::GridColumns;

// Arguments are the grid width, the longest label, the label minimum (150) and the value minimum
// (240). At 450 the labels get 450 - 240 = 210; at 300 they stay at 150 and the values get the
// other 150; at 100 the values clamp to 0 rather than -50.
TEST(MainWindowLayoutTest, TheLabelsFitTheirLongestUntilTheValuesWouldGetTooNarrow) {
    const struct {
        int gridWidth;
        GridColumns expected;
    } cases[] = {
        {700, {280, 420}}, // room for both: the labels take their longest
        {520, {280, 240}}, // just room
        {450, {210, 240}}, // the labels give way and wrap
        {390, {150, 240}}, // down to their minimum
        {300, {150, 150}}, // below the window's minimum the values shrink too
        {100, {150, 0}},
    };
    // The grid width is streamed into the failure message to tell the rows apart.
    for (const auto& c : cases)
        EXPECT_EQ(Gui::optionsGridColumns(c.gridWidth, 280, 150, 240), c.expected) << c.gridWidth;
    // Short labels never widen their column beyond what they need.
    EXPECT_EQ(Gui::optionsGridColumns(700, 90, 150, 240), (GridColumns{150, 550}));
}

// The content is 720 by 560 and a scroll bar is 16 wide. With a height of 400 a vertical bar
// appears, so the width becomes 720 + 16 = 736; a room of 728 caps it at 728. Negative room clamps
// to 0.
TEST(MainWindowLayoutTest, TheContentScrollsOnlyWhereTheScreenIsTooSmallForIt) {
    using Gui::Size;
    const struct {
        const char* what;
        Size room;
        Size expected;
    } cases[] = {
        {"room for all", {1400, 800}, {720, 560}},
        {"just room", {720, 560}, {720, 560}},
        {"too low: a vertical scroll bar widens it", {1400, 400}, {736, 400}},
        {"too low, and too narrow for the scroll bar", {728, 400}, {728, 400}},
        {"too narrow: a horizontal scroll bar heightens it", {600, 800}, {600, 576}},
        {"both", {600, 400}, {600, 400}},
        {"no room at all", {-5, 0}, {0, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Gui::scrolledContentMinimum({720, 560}, c.room, 16), c.expected) << c.what;
}

TEST(MainWindowLayoutTest, TheSlimLayoutKeepsTheWholeMenuBar) {
    // By these numbers the slim width is the first value plus 15 (161 → 176), unless the second
    // value is larger.
    EXPECT_EQ(Gui::slimLayoutWidth(161, 120), 176);
    EXPECT_EQ(Gui::slimLayoutWidth(161, 205), 205);
}

TEST(MainWindowLayoutTest, TheNormalLayoutComesBackAtItsWidthWithinTheScreen) {
    // The remembered width is capped by the screen (800) but never goes below the normal minimum,
    // even when the screen is narrower (640 gives 720).
    EXPECT_EQ(Gui::normalLayoutWidth(1025, 720, 1600), 1025);
    // A width remembered below the normal layout's minimum (a slim window) gives the minimum.
    EXPECT_EQ(Gui::normalLayoutWidth(176, 720, 1600), 720);
    EXPECT_EQ(Gui::normalLayoutWidth(1025, 720, 800), 800);
    EXPECT_EQ(Gui::normalLayoutWidth(1025, 720, 640), 720);
}

// A modified project gets a leading "*". An empty caption drops the " - " separator. An empty name
// leaves the caption alone when unmodified, but "* - caption" when modified.
TEST(MainWindowTitleTest, TheProjectItsUnsavedChangesAndTheCaption) {
    const struct {
        std::string name;
        bool modified;
        std::string caption;
        std::string title;
    } cases[] = {
        {"North Sea 3D", false, "QARN - Tallyport - 1.30",
         "North Sea 3D - QARN - Tallyport - 1.30"},
        {"North Sea 3D", true, "QARN - Tallyport - 1.30",
         "*North Sea 3D - QARN - Tallyport - 1.30"},
        {"North Sea 3D", true, "", "*North Sea 3D"},
        {"North Sea 3D", false, "", "North Sea 3D"},
        {"", false, "QARN - Tallyport - 1.30", "QARN - Tallyport - 1.30"},
        {"", true, "QARN - Tallyport - 1.30", "* - QARN - Tallyport - 1.30"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Gui::mainWindowTitle(c.name, c.modified, c.caption), c.title);
}

} // namespace
