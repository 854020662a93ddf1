#ifndef TALLYPORT_UTILS_TEXTCODEC_H
#define TALLYPORT_UTILS_TEXTCODEC_H

// Turns the bytes of a text file into UTF-8 and back. A byte-order mark decides the encoding;
// without one the file is in the system code page. Undecodable input is never fatal: what
// cannot be decoded becomes U+FFFD.

#include <string>
#include <string_view>

namespace Utils {

enum class TextEncoding { SystemCodePage, Utf8Bom, Utf16LE, Utf16BE };

struct DecodedText {
    std::string text; // UTF-8, without the byte-order mark
    TextEncoding encoding = TextEncoding::SystemCodePage;
};

// Hands the bytes back unchanged, without a copy, where the encoding makes no difference:
// UTF-8 without a byte-order mark, and ASCII in any code page.
DecodedText decodeText(std::string bytes);
std::string encodeText(std::string_view utf8, TextEncoding encoding);
// Whether encodeText gives back the text as it is, so that the text itself can be written.
bool encodesAsItself(std::string_view utf8, TextEncoding encoding);

} // namespace Utils

#endif
