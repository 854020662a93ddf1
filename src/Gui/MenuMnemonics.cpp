#include "Gui/MenuMnemonics.h"

#include <cctype>
#include <set>

namespace Gui {

std::vector<std::string> withMnemonics(const std::vector<std::string>& captions) {
    std::set<char> taken;
    std::vector<std::string> marked;
    marked.reserve(captions.size());
    for (const std::string& caption : captions) {
        std::string text;
        bool placed = false;
        for (const char c : caption) {
            const auto byte = static_cast<unsigned char>(c);
            // Only ASCII letters and digits: a byte of a longer UTF-8 character is no key.
            const char key = static_cast<char>(std::tolower(byte));
            if (!placed && byte < 0x80 && std::isalnum(byte) && taken.insert(key).second) {
                text += '&';
                placed = true;
            }
            text += c == '&' ? std::string("&&") : std::string(1, c);
        }
        marked.push_back(std::move(text));
    }
    return marked;
}

} // namespace Gui
