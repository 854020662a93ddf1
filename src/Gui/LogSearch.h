#ifndef TALLYPORT_GUI_LOGSEARCH_H
#define TALLYPORT_GUI_LOGSEARCH_H

// Finding and filtering in the log view's text. Texts are UTF-16, as the text control holds
// them, so that a position found here is a position in the control.

#include <cstddef>
#include <optional>
#include <string_view>

namespace Gui {

struct SearchOptions {
    bool matchCase = false;
    bool wholeWord = false;
    bool down = true;
};

char16_t foldAsciiCase(char16_t c);
bool isAsciiWordCharacter(char16_t c);

// How characters compare when case is ignored and which ones make up words. A fold maps one
// UTF-16 unit to one, so positions stay where they are. The defaults know ASCII only; the
// window passes the full Unicode rules of its toolkit.
struct CharacterRules {
    char16_t (*fold)(char16_t) = foldAsciiCase;
    bool (*isWordCharacter)(char16_t) = isAsciiWordCharacter;
};

// The position of the next match of `pattern` as the find command looks for it: down from the
// end of the selection, or up from the selection's start less the pattern's length (so a match
// reaching into the selection is skipped). Nothing for an empty pattern or when none is found.
std::optional<std::size_t> findInText(std::u16string_view text, std::u16string_view pattern,
                                      std::size_t selectionStart, std::size_t selectionEnd,
                                      const SearchOptions& options,
                                      const CharacterRules& rules = {});

// Whether the filter keeps the line: it contains the phrase, exactly or ignoring case. An
// empty phrase keeps no line.
bool lineMatchesFilter(std::u16string_view line, std::u16string_view phrase, bool caseSensitive,
                       const CharacterRules& rules = {});

} // namespace Gui

#endif
