/*
 * A table-driven check of matchingRecurrenceRule, which takes an entry's recurrence kind, interval
 * and day pointer together with a list of dates. It returns an iCalendar RRULE value only when
 * that rule gives exactly those dates, and otherwise returns no value. Each case pairs its inputs
 * with the expected rule or nullptr.
 */
#include <gtest/gtest.h>

#include "reports/ical_recurrence.h"

namespace tindlow {
namespace {

// One table case; dates are the occurrences in order, and their count becomes the COUNT of the
// expected rule.
struct RuleCase {
    const char* name;
    RecurrenceKind kind;
    std::int32_t interval;
    std::int32_t dayPointer;
    std::vector<CivilDate> dates;
    const char* rule;  // nullptr: no rule gives exactly these dates
};

TEST(IcalRecurrence, RuleOnlyWhereItGivesExactlyTheDates) {
    using K = RecurrenceKind;
    // A negative interval gives the rule of its positive value. A day pointer above every month's
    // length becomes BYMONTHDAY=-1, pointer 0 gives the first day, and day 30 gets no rule because
    // February cuts it to the 28th.
    const RuleCase kCases[] = {
        {"every ten days across a year end",
         K::Days,
         10,
         0,
         {{2025, 12, 27}, {2026, 1, 6}, {2026, 1, 16}},
         "FREQ=DAILY;INTERVAL=10;COUNT=3"},
        {"counted backwards the same days",
         K::Days,
         -7,
         0,
         {{2026, 3, 2}, {2026, 3, 9}},
         "FREQ=DAILY;INTERVAL=7;COUNT=2"},
        {"a day left out", K::Days, 1, 0, {{2026, 3, 1}, {2026, 3, 3}}, nullptr},
        {"monthly on the 15th",
         K::Months,
         1,
         0,
         {{2026, 1, 15}, {2026, 2, 15}, {2026, 3, 15}},
         "FREQ=MONTHLY;INTERVAL=1;BYMONTHDAY=15;COUNT=3"},
        // Tindlow runs the 31st over into March; a calendar would skip February.
        {"monthly on the 31st runs over",
         K::Months,
         1,
         0,
         {{2026, 1, 31}, {2026, 3, 3}, {2026, 3, 31}},
         nullptr},
        {"on the 31st every second month, all long months",
         K::Months,
         2,
         0,
         {{2026, 1, 31}, {2026, 3, 31}, {2026, 5, 31}},
         "FREQ=MONTHLY;INTERVAL=2;BYMONTHDAY=31;COUNT=3"},
        {"last day of the month",
         K::MonthDay,
         1,
         -1,
         {{2026, 1, 31}, {2026, 2, 28}, {2026, 3, 31}},
         "FREQ=MONTHLY;INTERVAL=1;BYMONTHDAY=-1;COUNT=3"},
        {"day pointer beyond every month is the last day",
         K::MonthDay,
         1,
         40,
         {{2028, 1, 31}, {2028, 2, 29}},
         "FREQ=MONTHLY;INTERVAL=1;BYMONTHDAY=-1;COUNT=2"},
        {"day pointer 0 is the first day",
         K::MonthDay,
         3,
         0,
         {{2026, 1, 1}, {2026, 4, 1}},
         "FREQ=MONTHLY;INTERVAL=3;BYMONTHDAY=1;COUNT=2"},
        {"day 30 clamped in February",
         K::MonthDay,
         1,
         30,
         {{2026, 1, 30}, {2026, 2, 28}, {2026, 3, 30}},
         nullptr},
        {"second Monday",
         K::MonthWeekday,
         1,
         2,
         {{2026, 3, 9}, {2026, 4, 13}, {2026, 5, 11}},
         "FREQ=MONTHLY;INTERVAL=1;BYDAY=2MO;COUNT=3"},
        {"last Friday",
         K::MonthWeekday,
         1,
         -1,
         {{2026, 3, 27}, {2026, 4, 24}},
         "FREQ=MONTHLY;INTERVAL=1;BYDAY=-1FR;COUNT=2"},
        {"fifth Friday is the last one",
         K::MonthWeekday,
         1,
         5,
         {{2026, 3, 27}, {2026, 4, 24}},
         "FREQ=MONTHLY;INTERVAL=1;BYDAY=-1FR;COUNT=2"},
        {"fifth from the end is the first one",
         K::MonthWeekday,
         1,
         -5,
         {{2026, 3, 6}, {2026, 4, 3}},
         "FREQ=MONTHLY;INTERVAL=1;BYDAY=1FR;COUNT=2"},
        {"yearly",
         K::Years,
         1,
         0,
         {{2026, 6, 22}, {2027, 6, 22}},
         "FREQ=YEARLY;INTERVAL=1;BYMONTH=6;BYMONTHDAY=22;COUNT=2"},
        {"leap day every four years",
         K::Years,
         4,
         0,
         {{2024, 2, 29}, {2028, 2, 29}},
         "FREQ=YEARLY;INTERVAL=4;BYMONTH=2;BYMONTHDAY=29;COUNT=2"},
        {"leap day moved to March in other years",
         K::Years,
         1,
         0,
         {{2024, 2, 29}, {2025, 3, 1}},
         nullptr},
        {"one date is no recurrence", K::Days, 1, 0, {{2026, 3, 1}}, nullptr},
        {"a single event", K::Single, 0, 0, {{2026, 3, 1}, {2026, 3, 2}}, nullptr},
        {"not a date", K::Days, 1, 0, {{2026, 2, 30}, {2026, 3, 1}}, nullptr},
    };
    // For weekdays, pointer 5 maps to -1 and -5 to 1. Dates that break the pattern, a lone date, a
    // single event or a date that does not exist all get no rule.
    for (const RuleCase& c : kCases) {
        SCOPED_TRACE(c.name);
        const std::optional<std::string> rule =
            matchingRecurrenceRule(c.kind, c.interval, c.dayPointer, c.dates);
        if (c.rule == nullptr) {
            // The streamed message is evaluated only on failure, that is when a rule came back, so
            // dereferencing it there has a value to read.
            EXPECT_FALSE(rule.has_value()) << *rule;
        } else {
            // value_or turns a missing rule into "(none)" for the failure output instead of
            // throwing.
            EXPECT_EQ(rule.value_or("(none)"), c.rule);
        }
    }
}

}  // namespace
}  // namespace tindlow
