/*
 * Checks the text reports of a reminder dictionary. completeReport writes a header and then one
 * block of labeled lines per stored entry, working out the occurrences for the day it is given.
 * todaysReport shows the entries as they are stored and writes a note instead when the dictionary
 * is empty. Each block ends with the dash line passed in, and the text tables choose the language
 * of units and notes. One fully set dentist entry serves every test, and linesOf splits a report
 * so that single lines can be checked by index.
 */
#include <gtest/gtest.h>

#include "model/calendar.h"
#include "model/entry_builder.h"
#include "model/number_limits.h"
#include "model/text_forms.h"
#include "reports/dictionary_report.h"

namespace tindlow {
namespace {

// The separator passed to every report; the expected texts show it closing each entry's block,
// followed by a line end.
const std::wstring kDash = L"-----";

// Sets every raw column and computed field so each of the block's 23 lines has a known value; the
// key is a parameter so copies can be stored under different keys.
ReminderEntry dentist(const std::wstring& key = L"[k1]") {
    return EntryBuilder(key)
        .file(L"C:\\P\\_PeriodicEvents\\Health.csv")
        .what(L"Dentist ")
        .text(L"at the clinic")
        .date(L"22.06.2024")
        .column(EntryText::Time, L"0.354166666666667")
        .column(EntryText::Pretrigg, L"30")
        .column(EntryText::Repeat, L"2")
        .column(EntryText::Interval, L"365")
        .row(L"5")
        .at(30600)
        .periods(1800, 5400, 2)
        .recurring(4, 1)
        .state({.nextAskSec = 3959654400.0,        // 22.06.2026 08:00:00
                .nextEventTimeSec = 3959656200.0,  // 22.06.2026 08:30:00
                .lastOutputSec = kNeverSeconds,
                .remindMatrix = 5});
}

Dictionary withDentist(const std::wstring& key = L"[k1]") {
    Dictionary dictionary;
    dictionary.store(dentist(key));
    return dictionary;
}

// The day the complete report computes the current occurrences for: the dentist's yearly event
// is then on 22.06.2026, as its stored time says.
constexpr DayMonthYear kReportDay{10, 3, 2026};

// Splits at each line end and always keeps the part after the last one. A text ending in a line
// end therefore yields a trailing empty string: "a\nb\n" gives "a", "b" and "", and an empty text
// gives one empty string.
std::vector<std::wstring> linesOf(const std::wstring& text) {
    std::vector<std::wstring> lines;
    std::size_t from = 0;
    for (std::size_t at = text.find(L'\n'); at != std::wstring::npos;
         from = at + 1, at = text.find(L'\n', from)) {
        lines.push_back(text.substr(from, at - from));
    }
    lines.push_back(text.substr(from));
    return lines;
}

// The expected text shows kNeverSeconds printed as 172800000000000.00 seconds, the unset trigger
// time as 0 seconds, and remind matrix 5 as hex and as the binary ending in 0101.
TEST(DictionaryReport, OneEntryIsOneBlockOfTwentyThreeLines) {
    EXPECT_EQ(
        completeReport(withDentist(), kReportDay, englishTables(), kDash),
        L"Current Content of the Reminder Dictionary:\n"
        L"File: C:\\P\\_PeriodicEvents\\Health.csv\n"
        L"Dictionary Key: [k1]\n"
        L"sWhat: Dentist \n"
        L"sText : at the clinic\n"
        L"sDate : 22.06.2024\n"
        L"sTime : 0.354166666666667 [converted by Excel into the double format during the export "
        L"to *.csv]\n"
        L"sPretrigg : 30 minutes\n"
        L"sRepeat : 2\n"
        L"sInterval : 365\n"
        L"sRowNumber : 5\n"
        L"dayTime : 30600.00 seconds [=>08:30:00]\n"
        L"preTrigger : 1800.00 seconds [=>30.00 minutes]\n"
        L"postTrigger : 5400.00 seconds [=>1.50 hours]\n"
        L"nextAskSec: 3959654400.00 seconds [=>22.06.2026 08:00:00]\n"
        L"nextEventTimeSec: 3959656200.00 seconds [=>22.06.2026 08:30:00]\n"
        L"triggerEventTimeSec: 0.00 seconds [=>01.01.1901 00:00:00]\n"
        L"lastOutputSec: 172800000000000.00 seconds [=>31.12.2999 00:00:00]\n"
        L"repeat : 2\n"
        L"interval : 1\n"
        L"incType : 4 [0=notused 1=single 2=days 3=months 4=years 5=month2weekdayPointer "
        L"6=month2monthdayPointer]\n"
        L"dayPointer: 0\n"
        L"remindMatrix: 0x00000005 [=>bin: 0000 0000 0000 0000 0000 0000 0000 0101]\n"
        L"-----\n");
}

TEST(DictionaryReport, GermanChangesUnitsAndNotesButNotTheLabels) {
    const std::vector<std::wstring> lines =
        linesOf(completeReport(withDentist(), kReportDay, germanTables(), kDash));
    ASSERT_EQ(lines.size(), 25u);  // header, 23 lines, nothing after the last line end
    // Only lines that differ by language are checked; the labels before each colon stay English.
    // Index 24 being empty shows the text ends with a line end.
    const struct {
        std::size_t index;
        const wchar_t* line;
    } kCases[] = {
        {0, L"Current Content of the Reminder Dictionary:"},
        {6,
         L"sTime : 0.354166666666667 [von Excel in double Format konvertiert beim Export nach "
         L"*.csv]"},
        {7, L"sPretrigg : 30 Minuten"},
        {12, L"preTrigger : 1800.00 Sekunden [=>30.00 Minuten]"},
        {13, L"postTrigger : 5400.00 Sekunden [=>1.50 Stunden]"},
        {20,
         L"incType : 4 [0=nicht_benutzt 1=Einzelereignis 2=Tage 3=Monate 4=Jahre "
         L"5=MonatAufWochentagZeiger 6=MonatAufMonatstagZeiger]"},
        {24, L""},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(lines[c.index], c.line);
    }
}

TEST(DictionaryReport, BlocksFollowTheKeyOrder) {
    // The entries are stored out of key order, so the test shows that blocks are sorted by key and
    // not by insertion.
    Dictionary dictionary = withDentist(L"[b]");
    dictionary.store(dentist(L"[a]"));
    const std::vector<std::wstring> lines =
        linesOf(completeReport(dictionary, kReportDay, englishTables(), kDash));
    // One header line, two blocks of 23 lines and the empty string after the final line end: 1 +
    // 46 + 1 = 48. The second key line sits 23 lines after the first, at index 25.
    ASSERT_EQ(lines.size(), 48u);
    EXPECT_EQ(lines[2], L"Dictionary Key: [a]");
    EXPECT_EQ(lines[25], L"Dictionary Key: [b]");
}

TEST(DictionaryReport, EmptyDictionaries) {
    // With nothing stored, the complete report is the header line alone. Today's report follows
    // the header with a note and no closing line end; the English note begins with a space, the
    // German one does not.
    const struct {
        bool todays;
        bool german;
        const wchar_t* text;
    } kCases[] = {
        {false, false, L"Current Content of the Reminder Dictionary:\n"},
        {true, false,
         L"Today's Content of the Reminder Dictionary:\n No reminder will be output today."},
        {true, true,
         L"Today's Content of the Reminder Dictionary:\nHeute wird keine Erinnerung ausgegeben."},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.text);
        const TextTables& texts = c.german ? germanTables() : englishTables();
        EXPECT_EQ(c.todays ? todaysReport(Dictionary(), texts, kDash)
                           : completeReport(Dictionary(), kReportDay, texts, kDash),
                  c.text);
    }
}

TEST(DictionaryReport, TheCompleteReportShowsTheOccurrenceOfItsDay) {
    Dictionary dictionary = withDentist();
    // For 01.07.2027 the expected time is rebuilt from the day number of 22.06.2027 times 86400
    // plus the 30600-second day time, so the 2027 occurrence replaces the stored 2026 one.
    const std::wstring inJune = completeReport(dictionary, {1, 7, 2027}, englishTables(), kDash);
    EXPECT_NE(inJune.find(L"nextEventTimeSec: " +
                          fixed2Text(dayNumberOf(22, 6, 2027) * 86400.0 + 30600.0) +
                          L" seconds [=>22.06.2027 08:30:00]\n"),
              std::wstring::npos);
    // Today's report shows the entry as it stands.
    EXPECT_NE(todaysReport(dictionary, englishTables(), kDash)
                  .find(L"nextEventTimeSec: 3959656200.00 seconds [=>22.06.2026 08:30:00]\n"),
              std::wstring::npos);
}

TEST(DictionaryReport, TodaysReportOfAFilledDictionaryHasNoEmptyNote) {
    const std::wstring text = todaysReport(withDentist(), englishTables(), kDash);
    // rfind from position 0 can only match at the start, so this checks that the header is
    // followed directly by the first block's file line.
    EXPECT_EQ(text.rfind(L"Today's Content of the Reminder Dictionary:\nFile: ", 0), 0u);
    EXPECT_EQ(text.find(L"No reminder"), std::wstring::npos);
}

}  // namespace
}  // namespace tindlow
