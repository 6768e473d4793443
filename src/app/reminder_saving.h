#pragma once
#include "app/feedback.h"
#include "platform/clock.h"
#include "schedule/todays_reminders.h"

namespace tindlow {

// Writes today's given reminders to the emitted reminders log as of the clock's moment; a file
// that cannot be written is reported (it keeps its previous content).
void saveTodaysReminders(TodaysReminders& todays, Feedback& feedback, const Clock& clock,
                         Duration defaultPostTrigger);

// Builds today's reminders anew for the clock's moment from the complete dictionary, with the
// reminders given for their occurrences; a log that cannot be rewritten is reported.
void rebuildTodaysReminders(TodaysReminders& todays, const Dictionary& complete, Feedback& feedback,
                            const Clock& clock, Duration defaultPostTrigger);

}  // namespace tindlow
