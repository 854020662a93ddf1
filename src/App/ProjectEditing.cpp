#include "App/ProjectEditing.h"

#include "App/MasterProjectFields.h"

#include <algorithm>

namespace App {

namespace {

// Whether one of the fields named changed in an edit of `block`.
bool changedIn(int block, const std::vector<FieldKey>& fields, const ProjectParms& before,
               const ProjectParms& after) {
    return std::ranges::any_of(fields, [&](FieldKey key) {
        const MasterProjectField* field = fieldOf(key);
        return field && field->block == block && !field->same(before, after);
    });
}

// The project folder's field, which most folders follow.
const MasterProjectField& projectFolderField() {
    static const MasterProjectField& folder =
        *std::ranges::find_if(masterProjectFields(), [](const MasterProjectField& field) {
            return field.block == 0 && field.kind == FieldKind::Folder;
        });
    return folder;
}

// What setting the project folder gives the field, by the last of its rules that would fire;
// empty when none would.
std::string folderDerived(const MasterProjectField& field, const ProjectParms& p) {
    std::string value;
    for (const Derivation& rule : field.derivedFrom) {
        const bool followsFolder = std::ranges::any_of(
            rule.from, [](FieldKey key) { return fieldOf(key) == &projectFolderField(); });
        if (rule.text && followsFolder && (!rule.when || rule.when(p)))
            value = rule.text(p);
    }
    return value;
}

// A block read while unused holds none of the fields it reads only when used, so the block
// ticked in this edit gets each text field that was empty filled as setting the project folder
// would fill it; a value it holds or that the edit gives it is kept. The fills count as held
// before the edit, as though the file had kept them, so no field of another block follows them.
void fillTickedBlocks(ProjectParms& before, ProjectParms& p) {
    for (const MasterProjectField& use : masterProjectFields()) {
        if (use.kind != FieldKind::Use || use.flag(before) || !use.flag(p))
            continue;
        for (const MasterProjectField& field : masterProjectFields()) {
            if (field.block != use.block || !field.isText() || !field.text(before).empty())
                continue;
            const std::string value = folderDerived(field, p);
            if (!value.empty() && (field.text(p).empty() || field.text(p) == value))
                field.text(before) = field.text(p) = value;
        }
    }
}

} // namespace

void setProjectBlock(ProjectParms& p, int block, const ProjectParms& edited) {
    ProjectParms before = p;
    for (const MasterProjectField& field : masterProjectFields()) {
        if (field.block == block)
            field.copy(edited, p);
    }
    fillTickedBlocks(before, p);
    // The fields of the other blocks that follow what changed.
    for (const MasterProjectField& field : masterProjectFields()) {
        if (field.block == block)
            continue;
        for (const Derivation& rule : field.derivedFrom) {
            if (!changedIn(block, rule.from, before, p) || (rule.when && !rule.when(p)))
                continue;
            if (rule.flag)
                field.flag(p) = rule.flag(p);
            else
                field.text(p) = rule.text(p);
        }
    }
    // A block a rule has just ticked.
    fillTickedBlocks(before, p);
}

std::string_view blockSection(int block) {
    for (const MasterProjectField& field : masterProjectFields()) {
        if (field.block == block)
            return field.section;
    }
    return {};
}

void setProjectDetails(ProjectParms& p, const std::string& name, ProjectType type,
                       const std::string& folder) {
    ProjectParms edited = p;
    edited.details = {name, type, folder};
    setProjectBlock(p, 0, edited);
}

namespace {

// The Use field of a sibling's block; null for a sibling without a block.
const MasterProjectField* useFieldOf(SiblingNumber sibling) {
    for (const MasterProjectField& field : masterProjectFields()) {
        if (field.kind == FieldKind::Use && field.block == static_cast<int>(sibling))
            return &field;
    }
    return nullptr;
}

} // namespace

bool isSiblingActive(const ProjectParms& p, SiblingNumber sibling) {
    const MasterProjectField* use = useFieldOf(sibling);
    return use && use->flag(p);
}

ProjectParms keepBothEdits(const ProjectParms& base, const ProjectParms& mine,
                           const ProjectParms& theirs) {
    ProjectParms kept = theirs;
    for (const MasterProjectField& field : masterProjectFields()) {
        if (!field.same(mine, base))
            field.copy(mine, kept);
    }
    return kept;
}

void setSiblingActive(ProjectParms& p, SiblingNumber sibling, bool use) {
    const MasterProjectField* field = useFieldOf(sibling);
    if (!field)
        return;
    ProjectParms edited = p;
    field->flag(edited) = use;
    setProjectBlock(p, field->block, edited);
}

} // namespace App
