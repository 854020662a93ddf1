/*
 * Tests for Gui::RecentList, a most-recent-first list of texts. entries() holds the current text
 * followed by up to the limit of older ones, menuEntries() holds the older ones without the
 * current one, and choose() opens an entry by index through a callback.
 */
#include "Gui/RecentList.h"

#include <gtest/gtest.h>

namespace {

using Gui::RecentList;
using Names = std::vector<std::string>;

TEST(RecentListTest, AddingAnOlderTextMakesItCurrentAndDropsItsCopy) {
    RecentList list(10);
    for (const char* text : {"A", "B", "A"})
        list.addEntry(text);
    EXPECT_EQ(list.entries(), (Names{"A", "B"}));
    EXPECT_EQ(list.menuEntries(), (Names{"B"}));
    EXPECT_TRUE(list.menuEnabled());
}

TEST(RecentListTest, ATwelfthTextDropsTheOldest) {
    RecentList list(10);
    for (int i = 1; i <= 12; ++i)
        list.addEntry("P" + std::to_string(i));
    // With a limit of 10 the list keeps the current text plus 10 older ones, so of P1 to P12 only
    // P1 is dropped: 11 entries, 10 of them in the menu.
    ASSERT_EQ(list.entries().size(), 11u);
    EXPECT_EQ(list.entries().front(), "P12");
    EXPECT_EQ(list.entries().back(), "P2");
    EXPECT_EQ(list.menuEntries().size(), 10u);
}

TEST(RecentListTest, OneEntryOrNoneLeavesTheMenuDisabled) {
    RecentList list(10);
    EXPECT_FALSE(list.menuEnabled());
    list.addEntry("A");
    EXPECT_FALSE(list.menuEnabled());
    EXPECT_TRUE(list.menuEntries().empty());
    // An empty text is not added.
    list.addEntry("");
    EXPECT_EQ(list.entries(), (Names{"A"}));
}

TEST(RecentListTest, SetEntriesKeepsTheFirstOfEachTextAndCutsTheList) {
    RecentList list(2);
    // Repeats are found with case counted: A, b and B stay in that order, the later b and A drop
    // as repeats, and C falls past the limit of 2 plus the current entry.
    list.setEntries({"A", "b", "B", "b", "A", "C"});
    EXPECT_EQ(list.entries(), (Names{"A", "b", "B"})); // case matters; at most 2 + 1
}

TEST(RecentListTest, ChoosingAnEntryOpensItAndMakesItCurrentOnlyWhenItOpened) {
    RecentList list(10);
    list.setEntries({"A", "B", "C"});
    std::vector<std::string> asked;
    auto refuse = [&](const std::string& name) {
        asked.push_back(name);
        return false;
    };
    // Index 2 is C; the callback refuses it, so the order must stay.
    EXPECT_FALSE(list.choose(2, refuse));
    EXPECT_EQ(list.entries(), (Names{"A", "B", "C"}));

    auto open = [&](const std::string& name) {
        asked.push_back(name);
        return true;
    };
    EXPECT_TRUE(list.choose(2, open));
    EXPECT_EQ(list.entries(), (Names{"C", "A", "B"}));
    EXPECT_FALSE(list.choose(3, open)); // outside the list: nothing is asked
    EXPECT_FALSE(list.choose(-1, open));
    // Only the two choices of index 2, both C, reached a callback.
    EXPECT_EQ(asked, (Names{"C", "C"}));
}

} // namespace
