/*
 * Tests the schedule computations that turn a reminder entry into times: where its next event
 * falls, whether it falls on a scanned day, whether its remind window touches today, and which
 * reminder is due at a given moment. Expected values are written as calendar dates and converted
 * to program seconds by the local helpers, which count whole days from dayNumberOf times 86400
 * plus the seconds of the day. The recurring helper always sets the time of day to 10:00, which is
 * why most expectations add hour 10. Most tests run a table of cases in a loop under SCOPED_TRACE.
 * Three whole-range checks go further: a day-by-day scan compared against a computed month grid, a
 * sweep of extreme and malformed inputs, and 3000 generated grid cases compared against a
 * brute-force search.
 */
#include "schedule/event_computation.h"
#include "schedule/remind_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "model/entry_builder.h"
#include "model/number_limits.h"
#include "model/text_forms.h"

namespace tindlow {

// How a failed expectation shows a due answer.
void PrintTo(const Due& due, std::ostream* out) {
    // The table is indexed by the kind's integer value. The pre-event label ends in a space so
    // that the slot printed after it reads, for example, as "pre-event slot 2".
    static const char* const kKinds[] = {"nothing", "pre-event slot ", "at the event",
                                         "after the event"};
    *out << kKinds[static_cast<int>(due.kind())];
    // Only a pre-event answer carries a slot number, so only that kind prints one.
    if (due.kind() == Due::Kind::PreEvent) {
        *out << due.slot();
    }
}
namespace {

// Program seconds for a local date and time: the day number times 86400 plus the seconds of the
// day, with no zone or daylight shift. For example, 10.03.2024 at 10:00 is dayNumberOf(10, 3,
// 2024) * 86400 + 36000.
double secondsAt(int day, int month, int year, int hour = 0, int minute = 0, int second = 0) {
    return dayNumberOf(day, month, year) * 86400.0 + hour * 3600.0 + minute * 60.0 + second;
}

// Inverse of secondsAt. Using floor rather than truncation puts a negative second count on the
// earlier day, so the remainder stays within 0..86399. For example, a day start plus 45296 s gives
// 12:34:56, because 45296 is 12 * 3600 + 34 * 60 + 56.
LocalTime localAt(double programSeconds) {
    const auto dayNumber = static_cast<std::int32_t>(std::floor(programSeconds / 86400.0));
    const DayMonthYear date = dateOfDayNumber(dayNumber);
    // The cast to int drops any fraction of a second; every time this file builds is a whole
    // second.
    const auto rest = static_cast<int>(programSeconds - dayNumber * 86400.0);
    LocalTime now;
    now.year = date.year;
    now.month = date.month;
    now.day = date.day;
    now.hour = rest / 3600;
    now.minute = rest % 3600 / 60;
    now.second = rest % 60;
    return now;
}

// Writes a date as day.month.year without zero padding, for example 5.3.2024. The generated cases
// pass this text to the builder as the start date.
std::wstring dateText(int day, int month, int year) {
    return intText(day) + L"." + intText(month) + L"." + intText(year);
}

// Builds a recurring entry of the given kind, interval, start date and day pointer, with a time of
// day of 36000 s (10:00). Kinds that do not read the day pointer get 0.
ReminderEntry recurring(int incType, std::int32_t interval, const std::wstring& startDate,
                        std::int32_t dayPointer = 0) {
    return EntryBuilder().recurring(incType, interval, dayPointer).date(startDate).at(36000.0);
}

// A plain calendar date for the tables. Its fields are ordered day, month, year, which is the
// order of the braced values in every case.
struct Date {
    int day, month, year;
};

// The entry's event is the date at 10:00; the text first, for a readable failure, and the value,
// because the text shows every date before 1901 as 01.01.1901.
void expectEventAtTen(const ReminderEntry& entry, const Date& expected) {
    EXPECT_EQ(formatDateTime(entry.state.nextEventTimeSec),
              formatDateTime(secondsAt(expected.day, expected.month, expected.year, 10)));
    EXPECT_EQ(entry.state.nextEventTimeSec,
              secondsAt(expected.day, expected.month, expected.year, 10));
}

// Each case gives a kind, an interval, a start date, a day pointer, a reference date and the event
// date expected relative to that reference.
TEST(ComputeEvent, FindsTheOccurrenceOfEveryKind) {
    // The case names give the kinds: 1 single, 2 days, 3 months, 4 years, 6 a day of the month
    // chosen by the pointer. On or after the start, the event is the latest grid step not after
    // the reference. For example, weekly from Monday 04.03 with a reference of Sunday 10.03 gives
    // 04.03. Before the start, it is the earliest step not before the reference: from 20.03 back
    // by 7 past 10.03 gives 13.03. A month lacking the date runs over, so 30.02.2025 becomes
    // 02.03. A pointer of -29 in 30-day April gives the 2nd, because 30 - 29 + 1 = 2.
    const struct {
        const char* what;
        int incType;
        std::int32_t interval;
        const wchar_t* start;
        std::int32_t dayPointer;
        Date reference;
        Date expected;
    } kCases[] = {
        {"single, reference long after", 1, kMax32, L"05.03.2024", 0, {10, 1, 2025}, {5, 3, 2024}},
        {"single, reference before", 1, kMax32, L"05.03.2024", 0, {1, 1, 2024}, {5, 3, 2024}},
        {"daily: today", 2, 1, L"01.01.2024", 0, {15, 6, 2024}, {15, 6, 2024}},
        {"weekly from a Monday, next Sunday", 2, 7, L"04.03.2024", 0, {10, 3, 2024}, {4, 3, 2024}},
        {"weekly from a Monday, next Monday", 2, 7, L"04.03.2024", 0, {11, 3, 2024}, {11, 3, 2024}},
        {"days, start 10 days ahead", 2, 7, L"20.03.2024", 0, {10, 3, 2024}, {13, 3, 2024}},
        {"days, negative interval", 2, -7, L"04.03.2024", 0, {10, 3, 2024}, {4, 3, 2024}},
        {"days, negative interval, ahead", 2, -7, L"20.03.2024", 0, {10, 3, 2024}, {13, 3, 2024}},
        {"days over 29.02.2100", 2, 2, L"28.02.2100", 0, {1, 3, 2100}, {1, 3, 2100}},
        {"days, start before 1901", 2, 3, L"31.12.1900", 0, {3, 1, 1901}, {3, 1, 1901}},
        {"monthly on the 20th, ref 10th", 3, 1, L"20.01.2024", 0, {10, 5, 2024}, {20, 5, 2024}},
        {"monthly on the 20th, ref 25th", 3, 1, L"20.01.2024", 0, {25, 5, 2024}, {20, 5, 2024}},
        {"monthly on the 31st, April", 3, 1, L"31.01.2024", 0, {15, 4, 2024}, {1, 5, 2024}},
        {"monthly on the 30th, Feb 2025", 3, 1, L"30.01.2025", 0, {15, 2, 2025}, {2, 3, 2025}},
        {"two-monthly, rem 1", 3, 2, L"15.01.2024", 0, {10, 4, 2024}, {15, 3, 2024}},
        {"two-monthly, rem 0", 3, 2, L"15.01.2024", 0, {10, 5, 2024}, {15, 5, 2024}},
        {"quarterly, back over new year", 3, 3, L"15.11.2023", 0, {10, 1, 2024}, {15, 11, 2023}},
        {"quarterly, into the new year", 3, 3, L"15.11.2023", 0, {10, 3, 2024}, {15, 2, 2024}},
        {"months, start ahead", 3, 2, L"15.05.2024", 0, {10, 2, 2024}, {15, 3, 2024}},
        {"months, start ahead, negative", 3, -2, L"15.05.2024", 0, {10, 2, 2024}, {15, 3, 2024}},
        {"months, ahead over new year", 3, 4, L"15.03.2025", 0, {10, 12, 2024}, {15, 3, 2025}},
        {"months, ahead on the grid", 3, 4, L"15.03.2025", 0, {10, 11, 2024}, {15, 11, 2024}},
        {"months, start before 1901", 3, 2, L"15.02.1899", 0, {10, 4, 2024}, {15, 4, 2024}},
        {"months, start in Dec 1900", 3, 5, L"01.12.1900", 0, {9, 5, 1901}, {1, 5, 1901}},
        {"yearly 29.02., common year", 4, 1, L"29.02.2000", 0, {1, 1, 2023}, {1, 3, 2023}},
        {"yearly 29.02., leap year", 4, 1, L"29.02.2000", 0, {31, 12, 2024}, {29, 2, 2024}},
        {"yearly 29.02., 2100 is leap", 4, 1, L"29.02.2000", 0, {1, 6, 2100}, {29, 2, 2100}},
        {"four-yearly", 4, 4, L"10.07.2001", 0, {15, 1, 2024}, {10, 7, 2021}},
        {"years, start ahead", 4, 4, L"10.07.2030", 0, {15, 1, 2024}, {10, 7, 2026}},
        {"years, negative interval", 4, -4, L"10.07.2001", 0, {15, 1, 2024}, {10, 7, 2021}},
        {"years, start before 1901", 4, 10, L"01.06.1895", 0, {1, 1, 2024}, {1, 6, 2015}},
        {"monthday 31 in Feb 2025", 6, 1, L"01.01.2025", 31, {10, 2, 2025}, {28, 2, 2025}},
        {"monthday -1 in Feb 2024", 6, 1, L"01.01.2024", -1, {10, 2, 2024}, {29, 2, 2024}},
        {"monthday -1 in Feb 2100", 6, 1, L"01.01.2100", -1, {10, 2, 2100}, {29, 2, 2100}},
        {"monthday -31 in April", 6, 1, L"01.01.2024", -31, {10, 4, 2024}, {1, 4, 2024}},
        {"monthday -30 in April", 6, 1, L"01.01.2024", -30, {10, 4, 2024}, {1, 4, 2024}},
        {"monthday -29 in April", 6, 1, L"01.01.2024", -29, {10, 4, 2024}, {2, 4, 2024}},
        {"monthday -29 in Feb 2025", 6, 1, L"01.01.2025", -29, {10, 2, 2025}, {1, 2, 2025}},
        {"monthday 0 is the first", 6, 1, L"01.01.2024", 0, {10, 4, 2024}, {1, 4, 2024}},
        {"monthday 15, every 2 months", 6, 2, L"03.01.2024", 15, {1, 4, 2024}, {15, 3, 2024}},
        {"monthday extremes", 6, 1, L"01.01.2024", kMax32, {10, 4, 2024}, {30, 4, 2024}},
        {"monthday extremes, negative", 6, 1, L"01.01.2024", kMin32, {10, 4, 2024}, {1, 4, 2024}},
    };
    // Each case builds a fresh entry, so no event time carries over from the previous case.
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        ReminderEntry entry = recurring(c.incType, c.interval, c.start, c.dayPointer);
        // The reference is passed as a braced day, month and year.
        computeEvent(entry, {c.reference.day, c.reference.month, c.reference.year});
        expectEventAtTen(entry, c.expected);
    }
}

// A monthly date beyond the length of a month runs over into the next month (31.11. is 01.12.),
// and there that occurrence is the current one up to its day, although the reference month's
// own occurrence lies later in it.
TEST(ComputeEvent, AnOccurrenceThatRanOverIsCurrentUpToItsDay) {
    // Every case here is monthly (kind 3) with a start day that some months lack. Take the start
    // 31.01.2027: February's 31.02 is 03.03, because February 2027 has 28 days. That occurrence
    // stays the event from 28.02 through 03.03, and only from 04.03 on is March's own 31.03 the
    // event. The cases also show 1900 and 2100 as leap years and 1801 as a common one.
    const struct {
        const char* what;
        std::int32_t interval;
        const wchar_t* start;
        Date reference;
        Date expected;
    } kCases[] = {
        {"31st: November's, in November", 1, L"31.10.2026", {30, 11, 2026}, {1, 12, 2026}},
        {"31st: November's, on its day", 1, L"31.10.2026", {1, 12, 2026}, {1, 12, 2026}},
        {"31st: December's, the day after", 1, L"31.10.2026", {2, 12, 2026}, {31, 12, 2026}},
        {"31st: a 31-day month runs over nothing", 1, L"31.10.2026", {1, 11, 2026}, {1, 12, 2026}},
        {"31st: February's, in February", 1, L"31.01.2027", {28, 2, 2027}, {3, 3, 2027}},
        {"31st: February's, 1 March", 1, L"31.01.2027", {1, 3, 2027}, {3, 3, 2027}},
        {"31st: February's, 2 March", 1, L"31.01.2027", {2, 3, 2027}, {3, 3, 2027}},
        {"31st: February's, on its day", 1, L"31.01.2027", {3, 3, 2027}, {3, 3, 2027}},
        {"31st: March's, the day after", 1, L"31.01.2027", {4, 3, 2027}, {31, 3, 2027}},
        {"30th: leap February's, in February", 1, L"30.01.2028", {29, 2, 2028}, {1, 3, 2028}},
        {"30th: leap February's, on its day", 1, L"30.01.2028", {1, 3, 2028}, {1, 3, 2028}},
        {"30th: March's, the day after", 1, L"30.01.2028", {2, 3, 2028}, {30, 3, 2028}},
        {"30th: common February's, on its day", 1, L"30.01.2027", {2, 3, 2027}, {2, 3, 2027}},
        {"29th: common February's, on its day", 1, L"29.01.2027", {1, 3, 2027}, {1, 3, 2027}},
        {"29th: leap February has it", 1, L"29.01.2028", {1, 3, 2028}, {29, 3, 2028}},
        {"a negative interval alike", -1, L"31.10.2026", {1, 12, 2026}, {1, 12, 2026}},
        {"before the start, monthly", 1, L"31.12.2026", {1, 12, 2026}, {1, 12, 2026}},
        {"before the start, the day after", 1, L"31.12.2026", {2, 12, 2026}, {31, 12, 2026}},
        // Before the start the event month lies up to two intervals after the grid month
        // before it, so the run-over of a quarterly grid reaches the reference month as well.
        {"before the start, quarterly", 3, L"31.03.2027", {1, 10, 2026}, {1, 10, 2026}},
        {"before the start, quarterly, after", 3, L"31.03.2027", {2, 10, 2026}, {31, 12, 2026}},
        {"before the start, quarterly, negative", -3, L"31.03.2027", {1, 10, 2026}, {1, 10, 2026}},
        // After the start a quarterly occurrence runs over into its own cell.
        {"quarterly: November's in December", 3, L"31.08.2026", {2, 12, 2026}, {1, 12, 2026}},
        {"quarterly: still November's in January", 3, L"31.08.2026", {20, 1, 2027}, {1, 12, 2026}},
        // The calendar's own leap years: 1900 and 2100 are leap years, 1801 is not.
        {"1900 is a leap year", 1, L"31.01.1900", {2, 3, 1900}, {2, 3, 1900}},
        {"before 1901, common February", 1, L"31.12.1800", {3, 3, 1801}, {3, 3, 1801}},
        {"before 1901, the day after", 1, L"31.12.1800", {4, 3, 1801}, {31, 3, 1801}},
        {"2100 is a leap year", 1, L"30.01.2100", {1, 3, 2100}, {1, 3, 2100}},
        {"2100, the day after", 1, L"30.01.2100", {2, 3, 2100}, {30, 3, 2100}},
    };
    // The kind is fixed at 3 (months). Only the interval, start and reference vary.
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        ReminderEntry entry = recurring(3, c.interval, c.start);
        computeEvent(entry, {c.reference.day, c.reference.month, c.reference.year});
        expectEventAtTen(entry, c.expected);
    }
}

