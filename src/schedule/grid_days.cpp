/*
 * Turns grid cells into calendar days: a month count into month and year, a weekday or month-day
 * pointer into a day of one month, and a day with its time of day into a moment; each is a closed
 * formula that the occurrence grid evaluates per cell.
 */
#include "schedule/grid_days.h"

#include <algorithm>
#include <cmath>

namespace tindlow {

MonthYear monthOfCount(std::int64_t months) {
    // floorDiv keeps the month in 1..12 for negative counts: a count of -1 gives year -1, month
    // 12.
    const std::int64_t year = floorDiv(months, 12);
    const std::int64_t month = months - year * 12 + 1;
    return {static_cast<std::int32_t>(month),
            static_cast<std::int32_t>(std::clamp(year, kLowestGridYear, kHighestGridYear))};
}

DayNumber dayOfMonthCount(std::int32_t day, std::int64_t months) {
    const MonthYear month = monthOfCount(months);
    return dayNumberOf(day, month.month, month.year);
}

std::int32_t weekdayOfMonth(const MonthYear& month, int weekday, std::int64_t pointer) {
    const std::int32_t length = monthLength(month.month, month.year);
    if (pointer >= 0) {
        const int firstWeekday = weekdayIndex(dayNumberOf(1, month.month, month.year));
        const int k = weekday - firstWeekday;
        // The first such weekday of the month: a month beginning on weekday index 3 with weekday 1
        // wanted gives k = -2, so day 6; pointer 5 in a 30-day month then stops after (30 - 6) / 7
        // = 3 steps, on day 27.
        const std::int64_t first = k >= 0 ? k + 1 : k + 8;
        const std::int64_t steps =
            std::min(std::max<std::int64_t>(pointer - 1, 0), (length - first) / 7);
        return static_cast<std::int32_t>(first + 7 * steps);
    }
    const int lastWeekday = weekdayIndex(dayNumberOf(length, month.month, month.year));
    std::int64_t last = length - lastWeekday + weekday;
    if (last > length) {
        last -= 7;
    }
    const std::int64_t steps = std::min(-1 - pointer, (last - 1) / 7);
    return static_cast<std::int32_t>(last - 7 * steps);
}

std::int32_t monthDayOfMonth(const MonthYear& month, std::int64_t pointer) {
    const std::int64_t length = monthLength(month.month, month.year);
    if (pointer >= 1) {
        return static_cast<std::int32_t>(std::min(pointer, length));
    }
    if (pointer <= -1 && pointer >= -length) {
        return static_cast<std::int32_t>(length + 1 + pointer);
    }
    return 1;
}

Moment eventMomentOn(DayNumber eventDay, TimeOfDay dayTime) {
    const Moment dayStart = momentOf(eventDay, 0.0);
    const Moment time = momentOf(eventDay, dayTime);
    return std::isnan(time.seconds) ? dayStart : boundedMoment(time);
}

}  // namespace tindlow
