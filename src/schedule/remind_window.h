#pragma once
#include <optional>

#include "model/reminder_entry.h"
#include "platform/clock.h"
#include "schedule/event_computation.h"

namespace tindlow {

// The occurrence of an entry whose reminders a moment belongs to. Each occurrence at event time
// E is reminded of in its remind window, from E - pre-event period to the end of the day in
// which E + post-event period falls. The relevant occurrence is the latest one whose window
// has begun, while that window lasts; otherwise the next one to begin. So a pre-event reminder
// comes at its time however far before the event's day, month or year it begins, and a missed
// event is reminded of after the month or year has turned. Where two windows overlap (the end
// of a day after one event, the first slot of the next), the later occurrence has the moment.
struct RelevantOccurrence {
    Moment eventTimeSec = 0.0;
    bool windowBegun = false;
    // When the window of the occurrence after it begins; never when there is none.
    Moment followingWindowSec = kNeverSec;
};

std::optional<RelevantOccurrence> relevantOccurrence(const EventRule& rule, Duration preTrigger,
                                                     Duration postTrigger, Moment now);

// Whether the window of the entry's relevant occurrence (or of the one after it) touches the day
// of `now`: then the entry belongs to today's reminders. Over when no occurrence is left.
RemindPeriod todayTest(const ReminderEntry& entry, const LocalTime& now);

// The same for a relevant occurrence already found; none is later.
RemindPeriod remindPeriodOf(const std::optional<RelevantOccurrence>& occurrence,
                            Duration preTrigger, const LocalTime& now);

}  // namespace tindlow
