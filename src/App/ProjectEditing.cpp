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

} // namespace

void setProjectBlock(ProjectParms& p, int block, const ProjectParms& edited) {
    const ProjectParms before = p;
    for (const MasterProjectField& field : masterProjectFields()) {
        if (field.block == block)
            field.copy(edited, p);
    }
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
    if (const MasterProjectField* field = useFieldOf(sibling))
        field->flag(p) = use;
}

} // namespace App
