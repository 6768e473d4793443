/*
 * Tests eventPreview, which walks day by day from the day of the given local time, forward for a
 * preview or backward for a look-back, over that day plus the given number of further days. It
 * lists each entry that falls on a scanned day. The result holds log lines and a report text. Log
 * lines are numbered from 01 and carry the trigger date, file, row and key. The report text is a
 * translated header naming the direction and day count, followed by those same lines. An optional
 * file path limits the entries, and scanDay, which handles one day through a callback, is tested
 * last.
 */
#include <gtest/gtest.h>

#include <climits>

#include "model/calendar.h"
#include "model/entry_builder.h"
#include "model/text_forms.h"
#include "reports/event_preview.h"

namespace tindlow {
namespace {

const std::wstring kFile = L"C:\\P\\_PeriodicEvents\\Team.csv";
// The reference time for most tests. Events before 08:30 on this day still show in a preview, and
// later ones show in a look-back.
const LocalTime kNow{2026, 12, 9, 8, 30, 0, 0};

// Every test entry has the same what, text and row 2, so lines differ only in date, time and key;
// incType and interval go straight into recurring.
ReminderEntry entry(const std::wstring& key, const std::wstring& date, double dayTime,
                    std::int32_t incType, std::int32_t interval, const std::wstring& file = kFile) {
    return EntryBuilder(key)
        .what(L"What ")
        .text(L"text")
        .date(date)
        .at(dayTime)
        .recurring(incType, interval)
        .file(file)
        .row(L"2");
}

// incType 2 with interval 1 from 01.01.2020, so the entry falls on every scanned day after that
// date.
ReminderEntry daily(const std::wstring& key, double dayTime, const std::wstring& file = kFile) {
    return entry(key, L"01.01.2020", dayTime, 2, 1, file);
}

ReminderEntry single(const std::wstring& key, const std::wstring& date, double dayTime) {
    return entry(key, date, dayTime, 1, INT32_MAX);
}

void add(Dictionary& dictionary, const ReminderEntry& e) {
    dictionary.store(e);
}

// The keys of the lines, in the order of the run.
std::vector<std::wstring> keysOf(const PreviewResult& result) {
    std::vector<std::wstring> keys;
    for (const std::wstring& line : result.logLines) {
        // rfind takes the last "[Key: " marker; 6 is its length and 8 adds the closing "]" and
        // line end. A line ending in "[Key: [d]]" plus a line end thus yields "[d]".
        const auto at = line.rfind(L"[Key: ");
        keys.push_back(line.substr(at + 6, line.size() - at - 8));  // without "]\n"
    }
    return keys;
}

std::wstring dateText(std::int32_t dayNumber) {
    return formatDate(dateOfDayNumber(dayNumber));
}

TEST(EventPreview, AnEmptyRunIsTheHeaderAlone) {
    const struct {
        bool lookBack;
        bool german;
        const wchar_t* header;
    } kCases[] = {
        {false, false, L"Event Preview 11 days:\n"},
        {true, false, L"Event Loop-back 11 days:\n"},
        {false, true, L"Ereignis Vorschau 11 Tage:\n"},
        {true, true, L"Ereignis R\u00fcckschau 11 Tage:\n"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.header);
        Dictionary none;
        // With no entries there are no log lines, so the report text is the header alone,
        // translated and naming the day count of 11.
        const PreviewResult result = eventPreview(none, kNow, 11, c.lookBack, L"",
                                                  c.german ? germanTables() : englishTables());
        EXPECT_EQ(result.reportText, c.header);
        EXPECT_TRUE(result.logLines.empty());
    }
}

TEST(EventPreview, ADailyEventGivesOneLinePerDayWithThatDaysTriggerDate) {
    Dictionary dictionary;
    add(dictionary, daily(L"[d]", 36000));
    const std::int32_t today = todayDayNumber(kNow);
    for (const bool lookBack : {false, true}) {
        SCOPED_TRACE(lookBack);
        const PreviewResult result =
            eventPreview(dictionary, kNow, 3, lookBack, L"", englishTables());
        // Three further days plus today give four lines numbered 01 to 04, each with that day's
        // date at 10:00; the look-back counts the dates down from today.
        ASSERT_EQ(result.logLines.size(), 4u);
        std::wstring report = lookBack ? L"Event Loop-back 3 days:\n" : L"Event Preview 3 days:\n";
        for (int i = 0; i < 4; ++i) {
            const std::wstring expected =
                L"0" + intText(i + 1) +
                L") Event: What text [Input Date: 01.01.2020] [Trigger Date: " +
                dateText(lookBack ? today - i : today + i) +
                L" 10:00:00] [File: C:\\P\\_PeriodicEvents\\Team.csv] [Line: 2] [Key: [d]]\n";
            EXPECT_EQ(result.logLines[static_cast<std::size_t>(i)], expected);
            report += expected;
        }
        // The report text is exactly the header followed by the log lines in order.
        EXPECT_EQ(result.reportText, report);
    }
}

TEST(EventPreview, AnEventBelongsToTheDayWhoseMidnightBeginsIt) {
    // Today 09.12.2026 08:30, two further days.
    const struct {
        bool lookBack;
        const wchar_t* date;
        double dayTime;
        bool found;
    } kCases[] = {
        {false, L"09.12.2026", 0, true},  // today, already past
        {false, L"09.12.2026", 86399, true}, {false, L"11.12.2026", 86399, true},
        {false, L"12.12.2026", 0, false},    {false, L"08.12.2026", 86399, false},
        {true, L"09.12.2026", 86399, true},  // today, still to come
        {true, L"07.12.2026", 0, true},      {true, L"06.12.2026", 86399, false},
        {true, L"10.12.2026", 0, false},
    };
    // With two further days, the preview covers 09. to 11.12.2026 and the look-back covers 07. to
    // 09.12.2026, both including today whatever the time; an event at 00:00 or 23:59:59 stays on
    // its own date.
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::wstring(c.date) + L" " + formatTimeOfDay(c.dayTime) +
                     (c.lookBack ? L" look-back" : L" preview"));
        Dictionary dictionary;
        add(dictionary, single(L"[s]", c.date, c.dayTime));
        const PreviewResult result =
            eventPreview(dictionary, kNow, 2, c.lookBack, L"", englishTables());
        ASSERT_EQ(result.logLines.size(), c.found ? 1u : 0u);
        if (c.found) {
            EXPECT_NE(result.logLines[0].find(L"[Trigger Date: " + std::wstring(c.date) + L" " +
                                              formatTimeOfDay(c.dayTime) + L"]"),
                      std::wstring::npos);
        }
    }
}

