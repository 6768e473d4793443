/*
 * Ties the event loading, today's reminders and the document menu together over AppParts.
 */
#include "app/reloading.h"

#include "app/reminder_saving.h"
#include "ui/control_ids.h"
#include "ui/document_menu.h"

namespace tindlow {

void fillDocumentMenu(AppParts& parts) {
    parts.window.fillMenu(ids::kDocumentMenu,
                          documentMenuLines(parts.language.texts(), parts.events.fileLists()));
}

bool reloadEvents(AppParts& parts, bool saveFirst) {
    // Checked before saving, so a deferred reload neither saves nor loads now.
    if (parts.events.loading()) {
        parts.events.deferLoading();
        return false;
    }
    if (saveFirst) {
        saveTodaysReminders(parts);
    }
    if (!parts.events.load()) {
        return false;
    }
    // Today's reminders are rebuilt and the menu refilled only after a completed load.
    rebuildTodaysReminders(parts);
    fillDocumentMenu(parts);
    return true;
}

void saveTodaysReminders(AppParts& parts) {
    // defaultPostTrigger is read from the settings on each call.
    saveTodaysReminders(parts.todays, parts.feedback, parts.platform.clock,
                        parts.events.ini().defaultPostTrigger);
}

void rebuildTodaysReminders(AppParts& parts) {
    rebuildTodaysReminders(parts.todays, parts.events.complete(), parts.feedback,
                           parts.platform.clock, parts.events.ini().defaultPostTrigger);
}

}  // namespace tindlow
