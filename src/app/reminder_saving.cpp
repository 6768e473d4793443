/*
 * Writes or rebuilds today's reminders and reports a failed write of their log as one of the
 * program's own files.
 */
#include "app/reminder_saving.h"

#include "model/calendar.h"

namespace tindlow {

void saveTodaysReminders(TodaysReminders& todays, Feedback& feedback, const Clock& clock,
                         Duration defaultPostTrigger) {
    // save() gets the clock's moment in seconds, while rebuild() gets the full local time. Both
    // answer an error code, where 0 means nothing to report.
    feedback.reportWriteFailure(todays.logPath(),
                                todays.save(nowSeconds(clock.localTime()), defaultPostTrigger),
                                UnwrittenFile::KeepsPreviousContent);
}

void rebuildTodaysReminders(TodaysReminders& todays, const Dictionary& complete, Feedback& feedback,
                            const Clock& clock, Duration defaultPostTrigger) {
    feedback.reportWriteFailure(todays.logPath(),
                                todays.rebuild(complete, clock.localTime(), defaultPostTrigger),
                                UnwrittenFile::KeepsPreviousContent);
}

}  // namespace tindlow
