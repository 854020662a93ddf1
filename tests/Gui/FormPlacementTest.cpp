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

TEST(FormPlacementTest, RestoredBoundsArePulledOntoTheScreen) {
    const Bounds workArea{0, 0, 1920, 1040};
    const int desktopWidth = 3840;
    struct Case {
        const char* what;
        Ini::WindowPlacement stored;
        std::optional<Bounds> expected;
    };
    const Case cases[] = {
        {"as stored", stored(100, 200, 600, 800), Bounds{200, 100, 800, 600}},
        {"width 9: nothing stored", stored(100, 200, 600, 9), std::nullopt},
        {"height 9: nothing stored", stored(100, 200, 9, 800), std::nullopt},
        {"left -500 to the edge", stored(100, -500, 600, 800), Bounds{0, 100, 800, 600}},
        {"top above the screen", stored(-40, 10, 600, 800), Bounds{10, 0, 800, 600}},
        {"top below the work area", stored(5000, 10, 600, 800), Bounds{10, 1020, 800, 600}},
        {"left past the desktop", stored(10, 9000, 600, 800), Bounds{3820, 10, 800, 600}},
        {"larger than the work area", stored(0, 0, 2000, 4000), Bounds{0, 0, 1920, 1040}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Gui::restoredBounds(c.stored, workArea, desktopWidth), c.expected) << c.what;
}

TEST(FormPlacementTest, BoundsOnNoMonitorAreDetected) {
    const std::vector<Bounds> monitors = {{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}};
    EXPECT_TRUE(Gui::isOnAnyMonitor({100, 100, 400, 300}, monitors));
    EXPECT_TRUE(Gui::isOnAnyMonitor({3000, 900, 400, 300}, monitors));
    EXPECT_FALSE(Gui::isOnAnyMonitor({1920, 1024, 400, 300}, monitors)); // below the second
    EXPECT_FALSE(Gui::isOnAnyMonitor({3200, 0, 400, 300}, monitors));
    EXPECT_FALSE(Gui::isOnAnyMonitor({0, 0, 400, 300}, {}));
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