TEST(EventPreview, LinesAreOrderedByDayThenByKey) {
    Dictionary dictionary;
    add(dictionary, single(L"[a]", L"10.12.2026", 0));
    add(dictionary, single(L"[b]", L"09.12.2026", 72000));
    add(dictionary, single(L"[c]", L"09.12.2026", 21600));
    add(dictionary, single(L"[e]", L"08.12.2026", 0));
    // Days come first: in the preview 09.12 comes before 10.12, and in the look-back today comes
    // before 08.12. Within a day the key decides, so [b] at 20:00 precedes [c] at 06:00.
    EXPECT_EQ(keysOf(eventPreview(dictionary, kNow, 1, false, L"", englishTables())),
              (std::vector<std::wstring>{L"[b]", L"[c]", L"[a]"}));
    EXPECT_EQ(keysOf(eventPreview(dictionary, kNow, 1, true, L"", englishTables())),
              (std::vector<std::wstring>{L"[b]", L"[c]", L"[e]"}));
}

TEST(EventPreview, TheFileFilterIsExactAndCaseSensitive) {
    const std::wstring single = L"C:\\P\\_SingleEvents\\Team.csv";
    Dictionary dictionary;
    add(dictionary, daily(L"[a]", 36000, single));
    add(dictionary, daily(L"[b]", 36000, kFile));
    add(dictionary, daily(L"[c]", 36000, L"C:\\P\\_SingleEvents\\team.csv"));
    const struct {
        std::wstring filter;
        std::vector<std::wstring> keys;
    } kCases[] = {
        {L"", {L"[a]", L"[b]", L"[c]"}},         {single, {L"[a]"}}, {kFile, {L"[b]"}},
        {L"C:\\P\\_SingleEvents\\TEAM.csv", {}}, {L"Team.csv", {}},  {single + L" ", {}},
    };
    // With 0 days only today is scanned. An empty filter passes every file; otherwise only an
    // identical path matches, so a different case, a bare file name or a trailing space matches
    // nothing.
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.filter);
        EXPECT_EQ(keysOf(eventPreview(dictionary, kNow, 0, false, c.filter, englishTables())),
                  c.keys);
    }
}

