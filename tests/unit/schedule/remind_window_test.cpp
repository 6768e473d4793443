#include "schedule/remind_window.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <random>
#include <set>
#include <string>

#include "model/entry_builder.h"
#include "model/text_forms.h"
#include "model/utf8_text.h"
#include "schedule/occurrence_grid.h"

namespace tindlow {
namespace {

double secondsAt(int day, int month, int year, int hour = 0, int minute = 0) {
    return dayNumberOf(day, month, year) * 86400.0 + hour * 3600.0 + minute * 60.0;
}

std::string shown(const std::optional<RelevantOccurrence>& occurrence) {
    if (!occurrence) {
        return "none";
    }
    return utf8FromWide(formatDateTime(occurrence->eventTimeSec)) +
           (occurrence->windowBegun ? " begun" : " ahead");
}

// The occurrence whose reminders a moment belongs to: pre-event periods that begin on an earlier
// day, month or year than their event, and missed events after a month's or a year's end.
TEST(RelevantOccurrence, IsTheOneWhoseWindowHoldsTheMomentOrTheNext) {
    const struct {
        const char* what;
        ReminderEntry entry;
        double now;
        const char* expected;
    } kCases[] = {
        // Weekly on Wednesdays at 10:00, reminded a day ahead: from Tuesday 10:00.
        {"weekly, a day ahead, Tuesday 09:59",
         EntryBuilder().recurring(2, 7).date(L"02.12.2026").at(36000.0).periods(86400.0, 3600.0, 1),
         secondsAt(8, 12, 2026, 9, 59), "09.12.2026 10:00:00 ahead"},
        {"weekly, a day ahead, Tuesday 10:00",
         EntryBuilder().recurring(2, 7).date(L"02.12.2026").at(36000.0).periods(86400.0, 3600.0, 1),
         secondsAt(8, 12, 2026, 10), "09.12.2026 10:00:00 begun"},
        // Monthly on the 1st, three days ahead: from the 28th of the month before.
        {"monthly on the 1st, three days ahead",
         EntryBuilder().recurring(3, 1).date(L"01.01.2026").at(32400.0).periods(259200.0, 0.0, 1),
         secondsAt(28, 11, 2026, 12), "01.12.2026 09:00:00 begun"},
        // A birthday on 02.01., five days ahead: from 28.12. of the year before.
        {"birthday, five days ahead, over the year's end",
         EntryBuilder().recurring(4, 1).date(L"02.01.1970").periods(432000.0, 259200.0, 1),
         secondsAt(28, 12, 2026, 8), "02.01.2027 00:00:00 begun"},
        {"birthday, the day before its window",
         EntryBuilder().recurring(4, 1).date(L"02.01.1970").periods(432000.0, 259200.0, 1),
         secondsAt(27, 12, 2026, 23, 59), "02.01.2027 00:00:00 ahead"},
        // Missed on the last day of a month: still reminded after the month has turned.
        {"monthly on the 30th at 18:00, missed, the 1st at 08:00",
         EntryBuilder().recurring(3, 1).date(L"30.10.2026").at(64800.0).periods(0.0, 259200.0),
         secondsAt(1, 12, 2026, 8), "30.11.2026 18:00:00 begun"},
        {"last day of the month, missed, the 1st at 08:00",
         EntryBuilder().recurring(6, 1, -1).date(L"30.11.2026").at(64800.0).periods(0.0, 259200.0),
         secondsAt(1, 12, 2026, 8), "30.11.2026 18:00:00 begun"},
        {"yearly on 31.12., missed, 01.01. at 08:00",
         EntryBuilder().recurring(4, 1).date(L"31.12.2020").at(64800.0).periods(0.0, 259200.0),
         secondsAt(1, 1, 2027, 8), "31.12.2026 18:00:00 begun"},
        // The window ends with the day in which the post-event period ends.
        {"post period over, same day",
         EntryBuilder().recurring(2, 7).date(L"02.12.2026").at(36000.0).periods(0.0, 3600.0),
         secondsAt(9, 12, 2026, 23, 59), "09.12.2026 10:00:00 begun"},
        {"post period over, next day",
         EntryBuilder().recurring(2, 7).date(L"02.12.2026").at(36000.0).periods(0.0, 3600.0),
         secondsAt(10, 12, 2026), "16.12.2026 10:00:00 ahead"},
        // Where an occurrence's day runs on into the next one's pre-event period, the later
        // occurrence has the moment.
        {"daily, the next window has begun",
         EntryBuilder().recurring(2, 1).date(L"01.12.2026").at(21600.0).periods(28800.0, 0.0, 2),
         secondsAt(9, 12, 2026, 22, 30), "10.12.2026 06:00:00 begun"},
        {"daily, before the next window",
         EntryBuilder().recurring(2, 1).date(L"01.12.2026").at(21600.0).periods(28800.0, 0.0, 2),
         secondsAt(9, 12, 2026, 21, 30), "09.12.2026 06:00:00 begun"},
        // Dates no calendar has: every occurrence is reached in its own window.
        {"monthly on day 62 of January: in March",
         EntryBuilder().recurring(3, 1).date(L"62.01.2027").periods(0.0, 3600.0),
         secondsAt(3, 3, 2027, 0, 30), "03.03.2027 00:00:00 begun"},
        {"monthly on day 0: the last day of the month before",
         EntryBuilder().recurring(3, 1).date(L"0.01.2027").periods(0.0, 3600.0),
         secondsAt(31, 12, 2026, 0, 30), "31.12.2026 00:00:00 begun"},
        // Single events and lines without a grid.
        {"single, ahead", EntryBuilder().recurring(1, 1).date(L"24.12.2026").periods(86400.0, 0.0),
         secondsAt(20, 12, 2026), "24.12.2026 00:00:00 ahead"},
        {"single, over", EntryBuilder().recurring(1, 1).date(L"24.12.2026").periods(86400.0, 0.0),
         secondsAt(25, 12, 2026), "none"},
        {"not used", EntryBuilder().recurring(0, 1).date(L"24.12.2026"), secondsAt(24, 12, 2026),
         "none"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(shown(relevantOccurrence(eventRuleOf(c.entry), c.entry.preTrigger,
                                           c.entry.postTrigger, c.now)),
                  c.expected);
    }
}

// For dates every calendar has, the grid holds exactly the occurrences that the day scans find
// from day to day, so the reminders and the previews speak of the same events.
TEST(OccurrenceGrid, HoldsTheOccurrencesOfEveryReferenceDay) {
    std::mt19937 random(20261214);
    for (int round = 0; round < 300; ++round) {
        const int kind = 2 + static_cast<int>(random() % 5);
        const int interval = 1 + static_cast<int>(random() % 4);
        const int pointer = kind == 5 ? 1 + static_cast<int>(random() % 5)
                                      : (kind == 6 ? static_cast<int>(random() % 62) - 31 : 0);
        const int day = 1 + static_cast<int>(random() % 31);
        const int month = 1 + static_cast<int>(random() % 12);
        const int year = 2020 + static_cast<int>(random() % 10);
        const ReminderEntry entry =
            EntryBuilder()
                .recurring(kind, interval, pointer == 0 && kind == 6 ? 1 : pointer)
                .date(intText(day) + L"." + intText(month) + L"." + intText(year))
                .at(36000.0);
        const EventRule rule = eventRuleOf(entry);
        SCOPED_TRACE(utf8FromWide(entry.sDate()) + " kind " + std::to_string(kind) + " interval " +
                     std::to_string(interval) + " pointer " + std::to_string(entry.dayPointer));
        const DayNumber first = dayNumberOf(1, 1, 2030);
        const DayNumber last = dayNumberOf(31, 12, 2032);
        std::set<double> scanned;
        for (DayNumber d = first; d <= last; ++d) {
            const Moment t = eventTimeOf(rule, dateOfDayNumber(d));
            if (eventFallsOnDay(t, d * 86400.0)) {
                scanned.insert(t.seconds);
            }
        }
        const OccurrenceGrid grid(rule);
        std::set<double> listed;
        const auto from = grid.firstAtOrAfter(first * 86400.0);
        ASSERT_TRUE(from.has_value());
        for (std::int64_t k = *from; grid.at(k) < (last + 1) * 86400.0; ++k) {
            listed.insert(grid.at(k).seconds);
        }
        EXPECT_EQ(listed, scanned);
    }
}

// The today test: an entry belongs to today's reminders when the window of its relevant
// occurrence touches the day, and of the kinds that repeat none is ever over.
TEST(TodayTest, FollowsTheRelevantOccurrence) {
    const ReminderEntry birthday =
        EntryBuilder().recurring(4, 1).date(L"02.01.1970").periods(432000.0, 259200.0, 1);
    const auto at = [](double seconds) {
        const DayMonthYear date = dateOfDayNumber(static_cast<DayNumber>(seconds / 86400.0));
        return LocalTime{date.year, date.month, date.day, 0, 0, 0, 0};
    };
    EXPECT_EQ(todayTest(birthday, at(secondsAt(26, 12, 2026))), RemindPeriod::Later);
    EXPECT_EQ(todayTest(birthday, at(secondsAt(27, 12, 2026))), RemindPeriod::Today);
    EXPECT_EQ(todayTest(birthday, at(secondsAt(5, 1, 2027))), RemindPeriod::Today);
    EXPECT_EQ(todayTest(birthday, at(secondsAt(6, 1, 2027))), RemindPeriod::Later);
    const ReminderEntry once = EntryBuilder().recurring(1, 1).date(L"24.12.2026");
    EXPECT_EQ(todayTest(once, at(secondsAt(25, 12, 2026))), RemindPeriod::Over);
}

}  // namespace
}  // namespace tindlow