// Scanned day by day, a monthly or yearly grid shows every occurrence exactly once, on its own
// day, also where a month (or a common year) lacks the date and the occurrence runs over.
TEST(ComputeEvent, TheDayScanMeetsEveryOccurrenceOfTheGrid) {
    // Starts at month ends and on 29.02, across kinds 3 and 4. The cases include negative
    // intervals, long intervals and starts before 1901, so that run-over dates fall in both the
    // scanned range and the grid.
    const struct {
        int incType;
        std::int32_t interval;
        Date start;
    } kCases[] = {
        {3, 1, {31, 10, 2026}},  {3, 1, {30, 1, 2028}},  {3, 1, {29, 1, 2027}},
        {3, -1, {31, 10, 2026}}, {3, 2, {31, 12, 2026}}, {3, 3, {31, 3, 2027}},
        {3, -3, {31, 3, 2027}},  {3, 5, {30, 4, 2026}},  {3, 12, {31, 1, 2027}},
        {3, 1, {31, 1, 1899}},   {3, 1, {28, 2, 2026}},  {3, 7, {29, 8, 1903}},
        {4, 1, {29, 2, 2024}},   {4, 3, {29, 2, 2000}},  {4, -2, {29, 2, 2024}},
        {4, 1, {31, 12, 2026}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message()
                     << "kind " << c.incType << " interval " << c.interval << " start "
                     << c.start.day << "." << c.start.month << "." << c.start.year);
        ReminderEntry entry =
            recurring(c.incType, c.interval, dateText(c.start.day, c.start.month, c.start.year));
        // The start as a day number: the anchor of both the scanned range and the grid.
        const std::int64_t startDay = dayNumberOf(c.start.day, c.start.month, c.start.year);
        // Reference dates begin in 1901.
        const std::int64_t first = std::max<std::int64_t>(startDay - 4 * 366, 1);
        const std::int64_t last = startDay + 12 * 366;

        // Day sd of every grid month (or of the grid year's month) from a few steps before the
        // range to a few after it, the month carried into the year.
        const std::int64_t step = std::abs(c.interval) * (c.incType == 3 ? 1 : 12);
        std::vector<std::int64_t> expected;
        // Even at the smallest step, one month, 200 steps each way span more than the roughly
        // sixteen scanned years, so no occurrence in range is left out.
        for (std::int64_t n = -200; n <= 200; ++n) {
            // Months counted from year 0, so stepping across a year end needs no special case.
            const std::int64_t months = c.start.year * 12LL + c.start.month - 1 + n * step;
            // Floor division, so a negative count still gives a month from 1 to 12. For example,
            // months = -1 gives year -1 and month -1 + 12 + 1 = 12, December.
            const std::int64_t year = months >= 0 ? months / 12 : -((11 - months) / 12);
            const auto month = static_cast<std::int32_t>(months - year * 12 + 1);
            // The start day is passed unchanged even to shorter months. The expected day is
            // therefore the calendar's own day number for a date such as 31.11.
            const std::int64_t day =
                dayNumberOf(c.start.day, month, static_cast<std::int32_t>(year));
            // Grid days outside the scanned range are dropped, so the list matches exactly what
            // the scan can meet.
            if (day >= first && day <= last) {
                expected.push_back(day);
            }
        }
        // With fewer than four occurrences the comparison would prove little. As an ASSERT, a
        // failure here ends the whole test.
        ASSERT_GE(expected.size(), 4u);

        std::vector<std::int64_t> met;
        // Every day in the range is asked in ascending order, so met is ordered like expected. A
        // missed, doubled or misplaced occurrence makes the vectors differ.
        for (std::int64_t day = first; day <= last; ++day) {
            // The day start in program seconds. The entry's 10:00 time of day lies inside that
            // day.
            const double dayStart = static_cast<double>(day) * kSecondsPerDay;
            if (eventOnScannedDay(entry, dateOfDayNumber(static_cast<std::int32_t>(day)),
                                  dayStart)) {
                met.push_back(day);
            }
        }
        EXPECT_EQ(met, expected);
    }
}

