/*
 * Compares two versions of INI file bytes by parsing each into an IniSettings store and walking
 * the new file's sections and keys in order, emitting added and changed entries as it goes.
 * RemovedAfter groups removed sections and keys under the last surviving name before them and
 * splices them in right after that name, so the list keeps the file order of both versions. Names
 * are matched in lower case. rewriteKind and describeRewrite sort an empty change list into an
 * unchanged, reordered or relaid file.
 */
#include "Ini/IniChanges.h"

#include "Ini/IniSettings.h"
#include "Utils/StringUtils.h"

#include <unordered_map>
#include <unordered_set>

namespace Ini {

namespace {

// Names in file order, each once: the store reads only the first of a repeated name.
std::vector<std::string> distinctNames(std::vector<std::string> names) {
    std::unordered_set<std::string> seen;
    std::vector<std::string> result;
    result.reserve(names.size());
    for (std::string& name : names) {
        // The set holds lower-cased names, so "Path" after "path" is dropped, and the spelling
        // kept is that of the first occurrence.
        if (seen.insert(Utils::lowerCase(name)).second)
            result.push_back(std::move(name));
    }
    return result;
}

// Places what was removed after the name it followed in the old order (the empty name stands
// for the start), so that the merged list keeps the file order of both versions.
class RemovedAfter {
public:
    // `oldNames` in old order; `survives` tells whether a name is still there.
    template <typename Survives, typename MakeChange>
    RemovedAfter(const std::vector<std::string>& oldNames, Survives survives,
                 MakeChange makeChange) {
        // The anchor stays empty until a surviving name is met, so names removed ahead of every
        // survivor go under the empty anchor, which both callers flush before their loop.
        std::string anchor;
        for (const std::string& name : oldNames) {
            if (survives(name))
                anchor = Utils::lowerCase(name);
            else
                removed_[anchor].push_back(makeChange(name));
        }
    }

