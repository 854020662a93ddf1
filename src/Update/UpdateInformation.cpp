/*
 * Reads the published update information and compares versions. parse decodes the bytes, loads
 * them as an INI document and reads the UPDATE keys. It refuses the file unless Version is dotted
 * decimal fields, SetupAddress is non-empty, SetupSize is a positive whole number and SetupSHA256,
 * once lower-cased, is 64 hex digits. isNewerVersion splits fields the same way and compares them
 * as numbers.
 */
#include "Update/UpdateInformation.h"

#include "Ini/IniDocument.h"
#include "Utils/StringUtils.h"
#include "Utils/TextCodec.h"

#include <charconv>
#include <vector>

namespace Update {

namespace {

constexpr const char* section = "UPDATE";

// The fields of a version text, or nothing unless it is dot-separated decimal numbers.
std::optional<std::vector<std::int32_t>> versionFields(const std::string& version) {
    std::vector<std::int32_t> numbers;
    for (const std::string& field : Utils::splitText(version, '.', false)) {
        // "1..2" has an empty field and "1.a" a non-digit; either rejects the whole version, as
        // does a digits-only field that parseInt still refuses.
        if (field.empty() || field.find_first_not_of("0123456789") != std::string::npos)
            return std::nullopt;
        const std::optional<std::int32_t> number = Utils::parseInt(field);
        if (!number)
            return std::nullopt;
        numbers.push_back(*number);
    }
    if (numbers.empty())
        return std::nullopt;
    return numbers;
}

bool isSha256Hex(const std::string& text) {
    return text.size() == 64 && text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

} // namespace

std::optional<UpdateInformation> UpdateInformation::parse(std::string_view bytes) {
    Ini::IniDocument document;
    if (!document.load(Utils::decodeText(std::string(bytes)).text).ok())
        return std::nullopt;
    const auto value = [&document](const char* key) {
        // A missing key reads as empty text. Every check below rejects that, except for
        // WhatsNewAddress.
        return std::string(document.find(section, key).value_or(std::string_view()));
    };

    UpdateInformation info;
    info.version = value("Version");
    info.setupAddress = value("SetupAddress");
    // Lower-casing first lets an upper-case digest pass isSha256Hex, which accepts only lower-case
    // digits.
    info.setupSha256 = Utils::lowerCase(value("SetupSHA256"));
    info.whatsNewAddress = value("WhatsNewAddress");
    const std::string size = value("SetupSize");
    const auto [end, error] =
        std::from_chars(size.data(), size.data() + size.size(), info.setupSize);
    // from_chars must use the whole text: "12kB" stops at 'k' and is refused, and so are 0 and
    // negative sizes.
    if (size.empty() || error != std::errc() || end != size.data() + size.size() ||
        info.setupSize <= 0)
        return std::nullopt;
    if (!versionFields(info.version) || info.setupAddress.empty() || !isSha256Hex(info.setupSha256))
        return std::nullopt;
    return info;
}

bool isNewerVersion(const std::string& offered, const std::string& current) {
    const auto offeredFields = versionFields(offered);
    const auto currentFields = versionFields(current);
    if (!offeredFields || !currentFields)
        return false;
    // Missing trailing fields count as 0, so 1.30 and 1.30.0 are the same version.
    const std::size_t count = std::max(offeredFields->size(), currentFields->size());
    // Fields compare as numbers: 1.10 against 1.9 compares 10 with 9 and is newer, unlike a text
    // comparison.
    for (std::size_t i = 0; i < count; ++i) {
        const std::int32_t a = i < offeredFields->size() ? (*offeredFields)[i] : 0;
        const std::int32_t b = i < currentFields->size() ? (*currentFields)[i] : 0;
        if (a != b)
            return a > b;
    }
    // Equal versions are not newer.
    return false;
}

} // namespace Update
