/*
 * Table-driven checks of small GUI rules: which combo index a stored index or tag selects, how
 * menu captions get keys that no other caption in the list uses, when a progress counter reports a
 * change, and which folder a file picker opens in.
 */
#include "Gui/ComboSelection.h"
#include "Gui/MenuMnemonics.h"
#include "Gui/ProgressCounter.h"
#include "Gui/StartFolder.h"
#include "TestFiles.h"
#include "Utils/FileUtils.h"

#include <gtest/gtest.h>

namespace {

TEST(ComboSelectionTest, IndexesOutsideTheItemsSelectTheFirst) {
    // An index from 0 to count - 1 passes through, as does -1 for no selection; anything else,
    // such as -2 or 5 of 5 items, becomes 0.
    EXPECT_EQ(Gui::validComboIndex(2, 5), 2);
    EXPECT_EQ(Gui::validComboIndex(-1, 5), -1);
    EXPECT_EQ(Gui::validComboIndex(-2, 5), 0);
    EXPECT_EQ(Gui::validComboIndex(5, 5), 0);
}

TEST(ComboSelectionTest, ATagNoItemHasSelectsTheFallback) {
    const std::vector<int> tags = {0, 1, 2, 3, 4};
    EXPECT_EQ(Gui::comboIndexOfTag(tags, 3, 0), 3);
    // A tag no item has selects the fallback when that is a valid index (2 of 5); a fallback out
    // of range (7) selects the first item.
    EXPECT_EQ(Gui::comboIndexOfTag(tags, 9, 2), 2);
    EXPECT_EQ(Gui::comboIndexOfTag(tags, 9, 7), 0);
    // Among repeated tags the lowest index wins: tag 2 sits at 1 and 2, giving 1.
    EXPECT_EQ(Gui::comboIndexOfTag({4, 2, 2}, 2, 0), 1); // the first with the tag
}

TEST(MenuMnemonicsTest, EachCaptionGetsAKeyOfItsOwn) {
    const struct {
        std::vector<std::string> captions;
        std::vector<std::string> marked;
    } cases[] = {
        // The siblings as the Launch menu lists them: Thornet falls back past T and h.
        {{"Quayline", "Harrow", "Tillard", "Meridale", "Larchet", "Corrie", "Thornet", "Wendle",
          "Gorsey"},
         {"&Quayline", "&Harrow", "&Tillard", "&Meridale", "&Larchet", "&Corrie", "Th&ornet",
          "&Wendle", "&Gorsey"}},
        {{"abc", "ABC", "a-b"}, {"&abc", "A&BC", "a-b"}},
        {{"R&D", "1 2"}, {"&R&&D", "&1 2"}},
        {{"\xC3\xA9t\xC3\xA9"}, {"\xC3\xA9&t\xC3\xA9"}},
    };
    // Each caption gets an ampersand before its first character whose key, compared without case,
    // no earlier caption took: ABC skips A and marks B. A caption with no free letter or digit,
    // such as a-b, stays unmarked since the dash is not used, and a literal ampersand is doubled.
    for (const auto& c : cases)
        EXPECT_EQ(Gui::withMnemonics(c.captions), c.marked);
}

TEST(ProgressCounterTest, OnlyAChangedPercentMovesTheBar) {
    Gui::ProgressCounter counter;
    EXPECT_TRUE(counter.setProgress(50));
    EXPECT_FALSE(counter.setProgress(50));
    EXPECT_EQ(counter.percent(), 50);
    // The first 0 differs from 50 and returns true; the second repeats it and returns false, so
    // the whole expression is false.
    EXPECT_FALSE(counter.setProgress(0) && counter.setProgress(0));
    EXPECT_EQ(counter.current(), 0);
}

TEST(StartFolderTest, ThePickerStartsInTheNearestExistingFolder) {
    TestSupport::TempFolder temp;
    const std::string data = temp / "Data";
    const std::string other = temp / "Other";
    ASSERT_TRUE(Utils::forceFolders(data));
    ASSERT_TRUE(Utils::forceFolders(other));
    TestSupport::writeFile(Utils::joinPath(data, "here.txt"), "x");
    struct Case {
        std::string path;
        std::string fallback;
        std::string expected;
    };
    // The path itself if it is a folder, else its folder if that exists; otherwise the fallback if
    // it exists, else empty. Gone/x.txt does not climb to temp, a wildcard name in Data gives the
    // fallback, and blanks around a path are trimmed.
    const Case cases[] = {
        {Utils::joinPath(data, "here.txt"), other, data},
        {Utils::joinPath(data, "missing.txt"), other, data},
        {data, other, data},
        {Utils::joinPath(temp / "Gone", "x.txt"), other, other},
        {Utils::joinPath(data, "*.txt"), other, other},
        {Utils::joinPath(temp / "Gone", "x.txt"), temp / "AlsoGone", ""},
        {"", other, other},
        {"", "", ""},
        {"  " + data + "  ", "", data},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Gui::startFolder(c.path, c.fallback), c.expected) << c.path;
}

} // namespace
