#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/calendar.h"
#include "model/reminder_entry.h"
#include "model/text_tables.h"
#include "platform/clipboard.h"
#include "schedule/reminder_check.h"

namespace tindlow {

// Running instances: the numbered lines "1) Tindlow Process ID = 4711", ...
std::vector<std::wstring> runningInstanceLines(const std::vector<std::uint32_t>& ids,
                                               const TextTables& texts);

// The last reminders, newest first: the slot texts as they were logged and the numbered output
// text "1) ...\n2) ...\n". Reading stops at the first empty slot.
struct LastRemindersOutput {
    std::vector<std::wstring> lines;
    std::wstring text;
};
LastRemindersOutput lastRemindersOutput(const LastReminders& ring);

// The box text of a failed clipboard copy; none for success.
std::optional<Message> clipboardFailure(ClipboardResult result);

// The test reminder's entry: due at once (asked at now + 1, its event at now + 2) and marked as
// the test by its fixed key and by the command text as its file.
ReminderEntry testReminderEntry(Moment nowSec, const std::wstring& commandText,
                                const TextTables& texts);

}  // namespace tindlow
