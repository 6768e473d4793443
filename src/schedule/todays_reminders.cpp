#include "schedule/todays_reminders.h"

#include "schedule/emitted_log.h"
#include "schedule/event_computation.h"

namespace tindlow {

int TodaysReminders::rebuild(const Dictionary& complete, const LocalTime& now,
                             Duration defaultPostTrigger) {
    const DayMonthYear day = dateOf(now);
    today_.clear();
    // The complete dictionary is in key order with one entry per key: the entries go in as they
    // come.
    for (const ReminderEntry& entry : complete) {
        // Only the entries of the day are copied.
        const Moment event = eventTimeOf(eventRuleOf(entry), day);
        if (remindPeriodOf(event, entry.preTrigger, entry.postTrigger, now) ==
            RemindPeriod::Today) {
            ReminderEntry& todays = today_.stage(entry);
            todays.state.nextEventTimeSec = event;
        }
    }
    today_.commitStaged();
    builtAt_ = now;
    return restoreEmittedLog(files_, logPath_, today_, given_, nowSeconds(now), defaultPostTrigger);
}

DueReminders TodaysReminders::collectDue(const LocalTime& now, std::int32_t executionLoopPeriod) {
    return collectDueReminders(today_, now, executionLoopPeriod);
}

void TodaysReminders::putTestReminder(ReminderEntry entry) {
    today_.store(std::move(entry));
}

int TodaysReminders::save(Moment nowSec, Duration defaultPostTrigger) {
    return saveEmittedLog(files_, logPath_, today_, given_, nowSec, defaultPostTrigger);
}

}  // namespace tindlow
