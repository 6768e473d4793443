// An event file in the program directory of an in-memory file system, loaded as the dialog loads
// it, then everything the program does with the entries of one day. The header line, which the
// reader skips, may begin with the day of the loading as "DD.MM.YYYY hh:mm:ss" (otherwise
// 15.06.2025 12:00:00).
//
// - The complete dictionary holds what the lines gave, the later line of a key winning; today's
//   reminders are its entries whose occurrence of the day has a remind period touching the day.
//   A second loading into the same dictionary (the reload, which reuses its storage) and a
//   rebuild give them again, and the reload keeps no skipped line of the first. No key holds the
//   log's field separator or is the test reminder's; the key lookup finds the line of every
//   entry's key.
// - The reminder check gives each slot of an entry at most once, the pre-event slots in their
//   order, and the reminder after the event only when the one at the event was missed.
// - A short preview and look-back give the report of a scan of every day.
// - Every reminder text has its placeholders filled.
// - The emitted reminders log: a restore never clears a bit or lowers a last output; a save
//   and a restore into the entries without their state give back the state of every entry whose
//   occurrence is the one of its last output.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "commands/key_lookup.h"
#include "fakes/fake_clock.h"
#include "fakes/fake_file_system.h"
#include "fakes/fake_message_boxes.h"
#include "fakes/recording_log.h"
#include "fuzz_support.h"
#include "input/event_input.h"
#include "input/skipped_lines.h"
#include "model/calendar.h"
#include "model/date_text.h"
#include "model/dictionary.h"
#include "model/error_boxes.h"
#include "model/lenient_number.h"
#include "model/reserved_keys.h"
#include "model/text_forms.h"
#include "model/text_tables.h"
#include "reports/event_preview.h"
#include "reports/literal_day_scan.h"
#include "schedule/emitted_log.h"
#include "schedule/event_computation.h"
#include "schedule/remind_window.h"
#include "schedule/reminder_check.h"
#include "schedule/reminder_text.h"
#include "schedule/todays_reminders.h"

namespace tindlow {
namespace {

const std::wstring kSingleEvents = L"C:\\P\\_SingleEvents\\";
const std::wstring kPeriodicEvents = L"C:\\P\\_PeriodicEvents\\";
const std::wstring kEventFile = L"C:\\P\\_SingleEvents\\Fuzz.csv";
const std::wstring kLogFile = L"C:\\P\\_EmittedReminders\\EmittedReminders.txt";
constexpr double kPostTrigger = 259200.0;

LocalTime loadingTime(std::string_view bytes) {
    LocalTime now{2025, 6, 15, 12, 0, 0, 0};
    const std::wstring header = fuzz::byteText(bytes.substr(0, 19));
    if (header.size() < 10 || !checkDateText(header.substr(0, 10))) {
        return now;
    }
    const DayMonthYear date = parseDateText(header.substr(0, 10));
    if (date.year < 1901 || date.year > 2999 || date.month < 1 || date.month > 12 || date.day < 1 ||
        date.day > monthLength(date.month, date.year)) {
        return now;
    }
    now.day = date.day;
    now.month = date.month;
    now.year = date.year;
    if (header.size() == 19 && header[10] == L' ' && header[13] == L':' && header[16] == L':') {
        now.hour = leadingInt(header.substr(11, 2)) % 24;
        now.minute = leadingInt(header.substr(14, 2)) % 60;
        now.second = leadingInt(header.substr(17, 2)) % 60;
    }
    return now;
}

bool same(double a, double b) {
    return a == b || (std::isnan(a) && std::isnan(b));
}

bool sameEntry(const ReminderEntry& a, const ReminderEntry& b) {
    return a.sKey() == b.sKey() && a.sWhat() == b.sWhat() && a.sText() == b.sText() &&
           a.sDate() == b.sDate() && a.sTime() == b.sTime() && a.sPretrigg() == b.sPretrigg() &&
           a.sRepeat() == b.sRepeat() && a.sInterval() == b.sInterval() &&
           a.sRowNumber() == b.sRowNumber() && a.sFile() == b.sFile() &&
           same(a.dayTime.seconds, b.dayTime.seconds) &&
           same(a.preTrigger.seconds, b.preTrigger.seconds) &&
           same(a.postTrigger.seconds, b.postTrigger.seconds) &&
           same(a.state.nextAskSec.seconds, b.state.nextAskSec.seconds) &&
           same(a.state.nextEventTimeSec.seconds, b.state.nextEventTimeSec.seconds) &&
           same(a.state.triggerEventTimeSec.seconds, b.state.triggerEventTimeSec.seconds) &&
           same(a.state.lastOutputSec.seconds, b.state.lastOutputSec.seconds) &&
           a.repeat == b.repeat && a.interval == b.interval && a.incType == b.incType &&
           a.dayPointer == b.dayPointer && a.state.remindMatrix == b.state.remindMatrix;
}

void checkSameDictionary(const Dictionary& actual,
                         const std::map<std::wstring, ReminderEntry>& expected, const char* what) {
    FUZZ_CHECK_MSG(actual.size() == expected.size(),
                   std::string(what) + ": " + std::to_string(actual.size()) + " entries, " +
                       std::to_string(expected.size()) + " expected");
    auto it = expected.begin();
    for (const ReminderEntry& entry : actual) {
        const std::wstring key = entry.sKey();
        FUZZ_CHECK_MSG(key == it->first && sameEntry(entry, it->second),
                       std::string(what) + ": key \"" + fuzz::printable(key) + "\"");
        FUZZ_CHECK(actual.find(key) == &entry);
        ++it;
    }
}

// Every entry the reader made, in the order of the lines.
class ReadEntries : public LoadObserver {
  public:
    void entryRead(const std::wstring&, std::size_t, const ReminderEntry& entry) override {
        entries.push_back(entry);
    }
    void lineProblem(const std::wstring&, std::size_t, const std::wstring& text) override {
        FUZZ_CHECK(!text.empty());
    }
    std::vector<ReminderEntry> entries;
};

struct Loading {
    Loading(const FileSystem& files, Dictionary& complete, SkippedLines& skipped)
        : input{files,        log, errorBoxes, englishTables(), complete,
                kPostTrigger, 2,   L"----",    &read,           &skipped} {}

