#ifndef TALLYPORT_UTILS_STRINGUTILS_H
#define TALLYPORT_UTILS_STRINGUTILS_H

// Text and number helpers. Numbers are always formatted with '.' as the decimal separator,
// whatever the user's locale.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Utils {

// The text as a signed 32-bit integer, or nothing when it does not convert (see toIntDef).
std::optional<std::int32_t> parseInt(std::string_view text);

// A signed 32-bit integer in decimal, or hexadecimal after "$" or "0x"; leading blanks are
// skipped, anything trailing makes the conversion fail and gives `defaultValue`.
std::int32_t toIntDef(std::string_view text, std::int32_t defaultValue);
// toIntDef of the trimmed text.
std::int32_t textToInt(std::string_view text, std::int32_t defaultValue);

std::vector<std::string> splitText(std::string_view text, char delimiter, bool trimFields);
std::string replaceChars(std::string_view text, std::string_view characters,
                         std::string_view replacement);

// Removes blanks and control characters at both ends.
std::string trim(std::string_view text);
std::string upperCase(std::string_view text);
std::string lowerCase(std::string_view text);
// Names compare without regard to case in ASCII letters only.
constexpr char lowerAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
}
bool equalsIgnoreCase(std::string_view a, std::string_view b);
// The number after `prefix` (compared without regard to ASCII case) when the rest of `name` is
// a decimal number as this program writes indexes: digits only, no leading zeros, at most ten.
std::optional<std::int64_t> indexAfterPrefix(std::string_view name, std::string_view prefix);

// Fixed-point text with exactly `decimals` digits after a '.', rounded to nearest.
std::string formatFixed(double value, int decimals);

} // namespace Utils

#endif
