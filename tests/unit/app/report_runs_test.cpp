/*
 * Tests the Future Events and Missed Events buttons and the two dictionary report commands on a
 * program started over one daily event file. The Reports fixture adds Today.csv before start(),
 * and press() fills the days field before it presses a button. logSince and eventLines read back
 * the log lines that a run added. Each test rebuilds the expected log lines and export text from
 * the same rules. It then compares them with the log, with the UTF-16 file written under _Exports,
 * with the path handed to the shell and with the boxes shown.
 */
#include <gtest/gtest.h>

#include "fakes/test_program.h"
#include "model/text_files.h"
#include "model/text_forms.h"
#include "reports/dictionary_report.h"
#include "ui/control_ids.h"

namespace tindlow {
namespace {

// The full path of the only event file; it appears verbatim in the File label of every expected
// event line.
const std::wstring kEvents = L"C:\\P\\_SingleEvents\\Today.csv";
// Ends in a backslash, so an export's file name is appended directly to build the path the program
// writes to.
const std::wstring kExports = L"C:\\P\\_Exports\\";
// Every day at 12:00; the program starts on 09.12.2026 at 08:30.
constexpr const char* kDailyFile =
    "What;Text;Date;Time;Pre;Repeat;Interval;Key;Row\r\n"
    "Daily;x;01.12.2026;0,5;0;1;1;[d];2\r\n";

// Starts the program over the one daily event, with the fake clock at 09.12.2026 08:30 as the
// comment above says.
struct Reports : TestProgram {
    Reports() {
        // The file has to exist before start(), because the start is when the event files are read
        // in.
        fake.files.addFile(kEvents, kDailyFile);
        start();
    }
    // The days field is set before the button is pressed, because the press reads the field at
    // that moment.
    void press(int controlId, const std::wstring& daysField) {
        fake.view.texts[ids::kDaysField] = daysField;
        dialog.onButton(controlId);
    }
    // The lines logged from `from` on, without their numbers.
    std::vector<std::wstring> logSince(std::size_t from) const {
        std::vector<std::wstring> lines;
        for (std::size_t i = from; i < logLines().size(); ++i) {
            const std::wstring& line = logLines()[i];
            // Log lines carry their number and then three spaces. Everything up to and including
            // those spaces is cut off, leaving only the logged text.
            lines.push_back(line.substr(line.find(L"   ") + 3));
        }
        return lines;
    }
    // Counts the added lines that name the daily event's key. Each occurrence of the event yields
    // one such line.
    std::size_t eventLines(std::size_t from) const {
        std::size_t count = 0;
        for (const std::wstring& line : logSince(from)) {
            count += line.find(L"[Key: [d]]") != std::wstring::npos;
        }
        return count;
    }
};

// The date text of the day that lies `offset` days from the start day. For example, 2 gives
// 11.12.2026 and -1 gives 08.12.2026.
std::wstring dayText(int offset) {
    return formatDate(dateOfDayNumber(dayNumberOf(9, 12, 2026) + offset));
}

// Runs both buttons in both languages. Each run must log the button message and the numbered
// lines, export the header plus the same lines, open that export and show no box.
TEST(PreviewButtons, LogRunAndExportInTheActiveLanguage) {
    struct Labels {
        const wchar_t* event;
        const wchar_t* inputDate;
        const wchar_t* triggerDate;
        const wchar_t* file;
        const wchar_t* line;
    };
    const Labels english{L"Event", L"Input Date: ", L"Trigger Date: ", L"File: ", L"Line: "};
    const Labels german{L"Ereignis", L"Eingabedatum: ", L"Trigger Datum: ", L"Datei: ", L"Zeile: "};
    const struct {
        int button;
        bool german;
        const wchar_t* message;
        const wchar_t* header;
        const wchar_t* suffix;
    } kCases[] = {
        {ids::kFutureEvents, false, L"The 'Future Events' button was pressed.",
         L"Event Preview 11 days:", L" Preview.txt"},
        // The look-back begins with today's event, which is still to come at 08:30.
        {ids::kMissedEvents, false, L"The 'Missed Events' button was pressed.",
         L"Event Loop-back 11 days:", L" Loop-back.txt"},
        {ids::kFutureEvents, true, L"Der Button 'K\u00fcnftige Ereignisse' wurde gedr\u00fcckt.",
         L"Ereignis Vorschau 11 Tage:", L" Vorschau.txt"},
        {ids::kMissedEvents, true, L"Der Button 'Verpasste Ereignisse' wurde gedr\u00fcckt.",
         L"Ereignis R\u00fcckschau 11 Tage:", L" R\u00fcckschau.txt"},
    };
    // Every case gets a fresh program, so no language switch or earlier export carries over.
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.header);
        Reports program;
        // The switch happens before `from` is taken, so its own log lines are not compared.
        if (c.german)
            program.dialog.onButton(ids::kSwitchLanguage);
        const Labels& l = c.german ? german : english;
        const std::size_t from = program.logLines().size();
        const std::size_t boxes = program.fake.boxes.shown.size();
        program.press(c.button, L"11");