TEST(EventPreview, DiffCountsFromTheYearOfTheDayUnderScan) {
    Dictionary dictionary;
    // Yearly from 02.01.1957. The five days from 30.12.2026 reach 02.01.2027, so %diff becomes
    // 2027 − 1957 = 70, not the 69 that the year of the given time would give.
    ReminderEntry birthday = entry(L"[b]", L"02.01.1957", 0, 4, 1);
    birthday.setText(EntryText::What, L"Birthday of Anna (%diff) ");
    add(dictionary, birthday);
    const LocalTime newYearsEve{2026, 12, 30, 20, 0, 0, 0};
    const PreviewResult result =
        eventPreview(dictionary, newYearsEve, 5, false, L"", englishTables());
    ASSERT_EQ(result.logLines.size(), 1u);
    EXPECT_NE(result.logLines[0].find(L"Birthday of Anna (70) text"), std::wstring::npos);
    EXPECT_NE(result.logLines[0].find(L"[Trigger Date: 02.01.2027 00:00:00]"), std::wstring::npos);
}

TEST(EventPreview, NumbersHaveAtLeastTwoDigits) {
    Dictionary dictionary;
    add(dictionary, daily(L"[d]", 0));
    // 99 further days give 100 lines, so the numbering reaches three digits; numbers below 10 get
    // a leading zero.
    const PreviewResult result = eventPreview(dictionary, kNow, 99, false, L"", englishTables());
    ASSERT_EQ(result.logLines.size(), 100u);
    EXPECT_EQ(result.logLines[0].substr(0, 4), L"01) ");
    EXPECT_EQ(result.logLines[9].substr(0, 4), L"10) ");
    EXPECT_EQ(result.logLines[99].substr(0, 5), L"100) ");
}

TEST(EventPreview, ADaysValueOutOfAllReasonIsLimited) {
    Dictionary dictionary;
    add(dictionary, daily(L"[d]", 0));
    const struct {
        std::int32_t days;
        std::int32_t used;
    } kCases[] = {
        {INT32_MIN, 0}, {-5, 0}, {0, 0}, {1000, 1000}, {1001, 1000}, {99999999, 1000},
    };
    // Values below 0 become 0 and values above 1000 become 1000. The header shows the value used,
    // and the daily event adds one line per scanned day, that value plus one.
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.days);
        const PreviewResult result =
            eventPreview(dictionary, kNow, c.days, true, L"", englishTables());
        EXPECT_EQ(result.reportText.substr(0, result.reportText.find(L'\n')),
                  L"Event Loop-back " + intText(c.used) + L" days:");
        EXPECT_EQ(result.logLines.size(), static_cast<std::size_t>(c.used) + 1);
    }
}

TEST(EventPreview, TheLookBackEndsAtTheBeginningOfTheCalendar) {
    Dictionary dictionary;
    add(dictionary, single(L"[first]", L"01.01.1901", 43200));
    // Before the calendar's day 0: a day cursor below zero is never scanned.
    add(dictionary, single(L"[before]", L"30.12.1900", 43200));
    const LocalTime early{1901, 1, 2, 8, 30, 0, 0};
    // Eleven days back from 02.01.1901 would reach 22.12.1900, but only 02.01 and 01.01.1901 are
    // scanned.
    EXPECT_EQ(keysOf(eventPreview(dictionary, early, 11, true, L"", englishTables())),
              (std::vector<std::wstring>{L"[first]"}));
}

TEST(EventPreview, APreviewFromBeforeTheCalendarScansAllItsDays) {
    Dictionary dictionary;
    add(dictionary, single(L"[first]", L"01.01.1901", 43200));
    add(dictionary, single(L"[before]", L"30.12.1900", 43200));
    add(dictionary, single(L"[zero]", L"31.12.1900", 0));
    // 30.12.1900 is day -1: its day cursor lies below 0, yet the preview begins there.
    const LocalTime early{1900, 12, 30, 8, 30, 0, 0};
    // Two further days from day -1 scan days -1, 0 and 1 in order, so the keys follow the dates.
    EXPECT_EQ(keysOf(eventPreview(dictionary, early, 2, false, L"", englishTables())),
              (std::vector<std::wstring>{L"[before]", L"[zero]", L"[first]"}));
    // Far before it, on the calendar's lowest day number, the look-back finds nothing.
    Dictionary ancientEvent;
    add(ancientEvent, single(L"[a]", L"01.01.-3000", 3600));
    const LocalTime ancient{-3000, 1, 1, 8, 30, 0, 0};
    EXPECT_EQ(keysOf(eventPreview(ancientEvent, ancient, 4, false, L"", englishTables())),
              (std::vector<std::wstring>{L"[a]"}));
    EXPECT_TRUE(
        eventPreview(ancientEvent, ancient, 4, true, L"", englishTables()).logLines.empty());
}

