/*
 * Keeps the recent-projects list in order. setEntries and addEntry pass the entries through tidy,
 * which keeps the first copy of each text and cuts the list to maxCount + 1, and removing an entry
 * cannot break either rule. choose opens an item through the caller before promoting it.
 */
#include "Gui/RecentList.h"

#include <algorithm>

namespace Gui {

void RecentList::setEntries(const std::vector<std::string>& entries) {
    entries_ = entries;
    tidy();
}

void RecentList::addEntry(const std::string& text) {
    if (text.empty())
        return;
    entries_.insert(entries_.begin(), text);
    tidy();
}

void RecentList::removeEntry(const std::string& text) {
    std::erase(entries_, text);
}

std::vector<std::string> RecentList::menuEntries() const {
    if (entries_.size() < 2)
        return {};
    return {entries_.begin() + 1, entries_.end()};
}

bool RecentList::choose(int tag, const std::function<bool(const std::string&)>& open) {
    if (tag < 0 || static_cast<size_t>(tag) >= entries_.size())
        return false;
    // This is a copy because addEntry below reshuffles entries_, which would leave a reference
    // dangling.
    const std::string text = entries_[static_cast<size_t>(tag)];
    if (!open(text))
        return false;
    if (entries_.front() != text)
        addEntry(text);
    return true;
}

void RecentList::tidy() {
    // Keep each text where it first occurs: a text made current drops its older copy.
    std::vector<std::string> unique;
    for (const std::string& entry : entries_)
        if (std::find(unique.begin(), unique.end(), entry) == unique.end())
            unique.push_back(entry);
    // A negative maxCount still keeps the current entry, since the limit is at least 1.
    const size_t limit = static_cast<size_t>(std::max(maxCount_, 0)) + 1;
    if (unique.size() > limit)
        unique.resize(limit);
    entries_ = std::move(unique);
}

} // namespace Gui
