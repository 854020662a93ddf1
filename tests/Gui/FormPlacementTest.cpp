#include "Gui/FormPlacement.h"

#include <gtest/gtest.h>

namespace {

using Gui::Bounds;

Ini::WindowPlacement stored(int top, int left, int height, int width) {
    Ini::WindowPlacement placement;
    placement.top = top;
    placement.left = left;
    placement.height = height;
    placement.width = width;
    return placement;
}

// The frame of a window at these bounds lies wholly on one of the work areas.
bool frameOnAWorkArea(const Bounds& bounds, const Gui::Margins& frame,
                      const std::vector<Bounds>& workAreas) {
    const int right = bounds.left + bounds.width + frame.left + frame.right;
    const int bottom = bounds.top + bounds.height + frame.top + frame.bottom;
    for (const Bounds& area : workAreas)
        if (bounds.left >= area.left && bounds.top >= area.top && right <= area.left + area.width &&
            bottom <= area.top + area.height)
            return true;
    return false;
}

TEST(FormPlacementTest, EveryStoredPlacementLandsWithItsTitleBarOnAWorkArea) {
    // A task bar below the primary screen, a second screen to its right; a frame with a title bar.
    const std::vector<Bounds> desk = {{0, 0, 1920, 1040}, {1920, 0, 1280, 1024}};
    // 1400 x 900 at twice the pixel density.
    const std::vector<Bounds> zoomed = {{0, 0, 700, 450}};
    const Gui::Margins frame{4, 30, 4, 4};
    struct Case {
        const char* what;
        const std::vector<Bounds>& workAreas;
        Ini::WindowPlacement stored;
        std::optional<Bounds> expected;
    };
    const Case cases[] = {
        {"as stored", desk, stored(100, 200, 600, 800), Bounds{200, 100, 800, 600}},
        {"width 9: nothing stored", desk, stored(100, 200, 600, 9), std::nullopt},
        {"height 9: nothing stored", desk, stored(100, 200, 9, 800), std::nullopt},
        {"left -500 to the edge", desk, stored(100, -500, 600, 800), Bounds{0, 100, 800, 600}},
        {"title bar above the screen", desk, stored(-40, 10, 600, 800), Bounds{10, 0, 800, 600}},
        {"below the work area, over the task bar", desk, stored(5000, 10, 600, 800),
         Bounds{10, 406, 800, 600}},
        {"on the second screen", desk, stored(100, 2000, 600, 800), Bounds{2000, 100, 800, 600}},
        {"off the second screen's right edge", desk, stored(100, 3000, 600, 800),
         Bounds{2392, 100, 800, 600}},
        {"on no screen: the primary", desk, stored(1100, 9000, 600, 800),
         Bounds{1112, 406, 800, 600}},
        {"larger than the work area", desk, stored(0, 0, 2000, 4000), Bounds{0, 0, 1912, 1006}},
        {"a window kept from a larger zoom", zoomed, stored(-20, 0, 637, 727),
         Bounds{0, 0, 692, 416}},
        {"a work area smaller than the frame", std::vector<Bounds>{{0, 0, 6, 20}},
         stored(50, 50, 600, 800), Bounds{0, 0, 1, 1}},
    };
    for (const Case& c : cases) {
        const std::optional<Bounds> bounds = Gui::restoredBounds(c.stored, c.workAreas, frame);
        EXPECT_EQ(bounds, c.expected) << c.what;
        if (bounds && bounds->width > 1) {
            EXPECT_TRUE(frameOnAWorkArea(*bounds, frame, c.workAreas)) << c.what;
        }
    }
    // Without a screen to go by, the window goes where it was.
    EXPECT_EQ(Gui::restoredBounds(stored(-40, 10, 600, 800), {}, frame),
              (Bounds{10, -40, 800, 600}));
}

// The main window's size kept at 200 % on a 1400 x 900 screen, opened again at 100 %, and the
// sizes a user may well choose.
TEST(FormPlacementTest, ASizeTooSmallForTheScreenGivesWayToTheDesign) {
    const Bounds screen{0, 0, 1400, 860};
    const struct {
        int width;
        int height;
        bool tooSmall;
    } cases[] = {{692, 418, true},  {300, 200, true},  {1024, 400, false},
                 {692, 500, false}, {800, 600, false}, {1200, 800, false}};
    for (const auto& c : cases)
        EXPECT_EQ(Gui::tooSmallForScreen(stored(0, 0, c.height, c.width), 1025, 662, screen),
                  c.tooSmall)
            << c.width << "x" << c.height;
    // A form designed small keeps the small size it was given.
    EXPECT_FALSE(Gui::tooSmallForScreen(stored(0, 0, 250, 350), 300, 200, screen));
    EXPECT_EQ(Gui::screenPlacementName("Main", 2800, 1800, 200), "Main_2800x1800_200");
}

TEST(FormPlacementTest, PositionsAndScaling) {
    EXPECT_EQ(Gui::workAreaPosition({40, 25, 1000, 800}, 0, 0), (Gui::Position{40, 25}));
    EXPECT_EQ(Gui::workAreaPosition({40, 25, 1000, 800}, 5, 7), (Gui::Position{45, 32}));
    EXPECT_EQ(Gui::nearFormPosition({100, 50, 600, 400}, 0, 0), (Gui::Position{120, 110}));
    EXPECT_EQ(Gui::nearFormPosition({100, 50, 600, 400}, 0, 10), (Gui::Position{100, 60}));
    EXPECT_EQ(Gui::scaledToMonitor(8, 96), 8);
    EXPECT_EQ(Gui::scaledToMonitor(8, 144), 12);
    EXPECT_EQ(Gui::scaledToMonitor(11, 120), 13); // 13.75, cut
}

} // namespace
