/*
 * Decides whether one iCalendar recurrence rule reproduces a list of occurrence dates exactly. Day
 * counting, weekdays and month lengths feed small generators: candidateFor turns the kind,
 * interval, day pointer and first date into the RRULE text plus a function from a period number to
 * that period's one instance, or none. matchingRecurrenceRule steps the periods from 0, passes
 * over periods without an instance, and accepts the rule only when the instances equal the dates
 * in order, then appends COUNT.
 */
#include "reports/ical_recurrence.h"

#include <cstdlib>
#include <functional>

namespace tindlow {

namespace {

bool isLeapYear(std::int64_t year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

std::int32_t daysInMonth(std::int64_t year, std::int32_t month) {
    static constexpr std::int32_t kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
}

bool isValid(const CivilDate& date) {
    return date.month >= 1 && date.month <= 12 && date.day >= 1 &&
           date.day <= daysInMonth(date.year, date.month);
}

// Days since 01.01.1970 of the proleptic Gregorian calendar.
std::int64_t daysFromCivil(const CivilDate& date) {
    // Counting from March puts the leap day at the end of the year; for example 01.03.1970 gives
    // era 4, yearOfEra 370, dayOfYear 0, dayOfEra 135139, and 584388 + 135139 - 719468 = 59 days
    // (31 January days plus 28 February days).
    const std::int64_t y = date.year - (date.month <= 2 ? 1 : 0);
    // For negative years the extra -399 makes the division round down, so those years fall into
    // the preceding 400-year era.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yearOfEra = y - era * 400;
    const std::int64_t m = date.month;
    const std::int64_t dayOfYear = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + date.day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

CivilDate civilFromDays(std::int64_t days) {
    // The inverse of daysFromCivil, with the same March-based years: the offset moves day 0 back
    // to 1 March of year 0.
    days += 719468;
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const std::int64_t dayOfEra = days - era * 146097;
    const std::int64_t yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t mp = (5 * dayOfYear + 2) / 153;
    const std::int64_t day = dayOfYear - (153 * mp + 2) / 5 + 1;
    // mp counts months from March, so mp 10 and 11 are January and February, which belong to the
    // following civil year (the +1 on the next line).
    const std::int64_t month = mp < 10 ? mp + 3 : mp - 9;
    const std::int64_t year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
    return {static_cast<std::int32_t>(year), static_cast<std::int32_t>(month),
            static_cast<std::int32_t>(day)};
}

// 0 Monday .. 6 Sunday.
std::int32_t weekdayOf(const CivilDate& date) {
    const std::int64_t days = daysFromCivil(date);  // 01.01.1970 was a Thursday
    // Day 0 is a Thursday, index 3; the second modulo keeps days before 1970 in 0..6.
    return static_cast<std::int32_t>(((days + 3) % 7 + 7) % 7);
}

constexpr const char* kWeekdayCodes[] = {"MO", "TU", "WE", "TH", "FR", "SA", "SU"};

// The day of the month that BYMONTHDAY=value gives in the month, if any.
std::optional<std::int32_t> monthDay(std::int64_t year, std::int32_t month, std::int32_t value) {
    const std::int32_t length = daysInMonth(year, month);
    // A negative value counts from the month's end: -1 in a 30-day month gives 30.
    const std::int32_t day = value > 0 ? value : length + 1 + value;
    // Zero and days the month lacks give nothing, such as 31 in April or -31 in February.
    if (value == 0 || day < 1 || day > length) {
        return std::nullopt;
    }
    return day;
}

// The day of the month that BYDAY=<ordinal><weekday> gives in the month, if any.
std::optional<std::int32_t> nthWeekday(std::int64_t year, std::int32_t month, std::int32_t ordinal,
                                       std::int32_t weekday) {
    const std::int32_t length = daysInMonth(year, month);
    const CivilDate first{static_cast<std::int32_t>(year), month, 1};
    // First day of the month with that weekday: a month starting on Wednesday (2) has its first
    // Monday (0) on 1 + (0 - 2 + 7) % 7 = 6.
    const std::int32_t firstMatch = 1 + (weekday - weekdayOf(first) + 7) % 7;
    std::int32_t count = 0;
    for (std::int32_t day = firstMatch; day <= length; day += 7) {
        ++count;
    }
    // A negative ordinal counts from the end: -1 in a month with five matches takes the fifth.
    const std::int32_t index = ordinal > 0 ? ordinal : count + 1 + ordinal;
    if (ordinal == 0 || index < 1 || index > count) {
        return std::nullopt;
    }
    return firstMatch + 7 * (index - 1);
}

// A rule with one instance at most per period: the instance of period i (none when the period
// has none), and the text of the rule.
struct Candidate {
    std::string text;
    std::function<std::optional<CivilDate>(std::int64_t period)> instance;
};

std::optional<Candidate> candidateFor(RecurrenceKind kind, std::int32_t interval,
                                      std::int32_t dayPointer, const CivilDate& first) {
    // Only the interval's amount counts, so a negative interval gives the same rule as a positive
    // one; zero gives none.
    const std::int64_t n = std::llabs(static_cast<long long>(interval));
    if (n == 0) {
        return std::nullopt;
    }
    const std::string every = ";INTERVAL=" + std::to_string(n);
    const auto monthly =
        [&first,
         n](std::function<std::optional<std::int32_t>(std::int64_t year, std::int32_t month)>
                dayIn) {
            return [first, n, dayIn](std::int64_t period) -> std::optional<CivilDate> {
                // Months since January of year 0, stepped by period * n and split back into year
                // and month.
                const std::int64_t index = first.year * 12LL + (first.month - 1) + period * n;
                const std::int64_t year = index / 12;
                const auto month = static_cast<std::int32_t>(index % 12 + 1);
                const std::optional<std::int32_t> day = dayIn(year, month);
                if (!day) {
                    return std::nullopt;
                }
                return CivilDate{static_cast<std::int32_t>(year), month, *day};
            };
        };
    switch (kind) {
        case RecurrenceKind::Days:
            // Every day count exists, so a daily rule never has an empty period.
            return Candidate{"FREQ=DAILY" + every, [first, n](std::int64_t period) {
                                 return std::optional<CivilDate>(
                                     civilFromDays(daysFromCivil(first) + period * n));
                             }};
        case RecurrenceKind::Months:
            // Months shorter than the first date's day give no instance, so the rule passes them
            // over and any date in such a month fails the match.
            return Candidate{"FREQ=MONTHLY" + every + ";BYMONTHDAY=" + std::to_string(first.day),
                             monthly([day = first.day](std::int64_t year, std::int32_t month) {
                                 return monthDay(year, month, day);
                             })};
        case RecurrenceKind::MonthDay: {
            // A pointer beyond every month's length means the last day, one before every
            // month's start the first day: Tindlow clamps where a calendar would skip.
            const std::int32_t value = dayPointer >= 31   ? -1
                                       : dayPointer < -31 ? 1
                                       : dayPointer == 0  ? 1
                                                          : dayPointer;
            return Candidate{"FREQ=MONTHLY" + every + ";BYMONTHDAY=" + std::to_string(value),
                             monthly([value](std::int64_t year, std::int32_t month) {
                                 return monthDay(year, month, value);
                             })};
        }
        case RecurrenceKind::MonthWeekday: {
            // Beyond the fourth from either end Tindlow takes the last (first) one.
            const std::int32_t ordinal = dayPointer >= 5 ? -1 : dayPointer <= -5 ? 1 : dayPointer;
            if (ordinal == 0) {
                return std::nullopt;
            }
            // The weekday comes from the first date, so the rule names the weekday of the first
            // occurrence.
            const std::int32_t weekday = weekdayOf(first);
            return Candidate{"FREQ=MONTHLY" + every + ";BYDAY=" + std::to_string(ordinal) +
                                 kWeekdayCodes[weekday],
                             monthly([ordinal, weekday](std::int64_t year, std::int32_t month) {
                                 return nthWeekday(year, month, ordinal, weekday);
                             })};
        }
        case RecurrenceKind::Years:
            return Candidate{"FREQ=YEARLY" + every + ";BYMONTH=" + std::to_string(first.month) +
                                 ";BYMONTHDAY=" + std::to_string(first.day),
                             [first, n](std::int64_t period) -> std::optional<CivilDate> {
                                 // A first date of 29 February gives no instance in common years,
                                 // so those years are passed over and a date on 1 March fails the
                                 // match.
                                 const CivilDate date{
                                     static_cast<std::int32_t>(first.year + period * n),
                                     first.month, first.day};
                                 if (!isValid(date)) {
                                     return std::nullopt;
                                 }
                                 return date;
                             }};
        // A single event or an unused entry has no recurrence, so it gets no rule.
        case RecurrenceKind::NotUsed:
        case RecurrenceKind::Single:
            break;
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> matchingRecurrenceRule(RecurrenceKind kind, std::int32_t interval,
                                                  std::int32_t dayPointer,
                                                  const std::vector<CivilDate>& dates) {
    // Fewer than two dates need no rule, and an invalid first date cannot anchor one.
    if (dates.size() < 2 || !isValid(dates.front())) {
        return std::nullopt;
    }
    // The first date anchors the rule: period 0 is always that date for daily and yearly rules,
    // and for monthly ones when its day is the one the rule picks.
    const std::optional<Candidate> candidate = candidateFor(kind, interval, dayPointer, dates[0]);
    if (!candidate) {
        return std::nullopt;
    }
    // The rule's instances one by one against the dates: equal, and none in between. A period
    // without an instance (a month without that day) is passed over; a rule that gives none for
    // many periods in a row gives no further date at all.
    constexpr int kMostEmptyPeriods = 400;
    std::size_t matched = 0;
    int emptyPeriods = 0;
    for (std::int64_t period = 0; matched < dates.size(); ++period) {
        const std::optional<CivilDate> instance = candidate->instance(period);
        if (!instance) {
            // Ends the search when the rule would run on without ever reaching the next date.
            if (++emptyPeriods > kMostEmptyPeriods) {
                return std::nullopt;
            }
            continue;
        }
        emptyPeriods = 0;
        // Any mismatch fails, also when the instance lies before or after the date, because the
        // rule would then give a date Tindlow does not or skip one it does.
        if (!(*instance == dates[matched])) {
            return std::nullopt;
        }
        ++matched;
    }
    // COUNT is the number of dates, so the rule ends exactly at the last one.
    return candidate->text + ";COUNT=" + std::to_string(dates.size());
}

}  // namespace tindlow
