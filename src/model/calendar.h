#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "model/time_types.h"
#include "platform/clock.h"

namespace tindlow {

// The program's own calendar: day number 1 is 01.01.1901, every year divisible by 4 is a leap
// year (no century rule).
struct DayMonthYear {
    std::int32_t day = 0;
    std::int32_t month = 0;
    std::int32_t year = 0;
    friend bool operator==(const DayMonthYear&, const DayMonthYear&) = default;
};

// A day of the calendar by its number (1 is 01.01.1901, 0 is 31.12.1900). The other ways the
// program counts time are in time_types.h.
using DayNumber = std::int32_t;

inline constexpr double kSecondsPerDay = 86400.0;
inline constexpr Moment kNeverSec = 172800000000000.0;  // 2,000,000,000 days
inline constexpr DayNumber kFirstClampedDayNumber = 1000000;

bool isLeapYear(std::int64_t year);
int monthLength(int month, std::int64_t year);  // month 1..12

// Day number of a date; day and month are not checked (day 32 of January is 1 February, month 13
// is January of the next year, month 14 February of the next year, months below 1 add nothing).
// Never overflows: computed wide and clamped to -1000000 .. 1000000 (kFirstClampedDayNumber).
DayNumber dayNumberOf(std::int32_t day, std::int32_t month, std::int32_t year);
DayMonthYear dateOfDayNumber(DayNumber dayNumber);
// The date of the day a moment lies in.
DayMonthYear dateOfSeconds(Moment seconds);
// 0 = Sunday, 1 = Monday, ... 6 = Saturday.
int weekdayIndex(DayNumber dayNumber);

// The moment `time` after the midnight that begins day `day`. The day is taken wide, so the
// day numbers of a scan beyond the calendar's range convert as well (exactly, as every integer
// up to 2^53 does).
constexpr Moment momentOf(std::int64_t day, TimeOfDay time) {
    return static_cast<double>(day) * kSecondsPerDay + time.seconds;
}

inline DayMonthYear dateOf(const LocalTime& t) {
    return {t.day, t.month, t.year};
}
// The time of day of a clock reading, in whole seconds (hour * 3600 + minute * 60 + second).
constexpr TimeOfDay secondsOfDay(const LocalTime& now) {
    return now.hour * 3600.0 + now.minute * 60.0 + now.second;
}
Moment nowSeconds(const LocalTime& now);
// A moment kept usable for comparisons and conversions: NaN reads as 0, and it stays within
// never and its negative.
Moment boundedMoment(Moment time);
// The midnight that ends the day of a clock reading.
Moment startOfTomorrow(const LocalTime& now);
double nowDays(const LocalTime& now);
DayNumber todayDayNumber(const LocalTime& now);

DayMonthYear parseDateText(std::wstring_view text);

// The date the program computes with for a date as typed: dayNumberOf carries a day beyond its
// month, and a month beyond December, on into the following months and years.
DayMonthYear dateInUse(const DayMonthYear& typed);

// Whether a date as typed lies further outside the calendar than a day that runs on into the
// next month: a day of 0 or below, a month outside 1..12, or a day beyond the end of its month
// and of the whole month after it (62.01.2026; 60.01.2024 is 29.02.2024 and is not counted).
// 31.02. or 31.04. run on by a few days, as the program does by design, and are not counted.
bool isFarOutsideCalendar(const DayMonthYear& typed);

}  // namespace tindlow
