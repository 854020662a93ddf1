#include "Cli/ProjectAssignments.h"

#include "App/InputRules.h"
#include "App/MasterProjectFields.h"
#include "Controllers/MainWindowController.h"
#include "Utils/StringUtils.h"

namespace Cli {

namespace {

using App::MasterProjectField;
using Fields = std::vector<const MasterProjectField*>;
using Utils::FileResult;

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

// A success when the controller took the block; otherwise which value it refused.
FileResult taken(const App::InputRefusal& refusal) {
    if (!refusal)
        return {};
    return {refusal.value, "invalid value for " + refusal.section + "." + refusal.key + ": " +
                               refusal.value + " (" + refusal.error + ")"};
}

// Assigns one section's values to `project` and, when `controller` is given, applies the block
// through its setter.
FileResult applySection(const SectionAssignments& section, App::ProjectParms& p,
                        Controllers::MainWindowController* controller) {
    const Fields fields = App::sectionFields(section.section);
    if (fields.empty())
        return {section.section, "unknown section " + section.section};
    if (FileResult assigned = assignAll(section, fields, p); !assigned.ok())
        return assigned;
    return controller ? taken(controller->setProjectBlock(fields.front()->block, p)) : FileResult{};
}

} // namespace

FileResult parseAssignments(const std::vector<std::string>& texts,
                            std::vector<SectionAssignments>& out) {
    for (const std::string& text : texts) {
        const size_t dot = text.find('.');
        const size_t equals = text.find('=');
        if (dot == std::string::npos || equals == std::string::npos || dot == 0 || equals < dot ||
            equals == dot + 1)
            return {text, "expected SECTION.Key=VALUE, got: " + text};
        const std::string section = text.substr(0, dot);
        SectionAssignments* group = nullptr;
        for (SectionAssignments& existing : out) {
            if (Utils::equalsIgnoreCase(existing.section, section))
                group = &existing;
        }
        if (!group)
            group = &out.emplace_back(SectionAssignments{section, {}});
        group->values.emplace_back(text.substr(dot + 1, equals - dot - 1), text.substr(equals + 1));
    }
    return {};
}

FileResult applyAssignments(Controllers::MainWindowController& controller,
                            const std::vector<SectionAssignments>& sections) {
    // Every value passes the input rules before the first block is applied.
    App::ProjectParms check = controller.projectParms();
    for (const SectionAssignments& section : sections) {
        if (FileResult assigned = applySection(section, check, nullptr); !assigned.ok())
            return assigned;
        if (FileResult checked = taken(App::checkProjectInput(check, section.section));
            !checked.ok())
            return checked;
    }
    for (const SectionAssignments& section : sections) {
        App::ProjectParms current = controller.projectParms();
        if (FileResult applied = applySection(section, current, &controller); !applied.ok())
            return applied;
    }
    return {};
}

} // namespace Cli
