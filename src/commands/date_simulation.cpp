/*
 * Makes the date simulation report for one date. simulatedDay turns the date text and the current
 * time of day into the day to scan, and writeSimulationText writes the header, the numbered lines
 * and the note for a day without lines. writeDateSimulation fills that with a scan of a complete
 * dictionary. StreamedDateSimulation instead receives entries one at a time during a loading
 * through entryTaken and writes its kept lines afterwards with write. dateSimulation collects the
 * written pieces into a text and a list.
 */
#include "commands/date_simulation.h"

#include "model/text_forms.h"

namespace tindlow {

namespace {

// The date comes from the text, the time of day from now, and both form the day cursor.
ScanDay simulatedDay(const std::wstring& dateText, const LocalTime& now) {
    const DayMonthYear date = parseDateText(dateText);
    const TimeOfDay time = secondsOfDay(now);
    return ScanDay{momentOf(dayNumberOf(date.day, date.month, date.year), time), time};
}

// The header, the lines numbered in the order given, or the word that there are none.
template <typename ForEachLine>
void writeSimulationText(const std::wstring& dateText, const TextTables& texts, TextSink& out,
                         ForEachLine forEachLine) {
    out.write(texts.messages[Message::DateSimulation] + dateText + L"\n");
    std::int64_t number = 0;
    forEachLine([&](const std::wstring& line) { out.write(numberedLineText(++number, line)); });
    // The note is written only when no line was numbered.
    if (number == 0) {
        out.write(texts.messages[Message::NoEventsOnSimulatedDay]);
    }
}

}  // namespace

void writeDateSimulation(const Dictionary& complete, const std::wstring& dateText,
                         const LocalTime& now, const TextTables& texts, TextSink& out) {
    writeSimulationText(dateText, texts, out, [&](const auto& write) {
        scanDay(complete, simulatedDay(dateText, now), std::wstring(), texts, now, write);
    });
}

StreamedDateSimulation::StreamedDateSimulation(const std::wstring& dateText, const LocalTime& now,
                                               const TextTables& texts)
    : dateText_(dateText), texts_(texts), scanner_(simulatedDay(dateText, now), texts, now) {}

// The key is read into the reused key_ and looked up first. A line on the day is appended and its
// index is stored under the key, replacing an earlier index. A key whose later entry gives no line
// is erased, so the last entry of a key decides.
void StreamedDateSimulation::entryTaken(ReminderEntry&& entry) {
    key_.clear();
    entry.texts().appendTo(EntryText::Key, key_);
    const auto kept = lineOfKey_.find(std::wstring_view(key_));
    if (scanner_.lineFor(entry, line_)) {
        lines_.append(line_);
        if (kept != lineOfKey_.end()) {
            kept->second = lines_.size() - 1;
        } else {
            lineOfKey_.emplace(key_, lines_.size() - 1);
        }
    } else if (kept != lineOfKey_.end()) {
        // A later line of the key replaces the earlier one, which fell on the day.
        lineOfKey_.erase(kept);
    }
}

void StreamedDateSimulation::write(TextSink& out) const {
    writeSimulationText(dateText_, texts_, out, [&](const auto& write) {
        std::wstring line;
        // The map gives the lines in key order, each copied out of lines_ into one buffer.
        for (const auto& [key, index] : lineOfKey_) {
            line.clear();
            lines_.appendTo(index, line);
            write(line);
        }
    });
}

DateSimulationResult dateSimulation(const Dictionary& complete, const std::wstring& dateText,
                                    const LocalTime& now, const TextTables& texts) {
    // Collector appends each written piece to text and also keeps it as its own log line.
    class Collector : public TextSink {
      public:
        void write(const std::wstring& text) override {
            result.text += text;
            result.logLines.push_back(text);
        }
        DateSimulationResult result;
    };
    Collector collector;
    writeDateSimulation(complete, dateText, now, texts, collector);
    return std::move(collector.result);
}

}  // namespace tindlow
