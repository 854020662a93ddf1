/*
 * Turns "SECTION.Key=VALUE" texts into per-section groups and applies them to a project document.
 * Parsing comes first; applying takes a snapshot, assigns each section's values to a copy of the
 * project, hands that copy to the document's block setter, and restores the snapshot on the first
 * failure.
 */
#include "Cli/ProjectAssignments.h"

#include "App/InputRules.h"
#include "App/MasterProjectFields.h"
#include "Controllers/ProjectDocument.h"
#include "Utils/StringUtils.h"

namespace Cli {

namespace {

using App::MasterProjectField;
using Fields = std::vector<const MasterProjectField*>;
using Utils::FileResult;

// Keys match fields case-insensitively. The first unknown key or refused value stops the loop,
// leaving earlier assignments in `p`, which is only a copy.
FileResult assignAll(const SectionAssignments& section, const Fields& fields,
                     App::ProjectParms& p) {
    for (const auto& [key, value] : section.values) {
        const MasterProjectField* target = nullptr;
        for (const MasterProjectField* field : fields) {
            if (Utils::equalsIgnoreCase(field->key, key))
                target = field;
        }
        if (!target)
            return {key, "unknown key " + section.section + "." + key};
        if (const std::string reason = App::assignFieldText(*target, value, p); !reason.empty())
            return {value, "invalid value for " + section.section + "." + key + ": " + value +
                               " (" + reason + ")"};
    }
    return {};
}

// A success when the rules took the block; otherwise which value they refused.
FileResult taken(const App::InputRefusal& refusal) {
    // A refusal that tests false means the setter accepted the block.
    if (!refusal)
        return {};
    return {refusal.value, "invalid value for " + refusal.section + "." + refusal.key + ": " +
                               refusal.value + " (" + refusal.error + ")"};
}

// Assigns one section's values to the project and applies the block through its setter.
FileResult applySection(const SectionAssignments& section, Controllers::ProjectDocument& document) {
    const Fields fields = App::sectionFields(section.section);
    // No fields means the section name is not one the master project knows.
    if (fields.empty())
        return {section.section, "unknown section " + section.section};
    App::ProjectParms edited = document.projectParms();
    if (FileResult assigned = assignAll(section, fields, edited); !assigned.ok())
        return assigned;
    // The block is taken from the section's first field, so one setter call covers the whole
    // section.
    return taken(document.setProjectBlock(fields.front()->block, edited));
}

} // namespace

FileResult parseAssignments(const std::vector<std::string>& texts,
                            std::vector<SectionAssignments>& out) {
    for (const std::string& text : texts) {
        // The first dot ends the section. "A.B.C=1" gives section "A", key "B.C"; "Name=a.b" has
        // its dot after the '=' and is refused, as "Project.=x" is for its empty key.
        const size_t dot = text.find('.');
        const size_t equals = text.find('=');
        if (dot == std::string::npos || equals == std::string::npos || dot == 0 || equals < dot ||
            equals == dot + 1)
            return {text, "expected SECTION.Key=VALUE, got: " + text};
        const std::string section = text.substr(0, dot);
        SectionAssignments* group = nullptr;
        // "project.X" and "PROJECT.Y" share one group, keeping the first spelling.
        for (SectionAssignments& existing : out) {
            if (Utils::equalsIgnoreCase(existing.section, section))
                group = &existing;
        }
        if (!group)
            group = &out.emplace_back(SectionAssignments{section, {}});
        // The value is everything after the first '=', and it may be empty.
        group->values.emplace_back(text.substr(dot + 1, equals - dot - 1), text.substr(equals + 1));
    }
    return {};
}

FileResult applyAssignments(Controllers::ProjectDocument& document,
                            const std::vector<SectionAssignments>& sections) {
    const Controllers::ProjectDocument::Snapshot before = document.snapshot();
    for (const SectionAssignments& section : sections) {
        if (FileResult applied = applySection(section, document); !applied.ok()) {
            // Undoes the sections already applied before this failing one.
            document.restore(before);
            return applied;
        }
    }
    return {};
}

} // namespace Cli
