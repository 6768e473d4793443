#pragma once
#include <cstdint>
#include <optional>

#include "model/calendar.h"
#include "model/reminder_entry.h"
#include "reports/event_preview.h"

namespace tindlow {

// The search for the next or last event covers the start day and this many further days.
inline constexpr std::int32_t kEventSearchDays = 1000000;

// A day on which a day-by-day scan finds an entry's event.
struct FoundEvent {
    DayMonthYear day;       // the date of the day's cursor
    Moment eventTimeSec{};  // the event found on it
    friend bool operator==(const FoundEvent&, const FoundEvent&) = default;
};

// The first day, from the day of `start` forwards, or backwards but never to a day cursor below
// 0, within `limit` further days, on which a day-by-day scan finds the entry's event. The entry
// does not change. The days are not walked one by one (see firstOccurrence), so even a search
// that finds nothing is quick.
// `start` is the day cursor of a run as the clock gives it: a whole day number times 86400 plus
// whole seconds of the day (secondsOfDay); any other start finds nothing.
std::optional<FoundEvent> findEventDay(const ReminderEntry& entry, const ScanDay& start,
                                       bool backwards, std::int32_t limit = kEventSearchDays);

}  // namespace tindlow
