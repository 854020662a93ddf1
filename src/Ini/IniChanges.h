#ifndef TALLYPORT_INI_INICHANGES_H
#define TALLYPORT_INI_INICHANGES_H

// What rewriting an INI file changes, key by key: read both versions through the store, so that
// names compare as the store compares them (without regard to ASCII case), and list the changes
// in file order.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Ini {

enum class IniChangeKind { ValueChanged, KeyAdded, KeyRemoved, SectionAdded, SectionRemoved };

struct IniChange {
    IniChangeKind kind = IniChangeKind::ValueChanged;
    std::string section;
    std::string key;          // empty for a whole section
    std::string oldValue;     // a changed or removed key's value
    std::string newValue;     // a changed or added key's value
    std::size_t keyCount = 0; // the keys of an added or removed section

    bool operator==(const IniChange&) const = default;
};

// The changes from the file bytes `before` to `after`, in the order of `after`; a removed key or
// section follows the one it followed in `before`. Empty when both hold the same keys and values.
std::vector<IniChange> iniChanges(std::string_view before, std::string_view after);

// How many keys the changes touch, counting every key of an added or removed section.
std::size_t changedKeyCount(const std::vector<IniChange>& changes);

// The changes as plain text, one per line ("Section / Key: old -> new"), or "no changes".
std::string describeIniChanges(const std::vector<IniChange>& changes);

// What replacing the file bytes `before` by `after` does, in a word: a rewrite that keeps every
// key and value may still move keys or sections about, or change only the spacing, comments or
// encoding; neither is a change of what the sibling reads.
enum class RewriteKind { Unchanged, Changes, KeyOrderOnly, LayoutOnly };
// `changes` are iniChanges(before, after).
RewriteKind rewriteKind(std::string_view before, std::string_view after,
                        const std::vector<IniChange>& changes);

// What replacing the file bytes `before` by `after` changes, described: the changes, or
// "no changes" when the bytes stay the same, or a note that only the key order or the layout
// changes.
std::string describeRewrite(std::string_view before, std::string_view after);

} // namespace Ini

#endif
