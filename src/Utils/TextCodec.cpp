/*
 * Converts file bytes to UTF-8 text and back. decodeText picks the encoding from a leading
 * byte-order mark and returns it with the text, so that encodeText can write the text back the
 * same way. The UTF-16 paths go through appendUtf8 and nextUtf8. sameInSystemCodePage lets both
 * directions skip the platform conversion for text that is pure ASCII.
 */
#include "Utils/TextCodec.h"

#include "Utils/Platform.h"

#include <cstdint>
#include <cstring>

namespace Utils {

namespace {

constexpr std::string_view utf8Bom = "\xEF\xBB\xBF";
constexpr std::string_view utf16LeBom = "\xFF\xFE";
constexpr std::string_view utf16BeBom = "\xFE\xFF";
constexpr char32_t replacementCharacter = 0xFFFD;

// Emits one to four bytes depending on the value's range; U+00E9 gives 0xC0 | 3 = C3, then 0x80 |
// 0x29 = A9.
void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

// Next code point of UTF-8 text; malformed sequences give U+FFFD and consume one byte.
char32_t nextUtf8(std::string_view text, size_t& pos) {
    // Requires pos < text.size(). pos moves past the lead byte first, so a sequence that fails
    // resumes at the byte after its lead.
    const auto lead = static_cast<unsigned char>(text[pos++]);
    if (lead < 0x80)
        return lead;
    int extra = 0;
    char32_t c = 0;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        c = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        c = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        c = lead & 0x07;
    } else {
        return replacementCharacter;
    }
    // A sequence cut short by the end of the text gives U+FFFD, and the bytes after the lead are
    // then decoded on their own.
    if (pos + extra > text.size())
        return replacementCharacter;
    for (int i = 0; i < extra; ++i) {
        const auto next = static_cast<unsigned char>(text[pos + i]);
        if ((next & 0xC0) != 0x80)
            return replacementCharacter;
        c = (c << 6) | (next & 0x3F);
    }
    pos += extra;
    // A surrogate, or a value above U+10FFFF, is rejected only after its whole sequence has been
    // consumed.
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return replacementCharacter;
    return c;
}

std::string decodeUtf16(std::string_view bytes, bool bigEndian) {
    std::string out;
    out.reserve(bytes.size());
    const size_t units = bytes.size() / 2; // an odd last byte is dropped
    auto unitAt = [&](size_t i) {
        const auto a = static_cast<unsigned char>(bytes[2 * i]);
        const auto b = static_cast<unsigned char>(bytes[2 * i + 1]);
        return static_cast<char32_t>(bigEndian ? (a << 8) | b : (b << 8) | a);
    };
    for (size_t i = 0; i < units; ++i) {
        const char32_t unit = unitAt(i);
        // A high surrogate followed by a low one forms one code point: D83D DE00 gives 0x10000 +
        // (0x3D << 10) + 0x200 = U+1F600.
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < units) {
            const char32_t low = unitAt(i + 1);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                appendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
                ++i;
                continue;
            }
        }
        // An unpaired surrogate becomes U+FFFD, including a high one in the last unit.
        appendUtf8(out, (unit >= 0xD800 && unit <= 0xDFFF) ? replacementCharacter : unit);
    }
    return out;
}

std::string encodeUtf16(std::string_view utf8, bool bigEndian) {
    std::string out;
    out.reserve(utf8.size() * 2);
    auto putUnit = [&](char32_t unit) {
        const auto high = static_cast<char>((unit >> 8) & 0xFF);
        const auto low = static_cast<char>(unit & 0xFF);
        out.push_back(bigEndian ? high : low);
        out.push_back(bigEndian ? low : high);
    };
    size_t pos = 0;
    while (pos < utf8.size()) {
        const char32_t c = nextUtf8(utf8, pos);
        // Code points above 0xFFFF split into two units: U+1F600 minus 0x10000 is 0xF600, giving
        // D800 + 0x3D = D83D and DC00 + 0x200 = DE00.
        if (c >= 0x10000) {
            putUnit(0xD800 + ((c - 0x10000) >> 10));
            putUnit(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            putUnit(c);
        }
    }
    return out;
}

// Whether the text reads the same in the system code page and in UTF-8: every code page
// agrees with ASCII. The bytes are gathered eight at a time, which keeps a large file cheap.
bool sameInSystemCodePage(std::string_view text) {
    if (systemCodePageIsUtf8)
        return true;
    std::uint64_t bits = 0;
    std::size_t i = 0;
    for (; i + 8 <= text.size(); i += 8) {
        std::uint64_t word;
        // memcpy reads eight bytes with no alignment needs. OR-ing gathers every byte's high bit,
        // so only one test is needed at the end.
        std::memcpy(&word, text.data() + i, 8);
        bits |= word;
    }
    for (; i < text.size(); ++i)
        bits |= static_cast<unsigned char>(text[i]);
    // A high bit set in any byte marks a non-ASCII byte, whose meaning depends on the code page.
    return (bits & 0x8080808080808080u) == 0;
}

} // namespace

DecodedText decodeText(std::string bytes) {
    if (bytes.starts_with(utf8Bom)) {
        // Erasing in place reuses the moved-in buffer instead of copying the text.
        bytes.erase(0, utf8Bom.size());
        return {std::move(bytes), TextEncoding::Utf8Bom};
    }
    if (bytes.starts_with(utf16LeBom))
        return {decodeUtf16(std::string_view(bytes).substr(2), false), TextEncoding::Utf16LE};
    if (bytes.starts_with(utf16BeBom))
        return {decodeUtf16(std::string_view(bytes).substr(2), true), TextEncoding::Utf16BE};
    // With no byte-order mark, any non-ASCII byte sends the whole text through the code page
    // conversion, unless systemCodePageIsUtf8 is set.
    if (sameInSystemCodePage(bytes))
        return {std::move(bytes), TextEncoding::SystemCodePage};
    return {Platform::systemCodePageToUtf8(bytes), TextEncoding::SystemCodePage};
}

std::string encodeText(std::string_view utf8, TextEncoding encoding) {
    switch (encoding) {
    case TextEncoding::Utf8Bom: {
        std::string bytes;
        bytes.reserve(utf8Bom.size() + utf8.size());
        bytes += utf8Bom;
        bytes += utf8;
        return bytes;
    }
    case TextEncoding::Utf16LE:
        return std::string(utf16LeBom) + encodeUtf16(utf8, false);
    case TextEncoding::Utf16BE:
        return std::string(utf16BeBom) + encodeUtf16(utf8, true);
    case TextEncoding::SystemCodePage:
        break;
    }
    return Platform::utf8ToSystemCodePage(utf8);
}

bool encodesAsItself(std::string_view utf8, TextEncoding encoding) {
    // True only for the system code page. The other encodings add a byte-order mark, and UTF-16
    // also changes the text's bytes.
    return encoding == TextEncoding::SystemCodePage && sameInSystemCodePage(utf8);
}

} // namespace Utils
