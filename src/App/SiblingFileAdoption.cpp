/*
 * Compares the keys a sibling file declares between the file on disk and what the master project
 * renders, and takes chosen file values back into a project. compareFileKeys pairs each key with
 * its master field and both texts, and adoptableDifferences keeps those that can be taken and
 * differ. adoptFileValues applies the chosen values to a copy and checks every block they touched.
 * It then stores those blocks into a second copy, so `project` is replaced only when nothing was
 * refused.
 */
#include "App/SiblingFileAdoption.h"

#include "App/ProjectEditing.h"
#include "App/SiblingNumber.h"
#include "Ini/IniSettings.h"
#include "Utils/StringUtils.h"

#include <algorithm>

namespace App {

namespace {

// Matches the key's field name case-insensitively within its field section; null when nothing
// matches, and compareFileKeys then leaves the key out.
const MasterProjectField* fieldOf(const SiblingFileKey& key) {
    for (const MasterProjectField* field : sectionFields(key.fieldSection)) {
        if (Utils::equalsIgnoreCase(field->key, key.fieldKey))
            return field;
    }
    return nullptr;
}

// Keeps an absent key (nullopt) apart from one present with empty text, which adoptable() depends
// on.
std::optional<std::string> valueIn(const Ini::IniSettings& ini, const SiblingFileKey& key) {
    if (!ini.keyExists(key.section, key.key))
        return std::nullopt;
    return ini.readString(key.section, key.key);
}

std::string ownerOf(const MasterProjectField& field) {
    // Block 0 is the project's details; any other block is read as a sibling number, so block 3
    // gives the name of the sibling numbered 3.
    return field.block == 0 ? "Project" : siblingName(static_cast<SiblingNumber>(field.block));
}

} // namespace

std::string FileKeyValue::name() const {
    return std::string(key->section) + "." + key->key;
}

std::string FileKeyValue::fieldName() const {
    return std::string(key->fieldSection) + "." + key->fieldKey;
}

std::vector<FileKeyValue> compareFileKeys(std::span<const SiblingFileKey> keys,
                                          std::string_view existing, std::string_view rendered) {
    const Ini::IniSettings onDisk(Ini::IniSettings::FileBytes{existing});
    const Ini::IniSettings written(Ini::IniSettings::FileBytes{rendered});
    std::vector<FileKeyValue> values;
    for (const SiblingFileKey& key : keys) {
        const MasterProjectField* field = fieldOf(key);
        if (!field)
            continue;
        // The rendered side has no absence: a key the master project does not write counts as
        // empty text, so a present but empty file key does not differ from it.
        values.push_back(
            {&key, field, valueIn(onDisk, key), valueIn(written, key).value_or(std::string())});
    }
    return values;
}

InputRefusal adoptFileValues(ProjectParms& project, std::span<const FileKeyValue> chosen,
                             std::span<const FileKeyValue> file) {
    // Every edit goes to this copy; `project` is assigned only at the end, so each early return
    // leaves it unchanged.
    ProjectParms edited = project;
    std::vector<int> blocks;
    for (const FileKeyValue& value : chosen) {
        const MasterProjectField& field = *value.field;
        const std::string text = value.inFile.value_or(std::string());
        // A chosen key that is not AsIs is refused, not skipped, so it stops the whole adoption.
        std::string reason = value.key->source == KeySource::AsIs
                                 ? assignFieldText(field, text, edited)
                                 : std::string(notAdoptableText);
        if (!reason.empty())
            return {ownerOf(field), field.section,
                    field.key,      field.label ? field.label : field.key,
                    text,           std::move(reason)};
        // Each touched block is noted once, for the checks and the stores below.
        if (std::ranges::find(blocks, field.block) == blocks.end())
            blocks.push_back(field.block);
    }
    for (const int block : blocks) {
        // Each touched block is checked as a whole on the edited copy; the first refusal is
        // returned.
        if (InputRefusal refused = checkProjectInput(edited, blockSection(block)))
            return refused;
    }
    // Each block as the window stores an edit of it, with what it derives in the others; the
    // project's details first, whose rules derive the most.
    std::ranges::sort(blocks);
    // Starts again from the untouched project and stores the edited blocks in ascending order, so
    // block 0 goes first.
    ProjectParms adopted = project;
    for (const int block : blocks)
        setProjectBlock(adopted, block, edited);
    // What one value derives never overrides a value of the file: those taken, and those that
    // agree already.
    for (const FileKeyValue& value : chosen)
        value.field->copy(edited, adopted);
    // Adoptable keys that already match the written value get the edited value back, so a value
    // derived from another block cannot change them.
    for (const FileKeyValue& value : file) {
        if (value.adoptable() && !value.differs())
            value.field->copy(edited, adopted);
    }
    project = std::move(adopted);
    return {};
}

std::vector<FileKeyValue> adoptableDifferences(std::span<const FileKeyValue> values) {
    std::vector<FileKeyValue> chosen;
    std::ranges::copy_if(values, std::back_inserter(chosen), [](const FileKeyValue& value) {
        return value.adoptable() && value.differs();
    });
    return chosen;
}

} // namespace App
