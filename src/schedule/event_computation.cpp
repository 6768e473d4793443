#include "schedule/event_computation.h"

#include <algorithm>
#include <cmath>

#include "schedule/grid_days.h"

namespace tindlow {

namespace {

// The remainder of truncating division, taken in 64 bits: it has the sign of the dividend,
// and INT32_MIN by -1 is simply 0. A negative divisor gives the same remainder as its amount,
// so negative intervals walk the same grid as positive ones.
std::int64_t truncatingRem(std::int64_t dividend, std::int64_t divisor) {
    return dividend % divisor;
}

// The month of the grid that belongs to the reference month, as months since January of the
// year 0 (year * 12 + month - 1): the reference month stepped back by the remainder of the month
// distance (or forward, when the reference lies before the start).
std::int64_t eventMonthCount(const DayMonthYear& start, const DayMonthYear& reference,
                             std::int64_t interval) {
    const std::int64_t distance =
        monthIndex(reference.month, reference.year) - monthIndex(start.month, start.year);
    const std::int64_t r = truncatingRem(distance, interval);
    return static_cast<std::int64_t>(reference.year) * 12 +
           (static_cast<std::int64_t>(reference.month) - 1) - r;
}

MonthYear eventMonth(const DayMonthYear& start, const DayMonthYear& reference,
                     std::int64_t interval) {
    return monthOfCount(eventMonthCount(start, reference, interval));
}

}  // namespace

Duration boundedLength(Duration length) {
    return boundedMoment(length.seconds).seconds;
}

Moment remindWindowEnd(Moment eventTimeSec, Duration postTrigger) {
    const double end = boundedMoment(eventTimeSec + boundedLength(postTrigger)).seconds;
    return (std::floor(end / kSecondsPerDay) + 1.0) * kSecondsPerDay;
}

EventRule eventRuleOf(const ReminderEntry& entry) {
    EventRule rule;
    rule.start = entry.startDate();
    rule.startDay = dayNumberOf(rule.start.day, rule.start.month, rule.start.year);
    rule.kind = entry.incType;
    rule.interval = entry.interval;
    rule.dayPointer = entry.dayPointer;
    rule.dayTime = entry.dayTime;
    rule.storedEventTimeSec = entry.state.nextEventTimeSec;
    return rule;
}

bool ruleFollowsReferenceDate(const EventRule& rule) {
    return rule.interval != 0 && number(rule.kind) >= number(RecurrenceKind::Days) &&
           number(rule.kind) <= number(RecurrenceKind::MonthDay);
}

DayNumber runOverDayOf(const EventRule& rule, const DayMonthYear& referenceDate) {
    if (rule.kind != RecurrenceKind::Months || rule.interval == 0) {
        return kNoRunOverDay;
    }
    return dayOfMonthCount(
        rule.start.day,
        eventMonthCount(rule.start, referenceDate, rule.interval) - gridStep(rule.interval));
}

Moment eventTimeOf(const EventRule& rule, const DayMonthYear& referenceDate) {
    if (rule.interval == 0) {
        return rule.storedEventTimeSec;  // no grid to step on: the event stays what it was
    }
    const DayMonthYear& start = rule.start;
    const DayNumber startDay = rule.startDay;
    const std::int64_t interval = rule.interval;
    DayNumber eventDay = 0;
    switch (rule.kind) {
        case RecurrenceKind::NotUsed:
            return kNeverSec;
        case RecurrenceKind::Single:
            eventDay = startDay;
            break;
        case RecurrenceKind::Days: {
            const std::int64_t reference =
                dayNumberOf(referenceDate.day, referenceDate.month, referenceDate.year);
            // Lies between the reference day and the start day, so it fits the calendar.
            eventDay = static_cast<std::int32_t>(reference -
                                                 truncatingRem(reference - startDay, interval));
            break;
        }
        case RecurrenceKind::Months: {
            const std::int64_t months = eventMonthCount(start, referenceDate, interval);
            eventDay = dayOfMonthCount(start.day, months);
            // The occurrence of the grid month one interval before may have run over into the
            // reference month. Up to its day it is still to come (or today): the current one.
            const std::int32_t runOver = dayOfMonthCount(start.day, months - gridStep(interval));
            if (runOver >=
                dayNumberOf(referenceDate.day, referenceDate.month, referenceDate.year)) {
                eventDay = runOver;
            }
            break;
        }
        case RecurrenceKind::Years: {
            const std::int64_t year =
                referenceDate.year -
                truncatingRem(static_cast<std::int64_t>(referenceDate.year) - start.year, interval);
            // 29 February of a common year runs on to 1 March.
            eventDay = dayNumberOf(
                start.day, start.month,
                static_cast<std::int32_t>(std::clamp(year, kLowestGridYear, kHighestGridYear)));
            break;
        }
        case RecurrenceKind::MonthWeekday: {
            const MonthYear month = eventMonth(start, referenceDate, interval);
            const std::int32_t day = weekdayOfMonth(month, weekdayIndex(startDay), rule.dayPointer);
            eventDay = dayNumberOf(day, month.month, month.year);
            break;
        }
        case RecurrenceKind::MonthDay: {
            const MonthYear month = eventMonth(start, referenceDate, interval);
            eventDay =
                dayNumberOf(monthDayOfMonth(month, rule.dayPointer), month.month, month.year);
            break;
        }
        default:
            return rule.storedEventTimeSec;
    }
    return eventMomentOn(eventDay, rule.dayTime);
}

void computeEvent(ReminderEntry& entry, const DayMonthYear& referenceDate) {
    entry.state.nextEventTimeSec = eventTimeOf(eventRuleOf(entry), referenceDate);
}

bool eventFallsOnDay(Moment eventTimeSec, Moment dayStart) {
    return eventTimeSec < kNeverSec && eventTimeSec >= dayStart &&
           eventTimeSec < dayStart + Duration(kSecondsPerDay);
}

Due evaluateDue(const ParsedLine& line, ReminderState& state, const LocalTime& now,
                std::int32_t executionLoopPeriod) {
    const Moment event = boundedMoment(state.nextEventTimeSec);
    if (event >= kNeverSec) {
        state.nextAskSec = kNeverSec;
        return Due::nothing();
    }
    const Duration pre = boundedLength(line.preTrigger);
    const Duration post = boundedLength(line.postTrigger);
    const Moment nowSec = nowSeconds(now);

    if (nowSec < event - pre) {
        state.nextAskSec = event - pre;
        return Due::nothing();
    }
    // The remind period is extended to the end of the day in which it ends.
    if (nowSec >= remindWindowEnd(event, post)) {
        state.nextAskSec = event - pre;
        return Due::nothing();
    }
    if (event > nowSec) {
        // Without slices (no pre-event period, or a repeat count of 0 or less) there is no
        // pre-event reminder; the entry waits for its event time.
        if (pre == 0.0 || line.repeat <= 0) {
            state.nextAskSec = event;
            return Due::nothing();
        }
        // remindMatrix has 30 bits for pre-event slots: more slots than that are 30 slots.
        const std::int32_t slots = std::min(line.repeat, kMaxPreEventSlots);
        const Duration slice = pre / slots;
        // The slice that contains now, counted back from the event. The first step already
        // showed now >= event - pre, so the earliest slice is taken without a comparison that
        // rounding could make fail.
        std::int32_t i = 1;
        while (i < slots && nowSec < event - i * slice) {
            ++i;
        }
        state.nextAskSec = event - (i - 1) * slice;
        return Due::preEvent(slots - i);
    }
    state.nextAskSec = kNeverSec;
    const Duration lateness = 2.0 * std::max<std::int32_t>(executionLoopPeriod, 0);
    return nowSec <= event + lateness ? Due::atEvent() : Due::afterEvent();
}

std::optional<Moment> eventOnScannedDay(const ReminderEntry& entry, const DayMonthYear& cursorDate,
                                        Moment dayStart) {
    const Moment t = eventTimeOf(eventRuleOf(entry), cursorDate);
    if (eventFallsOnDay(t, dayStart)) {
        return t;
    }
    return std::nullopt;
}

}  // namespace tindlow
