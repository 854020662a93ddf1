/*
 * Validates and tidies values of the master project before they are taken: the per-kind functions
 * each answer a reason or the empty text, and those that take a string by reference rewrite it in
 * the form in which it is kept. assignFieldText turns a text into a field's stored value.
 * checkProjectInput and checkCreateInput then walk the checked fields in the order that
 * checkedFieldsOf yields, stopping at the first refusal, which quotes the value as it was before
 * tidying. checkCreateInput also skips inactive sibling blocks, requires the fields that paths are
 * joined onto, and checks the program folders and writes them back.
 */
#include "App/InputRules.h"

#include "App/MasterProjectFields.h"
#include "App/ProjectEditing.h"
#include "App/ProjectType.h"
#include "Utils/FileUtils.h"
#include "Utils/Platform.h"
#include "Utils/StringUtils.h"

#include <algorithm>
#include <charconv>

namespace App {

namespace {

// The fields of every section, or of the one named, that the rules check: texts and numbers,
// in the order of the file's sections and, within each, of the grid's rows.
std::vector<const MasterProjectField*> checkedFieldsOf(std::string_view section) {
    std::vector<const MasterProjectField*> checked;
    // block remembers the last block expanded, so a block is expanded only once, when its first
    // field is met; this relies on each block's fields being adjacent in the table. Example: the
    // section "harrow" yields that block's project folder and its two numbers, but not the
    // from-right flag.
    int block = -1;
    for (const MasterProjectField& field : masterProjectFields()) {
        if (field.block == block ||
            (!section.empty() && !Utils::equalsIgnoreCase(field.section, section)))
            continue;
        block = field.block;
        for (const MasterProjectField* shown : gridFieldsOf(block)) {
            if (!shown->isFlag())
                checked.push_back(shown);
        }
    }
    return checked;
}

// Shared by projectNameRefusal and by the must-be-set rules of checkCreateInput.
constexpr const char* mustBeSet = "must not be empty";

bool isDelimiter(char c) {
    // '/' is accepted on every platform, as well as the platform's own delimiter.
    return c == '/' || c == Utils::pathDelimiter;
}

std::string ownerOf(int block) {
    // Block 0 holds the project's details; any other block number is a SiblingNumber value, as the
    // field table defines it.
    return block == 0 ? "Project" : siblingName(static_cast<SiblingNumber>(block));
}

// Why the field's value in the project is refused, or the empty text; a text is tidied first.
std::string fieldRefusal(const MasterProjectField& field, ProjectParms& p) {
    // The text cases pass field.text(p) by reference, so the field is rewritten in its tidied
    // form; flags and any other kind pass unchecked.
    switch (field.kind) {
    case FieldKind::Name:
        return projectNameRefusal(field.text(p));
    case FieldKind::Folder:
        return folderRefusal(field.text(p));
    case FieldKind::File:
        return filePathRefusal(field.text(p));
    case FieldKind::Number:
    case FieldKind::Type:
        return rangeRefusal(field, field.number(p));
    default:
        return {};
    }
}

// The field's value as it was given, for the refusal to quote.
std::string givenValue(const MasterProjectField& field, const ProjectParms& p) {
    // Texts are quoted as stored, and numbers and types as their decimal value.
    return field.isText() ? field.text(p) : std::to_string(field.number(p));
}

InputRefusal refusalOf(const MasterProjectField& field, const std::string& value,
                       std::string reason) {
    return {ownerOf(field.block), field.section, field.key, field.label, value, std::move(reason)};
}

constexpr const char* outsideCodePage = "must only hold characters of the system's code page";

// Checks the trimmed text as an absolute path that the file system can hold and the siblings'
// files can name.
std::string pathRefusal(const std::string& path) {
    // The order sets which reason is shown: characters a path cannot hold are reported before a
    // relative path, and both before the code page.
    if (!Utils::isValidPath(path))
        return "must not hold characters that a path cannot hold";
    if (!Utils::Platform::isAbsolutePath(path))
        return "must be an absolute path";
    if (!Utils::Platform::fitsSystemCodePage(path))
        return outsideCodePage;
    return {};
}

bool holdsControlCharacter(std::string_view text) {
    // Bytes of 0x80 and above pass, so UTF-8 characters outside ASCII are not taken for control
    // characters.
    return std::ranges::any_of(text, [](char c) {
        return static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) == 0x7F;
    });
}

// "a whole number from 1 to 10", with the range's value for none and its prefix.
std::string rangeText(const NumberRange& range) {
    // Example: the range {1024, 32767, 0, "EPSG:"} gives "0 for none or a whole number from 1024
    // to 32767, alone or after "EPSG:"".
    return (range.none ? std::to_string(*range.none) + " for none or " : std::string()) +
           "a whole number from " + std::to_string(range.least) + " to " +
           std::to_string(range.most) +
           (range.prefix.empty() ? std::string()
                                 : ", alone or after \"" + std::string(range.prefix) + "\"");
}

} // namespace