        std::wstring report = std::wstring(c.header) + L"\n";
        std::vector<std::wstring> logged{c.message};
        // Eleven days give 12 lines, because today is day 0 and the daily event falls once on each
        // day. Missed Events counts backwards, so the offsets run 0, -1, ..., -11.
        for (int i = 0; i < 12; ++i) {
            const int offset = c.button == ids::kMissedEvents ? -i : i;
            // paddedIntText(i + 1, 2) pads the line number to two digits, giving 01 to 12.
            std::wstring line = paddedIntText(i + 1, 2) + L") " + l.event + L": Daily x [" +
                                l.inputDate + L"01.12.2026] [" + l.triggerDate + dayText(offset) +
                                L" 12:00:00] [" + l.file + kEvents + L"] [" + l.line +
                                L"2] [Key: [d]]\n";
            // The export has the header first; the log instead gets the button message and never
            // the header.
            report += line;
            logged.push_back(line);
        }
        EXPECT_EQ(program.logSince(from), logged);
        // The export is named after the start time, 09.12.2026 08:30:00, written as
        // 2026-12-09_08.30.00, followed by the case's suffix.
        const std::wstring path = kExports + L"2026-12-09_08.30.00" + c.suffix;
        EXPECT_EQ(program.fake.files.fileBytes(path), encodeUtf16LeWithBom(report));
        ASSERT_FALSE(program.fake.shell.opened.empty());
        EXPECT_EQ(program.fake.shell.opened.back(), path);
        // A run that succeeds adds no box to those shown before it.
        EXPECT_EQ(program.fake.boxes.shown.size(), boxes);
    }
}

// Only texts from 1 to 999 change the days value. Anything else keeps the start value of 11, and a
// wrong character or an empty field is also logged.
TEST(PreviewButtons, TheDaysFieldSetsTheDaysValueOnlyFromOneTo999) {
    const struct {
        const wchar_t* field;
        std::int32_t days;
        const wchar_t* logged;
    } kCases[] = {
        {L"12", 12, nullptr},
        {L"1", 1, nullptr},
        {L"999", 999, nullptr},
        {L"0", 11, nullptr},
        {L"1000", 11, nullptr},
        {L"12a", 11, L"Wrong character detected in days input field: a"},
        {L"", 11, L"Attetion, the days input field is empty."},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.field);
        Reports program;
        std::size_t from = program.logLines().size();
        program.press(ids::kFutureEvents, c.field);
        EXPECT_EQ(program.parts().daysInput.days(), c.days);
        // The value covers that many days after today, so 12 days give 13 event lines.
        EXPECT_EQ(program.eventLines(from), static_cast<std::size_t>(c.days) + 1);
        const std::wstring header = L"Event Preview " + intText(c.days) + L" days:\n";
        const auto file = program.fake.files.fileBytes(program.fake.shell.opened.back());
        ASSERT_TRUE(file.has_value());
        // rfind(..., 0) == 0 holds only if the file begins with the encoded header, byte order
        // mark included.
        EXPECT_EQ(file->rfind(encodeUtf16LeWithBom(header), 0), 0u);
        if (c.logged) {
            EXPECT_TRUE(program.logged(c.logged));
        }
        // The days value stays for the next run.
        from = program.logLines().size();
        // "0" is refused, so the run uses the value that was kept. For example, after "12" it
        // still yields 13 lines.
        program.press(ids::kFutureEvents, L"0");
        EXPECT_EQ(program.eventLines(from), static_cast<std::size_t>(c.days) + 1);
    }
}

