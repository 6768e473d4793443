#pragma once
#include <cstdint>

#include "model/calendar.h"

namespace tindlow {

// The arithmetic of recurrence grids, shared by the computation of the occurrence that belongs
// to a reference date, the day scans and the remind windows.

// Years outside this range are far beyond the day numbers the calendar can hold (it clamps at
// about the years -837 and 4638); limiting them first keeps every later step inside 32 bits.
inline constexpr std::int64_t kLowestGridYear = -10000;
inline constexpr std::int64_t kHighestGridYear = 10000;

constexpr std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    const std::int64_t q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

// A month counted from January 1901. Years before 1901 count negative, so a grid that starts
// before 1901 keeps its months: clamping them to 0 would shift every such grid.
constexpr std::int64_t monthIndex(std::int64_t month, std::int64_t year) {
    return (year - 1901) * 12 + month - 1;
}

// A negative interval walks the same grid as its amount.
constexpr std::int64_t gridStep(std::int64_t interval) {
    return interval < 0 ? -interval : interval;
}

struct MonthYear {
    std::int32_t month = 1;
    std::int32_t year = 1901;
};

// A month count (months since January of the year 0: year * 12 + month - 1) as month and year,
// with the year carried across December and January and limited to the grid years.
MonthYear monthOfCount(std::int64_t months);

// The day number of day `day` of a month count. The day is not limited to the month: the 31st
// of a 30-day month is the 1st of the next one.
DayNumber dayOfMonthCount(std::int32_t day, std::int64_t months);

// Day of the month of the pointer-th weekday `weekday` in the month; a pointer beyond the last
// (or, from the end, the first) such weekday gives that last (first) one. A pointer of 0 never
// comes from an event file; it is taken as the first such weekday.
std::int32_t weekdayOfMonth(const MonthYear& month, int weekday, std::int64_t pointer);

// Day of the month for a month-day pointer: from the start (1..length, beyond the length the
// last day), from the end (-1 is the last day), and the first day for 0 or a pointer reaching
// before the month.
std::int32_t monthDayOfMonth(const MonthYear& month, std::int64_t pointer);

// The event time on an event day. A time of day that is not a number counts as midnight; one
// beyond all dates (the column is a decimal of any size) puts the event at never rather than at
// infinity.
Moment eventMomentOn(DayNumber eventDay, TimeOfDay dayTime);

}  // namespace tindlow