std::string InputRefusal::describe() const {
    // With a value, the sentence ends in a colon, a blank line and the value indented by four
    // spaces; with no value, it ends in a full stop.
    return "\"" + label + "\" " + error + (value.empty() ? "." : ":\n\n    " + value);
}

std::string textRefusal(std::string_view text) {
    // The view is built with length 3 so that the NUL is among the characters searched; a plain
    // string literal would end before it.
    if (text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos)
        return "must not hold a line break or a NUL character";
    return {};
}

std::string projectNameRefusal(std::string& name) {
    // The line-break check runs on the text as given, before trimming; a name refused by a later
    // check is still left trimmed.
    if (std::string refusal = textRefusal(name); !refusal.empty())
        return refusal;
    name = Utils::trim(name);
    if (name.empty())
        return mustBeSet;
    if (holdsControlCharacter(name))
        return "must not hold a control character such as a tab";
    // size() counts bytes, so a name of 243 bytes passes and one of 244 is refused, however many
    // characters it holds.
    if (name.size() > maxProjectNameSize)
        return "must not be longer than " + std::to_string(maxProjectNameSize) +
               " characters (fewer outside ASCII), or the files named after it cannot be saved";
    if (name.front() == '-')
        return "must not begin with '-', which a program started with it takes for an option";
    if (Utils::isReservedFileName(name))
        return "must not be a device name of Windows (CON, NUL, COM1, ...), with or without an "
               "extension";
    if (!Utils::Platform::fitsSystemCodePage(name))
        return outsideCodePage;
    return {};
}

std::string folderRefusal(std::string& folder) {
    if (std::string refusal = textRefusal(folder); !refusal.empty())
        return refusal;
    std::string tidy = Utils::trim(folder);
    const size_t root =
        Utils::Platform::isAbsolutePath(tidy) ? Utils::Platform::pathRoot(tidy).size() : size_t{1};
    while (tidy.size() > root && isDelimiter(tidy.back()))
        tidy.pop_back();
    folder = tidy;
    // The tidied text is stored before the checks, so it stays tidied even when refused; a text
    // that is empty after tidying is accepted.
    return folder.empty() ? std::string() : pathRefusal(folder);
}

std::string filePathRefusal(std::string& path) {
    if (std::string refusal = textRefusal(path); !refusal.empty())
        return refusal;
    path = Utils::trim(path);
    // Empty is accepted before any path check runs.
    if (path.empty())
        return {};
    if (std::string refusal = pathRefusal(path); !refusal.empty())
        return refusal;
    // After the path checks, a trailing delimiter or an empty file-name part is refused, as in
    // "/data/".
    if (isDelimiter(path.back()) || Utils::fileNameOf(path).empty())
        return "must name a file";
    return {};
}

std::string numberRefusal(std::string_view text, std::int32_t& value, NumberRange range) {
    std::string tidy = Utils::trim(text);
    const std::size_t prefixSize = range.prefix.size();
    // "EPSG:0" names no code: the value for none stands alone.
    const bool prefixed =
        prefixSize > 0 &&
        Utils::equalsIgnoreCase(std::string_view(tidy).substr(0, prefixSize), range.prefix);
    // The prefix matches in any case, and the rest is trimmed again, so "epsg: 25831" is read as
    // 25831.
    if (prefixed)
        tidy = Utils::trim(std::string_view(tidy).substr(prefixSize));
    // from_chars takes a '-' but not a '+'; a '+' may only stand before the digits themselves.
    const std::string_view digits = tidy.starts_with('+') && tidy.size() > 1 && tidy[1] != '-'
                                        ? std::string_view(tidy).substr(1)
                                        : std::string_view(tidy);
    std::int32_t number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // The parse must consume every character, so "12abc" and "1 2" are refused. value is written
    // only after every check passes and is left unchanged on a refusal. Example: " EPSG:25831 "
    // gives 25831.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() ||
        !range.contains(number) || (prefixed && number == range.none))
        return "must be " + rangeText(range);
    value = number;
    return {};
}

