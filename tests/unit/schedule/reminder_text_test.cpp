/*
 * Tests how a reminder entry becomes text: the long log line and the short box text are both built
 * from the entry's fields and a context holding the language tables and the current local time.
 * The placeholders %dat, %tim and %diff are filled in from the input date, the day time and the
 * year difference. In preview mode the cursor date and a found event time take over from the
 * current time, and the reminder count is left out.
 */
#include <gtest/gtest.h>

#include "model/entry_builder.h"
#include "schedule/reminder_text.h"

namespace tindlow {
namespace {

// Shared entry for these tests: the key passed to the builder comes back as "[Key: …]", and
// remindMatrix 0b11 has two bits set, which the line reports as "Total: 2 Reminder".
ReminderEntry annasBirthday() {
    return EntryBuilder(L"[01.02.2020-08:15:00-123456789-987654321]")
        .what(L"Birthday ")
        .text(L"of Anna (%diff years)")
        .date(L"22.06.1957")
        .file(L"C:\\Rem\\_PeriodicEvents\\Family.csv")
        .row(L"7")
        .state({.remindMatrix = 0b11});
}

TEST(ReminderText, LongAndShortFormInEnglish) {
    const ReminderTextContext context{englishTables(), LocalTime{2024, 6, 22, 9, 0, 5, 0}};
    // The %diff value 67 is the context year 2024 minus the input year 1957, and the trigger date
    // is the context's local time.
    EXPECT_EQ(reminderLine(annasBirthday(), context),
              L"Event: Birthday of Anna (67 years) [Input Date: 22.06.1957] [Trigger Date: "
              L"22.06.2024 09:00:05] [Total: 2 Reminder] [File: "
              L"C:\\Rem\\_PeriodicEvents\\Family.csv] [Line: 7] [Key: "
              L"[01.02.2020-08:15:00-123456789-987654321]]");
    EXPECT_EQ(reminderBoxText(annasBirthday(), context), L"Event: Birthday of Anna (67 years)");
}

TEST(ReminderText, GermanLabelsWithEnglishBrackets) {
    const ReminderTextContext context{germanTables(), LocalTime{2024, 6, 22, 9, 0, 5, 0}};
    const std::wstring line = reminderLine(annasBirthday(), context);
    // rfind(…, 0) equal to 0 checks that the line starts with this text; only the labels are
    // translated, while "Trigger Datum", "Total", "Reminder" and "Key" stay English.
    EXPECT_EQ(line.rfind(L"Ereignis: Birthday of Anna (67 years) [Eingabedatum: 22.06.1957] "
                         L"[Trigger Datum: 22.06.2024 09:00:05] [Total: 2 Reminder] [Datei: ",
                         0),
              0u);
    EXPECT_NE(line.find(L"[Zeile: 7] [Key: "), std::wstring::npos);
}

// In preview, %diff counts from the cursor year (2030 - 1957 = 73), and the trigger time comes
// from eventTimeSec, 36000 seconds after midnight, shown as 10:00:00.
TEST(ReminderText, PreviewUsesTheEventFoundAndTheCursorYear) {
    const ReminderEntry entry = annasBirthday();
    ReminderTextContext context{englishTables(), LocalTime{2024, 6, 22, 9, 0, 5, 0}};
    context.previewMode = true;
    context.cursorDate = DayMonthYear{22, 6, 2030};
    context.eventTimeSec = dayNumberOf(22, 6, 2030) * 86400.0 + 36000;
    const std::wstring line = reminderLine(entry, context);
    EXPECT_NE(line.find(L"(73 years) [Input Date: 22.06.1957] [Trigger Date: 22.06.2030 10:00:00] "
                        L"[File: "),
              std::wstring::npos);
    EXPECT_EQ(line.find(L"Total"), std::wstring::npos);
}

// All cases are measured against 31.01.2024, so %diff is 2024 minus the date's year: 2024 - 2027
// gives -3, and a bare year "1990" gives 34 and a date shown as 00.00.1990; a % not followed by a
// full placeholder name stays as it is.
TEST(ReminderText, Placeholders) {
    const struct {
        const wchar_t* what;
        const wchar_t* date;
        double dayTime;
        const wchar_t* expectedBox;
    } kCases[] = {
        {L"On %dat at %tim", L"1.2.1990", 45000, L"Event: On 01.02.1990 at 12:30:00"},
        {L"In %diff years", L"01.01.2027", 0, L"Event: In -3 years"},
        {L"%diff and %diff", L"01.01.2000", 0, L"Event: 24 and 24"},
        {L"%dat / %diff", L"1990", 0, L"Event: 00.00.1990 / 34"},
        {L"100% sure %di", L"1.1.2000", 0, L"Event: 100% sure %di"},
        // Placeholders next to each other and to stray "%" signs; a trailing "%".
        {L"%%diff%%tim%dat%", L"01.01.2000", 3600, L"Event: %24%01:00:0001.01.2000%"},
        {L"%di%datff%ti", L"5.6.2001", 0, L"Event: %di05.06.2001ff%ti"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        ReminderEntry entry;
        entry.setText(EntryText::What, c.what);
        entry.setText(EntryText::Date, c.date);
        // dayTime is seconds after midnight and feeds %tim, so 45000 prints as 12:30:00 and 3600
        // as 01:00:00.
        entry.dayTime = c.dayTime;
        const ReminderTextContext context{englishTables(), LocalTime{2024, 1, 31, 13, 45, 7, 0}};
        EXPECT_EQ(reminderBoxText(entry, context), c.expectedBox);
    }
}

TEST(ReminderText, PlaceholdersAreReplacedOverTheWholeLine) {
    ReminderEntry entry = annasBirthday();
    entry.setFile(L"C:\\%dat\\x.csv");
    // Three set bits, with bit 30 among them, are counted as three reminders, and %dat is replaced
    // inside the file path as well.
    entry.state.remindMatrix = (1u << 0) | (1u << 1) | (1u << 30);
    const ReminderTextContext context{englishTables(), LocalTime{2024, 6, 22, 9, 0, 5, 0}};
    const std::wstring line = reminderLine(entry, context);
    EXPECT_NE(line.find(L"[File: C:\\22.06.1957\\x.csv]"), std::wstring::npos);
    EXPECT_NE(line.find(L"[Total: 3 Reminder]"), std::wstring::npos);
}

}  // namespace
}  // namespace tindlow
