#pragma once
#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "input/event_input.h"
#include "model/dictionary.h"
#include "model/line_store.h"
#include "model/text_tables.h"
#include "platform/clock.h"
#include "reports/event_preview.h"
#include "reports/text_sink.h"

namespace tindlow {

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
