/*
 * Lays a recurrence rule out as numbered cells, one occurrence each, stepping in days, months or
 * years from the start date, with the first and last cells kept inside the calendar's range; dayOf
 * and at turn a cell into its event day and time. firstAtOrAfter and lastAtOrBefore guess a cell
 * from the moment's date with cellNear and correct the guess with a search that needs event times
 * to grow with the cell number. Rules without a grid set at most cell 0, to the stored or single
 * event time.
 */
#include "schedule/occurrence_grid.h"

#include <algorithm>
#include <cmath>

#include "schedule/grid_days.h"

namespace tindlow {

namespace {

// The day numbers the calendar holds (dayNumberOf clamps to them).
constexpr std::int64_t kLowestDay = -1000000;
constexpr std::int64_t kHighestDay = kFirstClampedDayNumber;

// The grid cells k with origin + k * step within [low, high].
std::int64_t firstCell(std::int64_t origin, std::int64_t step, std::int64_t low) {
    // The smallest k with origin + k * step >= low, a division rounded up: origin 10, step 3, low
    // 0 gives -floorDiv(10, 3) = -3, and 10 - 9 = 1 lies in the range while cell -4 (day -2) would
    // not.
    return -floorDiv(origin - low, step);
}
std::int64_t lastCell(std::int64_t origin, std::int64_t step, std::int64_t high) {
    return floorDiv(high - origin, step);
}

// The first k of [low, high] for which `holds` is true (high + 1 when none is), for a condition
// that stays true once it is, searched outwards from `guess`: the guess is mostly right or next
// to it, so this costs a few evaluations, and never more than a binary search of the range.
template <typename Condition>
std::int64_t firstTrueNear(std::int64_t low, std::int64_t high, std::int64_t guess,
                           Condition holds) {
    // The search keeps below on a false cell (or just before the range) and above on a true one
    // (or just after it), so the answer always lies in (below, above].
    std::int64_t below = low - 1;   // false, or before the range
    std::int64_t above = high + 1;  // true, or after the range
    guess = std::clamp(guess, low, high);
    std::int64_t reach = 1;
    if (holds(guess)) {
        above = guess;
        // Gallops downwards by doubling distances until a false cell is met or the range is left;
        // the bisection below then narrows the bracket to one cell.
        for (std::int64_t probe = above - reach; probe > below; probe = above - reach) {
            if (!holds(probe)) {
                below = probe;
                break;
            }
            above = probe;
            reach *= 2;
        }
    } else {
        below = guess;
        for (std::int64_t probe = below + reach; probe < above; probe = below + reach) {
            if (holds(probe)) {
                above = probe;
                break;
            }
            below = probe;
            reach *= 2;
        }
    }
    while (above - below > 1) {
        const std::int64_t middle = below + (above - below) / 2;
        if (holds(middle)) {
            above = middle;
        } else {
            below = middle;
        }
    }
    return above;
}

}  // namespace

OccurrenceGrid::OccurrenceGrid(const EventRule& rule) : rule_(rule) {
    const auto one = [this](Moment t) {
        if (t >= kNeverSec) {
            return;  // an event that never comes has no occurrence
        }
        single_ = t;
        first_ = 0;
        last_ = 0;
    };
    // Interval 0 means no grid: only the entry's stored event time counts.
    if (rule.interval == 0) {
        one(rule.storedEventTimeSec);
        return;
    }
    step_ = gridStep(rule.interval);
    switch (rule.kind) {
        case RecurrenceKind::NotUsed:
            return;
        case RecurrenceKind::Single:
            one(eventMomentOn(rule.startDay, rule.dayTime));
            return;
        case RecurrenceKind::Days:
            steps_ = Steps::Days;
            origin_ = rule.startDay;
            first_ = firstCell(origin_, step_, kLowestDay);
            last_ = lastCell(origin_, step_, kHighestDay);
            return;
        case RecurrenceKind::Months:
        case RecurrenceKind::MonthWeekday:
        case RecurrenceKind::MonthDay:
            steps_ = Steps::Months;
            // Months are counted as year * 12 + month - 1, the same count monthOfCount reads back,
            // and the cells are limited to the grid years.
            origin_ = static_cast<std::int64_t>(rule.start.year) * 12 + rule.start.month - 1;
            first_ = firstCell(origin_, step_, kLowestGridYear * 12);
            last_ = lastCell(origin_, step_, kHighestGridYear * 12 + 11);
            return;
        case RecurrenceKind::Years:
            steps_ = Steps::Years;
            origin_ = rule.start.year;
            first_ = firstCell(origin_, step_, kLowestGridYear);
            last_ = lastCell(origin_, step_, kHighestGridYear);
            return;
        default:
            one(rule.storedEventTimeSec);
            return;
    }
}

DayNumber OccurrenceGrid::dayOf(std::int64_t k) const {
    const std::int64_t cell = origin_ + k * step_;
    switch (rule_.kind) {
        case RecurrenceKind::Days:
            return static_cast<DayNumber>(std::clamp(cell, kLowestDay, kHighestDay));
        case RecurrenceKind::Months:
            // Uses the start date's day of month, which in a shorter month runs over into the next
            // one.
            return dayOfMonthCount(rule_.start.day, cell);
        case RecurrenceKind::MonthWeekday: {
            const MonthYear month = monthOfCount(cell);
            return dayNumberOf(
                weekdayOfMonth(month, weekdayIndex(rule_.startDay), rule_.dayPointer), month.month,
                month.year);
        }
        case RecurrenceKind::MonthDay: {
            const MonthYear month = monthOfCount(cell);
            return dayNumberOf(monthDayOfMonth(month, rule_.dayPointer), month.month, month.year);
        }
        case RecurrenceKind::Years:
            // 29 February of a common year runs on to 1 March.
            return dayNumberOf(rule_.start.day, rule_.start.month, static_cast<std::int32_t>(cell));
        default:
            return 0;
    }
}

Moment OccurrenceGrid::at(std::int64_t k) const {
    if (steps_ == Steps::One) {
        return single_;
    }
    return eventMomentOn(dayOf(k), rule_.dayTime);
}

std::int64_t OccurrenceGrid::cellNear(Moment t) const {
    if (steps_ == Steps::One || std::isnan(t.seconds)) {
        return first_;
    }
    // The moment's day number, bounded and clamped like the cells, so that the cast below cannot
    // overflow.
    const double days = std::floor(boundedMoment(t).seconds / kSecondsPerDay);
    const auto day = static_cast<DayNumber>(
        std::clamp(days, static_cast<double>(kLowestDay), static_cast<double>(kHighestDay)));
    switch (steps_) {
        case Steps::Days:
            // A guess only: origin day 100, step 7 and a moment on day 115 give cell floorDiv(15,
            // 7) = 2, day 114; for the month and weekday kinds the occurrence can lie anywhere in
            // the month, so the search moves on from here.
            return floorDiv(day - origin_, step_);
        case Steps::Months: {
            const DayMonthYear date = dateOfDayNumber(day);
            return floorDiv(static_cast<std::int64_t>(date.year) * 12 + date.month - 1 - origin_,
                            step_);
        }
        case Steps::Years:
            return floorDiv(dateOfDayNumber(day).year - origin_, step_);
        case Steps::One:
            break;
    }
    return first_;
}

std::optional<std::int64_t> OccurrenceGrid::firstAtOrAfter(Moment t) const {
    if (empty()) {
        return std::nullopt;
    }
    const std::int64_t k =
        firstTrueNear(first_, last_, cellNear(t), [&](std::int64_t i) { return at(i) >= t; });
    if (k > last_) {
        return std::nullopt;
    }
    return k;
}

std::optional<std::int64_t> OccurrenceGrid::lastAtOrBefore(Moment t) const {
    if (empty()) {
        return std::nullopt;
    }
    const std::int64_t k =
        firstTrueNear(first_, last_, cellNear(t), [&](std::int64_t i) { return at(i) > t; });
    if (k == first_) {
        return std::nullopt;
    }
    return k - 1;
}

}  // namespace tindlow