// 09.12.2026 is a Wednesday. February 2027 has four Wednesdays (3, 10, 17, 24), December 2026
// five (2, 9, 16, 23, 30); 01.02.2024 is a Thursday and February 2024 ends on one (29th).
TEST(ComputeEvent, PointsToTheNthWeekdayOfTheMonth) {
    // Guards the table below: its dates assume the weekday index of 09.12.2026 is 3, a Wednesday
    // by the comment above.
    ASSERT_EQ(weekdayIndex(dayNumberOf(9, 12, 2026)), 3);
    // Kind 5 puts the event on the nth occurrence, within a grid month, of the start date's
    // weekday. A positive pointer counts from the month's start and is capped at the last such
    // weekday. A negative pointer counts from the end and is capped at the first. Unlike the other
    // kinds, the event is that weekday within the reference's grid month, even when it lies after
    // the reference: on 01.02.2027, pointer 2 gives 10.02. Before the start, with a two-month grid
    // through December 2026, October's third Wednesday is 21.10.
    const struct {
        const wchar_t* start;
        std::int32_t interval;
        std::int32_t pointer;
        Date reference;
        Date expected;
    } kCases[] = {
        {L"09.12.2026", 1, 1, {28, 2, 2027}, {3, 2, 2027}},
        {L"09.12.2026", 1, 2, {1, 2, 2027}, {10, 2, 2027}},
        {L"09.12.2026", 1, 4, {1, 2, 2027}, {24, 2, 2027}},
        {L"09.12.2026", 1, 5, {1, 2, 2027}, {24, 2, 2027}},  // only four: the last
        {L"09.12.2026", 1, kMax32, {1, 2, 2027}, {24, 2, 2027}},
        {L"09.12.2026", 1, -1, {1, 2, 2027}, {24, 2, 2027}},
        {L"09.12.2026", 1, -2, {1, 2, 2027}, {17, 2, 2027}},
        {L"09.12.2026", 1, -4, {1, 2, 2027}, {3, 2, 2027}},
        {L"09.12.2026", 1, -5, {1, 2, 2027}, {3, 2, 2027}},  // only four: the first
        {L"09.12.2026", 1, kMin32, {1, 2, 2027}, {3, 2, 2027}},
        {L"09.12.2026", 1, 5, {31, 12, 2026}, {30, 12, 2026}},
        {L"09.12.2026", 1, -5, {31, 12, 2026}, {2, 12, 2026}},
        {L"09.12.2026", 1, -1, {1, 12, 2026}, {30, 12, 2026}},
        {L"09.12.2026", 1, 0, {1, 2, 2027}, {3, 2, 2027}},      // never read; taken as the first
        {L"09.12.2026", 2, 2, {20, 3, 2027}, {10, 2, 2027}},    // every two months: February
        {L"09.12.2026", -2, 2, {20, 3, 2027}, {10, 2, 2027}},   // a negative interval alike
        {L"09.12.2026", 2, 3, {20, 10, 2026}, {21, 10, 2026}},  // before the start: October
        {L"01.02.2024", 1, -1, {10, 2, 2024}, {29, 2, 2024}},
        {L"01.02.2024", 1, 5, {10, 2, 2024}, {29, 2, 2024}},
        {L"01.02.2024", 1, 1, {10, 2, 2024}, {1, 2, 2024}},
    };
    // The trace prints the pointer, interval and reference, since these cases have no description.
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message()
                     << "pointer " << c.pointer << " interval " << c.interval << " reference "
                     << c.reference.day << "." << c.reference.month << "." << c.reference.year);
        ReminderEntry entry = recurring(5, c.interval, c.start, c.pointer);
        computeEvent(entry, {c.reference.day, c.reference.month, c.reference.year});
        // Only the formatted text is compared. Every expected date here is after 1901, where the
        // text tells dates apart.
        EXPECT_EQ(formatDateTime(entry.state.nextEventTimeSec),
                  formatDateTime(secondsAt(c.expected.day, c.expected.month, c.expected.year, 10)));
    }
}

