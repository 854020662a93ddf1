/*
 * Checks Ini::iniChanges, which compares two texts of a settings file as parsed sections, keys and
 * values and lists each difference in file order, and the helpers built on it: describeIniChanges
 * and describeRewrite turn changes into lines of text, changedKeyCount totals them, and
 * rewriteKind sorts a rewrite into unchanged, key order only, layout only or real changes.
 */
#include "Ini/IniChanges.h"

#include <gtest/gtest.h>

namespace {

using Ini::IniChange;
using Ini::IniChangeKind;

// One named before and after pair with the changes expected, in the order iniChanges must return
// them.
struct ChangeCase {
    const char* name;
    const char* before;
    const char* after;
    std::vector<IniChange> expected;
};

TEST(IniChanges, ListsEachKindInFileOrder) {
    // Comments, blank lines, line endings, blanks around names and values and the case of names
    // are not changes, but the case of a value is. A removed key is listed at its old place,
    // before later changes in its section. A section added or removed is one entry whose last
    // field counts its keys (Gone had a and b: 2). Names in a change come from the newer text
    // (Proj, Name), and of a repeated key only the first line counts.
    const ChangeCase cases[] = {
        {"unchanged", "[A]\nx=1\n", "[A]\nx=1\n", {}},
        {"only the layout changes", "; note\n[a]\r\n X = 1 \r\n\r\n", "[A]\nx=1\n", {}},
        {"value changed",
         "[A]\nx=1\ny=2\n",
         "[A]\nx=1\ny=3\n",
         {{IniChangeKind::ValueChanged, "A", "y", "2", "3", 0}}},
        {"case of a value counts",
         "[A]\nx=abc\n",
         "[A]\nx=ABC\n",
         {{IniChangeKind::ValueChanged, "A", "x", "abc", "ABC", 0}}},
        {"key added",
         "[A]\nx=1\n",
         "[A]\nw=0\nx=1\n",
         {{IniChangeKind::KeyAdded, "A", "w", "", "0", 0}}},
        {"key removed, in its place",
         "[A]\nx=1\nold=5\ny=2\n",
         "[A]\nx=1\ny=3\n",
         {{IniChangeKind::KeyRemoved, "A", "old", "5", "", 0},
          {IniChangeKind::ValueChanged, "A", "y", "2", "3", 0}}},
        {"first key removed",
         "[A]\nold=5\nx=1\n",
         "[A]\nx=2\n",
         {{IniChangeKind::KeyRemoved, "A", "old", "5", "", 0},
          {IniChangeKind::ValueChanged, "A", "x", "1", "2", 0}}},
        {"section removed",
         "[A]\nx=1\n[Gone]\na=1\nb=2\n[C]\nz=1\n",
         "[A]\nx=1\n[C]\nz=2\n",
         {{IniChangeKind::SectionRemoved, "Gone", "", "", "", 2},
          {IniChangeKind::ValueChanged, "C", "z", "1", "2", 0}}},
        {"section added",
         "[A]\nx=1\n",
         "[New]\nn=1\n[A]\nx=1\n",
         {{IniChangeKind::SectionAdded, "New", "", "", "", 1}}},
        {"new file", "", "[A]\nx=1\ny=2\n", {{IniChangeKind::SectionAdded, "A", "", "", "", 2}}},
        {"names compare without case",
         "[proj]\nNAME=a\n",
         "[Proj]\nName=b\n",
         {{IniChangeKind::ValueChanged, "Proj", "Name", "a", "b", 0}}},
        {"a repeated key reads as its first", "[A]\nx=1\nx=2\n", "[A]\nx=1\n", {}},
    };
    for (const ChangeCase& c : cases)
        EXPECT_EQ(Ini::iniChanges(c.before, c.after), c.expected) << c.name;
}

TEST(IniChanges, ReadsEncodedFilesAsTheStoreDoes) {
    // The length 18 is passed so that the embedded zero bytes stay in the string.
    const std::string utf16 = std::string("\xFF\xFE[\0A\0]\0\n\0x\0=\0\xE9\0\n\0", 18);
    // The same text in UTF-16 and in UTF-8 (each marked, so that no code page is involved).
    EXPECT_EQ(Ini::iniChanges(utf16, "\xEF\xBB\xBF[A]\nx=\xC3\xA9\n"), std::vector<IniChange>{});
}

TEST(IniChanges, DescribesEachChangeOnALine) {
    const std::vector<IniChange> changes = {
        {IniChangeKind::ValueChanged, "Project", "Folder", "/old", "/new", 0},
        {IniChangeKind::ValueChanged, "Project", "Name", "", "S1", 0},
        {IniChangeKind::KeyAdded, "Project", "Type", "", "3", 0},
        {IniChangeKind::KeyRemoved, "Project", "Tuned", "7", "", 0},
        {IniChangeKind::SectionAdded, "Grid", "", "", "", 12},
        {IniChangeKind::SectionRemoved, "Old", "", "", "", 1},
    };
    // Each change becomes one line: section / key with old -> new, an empty old value shown as
    // (empty), added: or removed: with the value, and section entries with their key count,
    // singular for 1.
    EXPECT_EQ(Ini::describeIniChanges(changes), "Project / Folder: /old -> /new\n"
                                                "Project / Name: (empty) -> S1\n"
                                                "Project / Type: added: 3\n"
                                                "Project / Tuned: removed: 7\n"
                                                "[Grid]: section added (12 keys)\n"
                                                "[Old]: section removed (1 key)\n");
    // Key changes count one each and section entries their key count: 4 + 12 + 1 = 17.
    EXPECT_EQ(Ini::changedKeyCount(changes), 17u);
    EXPECT_EQ(Ini::describeIniChanges({}), "no changes");

    // describeRewrite compares whole texts: identical bytes give no changes, the same data in
    // other text gives the layout sentence, the same keys in another order give the key order
    // sentence, and anything else the list of changes.
    EXPECT_EQ(Ini::describeRewrite("[A]\nx=1\n", "[A]\nx=1\n"), "no changes");
    EXPECT_EQ(Ini::describeRewrite("; tuned by hand\n[A]\nx=1\n", "[A]\nx=1\n"),
              "no key or value changes; only the layout of the file changes");
    EXPECT_EQ(Ini::describeRewrite("[A]\nx=1\n", "[A]\nx=2\n"), "A / x: 1 -> 2\n");
    EXPECT_EQ(Ini::describeRewrite("[A]\ny=2\nx=1\n", "[A]\nx=1\ny=2\n"),
              "key order only: the same keys and values, in another order");
}

// A rewrite that keeps every key and value is told apart from a change, and a reorder from a
// change of layout alone.
TEST(IniChanges, TellsAReorderFromAChangeAndFromLayout) {
    using Ini::RewriteKind;
    const struct {
        const char* name;
        const char* before;
        const char* after;
        RewriteKind expected;
    } cases[] = {
        {"the same bytes", "[A]\nx=1\n", "[A]\nx=1\n", RewriteKind::Unchanged},
        {"a value", "[A]\nx=1\n", "[A]\nx=2\n", RewriteKind::Changes},
        {"a value and the order", "[A]\ny=2\nx=1\n", "[A]\nx=1\ny=3\n", RewriteKind::Changes},
        {"keys reordered", "[A]\nlayer_2=b\nlayer_1=a\n", "[A]\nlayer_1=a\nlayer_2=b\n",
         RewriteKind::KeyOrderOnly},
        {"sections reordered", "[B]\ny=2\n[A]\nx=1\n", "[A]\nx=1\n[B]\ny=2\n",
         RewriteKind::KeyOrderOnly},
        {"a comment and spacing", "; mine\n[A]\r\n x = 1 \r\n", "[A]\nx=1\n",
         RewriteKind::LayoutOnly},
        {"the case of a name", "[a]\nX=1\n", "[A]\nx=1\n", RewriteKind::LayoutOnly},
    };
    // rewriteKind is given both texts and their change list: a changed value wins even when the
    // order changed too, reordered sections count as key order only, and a name's case counts as
    // layout only.
    for (const auto& c : cases)
        EXPECT_EQ(Ini::rewriteKind(c.before, c.after, Ini::iniChanges(c.before, c.after)),
                  c.expected)
            << c.name;
}

} // namespace
