/*
 * Checks that the main window controller passes both the about box and the options dialog to the
 * user interface it was built with. The fixture's ui records each call instead of showing
 * anything, and the test reads those records back.
 */
#include "Controllers/MainWindowController.h"

#include "ProjectSessionFixture.h"
#include "Utils/DateTime.h"
#include "Utils/FileUtils.h"

#include <gtest/gtest.h>

namespace {

using namespace App;

using MainWindowControllerTest = TestSupport::ProjectSessionFixture;

TEST_F(MainWindowControllerTest, AboutAndOptionsGoThroughTheInterface) {
    Controllers::MainWindowController window(ui);
    window.showProgramAbout("QARN - Tallyport - 1.30");
    window.showOptions();
    EXPECT_EQ(ui.optionsShown, 1);
    // ASSERT stops the test when no about box was recorded, so the reads of aboutInfos[0] and
    // aboutCaptions[0] below never index an empty vector.
    ASSERT_EQ(ui.aboutInfos.size(), 1u);
    EXPECT_EQ(ui.aboutCaptions[0], "QARN - Tallyport - 1.30");
    EXPECT_EQ(ui.aboutInfos[0].productName, "Tallyport");
    // The day the build was made: not before this rule was written, not after today.
    EXPECT_GE(ui.aboutInfos[0].buildDay, Utils::encodeDateTime({2026, 12, 14}));
    EXPECT_LE(ui.aboutInfos[0].buildDay, Utils::now());
}

} // namespace
