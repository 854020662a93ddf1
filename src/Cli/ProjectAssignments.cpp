#include "Cli/ProjectAssignments.h"

#include "App/InputRules.h"
#include "App/MasterProjectFields.h"
#include "Controllers/MainFormController.h"
#include "Utils/StringUtils.h"

namespace Cli {

namespace {

using App::MasterProjectField;
using Fields = std::vector<const MasterProjectField*>;

bool assignAll(const SectionAssignments& section, const Fields& fields, App::ProjectParms& p,
               std::string& error) {
    for (const auto& [key, value] : section.values) {
        const MasterProjectField* target = nullptr;
        for (const MasterProjectField* field : fields) {
            if (Utils::equalsIgnoreCase(field->key, key))
                target = field;
        }
        if (!target) {
            error = "unknown key " + section.section + "." + key;
            return false;
        }
        if (const std::string reason = App::assignFieldText(*target, value, p); !reason.empty()) {
            error = "invalid value for " + section.section + "." + key + ": " + value + " (" +
                    reason + ")";
            return false;
        }
    }
    return true;
}

// True when the controller took the block; otherwise `error` says which value it refused.
bool taken(const App::InputRefusal& refusal, std::string& error) {
    if (refusal)
        error = "invalid value for " + refusal.section + "." + refusal.key + ": " + refusal.value +
                " (" + refusal.reason + ")";
    return !refusal;
}

// Assigns one section's values to `project` and, when `controller` is given, applies the block
// through its setter.
bool applySection(const SectionAssignments& section, App::ProjectParms& p,
                  Controllers::MainFormController* controller, std::string& error) {
    const Fields fields = App::sectionFields(section.section);
    if (fields.empty()) {
        error = "unknown section " + section.section;
        return false;
    }
    if (!assignAll(section, fields, p, error))
        return false;
    return !controller || taken(controller->setProjectBlock(fields.front()->block, p), error);
}

} // namespace

bool parseAssignments(const std::vector<std::string>& texts, std::vector<SectionAssignments>& out,
                      std::string& error) {
    for (const std::string& text : texts) {
        const size_t dot = text.find('.');
        const size_t equals = text.find('=');
        if (dot == std::string::npos || equals == std::string::npos || dot == 0 || equals < dot ||
            equals == dot + 1) {
            error = "expected SECTION.Key=VALUE, got: " + text;
            return false;
        }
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
    return true;
}

bool applyAssignments(Controllers::MainFormController& controller,
                      const std::vector<SectionAssignments>& sections, std::string& error) {
    // Every value passes the input rules before the first block is applied.
    App::ProjectParms check = controller.projectParms();
    for (const SectionAssignments& section : sections) {
        if (!applySection(section, check, nullptr, error) ||
            !taken(App::checkProjectInput(check, section.section), error))
            return false;
    }
    for (const SectionAssignments& section : sections) {
        App::ProjectParms current = controller.projectParms();
        if (!applySection(section, current, &controller, error))
            return false;
    }
    return true;
}

} // namespace Cli
