#ifndef TALLYPORT_GUI_RECENTLIST_H
#define TALLYPORT_GUI_RECENTLIST_H

// The recent-projects list behind the "Recent Projects" menu. Entry 0 is the current project
// and is not offered; entries 1 onwards are the menu's items, most recent first. The list
// never holds a text twice nor more than maxCount + 1 entries.

#include <functional>
#include <string>
#include <vector>

namespace Gui {

class RecentList {
public:
    explicit RecentList(int maxCount) : maxCount_(maxCount) {}

    void setEntries(const std::vector<std::string>& entries);
    // Makes the text the current entry; an empty text is ignored.
    void addEntry(const std::string& text);
    void removeEntry(const std::string& text);
    const std::vector<std::string>& entries() const { return entries_; }

    // The texts the menu offers, entries 1 onwards; the menu's item i carries the tag i + 1.
    std::vector<std::string> menuEntries() const;
    bool menuEnabled() const { return entries_.size() > 1; }

    // The menu item with this tag was chosen: `open` is asked to open its text; when it does,
    // the text becomes the current entry. False when nothing was opened.
    bool choose(int tag, const std::function<bool(const std::string&)>& open);

private:
    void tidy();

    int maxCount_;
    std::vector<std::string> entries_;
};

} // namespace Gui

#endif