// The trigger dates of the lines, in the order of the run.
std::vector<std::wstring> triggerDatesOf(const PreviewResult& result) {
    std::vector<std::wstring> dates;
    for (const std::wstring& line : result.logLines) {
        const auto at = line.find(L"[Trigger Date: ");
        // 15 is the length of "[Trigger Date: " and 10 that of a dd.mm.yyyy date, so the dates are
        // cut out with four-digit years.
        dates.push_back(line.substr(at + 15, 10));
    }
    return dates;
}

// A monthly event on the 31st falls in every month: in a month without a 31st on the first
// days of the next month (31.11. is 01.12., 31.02.2027 is 03.03.2027), besides that month's own.
TEST(EventPreview, AMonthlyEventOnTheLastDaysShowsInEveryMonth) {
    Dictionary dictionary;
    // Monthly on the 31st at 09:00, with incType 3 and interval 1.
    add(dictionary, entry(L"[rent]", L"31.10.2026", 9 * 3600, 3, 1));
    const std::vector<std::wstring> kFirstSeven = {L"31.10.2026", L"01.12.2026", L"31.12.2026",
                                                   L"31.01.2027", L"03.03.2027", L"31.03.2027",
                                                   L"01.05.2027"};
    // 365 days from 25.10.2026 reach 25.10.2027, adding five dates after 13.05.2027; 01.07 and
    // 01.10 are the run-over 31sts of June and September.
    std::vector<std::wstring> year = kFirstSeven;
    for (const wchar_t* date :
         {L"31.05.2027", L"01.07.2027", L"31.07.2027", L"31.08.2027", L"01.10.2027"}) {
        year.push_back(date);
    }
    const std::vector<std::wstring> kFirstSevenBackwards(kFirstSeven.rbegin(), kFirstSeven.rend());
    // From 01.12.2026 at 23:00, the run-over date still shows although its 09:00 is past. 27 days
    // back from 30.03.2027 end exactly on 03.03.2027. 27 days from 01.02.2027 end on 28.02,
    // between 31.01 and the run-over 03.03, so nothing falls in them.
    const struct {
        const char* what;
        LocalTime now;
        std::int32_t days;
        bool lookBack;
        std::vector<std::wstring> dates;
    } kCases[] = {
        // 200 days from 25.10.2026 end on 13.05.2027.
        {"200 days", {2026, 10, 25, 8, 30, 0, 0}, 200, false, kFirstSeven},
        {"a year", {2026, 10, 25, 8, 30, 0, 0}, 365, false, year},
        {"200 days back", {2027, 5, 13, 20, 0, 0, 0}, 200, true, kFirstSevenBackwards},
        {"from the day that ran over",
         {2026, 12, 1, 23, 0, 0, 0},
         30,
         false,
         {L"01.12.2026", L"31.12.2026"}},
        {"back to the day that ran over", {2027, 3, 30, 8, 0, 0, 0}, 27, true, {L"03.03.2027"}},
        {"February alone", {2027, 2, 1, 8, 0, 0, 0}, 27, false, {}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(triggerDatesOf(
                      eventPreview(dictionary, c.now, c.days, c.lookBack, L"", englishTables())),
                  c.dates);
    }
}

TEST(ScanDay, AppendsTheLinesOfTheCursorsDay) {
    Dictionary dictionary;
    add(dictionary, daily(L"[d]", 36000));
    add(dictionary, single(L"[s]", L"15.03.2025", 30000));
    // 15.03.2025 at 17:00.
    const double secondsOfDay = 17 * 3600.0;
    // The cursor is the absolute second of 15.03.2025 17:00 together with its seconds of day. Both
    // entries, at 10:00 and 08:20, are found although those times lie before 17:00.
    const ScanDay day{dayNumberOf(15, 3, 2025) * kSecondsPerDay + secondsOfDay, secondsOfDay};
    std::vector<std::wstring> lines{L"earlier"};
    // scanDay only appends through the callback, so the line already in the vector stays first;
    // [d] comes before [s] by key, not by time.
    scanDay(dictionary, day, L"", englishTables(), kNow,
            [&lines](const std::wstring& line) { lines.push_back(line); });
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], L"earlier");
    EXPECT_NE(lines[1].find(L"[Trigger Date: 15.03.2025 10:00:00]"), std::wstring::npos);
    EXPECT_NE(lines[2].find(L"[Trigger Date: 15.03.2025 08:20:00]"), std::wstring::npos);
}

}  // namespace
}  // namespace tindlow
