/*
 * Picks the occurrence of an entry's rule whose remind window a moment belongs to and sorts the
 * entry into today, later or over. relevantOccurrence asks an OccurrenceGrid for the latest
 * occurrence at or before now + pre-event period; todayTest builds the rule, calls it, then hands
 * the result to remindPeriodOf.
 */
#include "schedule/remind_window.h"

#include "schedule/occurrence_grid.h"

namespace tindlow {

std::optional<RelevantOccurrence> relevantOccurrence(const EventRule& rule, Duration preTrigger,
                                                     Duration postTrigger, Moment now) {
    const OccurrenceGrid grid(rule);
    const Duration pre = boundedLength(preTrigger);
    const Duration post = boundedLength(postTrigger);
    // An occurrence at or before now + pre has a window that has begun by now.
    const std::optional<std::int64_t> begun = grid.lastAtOrBefore(boundedMoment(now + pre));
    std::int64_t k = 0;
    bool windowBegun = false;
    if (begun && now < remindWindowEnd(grid.at(*begun), post)) {
        k = *begun;
        windowBegun = true;
    } else if (begun) {
        if (*begun == grid.last()) {
            return std::nullopt;  // the last occurrence's window is over
        }
        // Its window is over, so the next occurrence's window is the next to begin.
        k = *begun + 1;
    } else if (!grid.empty()) {
        k = grid.first();
    } else {
        return std::nullopt;
    }
    RelevantOccurrence occurrence{grid.at(k), windowBegun, kNeverSec};
    if (occurrence.eventTimeSec >= kNeverSec) {
        return std::nullopt;  // an event that never comes has no remind window
    }
    if (k < grid.last()) {
        // Stays never for the last occurrence of the grid.
        occurrence.followingWindowSec = boundedMoment(grid.at(k + 1) - pre);
    }
    return occurrence;
}

RemindPeriod remindPeriodOf(const std::optional<RelevantOccurrence>& occurrence,
                            Duration preTrigger, const LocalTime& now) {
    if (!occurrence) {
        return RemindPeriod::Later;
    }
    const Moment tomorrow = startOfTomorrow(now);
    // Today also when the window begins by the start of tomorrow, not only after it has begun.
    if (occurrence->windowBegun ||
        occurrence->eventTimeSec - boundedLength(preTrigger) <= tomorrow) {
        return RemindPeriod::Today;
    }
    return RemindPeriod::Later;
}

RemindPeriod todayTest(const ReminderEntry& entry, const LocalTime& now) {
    const EventRule rule = eventRuleOf(entry);
    const std::optional<RelevantOccurrence> occurrence =
        relevantOccurrence(rule, entry.preTrigger, entry.postTrigger, nowSeconds(now));
    if (!occurrence) {
        // Over when the last occurrence has been; an entry that never fires has no window.
        const OccurrenceGrid grid(rule);
        // Over only when the last occurrence has a real time; an empty grid or a never-time gives
        // Later.
        return !grid.empty() && grid.at(grid.last()) < kNeverSec ? RemindPeriod::Over
                                                                 : RemindPeriod::Later;
    }
    return remindPeriodOf(occurrence, entry.preTrigger, now);
}

}  // namespace tindlow