    RecordingLog log;
    FakeMessageBoxes boxes;
    std::int32_t counter = 0;
    ErrorBoxes errorBoxes{boxes, counter};
    ReadEntries read;
    EventInput input;
};

// Reads the event files into the complete dictionary and the skipped lines; answers the entries
// the reader made, in the order of the lines.
std::vector<ReminderEntry> load(const FileSystem& files, Dictionary& complete,
                                SkippedLines& skipped) {
    Loading loading(files, complete, skipped);
    NetworkPathState state = NetworkPathState::None;
    EventFileLists lists;
    loadEventFiles(loading.input, kSingleEvents, kPeriodicEvents, L"", state, lists);
    return std::move(loading.read.entries);
}

void checkLoading(const FakeFileSystem& files, const LocalTime& now, Dictionary& complete,
                  SkippedLines& skipped, TodaysReminders& todays) {
    const std::vector<ReminderEntry> entries = load(files, complete, skipped);
    std::map<std::wstring, ReminderEntry> expectedComplete;
    for (const ReminderEntry& entry : entries) {
        // The log keeps no state for these keys: their reminders would come again at every
        // reload.
        FUZZ_CHECK_MSG(entry.sKey().find(kEmittedFieldSeparator) == std::wstring::npos &&
                           entry.sKey() != kTestReminderKey,
                       fuzz::printable(entry.sKey()));
        expectedComplete.insert_or_assign(entry.sKey(), entry);
    }
    // Today's reminders: the entries the complete dictionary kept whose relevant occurrence's
    // remind window touches the day, each with that occurrence. A line of a key that a later line
    // replaced is none of them.
    std::map<std::wstring, ReminderEntry> expectedToday;
    for (const auto& [key, entry] : expectedComplete) {
        const std::optional<RelevantOccurrence> occurrence = relevantOccurrence(
            eventRuleOf(entry), entry.preTrigger, entry.postTrigger, nowSeconds(now));
        if (remindPeriodOf(occurrence, entry.preTrigger, now) == RemindPeriod::Today) {
            ReminderEntry computed = entry;
            computed.state.nextEventTimeSec = occurrence->eventTimeSec;
            computed.state.followingWindowSec = occurrence->followingWindowSec;
            expectedToday.emplace(key, computed);
        }
    }
    checkSameDictionary(complete, expectedComplete, "complete dictionary");
    FUZZ_CHECK(todays.rebuild(complete, now, kPostTrigger) == 0);
    checkSameDictionary(todays.entries(), expectedToday, "today's dictionary");
    const std::size_t skippedCount = skipped.size();

    // The reload: the same lines into the dictionary that holds them already, and today's
    // reminders built again from it.
    load(files, complete, skipped);
    checkSameDictionary(complete, expectedComplete, "complete dictionary after a reload");
    FUZZ_CHECK_MSG(skipped.size() == skippedCount, std::to_string(skipped.size()) +
                                                       " skipped lines after a reload, " +
                                                       std::to_string(skippedCount) + " before");
    FUZZ_CHECK(todays.rebuild(complete, now, kPostTrigger) == 0);
    checkSameDictionary(todays.entries(), expectedToday, "today's dictionary after a reload");

    // The lookup of every entry's key finds the line its entry was made of.
    for (const auto& [key, entry] : expectedComplete) {
        const std::optional<KeyLocation> location = locateKey(complete, skipped, key);
        FUZZ_CHECK_MSG(
            location && location->key == key && location->rowNumber == entry.sRowNumber(),
            fuzz::printable(key));
        FUZZ_CHECK(location->workbookPath == L"C:\\P\\_SingleEvents\\Fuzz.xlsm");
    }
}

// The reminder check every 20 minutes over a day and a half from the loading's time.
void checkReminderCheck(TodaysReminders& todays, const LocalTime& start) {
    const Dictionary& today = todays.entries();
    FakeClock clock(start);
    for (int step = 0; step < 108; ++step) {
        const LocalTime now = clock.localTime();
        const double nowSec = nowSeconds(now).seconds;
        // The reminders given so far, per entry, for the occurrence it holds.
        std::map<std::wstring, std::pair<double, std::uint32_t>> before;
        for (const ReminderEntry& entry : today) {
            const std::wstring key = entry.sKey();
            before[key] = {entry.state.nextEventTimeSec.seconds, entry.state.remindMatrix};
        }
        // What was given before for the occurrence an entry holds now: nothing when it has
        // moved on to another occurrence since.
        auto givenBefore = [&](const ReminderEntry& entry) {
            const auto& [event, matrix] = before[entry.sKey()];
            return event == entry.state.nextEventTimeSec.seconds ? matrix : 0u;
        };
        const DueReminders due = todays.collectDue(now, 2);
        for (const ReminderEntry& entry : due.entries) {
            const std::uint32_t added = entry.state.remindMatrix & ~givenBefore(entry);
            const std::string detail = "key \"" + fuzz::printable(entry.sKey()) + "\" at " +
                                       fuzz::printable(formatDateTime(nowSec));
            FUZZ_CHECK_MSG(added != 0 && (added & (added - 1)) == 0, detail);
            FUZZ_CHECK_MSG(today.find(entry.sKey())->state.lastOutputSec.seconds == nowSec, detail);
            const std::uint32_t slotBits =
                entry.preTrigger.seconds > 0.0 && entry.repeat > 0
                    ? (1u << std::min(entry.repeat, kMaxPreEventSlots)) - 1
                    : 0u;
            FUZZ_CHECK_MSG((added & (slotBits | 3u << kAtEventBit)) == added, detail);
            FUZZ_CHECK_MSG((entry.state.remindMatrix & 3u << kAtEventBit) != 3u << kAtEventBit,
                           detail);
            // Pre-event slots come in their order: none after it was given before it.
            FUZZ_CHECK_MSG(added > slotBits || (entry.state.remindMatrix & slotBits) < (added << 1),
                           detail);
        }
        for (const ReminderEntry& entry : today) {
            const std::uint32_t held = givenBefore(entry);
            FUZZ_CHECK((entry.state.remindMatrix & held) == held);
        }
        clock.advanceSeconds(1200);
    }
}

// The preview and the look-back against the scan of every day; each line carries the event
// found on its day as its trigger date, so equal reports have equal event times.
void checkPreview(const Dictionary& complete, const LocalTime& now) {
    for (const bool lookBack : {false, true}) {
        const PreviewResult report = eventPreview(complete, now, 4, lookBack, L"", englishTables());
        const PreviewResult expected =
            literal::eventPreview(complete, now, 4, lookBack, L"", englishTables());
        FUZZ_CHECK_MSG(report.reportText == expected.reportText,
                       std::string(lookBack ? "look-back" : "preview") + ":\n" +
                           fuzz::printable(report.reportText) + "\nexpected:\n" +
                           fuzz::printable(expected.reportText));
        FUZZ_CHECK(report.logLines == expected.logLines);
    }
}

bool holdsPlaceholder(const std::wstring& text) {
    return text.find(L"%diff") != std::wstring::npos || text.find(L"%dat") != std::wstring::npos ||
           text.find(L"%tim") != std::wstring::npos;
}

void checkTexts(const Dictionary& complete, const LocalTime& now) {
    const ReminderTextContext context{englishTables(), now};
    const ReminderTextContext preview{englishTables(), now, true, {29, 2, 2028}};
    for (const ReminderEntry& entry : complete) {
        const std::wstring key = entry.sKey();
        for (const ReminderTextContext* c : {&context, &preview}) {
            const std::wstring line = reminderLine(entry, *c);
            const std::wstring box = reminderBoxText(entry, *c);
            FUZZ_CHECK_MSG(!holdsPlaceholder(line), fuzz::printable(line));
            FUZZ_CHECK_MSG(!holdsPlaceholder(box), fuzz::printable(box));
            FUZZ_CHECK(line.starts_with(L"Event: ") && box.starts_with(L"Event: "));
        }
    }
}

// A state for an entry, made from its key: some bits, and a last output now, a day ago or four
// days ago (then its line is older than the post-event period and leaves the file), but never
// before the first day of the calendar, where no clock time lies.
void giveState(ReminderEntry& entry, double nowSec) {
    std::uint32_t hash = 2166136261u;
    for (const wchar_t c : entry.sKey()) {
        hash = (hash ^ static_cast<std::uint32_t>(c)) * 16777619u;
    }
    entry.state.remindMatrix = hash & 0xC000000Fu;
    const double daysAgo = (hash >> 8) % 3 == 2 ? 4.0 : static_cast<double>((hash >> 8) % 3);
    entry.state.lastOutputSec = std::max(nowSec - daysAgo * 86400.0, kSecondsPerDay);
}

void checkEmittedLog(FakeFileSystem& files, const Dictionary& today, const LocalTime& now) {
    const double nowSec = nowSeconds(now).seconds;
    Dictionary given = today;
    for (ReminderEntry& entry : given) {
        const std::wstring key = entry.sKey();
        giveState(entry, nowSec);
    }
    GivenReminders run;
    FUZZ_CHECK(saveEmittedLog(files, kLogFile, given, run, nowSec, kPostTrigger) == 0);

    // Into the entries with their state: nothing is lost.
    Dictionary kept = given;
    FUZZ_CHECK(restoreEmittedLog(files, kLogFile, kept, run, nowSec, kPostTrigger) == 0);
    for (const ReminderEntry& entry : given) {
        const std::wstring key = entry.sKey();
        const ReminderEntry* after = kept.find(key);
        FUZZ_CHECK(after != nullptr);
        FUZZ_CHECK_MSG(
            (after->state.remindMatrix & entry.state.remindMatrix) == entry.state.remindMatrix &&
                after->state.lastOutputSec.seconds >= entry.state.lastOutputSec.seconds,
            fuzz::printable(key));
    }

    // Into the entries of a new loading in a new run: every state comes back, because every
    // entry still has the occurrence it was given for (the test reminder's is never kept).
    FUZZ_CHECK(saveEmittedLog(files, kLogFile, given, run, nowSec, kPostTrigger) == 0);
    Dictionary restored = today;
    GivenReminders nextRun;
    FUZZ_CHECK(restoreEmittedLog(files, kLogFile, restored, nextRun, nowSec, kPostTrigger) == 0);
    for (const ReminderEntry& entry : given) {
        const std::wstring key = entry.sKey();
        const ReminderEntry* after = restored.find(key);
        FUZZ_CHECK(after != nullptr);
        if (entry.state.remindMatrix == 0 || key == kTestReminderKey) {
            continue;
        }
        FUZZ_CHECK_MSG(after->state.remindMatrix == entry.state.remindMatrix &&
                           after->state.lastOutputSec.seconds == entry.state.lastOutputSec.seconds,
                       "key \"" + fuzz::printable(key) + "\": bits " +
                           std::to_string(entry.state.remindMatrix) + " at " +
                           std::to_string(entry.state.lastOutputSec.seconds) + " saved, " +
                           std::to_string(after->state.remindMatrix) + " at " +
                           std::to_string(after->state.lastOutputSec.seconds) + " restored");
    }
}

}  // namespace
}  // namespace tindlow

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tindlow;
    const std::string_view bytes = fuzz::bytesOf(data, size);
    const LocalTime now = loadingTime(bytes);
    FakeFileSystem files;
    files.addDirectory(kPeriodicEvents);
    files.addDirectory(L"C:\\P\\_EmittedReminders");
    files.addFile(kEventFile, std::string(bytes));

    Dictionary complete;
    SkippedLines skipped;
    TodaysReminders todays(files, kLogFile);
    checkLoading(files, now, complete, skipped, todays);
    // Today's entries as built, before the reminder check gives any of their reminders.
    const Dictionary today = todays.entries();
    checkReminderCheck(todays, now);
    checkPreview(complete, now);
    checkTexts(complete, now);
    checkEmittedLog(files, today, now);
    return 0;
}
