/*
 * Parses, splits, trims, compares and formats text with ASCII-only rules and no locale. parseInt
 * is the one integer parser; toIntDef adds a default over it, and textToInt adds trimming.
 * lowerAscii drives both lowerCase and equalsIgnoreCase, which indexAfterPrefix uses for its
 * prefix. formatFixed calls std::to_chars twice to round ties away from zero.
 */
#include "Utils/StringUtils.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace Utils {

namespace {

bool isBlank(char c) {
    // The unsigned cast keeps bytes of 0x80 and above, such as UTF-8 bytes, from counting as
    // blank; the space and all bytes below it do count.
    return static_cast<unsigned char>(c) <= ' ';
}

int digitValue(char c, int base) {
    int value = -1;
    if (c >= '0' && c <= '9')
        value = c - '0';
    else if (c >= 'a' && c <= 'f')
        value = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
        value = c - 'A' + 10;
    // Letters beyond the base are refused too: in base 10, 'a' gives 10 and so -1.
    return value < base ? value : -1;
}

} // namespace

std::optional<std::int32_t> parseInt(std::string_view text) {
    size_t i = 0;
    // Only spaces and tabs are skipped; any other leading control character makes the text fail.
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    int base = 10;
    if (i < text.size() && text[i] == '$') {
        base = 16;
        ++i;
    } else if (i + 1 < text.size() && text[i] == '0' &&
               (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        base = 16;
        i += 2;
    }
    // Nothing left after a sign or prefix, as in "-", "$" or "0x", fails rather than giving 0.
    if (i == text.size())
        return std::nullopt;
    // Hexadecimal texts cover the full unsigned 32-bit range and wrap, as 0xFFFFFFFF is -1.
    const std::uint64_t limit =
        base == 16 ? 0xFFFFFFFFull : (negative ? 0x80000000ull : 0x7FFFFFFFull);
    std::uint64_t value = 0;
    for (; i < text.size(); ++i) {
        const int digit = digitValue(text[i], base);
        if (digit < 0)
            return std::nullopt;
        value = value * static_cast<unsigned>(base) + static_cast<unsigned>(digit);
        // Checked after every digit, so value stays below 16 * limit + 16 and the 64-bit
        // arithmetic cannot overflow.
        if (value > limit)
            return std::nullopt;
    }
    auto result = static_cast<std::uint32_t>(value);
    // Negating in unsigned arithmetic handles "-2147483648": 0u - 0x80000000 is 0x80000000, which
    // converts to the minimum int32.
    if (negative)
        result = 0u - result;
    return static_cast<std::int32_t>(result);
}

std::int32_t toIntDef(std::string_view text, std::int32_t defaultValue) {
    return parseInt(text).value_or(defaultValue);
}

std::int32_t textToInt(std::string_view text, std::int32_t defaultValue) {
    return toIntDef(trim(text), defaultValue);
}

std::vector<std::string> splitText(std::string_view text, char delimiter, bool trimFields) {
    std::vector<std::string> fields;
    size_t start = 0;
    for (;;) {
        // A delimiter at either end or doubled yields empty fields: "a,,b" gives three fields, and
        // "" gives one empty field.
        const size_t end = text.find(delimiter, start);
        std::string_view field =
            text.substr(start, end == std::string_view::npos ? text.npos : end - start);
        fields.emplace_back(trimFields ? trim(field) : std::string(field));
        if (end == std::string_view::npos)
            break;
        start = end + 1;
    }
    return fields;
}

std::string replaceChars(std::string_view text, std::string_view characters,
                         std::string_view replacement) {
    std::string result(text);
    // Each character is applied to the previous pass's result, so a replacement that contains a
    // later character of `characters` is replaced again.
    for (char c : characters) {
        std::string next;
        next.reserve(result.size());
        for (char r : result) {
            if (r == c)
                next += replacement;
            else
                next += r;
        }
        result = std::move(next);
    }
    return result;
}

std::string trim(std::string_view text) {
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;
    return std::string(text.substr(begin, end - begin));
}

std::string upperCase(std::string_view text) {
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(),
                   [](char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; });
    return result;
}

std::string lowerCase(std::string_view text) {
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(), lowerAscii);
    return result;
}

bool equalsIgnoreCase(std::string_view a, std::string_view b) {
    // Without lowered copies: the INI store compares names on every lookup.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return lowerAscii(x) == lowerAscii(y); });
}

std::optional<std::int64_t> indexAfterPrefix(std::string_view name, std::string_view prefix) {
    // Requiring name to be longer than prefix ensures at least one digit follows.
    if (name.size() <= prefix.size() || !equalsIgnoreCase(name.substr(0, prefix.size()), prefix))
        return std::nullopt;
    const std::string_view digits = name.substr(prefix.size());
    // Ten digits at most keeps the value below 10^10, well inside int64. "Item0" gives 0, but
    // "Item07" gives nothing.
    if (digits.size() > 10 || (digits.size() > 1 && digits.front() == '0'))
        return std::nullopt;
    std::int64_t index = 0;
    for (char c : digits) {
        if (c < '0' || c > '9')
            return std::nullopt;
        index = index * 10 + (c - '0');
    }
    return index;
}

std::string formatFixed(double value, int decimals) {
    if (!std::isfinite(value))
        return "0.0";
    decimals = std::clamp(decimals, 0, 30);
    // The long form has at most 70 decimals and a double's integer part at most 309 digits, so 400
    // bytes hold either form with its sign and point.
    std::array<char, 400> buffer{};
    // to_chars breaks an exact tie towards the even digit; our files round it away from zero
    // (2.5 -> "3", 0.125 -> "0.13"), so a tie is moved one step outwards first. A tie has a
    // short exact decimal expansion, which the extra digits below show in full.
    const auto [longEnd, longError] = std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                                                    value, std::chars_format::fixed, decimals + 40);
    if (longError == std::errc()) {
        const std::string_view digits(buffer.data(), static_cast<size_t>(longEnd - buffer.data()));
        // The 40 digits beyond `decimals`. With no decimals, 2.5 shows "5" and 39 zeros, so the
        // value is nudged to the next double above 2.5, which then prints "3". If this long
        // conversion fails, the value is formatted without the nudge.
        const std::string_view beyond = digits.substr(digits.size() - 40);
        if (beyond.front() == '5' && beyond.find_first_not_of('0', 1) == std::string_view::npos)
            value = std::nextafter(value, value < 0 ? -HUGE_VAL : HUGE_VAL);
    }
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                            std::chars_format::fixed, decimals);
    if (error != std::errc())
        return "0.0";
    std::string text(buffer.data(), end);
    // A value that rounds to zero carries no sign.
    if (text.front() == '-' && text.find_first_not_of("-0.") == std::string::npos)
        text.erase(0, 1);
    return text.empty() ? "0.0" : text;
}

} // namespace Utils
