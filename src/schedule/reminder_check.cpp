#include "schedule/reminder_check.h"

#include "model/calendar.h"
#include "model/text_forms.h"
#include "schedule/event_computation.h"

namespace tindlow {

DueReminders collectDueReminders(Dictionary& today, const LocalTime& now,
                                 std::int32_t executionLoopPeriod) {
    DueReminders due;
    const Moment nowSec = nowSeconds(now);
    for (ReminderEntry& entry : today) {
        if (entry.state.nextAskSec > nowSec) {
            continue;
        }
        const Due answer = evaluateDue(entry, entry.state, now, executionLoopPeriod);
        const std::uint32_t bit = answer.matrixBit();
        if (bit == 0) {
            continue;
        }
        // A reminder already given, or one that a later reminder of the same occurrence has
        // passed (the clock was set back, the line's slices were changed): slots are given in
        // the order of time and never afterwards.
        if (entry.state.remindMatrix >= bit) {
            continue;
        }
        if (answer.kind() == Due::Kind::AfterEvent) {
            if ((entry.state.remindMatrix & Due::atEvent().matrixBit()) != 0) {
                continue;
            }
            due.icon = BoxIcon::Stop;
        } else if (answer.kind() == Due::Kind::AtEvent && due.icon != BoxIcon::Stop) {
            due.icon = BoxIcon::Exclamation;
        }
        entry.state.remindMatrix |= bit;
        due.entries.push_back(entry);
        entry.state.lastOutputSec = nowSec;
    }
    return due;
}

ReminderTexts composeReminderTexts(const DueReminders& due, const ReminderTextContext& context) {
    ReminderTexts texts;
    const bool numbered = due.entries.size() > 1;
    std::int64_t number = 0;
    for (const ReminderEntry& entry : due.entries) {
        const std::wstring prefix = numbered ? intText(++number) + L") " : std::wstring();
        std::wstring line = reminderLine(entry, context);
        texts.fileText += prefix + line + L"\n";
        texts.boxText += prefix + reminderBoxText(entry, context) + L"\n";
        texts.lines.push_back(std::move(line));
    }
    return texts;
}

}  // namespace tindlow