// Cases for kinds and intervals where computeEvent places no occurrence. kEarlier marks an event
// time that was not touched. An interval of 0 leaves the time unchanged for every kind tested,
// even kind 0, which with any other interval sets kNeverSeconds. Kinds outside 0..6, here 7 and
// -1, also leave it unchanged.
TEST(ComputeEvent, LeavesTheEventOrMarksItNever) {
    constexpr double kEarlier = 12345.0;
    const struct {
        const char* what;
        int incType;
        std::int32_t interval;
        double expected;
    } kCases[] = {
        {"not used: never", 0, 1, kNeverSeconds},
        {"not used, single interval: never", 0, kMax32, kNeverSeconds},
        {"interval 0, days: unchanged", 2, 0, kEarlier},
        {"interval 0, not used: unchanged", 0, 0, kEarlier},
        {"interval 0, single: unchanged", 1, 0, kEarlier},
        {"unknown kind 7: unchanged", 7, 1, kEarlier},
        {"unknown kind -1: unchanged", -1, 1, kEarlier},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        ReminderEntry entry = recurring(c.incType, c.interval, L"01.01.2024");
        // The event time is preset, so "unchanged" can be told apart from a newly computed value.
        entry.state.nextEventTimeSec = kEarlier;
        computeEvent(entry, {10, 3, 2024});
        EXPECT_EQ(entry.state.nextEventTimeSec, c.expected);
    }
    // Nothing but the event time changes.
    ReminderEntry entry = recurring(3, 1, L"31.01.2024", 5);
    entry.preTrigger = 60.0;
    entry.postTrigger = 7200.0;
    entry.state.nextAskSec = 1.0;
    entry.state.triggerEventTimeSec = 2.0;
    entry.state.lastOutputSec = 3.0;
    entry.repeat = 4;
    entry.state.remindMatrix = 0x40000001u;
    ReminderEntry expected = entry;
    computeEvent(entry, {15, 4, 2024});
    // Only the event time is taken over into the copy, so the comparisons below fail if anything
    // else changed.
    expected.state.nextEventTimeSec = entry.state.nextEventTimeSec;
    EXPECT_EQ(entry.dayTime, expected.dayTime);
    EXPECT_EQ(entry.preTrigger, expected.preTrigger);
    EXPECT_EQ(entry.postTrigger, expected.postTrigger);
    EXPECT_EQ(entry.state.nextAskSec, expected.state.nextAskSec);
    EXPECT_EQ(entry.state.triggerEventTimeSec, expected.state.triggerEventTimeSec);
    EXPECT_EQ(entry.state.lastOutputSec, expected.state.lastOutputSec);
    EXPECT_EQ(entry.interval, expected.interval);
    EXPECT_EQ(entry.dayPointer, expected.dayPointer);
    EXPECT_EQ(entry.state.remindMatrix, expected.state.remindMatrix);
}