// With 99 days there are 100 lines, and the numbering grows past its two-digit padding, from 01)
// up to 100).
TEST(PreviewButtons, TheLogListGetsTheNumberedLinesButNotTheHeader) {
    Reports program;
    program.press(ids::kFutureEvents, L"99");
    // The three spaces match the gap between a log line's number and its text.
    EXPECT_TRUE(program.logged(L"   01) Event: Daily x [Input Date: 01.12.2026] [Trigger Date: " +
                               dayText(0) + L" 12:00:00]"));
    EXPECT_TRUE(program.logged(L"   100) Event: Daily x [Input Date: 01.12.2026] [Trigger Date: " +
                               dayText(99) + L" 12:00:00]"));
    // The header goes only into the export, never into the log list.
    EXPECT_FALSE(program.logged(L"Event Preview"));
}

// A shell result of 2 with error 1155 makes the open fail. The last log line reports that code,
// and the written export remains.
TEST(PreviewButtons, AFailedOpenIsReported) {
    Reports program;
    program.fake.shell.result = 2;
    program.fake.shell.error = 1155;
    program.press(ids::kMissedEvents, L"3");
    EXPECT_EQ(program.lastLog(), L"An error has occurred. The Windows error code was: 1155");
    EXPECT_TRUE(program.fake.files.exists(program.fake.shell.opened.back()));
}

// Compares both dictionary reports before and after a preview and a look-back. Any change to an
// entry's state would show up as a difference.
TEST(PreviewButtons, APreviewChangesNoEntry) {
    Reports program;
    auto reports = [&] {
        const AppParts& parts = program.parts();
        return completeReport(parts.events.complete(), parts.todays.builtFor(), englishTables(),
                              parts.dashLine) +
               todaysReport(parts.todays.entries(), englishTables(), parts.dashLine);
    };
    const std::wstring before = reports();
    // The complete report shows the occurrence of the day today's reminders were built for.
    EXPECT_NE(before.find(L"nextEventTimeSec: " +
                          fixed2Text(dayNumberOf(9, 12, 2026) * kSecondsPerDay + 43200) +
                          L" seconds [=>09.12.2026 12:00:00]\n"),
              std::wstring::npos);
    program.press(ids::kFutureEvents, L"11");
    program.press(ids::kMissedEvents, L"11");
    EXPECT_EQ(reports(), before);
}

// Dictionary reports are exported and opened like the previews. A failed open adds no log line to
// the menu's own one.
TEST(DictionaryReportCommands, ExportUnderTheirSuffixAndLeaveNoTraceOfAFailedOpen) {
    const struct {
        int menuIndex;  // commands 10 and 11
        bool german;
        const wchar_t* suffix;
    } kCases[] = {
        {9, false, L" CompleteDictionaryContent.txt"},
        {10, false, L" TodaysDictionaryContent.txt"},
        {9, true, L" KompletterDictionaryInhalt.txt"},
        {10, true, L" HeutigerDictionaryInhalt.txt"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.suffix);
        Reports program;
        if (c.german)
            program.dialog.onButton(ids::kSwitchLanguage);
        // Every case makes the open fail, so the single-line check below also covers the failed
        // open.
        program.fake.shell.result = 2;
        program.fake.shell.error = 1155;
        const std::size_t from = program.logLines().size();
        program.fake.view.comboSelections[ids::kCommandMenu] = c.menuIndex;
        program.dialog.onMenuChoice(ids::kCommandMenu);

        // Index 10 is today's report and index 9 the complete one, matching the cases above.
        const bool todays = c.menuIndex == 10;
        const TextTables& texts = c.german ? germanTables() : englishTables();
        const AppParts& parts = program.parts();
        const std::wstring expected =
            todays ? todaysReport(parts.todays.entries(), texts, parts.dashLine)
                   : completeReport(parts.events.complete(), parts.todays.builtFor(), texts,
                                    parts.dashLine);
        // Guards against comparing two empty reports: the expected text must already contain the
        // daily event's key.
        ASSERT_NE(expected.find(L"Dictionary Key: [d]"), std::wstring::npos);
        const std::wstring path = kExports + L"2026-12-09_08.30.00" + c.suffix;
        EXPECT_EQ(program.fake.files.fileBytes(path), encodeUtf16LeWithBom(expected));
        ASSERT_FALSE(program.fake.shell.opened.empty());
        EXPECT_EQ(program.fake.shell.opened.back(), path);
        // Only the menu's own line.
        EXPECT_EQ(program.logSince(from).size(), 1u);
    }
}

}  // namespace
}  // namespace tindlow