std::string rangeRefusal(const MasterProjectField& field, std::int32_t value) {
    if (field.range.contains(value))
        return {};
    // A Type field's reason names its code range instead of the wording of rangeText.
    return field.kind == FieldKind::Type
               ? "must be one of the project types, codes " + std::to_string(field.range.least) +
                     " to " + std::to_string(field.range.most)
               : "must be " + rangeText(field.range);
}

std::string assignFieldText(const MasterProjectField& field, std::string_view text,
                            ProjectParms& p) {
    if (field.isText()) {
        // Texts are stored as given; checkProjectInput or checkCreateInput tidies them later.
        field.text(p) = std::string(text);
        return {};
    }
    if (field.isFlag()) {
        // Case is folded, so "TRUE" and "Yes" count, but blanks are not trimmed: " yes" is
        // refused.
        const std::string lower = Utils::lowerCase(std::string(text));
        if (lower != "1" && lower != "true" && lower != "yes" && lower != "0" && lower != "false" &&
            lower != "no")
            return "must be 1, 0, true, false, yes or no";
        field.flag(p) = lower == "1" || lower == "true" || lower == "yes";
        return {};
    }
    if (field.kind == FieldKind::Type) {
        ProjectType code = 0;
        // A text that numberRefusal accepts under the default range is taken as a code; otherwise
        // it is looked up as a type name. Either way, the code must then pass the field's range.
        const std::optional<ProjectType> type = numberRefusal(text, code, {}).empty()
                                                    ? std::optional<ProjectType>(code)
                                                    : projectTypeOfName(text);
        if (type && rangeRefusal(field, *type).empty()) {
            field.number(p) = *type;
            return {};
        }
        return "must be the name of a project type or its code, " +
               std::to_string(field.range.least) + " to " + std::to_string(field.range.most);
    }
    // On a refusal, numberRefusal leaves the field untouched.
    return numberRefusal(text, field.number(p), field.range);
}

InputRefusal checkProjectInput(ProjectParms& p, std::string_view section) {
    for (const MasterProjectField* field : checkedFieldsOf(section)) {
        // The value is read before fieldRefusal tidies it, so a refusal quotes what the user gave.
        const std::string given = givenValue(*field, p);
        if (std::string reason = fieldRefusal(*field, p); !reason.empty())
            return refusalOf(*field, given, std::move(reason));
    }
    return {};
}

InputRefusal checkCreateInput(ProjectParms& p, ProgramFolders& programFolders,
                              std::span<const SiblingEntry> siblings) {
    for (const MasterProjectField* field : checkedFieldsOf({})) {
        // The fields of an inactive sibling's block are left as they are, neither tidied nor
        // checked.
        if (field->block != 0 && !isSiblingActive(p, static_cast<SiblingNumber>(field->block)))
            continue;
        const std::string given = givenValue(*field, p);
        std::string reason = fieldRefusal(*field, p);
        // A field that paths are joined onto must also be set, so an empty project folder is
        // refused here even though folderRefusal accepts empty.
        if (reason.empty() && field->joinedOnto && field->text(p).empty())
            reason = mustBeSet;
        if (!reason.empty())
            return refusalOf(*field, given, std::move(reason));
    }
    // A sibling's file lies below its program folder unless it has a folder of its own.
    for (SiblingNumber sibling : programFolderOrder) {
        // A sibling missing from siblings has no entry to say that it keeps its own folder, so it
        // is checked whenever it is active.
        const auto entry = std::ranges::find(siblings, sibling, &SiblingEntry::number);
        if ((entry != siblings.end() && entry->ownFileFolder) || !isSiblingActive(p, sibling))
            continue;
        std::string folder = programFolders.of(sibling);
        std::string reason = folderRefusal(folder);
        // folderRefusal accepts empty, but a program folder must be set here.
        if (reason.empty() && folder.empty())
            reason = mustBeSet;
        if (!reason.empty())
            return {siblingName(sibling), "PROGRAM FOLDERS",          siblingName(sibling),
                    "Program folder",     programFolders.of(sibling), std::move(reason)};
        // Only an accepted folder is written back, in its tidied form.
        programFolders.set(sibling, folder);
    }
    return {};
}

} // namespace App