// The start is 01.01.2020 and the reference 10.03.2024, so an interval with a magnitude far beyond
// that gap keeps the event on the start date. Times of day outside one day shift the date: 90000 s
// is 25 hours, landing at 01:00 on the 11th, and -3600 lands at 23:00 on the 9th. A NaN time of
// day counts as midnight. Huge or infinite times clamp to kNeverSeconds, or to its negative for
// minus infinity.
TEST(ComputeEvent, HandlesExtremeIntervalsAndTimes) {
    const struct {
        const char* what;
        int incType;
        std::int32_t interval;
        double dayTime;
        double expected;
    } kCases[] = {
        // The remainder by -1 is 0 (INT32_MIN rem -1 would trap in 32 bits): the reference day.
        {"days by -1", 2, -1, 0.0, secondsAt(10, 3, 2024)},
        {"days by INT32_MIN: the start", 2, kMin32, 0.0, secondsAt(1, 1, 2020)},
        {"days by INT32_MAX: the start", 2, kMax32, 0.0, secondsAt(1, 1, 2020)},
        {"months by INT32_MIN: the start", 3, kMin32, 0.0, secondsAt(1, 1, 2020)},
        {"months by -1: this month", 3, -1, 0.0, secondsAt(1, 3, 2024)},
        {"years by INT32_MIN: the start", 4, kMin32, 0.0, secondsAt(1, 1, 2020)},
        {"years by -1: this year", 4, -1, 0.0, secondsAt(1, 1, 2024)},
        {"time of day past midnight", 2, 1, 90000.0, secondsAt(11, 3, 2024, 1)},
        {"negative time of day", 2, 1, -3600.0, secondsAt(9, 3, 2024, 23)},
        {"time of day not a number", 2, 1, kNaN, secondsAt(10, 3, 2024)},
        {"time of day beyond all dates", 2, 1, 1e300, kNeverSeconds},
        {"infinite time of day", 2, 1, kInf, kNeverSeconds},
        {"infinitely negative time of day", 2, 1, -kInf, -kNeverSeconds},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        ReminderEntry entry = recurring(c.incType, c.interval, L"01.01.2020");
        // The time of day is set after the builder, replacing its 10:00, because these cases need
        // other values.
        entry.dayTime = c.dayTime;
        computeEvent(entry, {10, 3, 2024});
        EXPECT_EQ(entry.state.nextEventTimeSec, c.expected);
    }
}

// Whatever the line held, the event time is a finite value within never and its negative.
TEST(ComputeEvent, StaysFiniteOnAnyInput) {
    // Start texts that are empty, not dates, out of range, or at the edges of 32-bit fields. The
    // loops below try every combination of them with every listed interval, pointer, time of day
    // and reference.
    const std::wstring kStarts[] = {L"",
                                    L"abc",
                                    L"99.99.99999",
                                    L"0.0.0",
                                    L"-5.-3.-100",
                                    L"31.02.2100",
                                    L"1.1.2147483647",
                                    L"-2147483648.2147483647.-2147483648",
                                    L"15.06.1066",
                                    L"31.01.10000",
                                    L"31.01.-10000",
                                    L"31.12.-2147483648",
                                    L"2147483647.1.2000"};
    const std::int32_t kIntervals[] = {1, -1, 2, 7, 13, kMax32, kMin32, kMin32 + 1};
    const std::int32_t kPointers[] = {0, 1, -1, 5, -5, 32, -32, kMax32, kMin32};
    const double kTimes[] = {0.0, 36000.0, -1e300, 1e300, kNaN, kInf};
    // The references include impossible dates such as all zeros and 32-bit extremes, and years far
    // outside the usual range.
    const DayMonthYear kReferences[] = {{10, 3, 2024},
                                        {1, 1, 1901},
                                        {31, 12, 2999},
                                        {0, 0, 0},
                                        {kMax32, kMax32, kMax32},
                                        {kMin32, kMin32, kMin32},
                                        {1, 3, 10000},
                                        {1, 3, -10000},
                                        {1, kMin32, kMax32}};
    // Kinds 1 through 6 over all the lists: 6 × 13 × 8 × 9 × 6 × 9 = 303264 calls.
    for (int incType = 1; incType <= 6; ++incType) {
        for (const auto& start : kStarts) {
            for (const auto interval : kIntervals) {
                for (const auto pointer : kPointers) {
                    for (const auto time : kTimes) {
                        for (const auto& reference : kReferences) {
                            ReminderEntry entry = recurring(incType, interval, start, pointer);
                            entry.dayTime = time;
                            computeEvent(entry, reference);
                            // ASSERT_TRUE stops at the first failing combination, and the streamed
                            // message names it.
                            ASSERT_TRUE(std::isfinite(entry.state.nextEventTimeSec.seconds) &&
                                        std::abs(entry.state.nextEventTimeSec.seconds) <=
                                            kNeverSeconds)
                                << "kind " << incType << " interval " << interval << " pointer "
                                << pointer << " time " << time << " value "
                                << entry.state.nextEventTimeSec.seconds;
                        }
                    }
                }
            }
        }
    }
}

