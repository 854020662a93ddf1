/*
 * Keeps an in-memory log stamped with the present time, tells an optional listener of each entry,
 * and renders entries as tab-separated lines.
 */
#include "App/ActivityLog.h"

#include <cstdio>

namespace App {

void ActivityLog::record(std::string subject, std::string action) {
    entries_.push_back({Utils::now(), std::move(subject), std::move(action)});
    // The entry is stored before the listener runs, so entries() already includes it.
    if (listener_)
        listener_(entries_.back());
}

std::string activityTimeText(Utils::DateTime time) {
    const Utils::DateTimeParts p = Utils::decodeDateTime(time);
    char buffer[16];
    // %.2d pads each field to two digits: 9:05:03 becomes "09:05:03".
    std::snprintf(buffer, sizeof buffer, "%.2d:%.2d:%.2d", p.hour, p.minute, p.second);
    return buffer;
}

std::string activityText(const std::vector<Activity>& entries) {
    std::string text;
    for (const Activity& entry : entries)
        text += activityTimeText(entry.time) + '\t' + entry.subject + '\t' + entry.action + '\n';
    return text;
}

} // namespace App
