#pragma once
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>

#include "model/calendar.h"
#include "model/dictionary.h"
#include "model/text_tables.h"
#include "platform/clock.h"

namespace tindlow {

struct IcalRequest {
    // The occurrences exported: from each entry's current one (the one the reminders of today
    // belong to, which may lie before today) through today and `days` further days.
    std::int32_t days = 366;
    // One alarm per pre-event reminder slot and one at the event time.
    bool alarms = false;
    // Empty, or the path of the one event file whose entries are exported.
    std::wstring fileFilter;
    // When the file is written, in universal time (the clock's, also when the occurrences are
    // computed for another moment).
    LocalTime written;
};

struct IcalCounts {
    std::size_t entries = 0;  // entries exported
    std::size_t events = 0;   // VEVENTs written
    std::size_t rules = 0;    // entries written as one recurring event
    std::size_t leftOut = 0;  // entries without an occurrence in the range
    DayMonthYear lastDay;     // the range's last day
};

// Writes the entries of the complete dictionary as one iCalendar (RFC 5545) object: UTF-8, CR LF,
// folded lines. An entry whose occurrences in the range one recurrence rule gives exactly
// becomes one VEVENT with that RRULE; one whose texts differ between occurrences (%diff) or
// whose days no rule gives becomes one VEVENT per occurrence. Times are local times without a
// zone (floating), as the event files hold them. The occurrences are those the preview finds.
IcalCounts writeIcal(const Dictionary& complete, const LocalTime& now, const IcalRequest& request,
                     const TextTables& texts, std::ostream& out);

}  // namespace tindlow