// A small deterministic generator for the grid property below.
class Lcg {
  public:
    // The same seed always gives the same sequence, so a failing round can be reproduced.
    explicit Lcg(std::uint32_t seed) : state_(seed) {}
    int between(int low, int high) {
        // One linear congruential step. Unsigned arithmetic wraps modulo 2^32 by the language's
        // rules.
        state_ = state_ * 1664525u + 1013904223u;
        // The shift drops the low 8 bits, whose cycles are short in a power-of-two-modulus
        // generator of this kind. The result lies in low..high inclusive, and the ranges used here
        // are small enough that the bias of the modulo does not matter. high must not be less than
        // low.
        return low + static_cast<int>((state_ >> 8) % static_cast<std::uint32_t>(high - low + 1));
    }

  private:
    // The generator's whole state.
    std::uint32_t state_;
};

// Months as one running count. For example, December 2023 is 24287 and January 2024 is 24288, so
// the grid arithmetic below crosses year ends without any special case.
std::int64_t monthNumber(int month, int year) {
    return static_cast<std::int64_t>(year) * 12 + month - 1;
}

// For days, months and years the event is found by searching the grid (start + k * interval
// days, months or years) for the one step within one interval of the reference: the latest not
// after it, or, when the reference lies before the start, the earliest not before it.
TEST(ComputeEvent, PicksTheGridStepOfTheReference) {
    // A fixed seed, so every run tests the same 3000 cases. round % 3 cycles through kinds 2, 3
    // and 4.
    Lcg random(20240310u);
    for (int round = 0; round < 3000; ++round) {
        const int incType = 2 + round % 3;
        // Start days stop at 28, so every month and year has the date and no occurrence runs over.
        // That keeps the simple expectation below exact. Start years reach back before 1901.
        const Date start{random.between(1, 28), random.between(1, 12), random.between(1850, 2150)};
        const int refYear = random.between(1901, 2200);
        const int refMonth = random.between(1, 12);
        // The reference day is drawn within its month's length, so it is always a real date.
        const Date reference{random.between(1, monthLength(refMonth, refYear)), refMonth, refYear};
        // An interval of up to 800 days, or up to 40 months or years. In one round of four, on
        // average, it is made negative.
        const int size = random.between(1, incType == 2 ? 800 : 40);
        const std::int32_t interval = random.between(0, 3) == 0 ? -size : size;
        SCOPED_TRACE(testing::Message()
                     << "kind " << incType << " interval " << interval << " start " << start.day
                     << "." << start.month << "." << start.year << " reference " << reference.day
                     << "." << reference.month << "." << reference.year);

        ReminderEntry entry =
            recurring(incType, interval, dateText(start.day, start.month, start.year));
        computeEvent(entry, {reference.day, reference.month, reference.year});

        // Positions on the kind's own scale: day numbers, month numbers or years.
        std::int64_t startPos = 0;
        std::int64_t refPos = 0;
        if (incType == 2) {
            startPos = dayNumberOf(start.day, start.month, start.year);
            refPos = dayNumberOf(reference.day, reference.month, reference.year);
        } else if (incType == 3) {
            startPos = monthNumber(start.month, start.year);
            refPos = monthNumber(reference.month, reference.year);
        } else {
            startPos = start.year;
            refPos = reference.year;
        }
        // If the reference is on or after the start, the window is the size positions ending at
        // the reference. Otherwise it is the size positions starting there. Any size consecutive
        // positions hold exactly one grid step. For example, for months with size 3 and the
        // reference 7 months after the start, the window is start+5..start+7 and the step found is
        // start+6.
        const std::int64_t low = refPos >= startPos ? refPos - size + 1 : refPos;
        const std::int64_t high = refPos >= startPos ? refPos : refPos + size - 1;
        std::int64_t found = 0;
        int matches = 0;
        for (std::int64_t pos = low; pos <= high; ++pos) {
            // A negative difference gives a negative or zero remainder in C++, so the test against
            // 0 holds on either side of the start.
            if ((pos - startPos) % size == 0) {
                found = pos;
                ++matches;
            }
        }
        // A count other than 1 would mean the window was built wrong, so the case stops before
        // comparing.
        ASSERT_EQ(matches, 1);
        double expected = 0.0;
        if (incType == 2) {
            expected = static_cast<double>(found);
        } else if (incType == 3) {
            const auto year = static_cast<int>(found / 12);  // month numbers are positive here
            const auto month = static_cast<int>(found % 12 + 1);
            // The start day, at most 28, is valid in every month.
            expected = dayNumberOf(start.day, month, year);
        } else {
            expected = dayNumberOf(start.day, start.month, static_cast<int>(found));
        }
        // The exact event time: the grid day times 86400 plus 36000 s for 10:00.
        ASSERT_EQ(entry.state.nextEventTimeSec, expected * 86400.0 + 36000.0);
    }
}

// now is 10.03.2024 at 12:00. The window runs from event minus pre to the end of the day in which
// event plus post falls, with the coming midnight still counted as today. For example, an event at
// 08:00 tomorrow with a 1-day pre period opens at 08:00 today and gives Today. With a 1-hour pre
// period it opens at 07:00 tomorrow and gives Later. An event at 9.3 00:00 with post 86399 ends at
// 23:59:59 that day and gives Over.
TEST(TodayTest, TellsWhetherTheRemindWindowTouchesToday) {
    const LocalTime now = localAt(secondsAt(10, 3, 2024, 12));
    const struct {
        const char* what;
        double event;
        double pre;
        double post;
        RemindPeriod expected;
    } kCases[] = {
        {"tomorrow 08:00, pre 1 day", secondsAt(11, 3, 2024, 8), 86400.0, 3600.0,
         RemindPeriod::Today},
        {"tomorrow 08:00, pre 1 hour", secondsAt(11, 3, 2024, 8), 3600.0, 3600.0,
         RemindPeriod::Later},
        // The window lasts until the end of the day in which the post-event period ends.
        {"post period ended an hour ago", secondsAt(9, 3, 2024, 11), 0.0, 86400.0,
         RemindPeriod::Today},
        {"post period ends now", secondsAt(9, 3, 2024, 12), 0.0, 86400.0, RemindPeriod::Today},
        {"post period ended yesterday", secondsAt(8, 3, 2024, 12), 0.0, 86400.0,
         RemindPeriod::Over},
        {"post period ended at the last midnight", secondsAt(9, 3, 2024), 0.0, 86399.0,
         RemindPeriod::Over},
        {"earlier today", secondsAt(10, 3, 2024, 8), 0.0, 3600.0, RemindPeriod::Today},
        {"earlier today, post open", secondsAt(10, 3, 2024, 8), 0.0, 259200.0, RemindPeriod::Today},
        {"later today", secondsAt(10, 3, 2024, 20), 0.0, 0.0, RemindPeriod::Today},
        {"at the coming midnight", secondsAt(11, 3, 2024), 0.0, 0.0, RemindPeriod::Today},
        {"one second after it", secondsAt(11, 3, 2024, 0, 0, 1), 0.0, 0.0, RemindPeriod::Later},
        {"window around today", secondsAt(20, 3, 2024), 30 * 86400.0, 0.0, RemindPeriod::Today},
        {"never", kNeverSeconds, 0.0, 259200.0, RemindPeriod::Later},
        {"never, pre period beyond all dates", kNeverSeconds, 1e300, 259200.0, RemindPeriod::Later},
        {"periods not numbers", secondsAt(10, 3, 2024, 20), kNaN, kNaN, RemindPeriod::Today},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        // A default entry, with only the event time and the two periods set.
        ReminderEntry entry;
        entry.state.nextEventTimeSec = c.event;
        entry.preTrigger = c.pre;
        entry.postTrigger = c.post;
        EXPECT_EQ(todayTest(entry, now), c.expected);
    }
    // An entry that is not used never fires, whatever its periods.
    ReminderEntry unused = recurring(0, 1, L"10.03.2024");
    unused.preTrigger = 86400.0;
    computeEvent(unused, {10, 3, 2024});
    EXPECT_EQ(todayTest(unused, now), RemindPeriod::Later);
}

