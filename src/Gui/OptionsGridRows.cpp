/*
 * Builds the options grid's rows for one node and writes edited rows back through
 * MainFormController. Node 0 holds the project details and nodes 1 to 8 the block of the sibling
 * with that number; fieldsOf lists each node's rows as label, kind and an accessor into
 * ProjectParms. optionsRows reads the fields through the accessors into OptionsRow values.
 * commitOptionsRows writes the rows into a copy of the controller's project in the same order,
 * then passes the node's block to the matching controller setter. Both sides pair rows with fields
 * by index, so the table's order is the grid's order.
 */
#include "Gui/OptionsGridRows.h"

#include "App/ProjectType.h"
#include "App/SiblingNumber.h"
#include "Gui/MainFormController.h"
#include "Siblings/SiblingTable.h"

#include <array>
#include <variant>

namespace Gui {

namespace {

using App::ProjectParms;

// Each row names the field it shows, so that filling and committing read the same table.
using TextRef = std::string& (*)(ProjectParms&);
using NumberRef = std::int32_t& (*)(ProjectParms&);
using FlagRef = bool& (*)(ProjectParms&);

// kind picks the editor. The variant's alternative tells rowOf and applyRow whether the field is
// text, a number or a flag.
struct Field {
    const char* label;
    ParamKind kind;
    std::variant<TextRef, NumberRef, FlagRef> ref;
};

// Nodes outside 0 to 8 have no rows. Adding, removing or reordering entries changes which row each
// committed value lands in.
std::vector<Field> fieldsOf(int node) {
    switch (node) {
    case 0:
        return {{"Project name", ParamKind::Name,
                 TextRef([](ProjectParms& p) -> std::string& { return p.details.name; })},
                {"Project type", ParamKind::TypeList,
                 NumberRef([](ProjectParms& p) -> std::int32_t& { return p.details.type; })},
                {"Project folder", ParamKind::Folder,
                 TextRef([](ProjectParms& p) -> std::string& { return p.details.folder; })}};
    case 1:
        return {{"P2 folder", ParamKind::Folder,
                 TextRef([](ProjectParms& p) -> std::string& { return p.quayline.p2Folder; })},
                {"Database folder", ParamKind::Folder, TextRef([](ProjectParms& p) -> std::string& {
                     return p.quayline.databaseFolder;
                 })},
                {"Output folder", ParamKind::Folder,
                 TextRef([](ProjectParms& p) -> std::string& { return p.quayline.outputFolder; })},
                {"Reports folder", ParamKind::Folder,
                 TextRef([](ProjectParms& p) -> std::string& { return p.quayline.reportsFolder; })},
                {"Acoustic output folder", ParamKind::Folder,
                 TextRef([](ProjectParms& p) -> std::string& {
                     return p.quayline.acousticOutputFolder;
                 })},
                {"SPS line number from line name: start", ParamKind::Number,
                 NumberRef(
                     [](ProjectParms& p) -> std::int32_t& { return p.quayline.spsLineNumStart; })},
                {"SPS line number from line name: length", ParamKind::Number,
                 NumberRef([](ProjectParms& p) -> std::int32_t& {
                     return p.quayline.spsLineNumLength;
                 })}};
    case 2:
        return {
            {"Project folder", ParamKind::Folder,
             TextRef([](ProjectParms& p) -> std::string& { return p.harrow.projectFolder; })},
            {"Sequence no. from line name - start column", ParamKind::Number,
             NumberRef([](ProjectParms& p) -> std::int32_t& { return p.harrow.seq.startColumn; })},
            {"Sequence no. from line name - length", ParamKind::Number,
             NumberRef([](ProjectParms& p) -> std::int32_t& { return p.harrow.seq.length; })},
            {"Sequence no. from line name - from right", ParamKind::Check,
             FlagRef([](ProjectParms& p) -> bool& { return p.harrow.seq.fromRight; })}};
    case 3:
        return {
            {"Project folder", ParamKind::Folder,
             TextRef([](ProjectParms& p) -> std::string& { return p.tillard.projectFolder; })},
            {"Sequence no. from line name - start column", ParamKind::Number,
             NumberRef([](ProjectParms& p) -> std::int32_t& { return p.tillard.seq.startColumn; })},
            {"Sequence no. from line name - length", ParamKind::Number,
             NumberRef([](ProjectParms& p) -> std::int32_t& { return p.tillard.seq.length; })},
            {"Sequence no. from line name - from right", ParamKind::Check,
             FlagRef([](ProjectParms& p) -> bool& { return p.tillard.seq.fromRight; })}};
    case 4:
        // This single row is the one optionsRows may give a placeholder, reached there as
        // rows.front().
        return {{"Master project folder", ParamKind::Folder,
                 TextRef([](ProjectParms& p) -> std::string& {
                     return p.meridale.masterProjectFolder;
                 })}};
    case 5:
        return {{"Source/pinger SPS file folder", ParamKind::Folder,
                 TextRef([](ProjectParms& p) -> std::string& {
                     return p.larchet.sourcePingerSpsFolder;
                 })},
                {"Receiver preplot SPS file folder", ParamKind::Folder,
                 TextRef([](ProjectParms& p) -> std::string& {
                     return p.larchet.receiverPreplotSpsFolder;
                 })},
                {"Receiver postplot SPS file folder", ParamKind::Folder,
                 TextRef([](ProjectParms& p) -> std::string& {
                     return p.larchet.receiverPostplotSpsFolder;
                 })},
                {"Acoustic data file folder", ParamKind::Folder,
                 TextRef([](ProjectParms& p) -> std::string& {
                     return p.larchet.acousticDataFileFolder;
                 })}};
    case 6:
        return {
            {"Source file folder", ParamKind::Folder,
             TextRef([](ProjectParms& p) -> std::string& { return p.corrie.sourceFolder; })},
            {"Receiver file folder", ParamKind::Folder,
             TextRef([](ProjectParms& p) -> std::string& { return p.corrie.receiverFolder; })},
            {"Relational file folder", ParamKind::Folder,
             TextRef([](ProjectParms& p) -> std::string& { return p.corrie.relationalFolder; })},
            {"Auxiliary file folder", ParamKind::Folder,
             TextRef([](ProjectParms& p) -> std::string& { return p.corrie.auxiliaryFolder; })},
            {"Scan report file", ParamKind::File,
             TextRef([](ProjectParms& p) -> std::string& { return p.corrie.scanReportFile; })}};
    case 7:
        return {{"SegY folder", ParamKind::Folder,
                 TextRef([](ProjectParms& p) -> std::string& { return p.thornet.segyFolder; })},
                {"Output folder", ParamKind::Folder,
                 TextRef([](ProjectParms& p) -> std::string& { return p.thornet.outputFolder; })}};
    case 8:
        return {{"Work Folder", ParamKind::Folder,
                 TextRef([](ProjectParms& p) -> std::string& { return p.wendle.workFolder; })},
                {"Station File", ParamKind::File,
                 TextRef([](ProjectParms& p) -> std::string& { return p.wendle.stationFile; })},
                {"Default CRS (EPSG Code)", ParamKind::Number,
                 NumberRef([](ProjectParms& p) -> std::int32_t& { return p.wendle.crsCode; })}};
    default:
        return {};
    }
}

OptionsRow rowOf(const Field& field, ProjectParms& project) {
    // Text rows copy the field and flag rows set checked. Number rows show as decimal text, except
    // the project type, which shows by name.
    OptionsRow row{field.label, field.kind, {}, false, {}};
    if (const auto* text = std::get_if<TextRef>(&field.ref))
        row.text = (*text)(project);
    else if (const auto* flag = std::get_if<FlagRef>(&field.ref))
        row.checked = (*flag)(project);
    else if (field.kind == ParamKind::TypeList)
        row.text = App::projectTypeName(std::get<NumberRef>(field.ref)(project));
    else
        row.text = std::to_string(std::get<NumberRef>(field.ref)(project));
    return row;
}

// The reason a number row's text is refused, or the empty text.
std::string applyRow(const Field& field, const OptionsRow& row, ProjectParms& project) {
    // Text and flag rows go straight into the field, and the type row maps its name back with
    // projectTypeOfName. Only number rows can be refused, by numberRefusal, which is given the
    // field to fill.
    if (const auto* text = std::get_if<TextRef>(&field.ref))
        (*text)(project) = row.text;
    else if (const auto* flag = std::get_if<FlagRef>(&field.ref))
        (*flag)(project) = row.checked;
    else if (field.kind == ParamKind::TypeList)
        std::get<NumberRef>(field.ref)(project) = App::projectTypeOfName(row.text);
    else
        return App::numberRefusal(row.text, std::get<NumberRef>(field.ref)(project));
    return {};
}

} // namespace

std::string optionsNodeCaption(int node) {
    // Other nodes take their sibling's name, and only when that sibling has a project file;
    // otherwise the caption is empty.
    if (node == 0)
        return "Project";
    const App::SiblingEntry* sibling =
        Siblings::siblingEntry(static_cast<App::SiblingNumber>(node));
    return sibling && sibling->hasProjectFile() ? App::siblingName(sibling->number) : std::string();
}

bool isOptionsNodeActive(int node, const App::ProjectParms& project) {
    const App::SiblingEntry* sibling =
        Siblings::siblingEntry(static_cast<App::SiblingNumber>(node));
    // A node without a sibling entry, such as node 0, counts as active.
    return !sibling || sibling->isActive(project);
}

std::vector<OptionsRow> optionsRows(int node, const App::ProjectParms& project,
                                    const std::function<std::string()>& meridaleDefaultFolder) {
    // The accessors need a mutable ProjectParms, so the rows are read from a copy and the caller's
    // project is untouched.
    ProjectParms copy = project;
    std::vector<OptionsRow> rows;
    for (const Field& field : fieldsOf(node))
        rows.push_back(rowOf(field, copy));
    // When the master project folder is empty, the grid shows the default folder as a placeholder.
    // The callback is called only then, and it may be empty. Node 4 always has one row, so
    // rows.front() exists.
    if (node == static_cast<int>(App::SiblingNumber::Meridale) && rows.front().text.empty() &&
        meridaleDefaultFolder)
        rows.front().placeholder = meridaleDefaultFolder();
    return rows;
}

App::InputRefusal commitOptionsRows(int node, bool active, const std::vector<OptionsRow>& rows,
                                    MainFormController& controller) {
    // Edits go into a copy, so a refused row leaves the controller's project unchanged.
    ProjectParms edited = controller.projectParms();
    const std::vector<Field> fields = fieldsOf(node);
    // Rows beyond the node's fields are ignored.
    for (size_t i = 0; i < fields.size() && i < rows.size(); ++i) {
        // The first refused row stops the commit. The refusal carries the node's caption, the
        // row's label, its text and the reason.
        if (std::string reason = applyRow(fields[i], rows[i], edited); !reason.empty())
            return {optionsNodeCaption(node), {},           {},
                    fields[i].label,          rows[i].text, std::move(reason)};
    }
    // For sibling nodes, the active state becomes the block's use flag; node 0 has none. The
    // controller setter then marks the project modified.
    switch (node) {
    case 0:
        return controller.setProjectDetails(edited.details.name, edited.details.type,
                                            edited.details.folder);
    case 1:
        edited.quayline.use = active;
        return controller.setQuaylineParms(edited.quayline);
    case 2:
        edited.harrow.use = active;
        return controller.setHarrowParms(edited.harrow);
    case 3:
        edited.tillard.use = active;
        return controller.setTillardParms(edited.tillard);
    case 4:
        edited.meridale.use = active;
        return controller.setMeridaleParms(edited.meridale);
    case 5:
        edited.larchet.use = active;
        return controller.setLarchetParms(edited.larchet);
    case 6:
        edited.corrie.use = active;
        return controller.setCorrieParms(edited.corrie);
    case 7:
        edited.thornet.use = active;
        return controller.setThornetParms(edited.thornet);
    case 8:
        edited.wendle.use = active;
        return controller.setWendleParms(edited.wendle);
    default:
        return {};
    }
}

} // namespace Gui
