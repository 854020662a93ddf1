#include "Cli/ProjectAssignments.h"

#include "App/InputRules.h"
#include "App/ProjectType.h"
#include "Gui/MainFormController.h"
#include "Utils/StringUtils.h"

#include <variant>

namespace Cli {

namespace {

// The project type is an integer too, but takes a name as well as a code.
struct TypeField {
    App::ProjectType* type;
};
using FieldRef = std::variant<std::string*, std::int32_t*, bool*, TypeField>;
using FieldTable = std::vector<std::pair<const char*, FieldRef>>;

bool parseFlag(const std::string& text, bool& value) {
    const std::string lower = Utils::lowerCase(text);
    if (lower == "1" || lower == "true" || lower == "yes") {
        value = true;
        return true;
    }
    if (lower == "0" || lower == "false" || lower == "no") {
        value = false;
        return true;
    }
    return false;
}

// A type is given by its code or its name.
bool parseType(const std::string& text, App::ProjectType& type) {
    if (App::ProjectType code = 0; App::numberRefusal(text, code).empty()) {
        if (!App::projectTypeRefusal(code).empty())
            return false;
        type = code;
        return true;
    }
    for (App::ProjectType code = 0; code < App::projectTypeCount; ++code) {
        if (Utils::equalsIgnoreCase(App::projectTypeName(code), text)) {
            type = code;
            return true;
        }
    }
    return false;
}

// Why the value does not suit the field, or the empty text once it is assigned.
std::string assignField(const FieldRef& field, const std::string& value) {
    if (auto* text = std::get_if<std::string*>(&field)) {
        **text = value;
        return {};
    }
    if (auto* flag = std::get_if<bool*>(&field))
        return parseFlag(value, **flag) ? std::string() : "must be 1, 0, true, false, yes or no";
    if (const auto* type = std::get_if<TypeField>(&field))
        return parseType(value, *type->type) ? std::string()
                                             : "must be the code or the name of a project type";
    return App::numberRefusal(value, *std::get<std::int32_t*>(field));
}

bool assignAll(const SectionAssignments& section, const FieldTable& fields, std::string& error) {
    for (const auto& [key, value] : section.values) {
        const FieldRef* target = nullptr;
        for (const auto& [name, field] : fields) {
            if (Utils::equalsIgnoreCase(name, key))
                target = &field;
        }
        if (!target) {
            error = "unknown key " + section.section + "." + key;
            return false;
        }
        if (const std::string reason = assignField(*target, value); !reason.empty()) {
            error = "invalid value for " + section.section + "." + key + ": " + value + " (" +
                    reason + ")";
            return false;
        }
    }
    return true;
}

void addSeqFields(FieldTable& fields, App::SeqParms& seq) {
    fields.emplace_back("SEQ_START", &seq.startColumn);
    fields.emplace_back("SEQ_LEN", &seq.length);
    fields.emplace_back("SEQ_FROM_RIGHT", &seq.fromRight);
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
                  Gui::MainFormController* controller, std::string& error) {
    const std::string name = Utils::upperCase(section.section);
    if (name == "PROJECT") {
        App::ProjectDetails d = p.details;
        if (!assignAll(section,
                       {{"Name", &d.name}, {"Type", TypeField{&d.type}}, {"Folder", &d.folder}},
                       error))
            return false;
        return !controller || taken(controller->setProjectDetails(d.name, d.type, d.folder), error);
    }
    if (name == "QUAYLINE") {
        App::ProjectQuayline q = p.quayline;
        if (!assignAll(section,
                       {{"Use", &q.use},
                        {"P2Folder", &q.p2Folder},
                        {"DatabaseFolder", &q.databaseFolder},
                        {"OutputFolder", &q.outputFolder},
                        {"ReportsFolder", &q.reportsFolder},
                        {"AcousticOutputFolder", &q.acousticOutputFolder},
                        {"SPSLineNumStart", &q.spsLineNumStart},
                        {"SPSLineNumLength", &q.spsLineNumLength}},
                       error))
            return false;
        return !controller || taken(controller->setQuaylineParms(q), error);
    }
    if (name == "HARROW" || name == "TILLARD") {
        const bool harrow = name == "HARROW";
        App::ProjectHarrow h = p.harrow;
        App::ProjectTillard t = p.tillard;
        FieldTable fields{{"Use", harrow ? &h.use : &t.use},
                          {"ProjectFolder", harrow ? &h.projectFolder : &t.projectFolder}};
        addSeqFields(fields, harrow ? h.seq : t.seq);
        if (!assignAll(section, fields, error))
            return false;
        if (!controller)
            return true;
        return taken(harrow ? controller->setHarrowParms(h) : controller->setTillardParms(t),
                     error);
    }
    if (name == "MERIDALE") {
        App::ProjectMeridale m = p.meridale;
        if (!assignAll(section, {{"Use", &m.use}, {"ProjectFolder", &m.masterProjectFolder}},
                       error))
            return false;
        return !controller || taken(controller->setMeridaleParms(m), error);
    }
    if (name == "CORRIE") {
        App::ProjectCorrie c = p.corrie;
        if (!assignAll(section,
                       {{"Use", &c.use},
                        {"SourceFolder", &c.sourceFolder},
                        {"ReceiverFolder", &c.receiverFolder},
                        {"RelationalFolder", &c.relationalFolder},
                        {"AuxiliaryFolder", &c.auxiliaryFolder},
                        {"ScanReportFile", &c.scanReportFile}},
                       error))
            return false;
        return !controller || taken(controller->setCorrieParms(c), error);
    }
    if (name == "LARCHET") {
        App::ProjectLarchet l = p.larchet;
        if (!assignAll(section,
                       {{"Use", &l.use},
                        {"SourcePingerSPSFolder", &l.sourcePingerSpsFolder},
                        {"AcousticDataFileFolder", &l.acousticDataFileFolder},
                        {"SPSReceiverPreplotFolder", &l.receiverPreplotSpsFolder},
                        {"SPSReceiverPostplotFolder", &l.receiverPostplotSpsFolder}},
                       error))
            return false;
        return !controller || taken(controller->setLarchetParms(l), error);
    }
    if (name == "THORNET") {
        App::ProjectThornet t = p.thornet;
        if (!assignAll(
                section,
                {{"Use", &t.use}, {"SEGYFolder", &t.segyFolder}, {"OutputFolder", &t.outputFolder}},
                error))
            return false;
        return !controller || taken(controller->setThornetParms(t), error);
    }
    if (name == "WENDLE") {
        App::ProjectWendle w = p.wendle;
        if (!assignAll(section,
                       {{"Use", &w.use},
                        {"WorkFolder", &w.workFolder},
                        {"StationFile", &w.stationFile},
                        {"CRSCode", &w.crsCode}},
                       error))
            return false;
        return !controller || taken(controller->setWendleParms(w), error);
    }
    error = "unknown section " + section.section;
    return false;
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

bool applyAssignments(Gui::MainFormController& controller,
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
