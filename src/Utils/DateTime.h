#ifndef TALLYPORT_UTILS_DATETIME_H
#define TALLYPORT_UTILS_DATETIME_H

// A date-time is a count of days since 30 December 1899, 00:00; the fraction is the time of
// day. It carries no time zone.

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace Utils {

using DateTime = double;

struct DateTimeParts {
    int year = 1899;
    int month = 12;
    int day = 30;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
};

DateTime encodeDateTime(const DateTimeParts& parts);
DateTimeParts decodeDateTime(DateTime value);

// The local time of a moment; the local time now, and today at local midnight.
DateTime localDateTime(std::chrono::system_clock::time_point moment);
DateTime now();
DateTime today();

// "YYYY-MM-DDTHH:MM:SS.mmmZ", the value written as it is.
std::string toIso8601(DateTime value);
// Accepts a date alone or a date and time, with optional fraction and "Z"; nothing else.
std::optional<DateTime> fromIso8601(std::string_view text);

} // namespace Utils

#endif
