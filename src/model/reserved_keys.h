#pragma once

namespace tindlow {

// The separator of the emitted reminders log's fields: a key that held it would not be found
// there again, so no event line may carry it in its key.
inline constexpr const wchar_t* kEmittedFieldSeparator = L"<@@@>";

// The test reminder's key: its state is never remembered, in memory or in the emitted
// reminders log, so no event line may use it.
inline constexpr const wchar_t* kTestReminderKey = L"[06.11.2018-10:09:27-963303772-775740099]";

}  // namespace tindlow
