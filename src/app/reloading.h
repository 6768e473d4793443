#pragma once
#include "app/app_parts.h"

namespace tindlow {

// Fills the document menu from the event files loaded.
void fillDocumentMenu(AppParts& parts);

// Loads every event file anew, builds today's reminders from them and refills the document menu;
// deferred while a loading runs. Answers whether the loading ran now.
bool reloadEvents(AppParts& parts, bool saveFirst);

// Today's given reminders saved to the emitted reminders log; a failure is reported.
void saveTodaysReminders(AppParts& parts);

// Today's reminders built anew for the clock's day from the entries loaded, without reading the
// event files again: the change of day.
void rebuildTodaysReminders(AppParts& parts);

}  // namespace tindlow
