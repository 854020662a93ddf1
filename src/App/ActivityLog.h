#ifndef TALLYPORT_APP_ACTIVITYLOG_H
#define TALLYPORT_APP_ACTIVITYLOG_H

// What the program did to files and siblings since it started: each file created, updated or
// backed up, each sibling launched and each project exported or imported, with the time, so
// that a surveyor can tell afterwards what was written where. Kept in memory only.

#include "Utils/DateTime.h"

#include <functional>
#include <string>
#include <vector>

namespace App {

struct Activity {
    Utils::DateTime time = 0;
    std::string subject; // a file's path (an archive's too), or a sibling's name
    // "created", "updated", "backed up to PATH", "launched with ...", "exported the project ..."
    std::string action;

    bool operator==(const Activity&) const = default;
};

class ActivityLog {
public:
    // Records the activity at the present time and tells the listener.
    void record(std::string subject, std::string action);
    const std::vector<Activity>& entries() const { return entries_; }
    // Called after each record, for a display that follows the log.
    void setListener(std::function<void(const Activity&)> listener) {
        listener_ = std::move(listener);
    }

private:
    std::vector<Activity> entries_;
    std::function<void(const Activity&)> listener_;
};

// The time as the log shows it: "HH:MM:SS".
std::string activityTimeText(Utils::DateTime time);
// The entries as text, one line each: the time, the subject and the action, separated by tabs.
std::string activityText(const std::vector<Activity>& entries);

} // namespace App

#endif
