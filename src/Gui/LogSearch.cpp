/*
 * Implements the find and filter searches by testing each candidate start position in turn with
 * matchesAt. Find walks forward from the selection's end or backward from its start, and the
 * filter is a forward find over the whole line from position zero. Case folding and word
 * boundaries come from the CharacterRules passed in.
 */
#include "Gui/LogSearch.h"

#include <algorithm>

namespace Gui {

namespace {

// The caller keeps position + pattern.size() within text.size(); findInText only tries positions
// up to text.size() - pattern.size().
bool matchesAt(std::u16string_view text, std::u16string_view pattern, std::size_t position,
               const SearchOptions& options, const CharacterRules& rules) {
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char16_t a = text[position + i];
        const char16_t b = pattern[i];
        // Units that differ still match when case is ignored and both fold to the same unit.
        if (a != b && (options.matchCase || rules.fold(a) != rules.fold(b)))
            return false;
    }
    if (!options.wholeWord)
        return true;
    const std::size_t end = position + pattern.size();
    const bool wordBefore = position > 0 && rules.isWordCharacter(text[position - 1]);
    const bool wordAfter = end < text.size() && rules.isWordCharacter(text[end]);
    return !wordBefore && !wordAfter;
}

} // namespace

char16_t foldAsciiCase(char16_t c) {
    return (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c + (u'a' - u'A')) : c;
}

bool isAsciiWordCharacter(char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
           c == u'_';
}

std::optional<std::size_t> findInText(std::u16string_view text, std::u16string_view pattern,
                                      std::size_t selectionStart, std::size_t selectionEnd,
                                      const SearchOptions& options, const CharacterRules& rules) {
    if (pattern.empty() || pattern.size() > text.size())
        return std::nullopt;
    const std::size_t last = text.size() - pattern.size();
    if (options.down) {
        for (std::size_t position = selectionEnd; position <= last; ++position) {
            if (matchesAt(text, pattern, position, options, rules))
                return position;
        }
        return std::nullopt;
    }
    if (selectionStart < pattern.size())
        return std::nullopt;
    // Starting at selectionStart less the pattern's length skips matches reaching into the
    // selection: with text "abcabc", pattern "abc" and selectionStart 3, only position 0 is tried.
    // The post-decrement lets the unsigned loop include 0.
    for (std::size_t position = std::min(selectionStart - pattern.size(), last) + 1;
         position-- > 0;) {
        if (matchesAt(text, pattern, position, options, rules))
            return position;
    }
    return std::nullopt;
}

bool lineMatchesFilter(std::u16string_view line, std::u16string_view phrase, bool caseSensitive,
                       const CharacterRules& rules) {
    SearchOptions options;
    options.matchCase = caseSensitive;
    return findInText(line, phrase, 0, 0, options, rules).has_value();
}

} // namespace Gui
