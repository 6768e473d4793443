#include "app/reminder_service.h"

#include "app/reminder_saving.h"
#include "schedule/reminder_text.h"

namespace tindlow {

void ReminderService::check(bool started) {
    // Closed until start-up is done, while the reminder box is open, and while a loading reads
    // the event files: a tick nested in a box of the loader waits until today's reminders are
    // built from what it read.
    if (!started || boxOpen_ || events_.loading()) {
        return;
    }
    const LocalTime now = platform_.clock.localTime();
    const DueReminders due = todays_.collectDue(now, events_.ini().executionLoopPeriod);
    if (due.entries.empty()) {
        return;
    }
    flashing_ = true;
    boxOpen_ = true;

    const ReminderTextContext context{language_.texts(), now};
    const ReminderTexts reminderTexts = composeReminderTexts(due, context);
    for (const std::wstring& line : reminderTexts.lines) {
        log_.log(line);
        lastReminders_.add(line);
    }
    log_.log(dashLine_);
    if (window_.known()) {
        window_.showNormalInFront();
    }

    // The user is most likely working in another program, which the system may keep in the
    // foreground: the box stands in front of it all the same, and the taskbar button flashes
    // for as long as the box is open.
    window_.flashTaskbarButton();
    const int answer = platform_.boxes.showPlaced(reminderTexts.boxText, kBoxCaption, due.icon,
                                                  BoxPlacement::InFront);
    window_.stopTaskbarFlash();
    boxOpen_ = false;
    if (answer == 0) {
        // The platform could not show the box: report it; the check stays open, or no reminder
        // would come for the rest of the run.
        feedback_.windowsErrorReport(platform_.boxes.showFailure());
    }

    exports_.writeAndOpen(kRemindersFileSuffix, reminderTexts.fileText);
    saveTodaysReminders(todays_, feedback_, platform_.clock, events_.ini().defaultPostTrigger);
}

void ReminderService::flashStep(std::int32_t tick) {
    if (!flashing_) {
        return;
    }
    if (flashCounter_ < INT32_MAX) {
        ++flashCounter_;
    }
    if (flashCounter_ > events_.ini().flashLimit) {
        window_.showNormalInFront();
        flashCounter_ = -1;
        flashing_ = false;
        return;
    }
    window_.flash(tick % 2 == 0);
}

}  // namespace tindlow