// The event all the evaluateDue tests share: 10.03.2024 at 10:00.
const double kEvent = secondsAt(10, 3, 2024, 10);  // 10:00

// The pre period is cut into repeat equal slots, at most 30. The answer is the slot that now falls
// in, and nextAsk moves to the start of the next slot, then to the event. For example, 3600 s over
// 3 slots makes 1200 s slices: 09:20 is slot 1 with nextAsk 09:40. After the event-time answer,
// nextAsk is kNeverSeconds. A reminder counts as at the event while no more than twice the loop
// period late: 2 s for loop 1, 240 s for loop 120. Later it counts as after the event.
TEST(EvaluateDue, AnswersTheSlotOrTheEventTimeAndMovesNextAsk) {
    const struct {
        const char* what;
        double pre;
        std::int32_t repeat;
        double post;
        std::int32_t loopPeriod;
        double now;
        Due expected;
        double nextAsk;
    } kCases[] = {
        {"3 slots: before the period", 3600, 3, 259200, 1, kEvent - 3601, Due::nothing(),
         kEvent - 3600},
        {"3 slots: 09:00", 3600, 3, 259200, 1, kEvent - 3600, Due::preEvent(0), kEvent - 2400},
        {"3 slots: 09:19:59", 3600, 3, 259200, 1, kEvent - 2401, Due::preEvent(0), kEvent - 2400},
        {"3 slots: 09:20", 3600, 3, 259200, 1, kEvent - 2400, Due::preEvent(1), kEvent - 1200},
        {"3 slots: 09:40", 3600, 3, 259200, 1, kEvent - 1200, Due::preEvent(2), kEvent},
        {"3 slots: 09:59:59", 3600, 3, 259200, 1, kEvent - 1, Due::preEvent(2), kEvent},
        {"3 slots: 10:00", 3600, 3, 259200, 1, kEvent, Due::atEvent(), kNeverSeconds},
        {"no pre period: before", 0, 3, 259200, 1, kEvent - 7200, Due::nothing(), kEvent},
        {"no pre period: at the event", 0, 3, 259200, 1, kEvent, Due::atEvent(), kNeverSeconds},
        {"10 minutes late", 0, 0, 259200, 1, kEvent + 600, Due::afterEvent(), kNeverSeconds},
        {"loop 1: 2 s late", 0, 0, 259200, 1, kEvent + 2, Due::atEvent(), kNeverSeconds},
        {"loop 1: 3 s late", 0, 0, 259200, 1, kEvent + 3, Due::afterEvent(), kNeverSeconds},
        {"loop 120: 240 s late", 0, 0, 259200, 120, kEvent + 240, Due::atEvent(), kNeverSeconds},
        {"loop 120: 241 s late", 0, 0, 259200, 120, kEvent + 241, Due::afterEvent(), kNeverSeconds},
        // The window lasts until the end of the day in which the post period ends.
        {"after post, same day", 0, 0, 3600, 1, kEvent + 5400, Due::afterEvent(), kNeverSeconds},
        {"late evening", 0, 0, 3600, 1, secondsAt(10, 3, 2024, 23, 59, 59), Due::afterEvent(),
         kNeverSeconds},
        {"at midnight", 0, 0, 3600, 1, secondsAt(11, 3, 2024), Due::nothing(), kEvent},
        {"next day", 600, 2, 3600, 1, secondsAt(11, 3, 2024, 12), Due::nothing(), kEvent - 600},
        // Repeat 0 or less: no pre-event reminders, and the event-time reminder still comes.
        {"repeat 0: in the pre period", 3600, 0, 259200, 1, kEvent - 1800, Due::nothing(), kEvent},
        {"repeat 0: at the event", 3600, 0, 259200, 1, kEvent, Due::atEvent(), kNeverSeconds},
        {"repeat -3: in the pre period", 3600, -3, 259200, 1, kEvent - 1, Due::nothing(), kEvent},
        {"repeat kMin32", 3600, kMin32, 259200, 1, kEvent - 1, Due::nothing(), kEvent},
        // More than 30 slots are 30 slots: answers stay within 0..29.
        {"repeat 45: first slot", 4500, 45, 259200, 1, kEvent - 4500, Due::preEvent(0),
         kEvent - 4350},
        {"repeat 45: last slot", 4500, 45, 259200, 1, kEvent - 1, Due::preEvent(29), kEvent},
        {"repeat kMax32: last slot", 4500, kMax32, 259200, 1, kEvent - 150, Due::preEvent(29),
         kEvent},
        {"repeat kMax32: slot 28", 4500, kMax32, 259200, 1, kEvent - 151, Due::preEvent(28),
         kEvent - 150},
        // A negative pre period opens the window after the event.
        {"negative pre: before", -600, 3, 259200, 1, kEvent + 599, Due::nothing(), kEvent + 600},
        {"negative pre: opened", -600, 3, 259200, 1, kEvent + 600, Due::afterEvent(),
         kNeverSeconds},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        ReminderEntry entry;
        entry.state.nextEventTimeSec = kEvent;
        entry.preTrigger = c.pre;
        entry.repeat = c.repeat;
        entry.postTrigger = c.post;
        // The entry's own state is passed, so the nextAsk that evaluateDue writes can be read back
        // from the entry.
        EXPECT_EQ(evaluateDue(entry, entry.state, localAt(c.now), c.loopPeriod), c.expected);
        EXPECT_EQ(entry.state.nextAskSec, c.nextAsk);
    }
    // An entry that never fires stays silent, even with a pre period reaching back to today.
    ReminderEntry never;
    never.state.nextEventTimeSec = kNeverSeconds;
    never.preTrigger = 1e300;
    never.repeat = 3;
    EXPECT_EQ(evaluateDue(never, never.state, localAt(kEvent), 1), Due::nothing());
    EXPECT_EQ(never.state.nextAskSec, kNeverSeconds);
}

