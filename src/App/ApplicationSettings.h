#ifndef TALLYPORT_APP_APPLICATIONSETTINGS_H
#define TALLYPORT_APP_APPLICATIONSETTINGS_H

#include <cstdint>

namespace App {

// The application options that the Options dialog edits besides the folders.
struct ApplicationSettings {
    // 0 Always, 1 Daily, 2 Weekly, 3 Monthly, 4 Never; -1 when nothing is selected.
    std::int32_t updateCheckFrequency = 3;

    bool operator==(const ApplicationSettings&) const = default;
};

} // namespace App

#endif
