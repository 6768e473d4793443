#include "schedule/todays_reminders.h"

#include <algorithm>
#include <optional>

#include "schedule/emitted_log.h"
#include "schedule/event_computation.h"
#include "schedule/remind_window.h"

namespace tindlow {

int TodaysReminders::rebuild(const Dictionary& complete, const LocalTime& now,
                             Duration defaultPostTrigger) {
    today_.clear();
    // The complete dictionary is in key order with one entry per key: the entries go in as they
    // come.
    const Moment nowSec = nowSeconds(now);
    for (const ReminderEntry& entry : complete) {
        // Only the entries of the day are copied.
        const std::optional<RelevantOccurrence> occurrence =
            relevantOccurrence(eventRuleOf(entry), entry.preTrigger, entry.postTrigger, nowSec);
        if (remindPeriodOf(occurrence, entry.preTrigger, now) == RemindPeriod::Today) {
            ReminderEntry& todays = today_.stage(entry);
            todays.state.nextEventTimeSec = occurrence->eventTimeSec;
            todays.state.followingWindowSec = occurrence->followingWindowSec;
        }
    }
    today_.commitStaged();
    builtAt_ = now;
    return restoreEmittedLog(files_, logPath_, today_, given_, nowSeconds(now), defaultPostTrigger,
                             &complete);
}

DueReminders TodaysReminders::collectDue(const LocalTime& now, std::int32_t executionLoopPeriod) {
    const Moment nowSec = nowSeconds(now);
    // A clock set back may lead into the window of an earlier occurrence: every entry is looked
    // at once more.
    const bool clockWentBack = nowSec < lastCollectSec_;
    lastCollectSec_ = nowSec;
    for (ReminderEntry& entry : today_) {
        if (clockWentBack) {
            entry.state.nextAskSec = std::min(entry.state.nextAskSec, nowSec);
        }
        if (entry.state.nextAskSec <= nowSec) {
            followWindow(entry, nowSec);
        }
    }
    DueReminders due = collectDueReminders(today_, now, executionLoopPeriod);
    for (ReminderEntry& entry : today_) {
        entry.state.nextAskSec = std::min(entry.state.nextAskSec, entry.state.followingWindowSec);
    }
    return due;
}

void TodaysReminders::followWindow(ReminderEntry& entry, Moment nowSec) {
    if (entry.compareKey(kTestReminderKey) == 0) {
        return;  // the test reminder is given once, at the time it was put for
    }
    const std::optional<RelevantOccurrence> occurrence =
        relevantOccurrence(eventRuleOf(entry), entry.preTrigger, entry.postTrigger, nowSec);
    if (!occurrence || occurrence->eventTimeSec == entry.state.nextEventTimeSec) {
        return;
    }
    // The window of the next occurrence has begun (or the clock went back into an earlier
    // one's): what was given for the occurrence left is kept, and the new one starts with
    // what was given for it before.
    given_.record(entry);
    entry.state = ReminderState{};
    entry.state.nextEventTimeSec = occurrence->eventTimeSec;
    entry.state.followingWindowSec = occurrence->followingWindowSec;
    given_.giveBackTo(entry);
}

void TodaysReminders::putTestReminder(ReminderEntry entry) {
    today_.store(std::move(entry));
}

int TodaysReminders::save(Moment nowSec, Duration defaultPostTrigger) {
    return saveEmittedLog(files_, logPath_, today_, given_, nowSec, defaultPostTrigger);
}

}  // namespace tindlow
