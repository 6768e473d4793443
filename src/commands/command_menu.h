#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "input/event_input.h"
#include "model/dictionary.h"
#include "model/line_store.h"
#include "model/text_tables.h"
#include "platform/clipboard.h"
#include "platform/clock.h"
#include "reports/event_preview.h"
#include "reports/text_sink.h"
#include "schedule/reminder_check.h"

namespace tindlow {

// Running instances: the numbered lines "1) Tindlow Process ID = 4711", ...
std::vector<std::wstring> runningInstanceLines(const std::vector<std::uint32_t>& ids,
                                               const TextTables& texts);

// The last reminders, newest first: the slot texts as they were logged and the numbered output
// text "1) ...\n2) ...\n". Reading stops at the first empty slot.
struct LastRemindersOutput {
    std::vector<std::wstring> lines;
    std::wstring text;
};
LastRemindersOutput lastRemindersOutput(const LastReminders& ring);

// The box text of a failed clipboard copy; none for success.
std::optional<Message> clipboardFailure(ClipboardResult result);

// The test reminder's entry: due at once (asked at now + 1, its event at now + 2) and marked as
// the test by its fixed key and by the command text as its file.
ReminderEntry testReminderEntry(ProgramSeconds nowSec, const std::wstring& commandText,
                                const TextTables& texts);

// The date simulation for a date text of the form DD.MM.YYYY: one day scan of the complete
// dictionary for that date at the current time of day. `logLines` are the header (with its line
// end) and the numbered lines, or the note for a day without events; `text` is the report.
struct DateSimulationResult {
    std::wstring text;
    std::vector<std::wstring> logLines;
};
DateSimulationResult dateSimulation(const Dictionary& complete, const std::wstring& dateText,
                                    const LocalTime& now, const TextTables& texts);
// The same, each log line of it to `out` as it is made.
void writeDateSimulation(const Dictionary& complete, const std::wstring& dateText,
                         const LocalTime& now, const TextTables& texts, TextSink& out);

// The same text, made while the event files are read by a loading that keeps no entries: only
// the lines of the entries that fall on the day are kept, under their keys, a later line of a key
// replacing the earlier one as in the dictionary. For one date of many thousand entries this
// needs neither the entries nor their sorting.
class StreamedDateSimulation : public LoadObserver {
  public:
    StreamedDateSimulation(const std::wstring& dateText, const LocalTime& now,
                           const TextTables& texts);
    void entryRead(const std::wstring&, std::size_t, const ReminderEntry&) override {}
    void lineProblem(const std::wstring&, std::size_t, const std::wstring&) override {}
    bool entriesKept() const override { return false; }
    void entryTaken(ReminderEntry&& entry) override;
    void write(TextSink& out) const;

  private:
    std::wstring dateText_;
    const TextTables& texts_;
    DayScanner scanner_;
    // The line of each key that falls on the day, in key order (ordinal, as the dictionary's);
    // the lines themselves one byte a character where they fit.
    std::map<std::wstring, std::size_t, std::less<>> lineOfKey_;
    LineStore lines_;
    std::wstring key_;   // storage for the key of the entry taken last
    std::wstring line_;  // and for its line
};

}  // namespace tindlow