    void appendAfter(const std::string& name, std::vector<IniChange>& out) {
        const auto it = removed_.find(Utils::lowerCase(name));
        if (it == removed_.end())
            return;
        for (IniChange& change : it->second)
            out.push_back(std::move(change));
        // The group is erased so it is emitted once, even if the same name comes up again.
        removed_.erase(it);
    }

private:
    std::unordered_map<std::string, std::vector<IniChange>> removed_;
};

void appendKeyChanges(const IniSettings& before, const IniSettings& after,
                      const std::string& section, std::vector<IniChange>& out) {
    // For example, before keys A, B, C and after keys A, C, D give B removed (anchored to a) and
    // then D added; A and C are unchanged and add nothing.
    RemovedAfter removedKeys(
        distinctNames(before.keyNames(section)),
        [&](const std::string& key) { return after.keyExists(section, key); },
        [&](const std::string& key) {
            return IniChange{IniChangeKind::KeyRemoved,       section, key,
                             before.readString(section, key), {},      0};
        });
    removedKeys.appendAfter({}, out);
    for (const std::string& key : distinctNames(after.keyNames(section))) {
        std::string newValue = after.readString(section, key);
        if (!before.keyExists(section, key)) {
            out.push_back({IniChangeKind::KeyAdded, section, key, {}, std::move(newValue), 0});
        } else if (std::string oldValue = before.readString(section, key); oldValue != newValue) {
            out.push_back({IniChangeKind::ValueChanged, section, key, std::move(oldValue),
                           std::move(newValue), 0});
        }
        removedKeys.appendAfter(key, out);
    }
}

// Counts a section's keys as the store reads them, with repeated names counted once.
std::size_t distinctKeyCount(const IniSettings& store, const std::string& section) {
    return distinctNames(store.keyNames(section)).size();
}

// Every section and key name as the store reads them, in file order, without regard to case.
std::vector<std::string> nameOrder(std::string_view bytes) {
    const IniSettings store(IniSettings::FileBytes{bytes});
    std::vector<std::string> names;
    for (const std::string& section : store.sectionNames()) {
        // The "[" prefix marks a section, so a section and a key of the same name never compare
        // equal.
        names.push_back("[" + Utils::lowerCase(section));
        for (const std::string& key : distinctNames(store.keyNames(section)))
            names.push_back(Utils::lowerCase(key));
    }
    return names;
}

} // namespace

std::vector<IniChange> iniChanges(std::string_view before, std::string_view after) {
    const IniSettings oldFile(IniSettings::FileBytes{before});
    const IniSettings newFile(IniSettings::FileBytes{after});
    std::vector<IniChange> changes;
    RemovedAfter removedSections(
        oldFile.sectionNames(),
        [&](const std::string& section) { return newFile.sectionExists(section); },
        [&](const std::string& section) {
            return IniChange{IniChangeKind::SectionRemoved,     section, {}, {}, {},
                             distinctKeyCount(oldFile, section)};
        });
    removedSections.appendAfter({}, changes);
    for (const std::string& section : newFile.sectionNames()) {
        if (!oldFile.sectionExists(section)) {
            // A whole new section is one entry carrying its key count, not one entry per key.
            changes.push_back({IniChangeKind::SectionAdded,
                               section,
                               {},
                               {},
                               {},
                               distinctKeyCount(newFile, section)});
        } else {
            appendKeyChanges(oldFile, newFile, section, changes);
        }
        // Sections that followed this one in the old file and are now gone come next.
        removedSections.appendAfter(section, changes);
    }
    return changes;
}

std::size_t changedKeyCount(const std::vector<IniChange>& changes) {
    std::size_t count = 0;
    // An entry without a key counts its keyCount and any other entry counts one, so a removed
    // section of 4 keys plus two changed values gives 6.
    for (const IniChange& change : changes)
        count += change.key.empty() ? change.keyCount : 1;
    return count;
}

std::string describeIniChanges(const std::vector<IniChange>& changes) {
    // An empty value would leave "Key:  -> x", easy to misread.
    auto shown = [](const std::string& value) -> std::string {
        return value.empty() ? "(empty)" : value;
    };
    if (changes.empty())
        return "no changes";
    std::string text;
    for (const IniChange& change : changes) {
        // This is built for every change but appended only for sections; keyCount 1 gives " (1
        // key)" and 3 gives " (3 keys)".
        const std::string keys =
            " (" + std::to_string(change.keyCount) + (change.keyCount == 1 ? " key)" : " keys)");
        switch (change.kind) {
        case IniChangeKind::ValueChanged:
            text += change.section + " / " + change.key + ": " + shown(change.oldValue) + " -> " +
                    shown(change.newValue);
            break;
        case IniChangeKind::KeyAdded:
            text += change.section + " / " + change.key + ": added: " + shown(change.newValue);
            break;
        case IniChangeKind::KeyRemoved:
            text += change.section + " / " + change.key + ": removed: " + shown(change.oldValue);
            break;
        case IniChangeKind::SectionAdded:
            text += "[" + change.section + "]: section added" + keys;
            break;
        case IniChangeKind::SectionRemoved:
            text += "[" + change.section + "]: section removed" + keys;
            break;
        }
        text += '\n';
    }
    return text;
}

RewriteKind rewriteKind(std::string_view before, std::string_view after,
                        const std::vector<IniChange>& changes) {
    // Any key or value change wins over the byte comparison.
    if (!changes.empty())
        return RewriteKind::Changes;
    if (before == after)
        return RewriteKind::Unchanged;
    // When no change is found and the bytes differ, the same names in the same order mean only the
    // layout differs; otherwise only the order of the names does.
    return nameOrder(before) == nameOrder(after) ? RewriteKind::LayoutOnly
                                                 : RewriteKind::KeyOrderOnly;
}

std::string describeRewrite(std::string_view before, std::string_view after) {
    const std::vector<IniChange> changes = iniChanges(before, after);
    switch (rewriteKind(before, after, changes)) {
    case RewriteKind::KeyOrderOnly:
        return "key order only: the same keys and values, in another order";
    case RewriteKind::LayoutOnly:
        return "no key or value changes; only the layout of the file changes";
    // This is reached for Changes and Unchanged; an unchanged file has an empty change list, so it
    // yields "no changes".
    default:
        return describeIniChanges(changes);
    }
}

} // namespace Ini