// Follows the reminder check: from before the remind period to after the event, second by
// second, the entry is asked whenever its next ask time has come. Every slot and the event-time
// reminder come exactly once, in order, and nothing else is due.
TEST(EvaluateDue, WalksThroughEverySlotOnceByNextAsk) {
    // Each case gives a pre period, a repeat count and the number of slots that should come.
    // repeat 31 yields 30 because slots are capped there. Walking starts at kEvent - 4000, before
    // every pre period in the table.
    const struct {
        const char* what;
        double pre;
        std::int32_t repeat;
        std::int32_t slots;  // the pre-event slots that come, then the event-time reminder
    } kCases[] = {
        {"3 slots", 3600, 3, 3},      {"1 slot", 600, 1, 1},
        {"uneven slices", 100, 3, 3}, {"fractional pre period", 99.9, 7, 7},
        {"no pre period", 0, 5, 0},   {"repeat 0", 3600, 0, 0},
        {"repeat -1", 3600, -1, 0},   {"repeat 31", 3100, 31, 30},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        ReminderEntry entry;
        entry.state.nextEventTimeSec = kEvent;
        entry.preTrigger = c.pre;
        entry.repeat = c.repeat;
        entry.postTrigger = 259200.0;
        std::vector<Due> expected;
        // The expected answers: slots 0 through slots - 1, then the event-time reminder. With
        // nextAsk at kEvent + 60 still far off, no after-event answer should follow.
        for (std::int32_t slot = 0; slot < c.slots; ++slot) {
            expected.push_back(Due::preEvent(slot));
        }
        expected.push_back(Due::atEvent());
        std::vector<Due> answers;
        // Seconds before nextAsk are skipped, so the walk sees only the moments the entry asked to
        // be checked at. A slot answered twice, or a slot skipped, shows in the compared vectors.
        for (double now = kEvent - 4000; now <= kEvent + 60; now += 1.0) {
            if (now < entry.state.nextAskSec) {
                continue;
            }
            const Due answer = evaluateDue(entry, entry.state, localAt(now), 1);
            // A NaN nextAsk would fail every comparison against now, so the walk would never ask
            // again. This stops at once instead.
            ASSERT_FALSE(std::isnan(entry.state.nextAskSec.seconds));
            if (answer != Due::nothing()) {
                answers.push_back(answer);
            }
        }
        EXPECT_EQ(answers, expected);
    }
}

// Unusual periods must still leave nextAsk finite, or the walk above would stall or never return.
// A NaN pre period gives nothing 10 s before the event. A NaN post period gives an after-event
// answer 10 s late, beyond the 2 s of loop 1. An infinite or huge pre period with one slot puts
// any time before the event in slot 0.
TEST(EvaluateDue, KeepsNextAskAValueOnUnusualPeriods) {
    const struct {
        const char* what;
        double pre;
        double post;
        double now;
        Due expected;
    } kCases[] = {
        {"pre period not a number", kNaN, 3600, kEvent - 10, Due::nothing()},
        {"post period not a number", 600, kNaN, kEvent + 10, Due::afterEvent()},
        {"infinite pre period", kInf, 3600, kEvent - 10, Due::preEvent(0)},
        {"huge pre period", 1e300, 3600, kEvent - 10, Due::preEvent(0)},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        ReminderEntry entry;
        entry.state.nextEventTimeSec = kEvent;
        entry.preTrigger = c.pre;
        entry.postTrigger = c.post;
        entry.repeat = 1;
        EXPECT_EQ(evaluateDue(entry, entry.state, localAt(c.now), 1), c.expected);
        EXPECT_TRUE(std::isfinite(entry.state.nextAskSec.seconds))
            << entry.state.nextAskSec.seconds;
    }
}

// The scanned day is 10.03.2024, starting at dayStart. An event matches only if the start date
// plus the time of day lies within [dayStart, dayStart + 86400), so 86399 s matches and 86400 s
// and -1 s do not.
TEST(EventOnScannedDay, MatchesTheEventsOfTheScannedDay) {
    const double dayStart = secondsAt(10, 3, 2024);
    const struct {
        const char* what;
        double dayTime;
        int incType;
        std::int32_t interval;
        bool onTheDay;
    } kCases[] = {
        {"at 00:00:00", 0.0, 2, 1, true},
        {"at 23:59:59", 86399.0, 2, 1, true},
        {"at the next midnight", 86400.0, 2, 1, false},
        {"a second before the day", -1.0, 2, 1, false},
        {"every other day, off the grid", 36000.0, 2, 2, false},
        {"every other day, on the grid", 36000.0, 2, 3, true},
        {"not used", 36000.0, 0, 1, false},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        // Starts 01.03.2024: the 10th is on the grid of 3 days, not on that of 2.
        ReminderEntry entry = recurring(c.incType, c.interval, L"01.03.2024");
        entry.dayTime = c.dayTime;
        // The found moment must come from the scanned day, not from this stored value.
        entry.state.nextEventTimeSec = 777.0;  // computed for another day
        const std::optional<Moment> found = eventOnScannedDay(entry, {10, 3, 2024}, dayStart);
        ASSERT_EQ(found.has_value(), c.onTheDay);
        if (found) {
            // The moment found is the day start plus the time of day, so 23:59:59 gives dayStart +
            // 86399.
            EXPECT_EQ(*found, dayStart + c.dayTime);
        }
    }
}

}  // namespace
}  // namespace tindlow
