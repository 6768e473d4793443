#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/reminder_entry.h"

namespace tindlow {

// A date of the Gregorian calendar, as calendar programs count them.
struct CivilDate {
    std::int32_t year = 0;
    std::int32_t month = 0;
    std::int32_t day = 0;
    friend bool operator==(const CivilDate&, const CivilDate&) = default;
};

// The RRULE value (without "RRULE:") whose first instances, counted from the first date, are
// exactly these dates in this order and no others (it ends with COUNT), made from the entry's
// kind of recurrence: every n days, every n months on a day of the month or on the n-th weekday
// (also counted from the month's end), every n years on a day. Nothing when no rule of that
// kind gives these dates - for example a monthly event on the 31st, which Tindlow places on the
// first days of the next month in shorter months, where a calendar would skip those months - or
// when there is only one date.
std::optional<std::string> matchingRecurrenceRule(RecurrenceKind kind, std::int32_t interval,
                                                  std::int32_t dayPointer,
                                                  const std::vector<CivilDate>& dates);

}  // namespace tindlow
