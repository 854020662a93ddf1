/*
 * Tests the serial date: a double counting days from 30 December 1899, with the time of day as the
 * fraction, plus its ISO 8601 text and the local clock readings.
 */
#include "Utils/DateTime.h"

#include <gtest/gtest.h>

namespace {

TEST(DateTime, DayCountFromDecember1899) {
    EXPECT_DOUBLE_EQ(Utils::encodeDateTime({1899, 12, 30}), 0.0);
    EXPECT_DOUBLE_EQ(Utils::encodeDateTime({1900, 1, 1}), 2.0);
    EXPECT_DOUBLE_EQ(Utils::encodeDateTime({2025, 11, 14}), 45975.0);
    // Noon adds half a day: 36526 days to 2000-01-01 plus 0.5.
    EXPECT_DOUBLE_EQ(Utils::encodeDateTime({2000, 1, 1, 12}), 36526.5);
    // The fraction 0.75 of a day decodes to hour 18.
    const Utils::DateTimeParts p = Utils::decodeDateTime(45975.75);
    EXPECT_EQ(p.year, 2025);
    EXPECT_EQ(p.month, 11);
    EXPECT_EQ(p.day, 14);
    EXPECT_EQ(p.hour, 18);
}

TEST(DateTime, Iso8601RoundTrip) {
    const Utils::DateTime value = Utils::encodeDateTime({2024, 2, 29, 23, 59, 58, 123});
    EXPECT_EQ(Utils::toIso8601(value), "2024-02-29T23:59:58.123Z");
    EXPECT_DOUBLE_EQ(*Utils::fromIso8601("2024-02-29T23:59:58.123Z"), value);
    EXPECT_EQ(Utils::toIso8601(0.0), "1899-12-30T00:00:00.000Z");
    EXPECT_DOUBLE_EQ(*Utils::fromIso8601("2025-11-14"), 45975.0);
    // Each text breaks one rule: empty, a day past the month's end, month 13, hour 24, no date, a
    // dot with no digits, junk after T.
    for (const char* bad : {"", "2024-02-30", "2024-13-01T00:00:00Z", "2024-01-01T24:00:00",
                            "yesterday", "2024-01-01T10:00:00.Z", "2024-01-01Tx"})
        EXPECT_FALSE(Utils::fromIso8601(bad).has_value()) << bad;
}

TEST(DateTime, TodayIsLocalMidnight) {
    const Utils::DateTime today = Utils::today();
    // today carries no fraction and lies less than one day before now.
    EXPECT_EQ(today, static_cast<long long>(today));
    EXPECT_LE(today, Utils::now());
    EXPECT_LT(Utils::now() - today, 1.0);
}

} // namespace
