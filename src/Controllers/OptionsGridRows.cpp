/*
 * Builds the rows of the options grid and writes edited rows back into the master project, one
 * node of the tree at a time. Node 0 shows the project's own block, and nodes 1 onwards each show
 * a sibling that has a project file, in the order of sibling numbers. optionsRows turns each grid
 * field of a node's block into a row holding its current value, and commitOptionsRows applies the
 * rows to a copy of the controller's project before handing that copy back. Rows are matched to
 * fields by position, so they must keep the order gridFieldsOf gives.
 */
#include "Controllers/OptionsGridRows.h"

#include "App/InputRules.h"
#include "App/MasterProjectFields.h"
#include "App/ProjectEditing.h"
#include "App/ProjectType.h"
#include "App/SiblingNumber.h"
#include "Controllers/MainFormController.h"
#include "Siblings/SiblingTable.h"

#include <algorithm>
#include <array>
#include <optional>

namespace Controllers {

namespace {

using App::ProjectParms;

using App::FieldKind;
using App::MasterProjectField;

// Any field kind not listed here, text among them, is edited as a name.
ParamKind editorOf(FieldKind kind) {
    switch (kind) {
    case FieldKind::Flag:
        return ParamKind::Check;
    case FieldKind::Folder:
        return ParamKind::Folder;
    case FieldKind::File:
        return ParamKind::File;
    case FieldKind::Type:
        return ParamKind::TypeList;
    case FieldKind::Number:
        return ParamKind::Number;
    default:
        return ParamKind::Name;
    }
}

OptionsRow rowOf(const MasterProjectField& field, const ProjectParms& project) {
    OptionsRow row{field.label, editorOf(field.kind), {}, false, {}, field.tip};
    // The value is shown by the field's kind: text as it is, a flag as a tick, a type by its name,
    // and any other number in decimal.
    if (field.isText())
        row.text = field.text(project);
    else if (field.isFlag())
        row.checked = field.flag(project);
    else if (field.kind == FieldKind::Type)
        row.text = App::projectTypeName(field.number(project));
    else
        row.text = std::to_string(field.number(project));
    return row;
}

// Why the row's text is refused, or the empty text once its field holds it.
std::string applyRow(const MasterProjectField& field, const OptionsRow& row,
                     ProjectParms& project) {
    // A flag cannot be refused, so it is always stored.
    if (field.isFlag()) {
        field.flag(project) = row.checked;
        return {};
    }
    // The type list offers its names alone; a name outside it stands for type 0.
    if (field.kind == FieldKind::Type && !App::projectTypeOfName(row.text)) {
        field.number(project) = 0;
        return {};
    }
    return App::assignFieldText(field, row.text, project);
}

// The tree's siblings, node 1 onwards: those with a project file, by their numbers.
const std::vector<App::SiblingNumber>& nodeSiblings() {
    // Built on the first call and kept, so a node number stands for the same sibling for the rest
    // of the run.
    static const std::vector<App::SiblingNumber> siblings = [] {
        std::vector<App::SiblingNumber> found;
        for (const App::SiblingEntry& entry : Siblings::siblingTable()) {
            if (entry.hasProjectFile())
                found.push_back(entry.number);
        }
        std::ranges::sort(found);
        return found;
    }();
    return siblings;
}

// The block of the master project a node shows: 0 for the project, else its sibling's number;
// -1, a block without fields, for a node that is none.
int blockOf(int node) {
    const std::optional<App::SiblingNumber> sibling = optionsNodeSibling(node);
    // For example, node 0 gives 0, a node whose sibling is number 3 gives 3, and a node past the
    // last sibling gives -1.
    return node == 0 ? 0 : sibling ? static_cast<int>(*sibling) : -1;
}

} // namespace

int optionsNodeCount() {
    return 1 + static_cast<int>(nodeSiblings().size());
}

std::optional<App::SiblingNumber> optionsNodeSibling(int node) {
    // Node 0, negative nodes and nodes past the last sibling have no sibling.
    if (node < 1 || node >= optionsNodeCount())
        return std::nullopt;
    return nodeSiblings()[static_cast<std::size_t>(node - 1)];
}

std::string optionsNodeCaption(int node) {
    if (node == 0)
        return "Project";
    const std::optional<App::SiblingNumber> sibling = optionsNodeSibling(node);
    return sibling ? App::siblingName(*sibling) : std::string();
}

bool isOptionsNodeActive(int node, const App::ProjectParms& project) {
    const std::optional<App::SiblingNumber> sibling = optionsNodeSibling(node);
    // The project node and any node without a sibling count as active.
    return !sibling || App::isSiblingActive(project, *sibling);
}

std::vector<OptionsRow>
optionsRows(int node, const App::ProjectParms& project,
            const std::function<std::string(App::SiblingNumber)>& defaultFileFolder) {
    const std::optional<App::SiblingNumber> number = optionsNodeSibling(node);
    const App::SiblingEntry* sibling = number ? Siblings::siblingEntry(*number) : nullptr;
    const App::OwnFileFolder* own = sibling ? sibling->ownFileFolder : nullptr;
    std::vector<OptionsRow> rows;
    for (const MasterProjectField* field : App::gridFieldsOf(blockOf(node))) {
        rows.push_back(rowOf(*field, project));
        // The address comparison picks out the one text field that is the sibling's own file
        // folder; only when it is empty and a callback was given does the row show the default
        // folder as a placeholder.
        if (own && field->isText() && &field->text(project) == &own->of(project) &&
            rows.back().text.empty() && defaultFileFolder)
            rows.back().placeholder = defaultFileFolder(sibling->number);
    }
    return rows;
}

App::InputRefusal commitOptionsRows(int node, bool active, const std::vector<OptionsRow>& rows,
                                    MainFormController& controller) {
    ProjectParms edited = controller.projectParms();
    const int block = blockOf(node);
    const std::vector<const MasterProjectField*> fields = App::gridFieldsOf(block);
    // The loop stops at the shorter list, so a field without a row keeps its value.
    for (size_t i = 0; i < fields.size() && i < rows.size(); ++i) {
        // The first refused row ends the commit: the edited copy is dropped and the controller's
        // project stays unchanged.
        if (std::string reason = applyRow(*fields[i], rows[i], edited); !reason.empty())
            return {optionsNodeCaption(node), fields[i]->section, fields[i]->key,
                    fields[i]->label,         rows[i].text,       std::move(reason)};
    }
    // The node's active state is written to each Use field of the block after the rows are
    // applied.
    for (const MasterProjectField& field : App::masterProjectFields()) {
        if (field.block == block && field.kind == FieldKind::Use)
            field.flag(edited) = active;
    }
    return controller.setProjectBlock(block, edited);
}

} // namespace Controllers
