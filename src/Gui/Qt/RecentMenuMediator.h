#ifndef TALLYPORT_GUI_QT_RECENTMENUMEDIATOR_H
#define TALLYPORT_GUI_QT_RECENTMENUMEDIATOR_H

// Keeps the recent-projects list and builds the "Recent Projects" sub-menu from it. A caption
// too long for a menu is cut short in its middle; its tip shows it in full.

#include "Gui/RecentList.h"

#include <QObject>
#include <string>
#include <vector>

class QAction;
class QMenu;

namespace Gui {

class RecentMenuMediator : public QObject {
    Q_OBJECT
public:
    class Observer {
    public:
        virtual ~Observer() = default;
        // True when the project of that name is now open. The observer may remove the entry.
        virtual bool openRecentProject(const std::string& name) = 0;
        // What the menu shows for an entry.
        virtual std::string recentProjectCaption(const std::string& name) { return name; }
    };

    RecentMenuMediator(QMenu* menu, Observer& observer, int maxCount);

    void setEntries(const std::vector<std::string>& entries);
    void addEntry(const std::string& text);
    void removeEntry(const std::string& text);
    std::vector<std::string> entries() const { return list_.entries(); }

private:
    void rebuild();
    void itemClick(QAction* action);

    QMenu* menu_;
    Observer& observer_;
    RecentList list_;
};

} // namespace Gui

#endif
