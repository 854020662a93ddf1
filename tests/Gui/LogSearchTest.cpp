/*
 * Unit tests for the log search helpers: lineMatchesFilter decides whether a line stays under a
 * filter phrase, and findInText returns the start offset of the next match below a selection or
 * the previous match above it, or nullopt when there is none. Both take optional character rules
 * that decide case folding and which characters count as parts of words. The last test swaps in
 * rules that make one accented letter fold and count as a letter.
 */
#include "Gui/LogSearch.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

using Gui::findInText;
using Gui::lineMatchesFilter;
using Gui::SearchOptions;

// Offsets the cases below rely on: "Error" at 0, "error" at 13, "ERROR" at 23, and the "error"
// inside "terror" at 36; the text is 41 characters long, so 41 is its end.
constexpr std::u16string_view text = u"Error one\nan error two\nERROR three\nterror";

TEST(LogSearchTest, TheFilterKeepsLinesWithThePhraseIgnoringCaseOrNot) {
    const std::vector<std::u16string> lines = {u"Error one", u"an error two", u"ERROR three",
                                               u"warning"};
    // Collects the lines that pass the filter, in their original order, so the expectations can
    // compare whole vectors.
    auto kept = [&](std::u16string_view phrase, bool caseSensitive) {
        std::vector<std::u16string> result;
        for (const auto& line : lines) {
            if (lineMatchesFilter(line, phrase, caseSensitive))
                result.push_back(line);
        }
        return result;
    };
    EXPECT_EQ(kept(u"error", false),
              (std::vector<std::u16string>{u"Error one", u"an error two", u"ERROR three"}));
    EXPECT_EQ(kept(u"error", true), (std::vector<std::u16string>{u"an error two"}));
    EXPECT_EQ(kept(u"ERROR", false), kept(u"error", false));
    EXPECT_TRUE(kept(u"missing", false).empty());
    // An empty phrase keeps no line at all, rather than every line.
    EXPECT_TRUE(kept(u"", false).empty());
}

TEST(LogSearchTest, FindDownAndUpWithTheOptions) {
    // selectionStart and selectionEnd give the current selection that the search starts from;
    // found is the expected start offset of the match.
    const struct {
        const char* what;
        std::u16string_view pattern;
        std::size_t selectionStart;
        std::size_t selectionEnd;
        SearchOptions options;
        std::optional<std::size_t> found;
    } cases[] = {
        {"down from the start, any case", u"error", 0, 0, {false, false, true}, 0},
        {"down past a selected match", u"error", 0, 5, {false, false, true}, 13},
        {"down, match case", u"ERROR", 0, 0, {true, false, true}, 23},
        {"down, whole word skips terror", u"error", 24, 24, {false, true, true}, std::nullopt},
        {"down, part of a word is found", u"error", 24, 24, {false, false, true}, 36},
        {"down from the end", u"error", 41, 41, {false, false, true}, std::nullopt},
        {"up from the start finds nothing", u"error", 0, 0, {false, false, false}, std::nullopt},
        {"up from the end", u"error", 41, 41, {false, false, false}, 36},
        {"up, whole word", u"error", 41, 41, {false, true, false}, 23},
        {"up, match case", u"Error", 41, 41, {true, false, false}, 0},
        // A match that reaches into the selection is not the previous one.
        {"up skips a match overlapping the selection", u"error", 16, 20, {false, false, false}, 0},
        {"up finds a match ending at the selection", u"error", 18, 20, {false, false, false}, 13},
        {"an empty pattern finds nothing", u"", 0, 0, {false, false, true}, std::nullopt},
        {"the whole text as the pattern", text, 0, 0, {false, false, true}, 0},
    };
    // Each case's label is streamed into the failure message, so a failing row names itself.
    for (const auto& c : cases) {
        EXPECT_EQ(findInText(text, c.pattern, c.selectionStart, c.selectionEnd, c.options), c.found)
            << c.what;
    }
    // A pattern longer than the text finds nothing; {} gives default options.
    EXPECT_EQ(findInText(u"ab", u"abc", 0, 0, {}), std::nullopt);
}

TEST(LogSearchTest, TheCallersCharacterRulesDecideCaseAndWords) {
    Gui::CharacterRules rules;
    // Only the capital accented letter gets a special fold to its small form; every other
    // character goes through the ASCII fold.
    rules.fold = [](char16_t c) { return c == u'\u00C9' ? u'\u00E9' : Gui::foldAsciiCase(c); };
    rules.isWordCharacter = [](char16_t c) {
        return c == u'\u00E9' || Gui::isAsciiWordCharacter(c);
    };
    EXPECT_TRUE(lineMatchesFilter(u"CAF\u00C9", u"caf\u00E9", false, rules));
    EXPECT_FALSE(lineMatchesFilter(u"CAF\u00C9", u"caf\u00E9", true, rules));
    // With \u00E9 a letter, "caf" inside "caf\u00E9" is no whole word.
    EXPECT_EQ(findInText(u"caf\u00E9", u"caf", 0, 0, {false, true, true}, rules), std::nullopt);
    // With the default rules the accented letter is not a word character, so "caf" stands as a
    // whole word and is found at 0.
    EXPECT_EQ(findInText(u"caf\u00E9", u"caf", 0, 0, {false, true, true}), 0u);
}

} // namespace
