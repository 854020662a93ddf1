#include "App/InputRules.h"

#include "App/MasterProjectFields.h"
#include "App/ProjectEditing.h"
#include "Utils/FileUtils.h"
#include "Utils/Platform.h"
#include "Utils/StringUtils.h"

#include <charconv>
#include <limits>

namespace App {

namespace {

// The text fields of every section, or of the one named, in the order of the file's sections
// and, within each, of the grid's rows.
std::vector<const MasterProjectField*> textFieldsOf(std::string_view section) {
    std::vector<const MasterProjectField*> texts;
    int block = -1;
    for (const MasterProjectField& field : masterProjectFields()) {
        if (field.block == block ||
            (!section.empty() && !Utils::equalsIgnoreCase(field.section, section)))
            continue;
        block = field.block;
        for (const MasterProjectField* shown : gridFieldsOf(block)) {
            if (shown->isText())
                texts.push_back(shown);
        }
    }
    return texts;
}

constexpr const char* mustBeSet = "must not be empty";

bool isDelimiter(char c) {
    return c == '/' || c == Utils::pathDelimiter;
}

std::string ownerOf(int block) {
    return block == 0 ? "Project" : siblingName(static_cast<SiblingNumber>(block));
}

std::string fieldRefusal(FieldKind kind, std::string& value) {
    switch (kind) {
    case FieldKind::Name:
        return projectNameRefusal(value);
    case FieldKind::Folder:
        return folderRefusal(value);
    case FieldKind::File:
        return filePathRefusal(value);
    default:
        return {};
    }
}

InputRefusal refusalOf(const MasterProjectField& field, const std::string& value,
                       std::string reason) {
    return {ownerOf(field.block), field.section, field.key, field.label, value, std::move(reason)};
}

// Checks the trimmed text as an absolute path that the file system can hold.
std::string pathRefusal(const std::string& path) {
    if (!Utils::isValidPath(path))
        return "must not hold characters that a path cannot hold";
    if (!Utils::Platform::isAbsolutePath(path))
        return "must be an absolute path";
    return {};
}

} // namespace

std::string InputRefusal::describe() const {
    return "\"" + label + "\" " + reason + (value.empty() ? "." : ":\n\n    " + value);
}

std::string textRefusal(std::string_view text) {
    if (text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos)
        return "must not hold a line break or a NUL character";
    return {};
}

std::string projectNameRefusal(std::string& name) {
    if (std::string refusal = textRefusal(name); !refusal.empty())
        return refusal;
    name = Utils::trim(name);
    if (name.empty())
        return mustBeSet;
    if (!Utils::Platform::fitsSystemCodePage(name))
        return "must only hold characters of the system's code page";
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
    return folder.empty() ? std::string() : pathRefusal(folder);
}

std::string filePathRefusal(std::string& path) {
    if (std::string refusal = textRefusal(path); !refusal.empty())
        return refusal;
    path = Utils::trim(path);
    if (path.empty())
        return {};
    if (std::string refusal = pathRefusal(path); !refusal.empty())
        return refusal;
    if (isDelimiter(path.back()) || Utils::fileNameOf(path).empty())
        return "must name a file";
    return {};
}

std::string numberRefusal(std::string_view text, std::int32_t& value) {
    const std::string tidy = Utils::trim(text);
    // from_chars takes a '-' but not a '+'; a '+' may only stand before the digits themselves.
    const std::string_view digits = tidy.starts_with('+') && tidy.size() > 1 && tidy[1] != '-'
                                        ? std::string_view(tidy).substr(1)
                                        : std::string_view(tidy);
    std::int32_t number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size())
        return "must be a whole number from " +
               std::to_string(std::numeric_limits<std::int32_t>::min()) + " to " +
               std::to_string(std::numeric_limits<std::int32_t>::max());
    value = number;
    return {};
}

std::string projectTypeRefusal(ProjectType type) {
    return projectTypeName(type).empty() ? "must be one of the project types" : std::string();
}

InputRefusal checkProjectInput(ProjectParms& p, std::string_view section) {
    for (const MasterProjectField* field : textFieldsOf(section)) {
        std::string& value = field->text(p);
        const std::string given = value;
        if (std::string reason = fieldRefusal(field->kind, value); !reason.empty())
            return refusalOf(*field, given, std::move(reason));
    }
    for (const MasterProjectField& field : masterProjectFields()) {
        if (field.kind != FieldKind::Type ||
            (!section.empty() && !Utils::equalsIgnoreCase(field.section, section)))
            continue;
        const ProjectType type = field.number(p);
        if (std::string reason = projectTypeRefusal(type); !reason.empty())
            return refusalOf(field, std::to_string(type), std::move(reason));
    }
    return {};
}

InputRefusal checkCreateInput(ProjectParms& p, ProgramFolders& programFolders) {
    for (const MasterProjectField* field : textFieldsOf({})) {
        if (field->block != 0 && !isSiblingActive(p, static_cast<SiblingNumber>(field->block)))
            continue;
        std::string& value = field->text(p);
        const std::string given = value;
        std::string reason = fieldRefusal(field->kind, value);
        if (reason.empty() && field->joinedOnto && value.empty())
            reason = mustBeSet;
        if (!reason.empty())
            return refusalOf(*field, given, std::move(reason));
    }
    // Every sibling file but Meridale's lies below the sibling's program folder.
    for (SiblingNumber sibling : programFolderOrder) {
        if (sibling == SiblingNumber::Meridale || !isSiblingActive(p, sibling))
            continue;
        std::string folder = programFolders.of(sibling);
        std::string reason = folderRefusal(folder);
        if (reason.empty() && folder.empty())
            reason = mustBeSet;
        if (!reason.empty())
            return {siblingName(sibling), "PROGRAM FOLDERS",          siblingName(sibling),
                    "Program folder",     programFolders.of(sibling), std::move(reason)};
        programFolders.set(sibling, folder);
    }
    return {};
}

} // namespace App
