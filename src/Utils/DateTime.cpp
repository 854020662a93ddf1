/*
 * Converts between day-count date-times, calendar parts, the local clock and ISO 8601 text. A
 * calendar date passes through a day count since 1970-01-01, which epochOffsetDays moves to the
 * 1899-12-30 origin. encodeDateTime and decodeDateTime are the two directions, and the local
 * clock, today and both text functions build on them.
 */
#include "Utils/DateTime.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace Utils {

namespace {

constexpr long long millisecondsPerDay = 86'400'000;
// Days from 1970-01-01 back to 1899-12-30.
constexpr long long epochOffsetDays = 25569;

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
long long daysFromCivil(long long y, unsigned m, unsigned d) {
    // March is taken as the first month so that the leap day ends the year; January and February
    // count with the previous year.
    y -= m <= 2;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 719468 makes 1970-01-01 give 0: for it y is 1969, era 4, doe 135080, and 4 x 146097 + 135080
    // = 719468.
    return era * 146097 + static_cast<long long>(doe) - 719468;
}

void civilFromDays(long long z, int& year, int& month, int& day) {
    // The inverse of daysFromCivil: z is moved to the same March-based origin, split into 400-year
    // eras of 146097 days, then into a year of the era and a day of that year.
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(static_cast<long long>(yoe) + era * 400 + (month <= 2));
}

// Reads `count` decimal digits at `pos`; false when they run past the end or any is not a digit,
// and then `value` may hold a partial number.
bool digits(std::string_view text, size_t pos, size_t count, int& value) {
    if (pos + count > text.size())
        return false;
    value = 0;
    for (size_t i = pos; i < pos + count; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return false;
        value = value * 10 + (text[i] - '0');
    }
    return true;
}

int daysInMonth(int year, int month) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    // `month` must be 1 to 12; fromIso8601 checks that before it calls.
    return month == 2 && leap ? 29 : days[month - 1];
}

} // namespace

DateTime encodeDateTime(const DateTimeParts& p) {
    const long long days =
        daysFromCivil(p.year, static_cast<unsigned>(p.month), static_cast<unsigned>(p.day)) +
        epochOffsetDays;
    const long long ms = ((p.hour * 60LL + p.minute) * 60LL + p.second) * 1000LL + p.millisecond;
    return static_cast<double>(days) + static_cast<double>(ms) / millisecondsPerDay;
}

DateTimeParts decodeDateTime(DateTime value) {
    // Work in whole milliseconds so that 23:59:59.9996 does not print as 24:00.
    const auto total = static_cast<long long>(std::llround(value * millisecondsPerDay));
    long long days = total / millisecondsPerDay;
    long long ms = total % millisecondsPerDay;
    // Division truncates toward zero, so a negative value is moved to the day below: -0.25 gives
    // total -21600000, days 0 and ms -21600000, then ms 64800000 and days -1, that is 18:00 on the
    // day before the origin.
    if (ms < 0) {
        ms += millisecondsPerDay;
        --days;
    }
    DateTimeParts p;
    civilFromDays(days - epochOffsetDays, p.year, p.month, p.day);
    p.millisecond = static_cast<int>(ms % 1000);
    p.second = static_cast<int>(ms / 1000 % 60);
    p.minute = static_cast<int>(ms / 60000 % 60);
    p.hour = static_cast<int>(ms / 3600000);
    return p;
}

DateTime localDateTime(std::chrono::system_clock::time_point moment) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(moment);
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &seconds);
#else
    localtime_r(&seconds, &local);
#endif
    // to_time_t drops the milliseconds, so they are taken from the moment itself.
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(moment.time_since_epoch()).count() %
        1000;
    return encodeDateTime({local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                           local.tm_min, local.tm_sec, static_cast<int>(ms)});
}

DateTime now() {
    return localDateTime(std::chrono::system_clock::now());
}

DateTime today() {
    return std::floor(now());
}

std::string toIso8601(DateTime value) {
    const DateTimeParts p = decodeDateTime(value);
    char buffer[64];
    // %.4d and %.2d pad with zeros, so a year below 1000 still prints four digits.
    std::snprintf(buffer, sizeof buffer, "%.4d-%.2d-%.2dT%.2d:%.2d:%.2d.%.3dZ", p.year, p.month,
                  p.day, p.hour, p.minute, p.second, p.millisecond);
    return buffer;
}

std::optional<DateTime> fromIso8601(std::string_view text) {
    DateTimeParts p;
    if (!digits(text, 0, 4, p.year) || text.size() < 10 || text[4] != '-' || text[7] != '-' ||
        !digits(text, 5, 2, p.month) || !digits(text, 8, 2, p.day))
        return std::nullopt;
    if (p.month < 1 || p.month > 12 || p.day < 1 || p.day > daysInMonth(p.year, p.month))
        return std::nullopt;
    size_t pos = 10;
    // The time is optional; when present it needs at least HH:MM, and seconds only after a further
    // colon.
    if (pos < text.size() && (text[pos] == 'T' || text[pos] == ' ')) {
        if (!digits(text, pos + 1, 2, p.hour) || text.size() < pos + 6 || text[pos + 3] != ':' ||
            !digits(text, pos + 4, 2, p.minute))
            return std::nullopt;
        pos += 6;
        if (pos < text.size() && text[pos] == ':') {
            if (!digits(text, pos + 1, 2, p.second))
                return std::nullopt;
            pos += 3;
            if (pos < text.size() && text[pos] == '.') {
                ++pos;
                // Fraction digits are weighted 100, 10, 1, then 0, so ".12345" gives 123 ms: later
                // digits are read but dropped, not rounded.
                int scale = 100;
                const size_t start = pos;
                while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
                    p.millisecond += (text[pos] - '0') * scale;
                    scale /= 10;
                    ++pos;
                }
                if (pos == start)
                    return std::nullopt;
            }
        }
        if (p.hour > 23 || p.minute > 59 || p.second > 59)
            return std::nullopt;
    }
    // A trailing Z is accepted after a date alone as well as after a time, and changes nothing in
    // the value.
    if (pos < text.size() && text[pos] == 'Z')
        ++pos;
    if (pos != text.size())
        return std::nullopt;
    return encodeDateTime(p);
}

} // namespace Utils
