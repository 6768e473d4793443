/*
 * Builds the texts that menu commands show or log: numbered process id lines, the last reminders
 * read newest first from a ring of slots, the message for a failed clipboard copy, a test reminder
 * entry, and the date simulation report. The date simulation has two paths that share simulatedDay
 * and writeSimulationText. writeDateSimulation scans a complete dictionary in one go.
 * StreamedDateSimulation is fed each entry through entryTaken during a loading and writes the kept
 * lines later with write. dateSimulation gathers writeDateSimulation's output into both a joined
 * text and a list of log lines.
 */
#include "commands/command_menu.h"

#include <algorithm>

#include "model/reserved_keys.h"
#include "model/text_forms.h"
#include "reports/event_preview.h"

namespace tindlow {

std::vector<std::wstring> runningInstanceLines(const std::vector<std::uint32_t>& ids,
                                               const TextTables& texts) {
    std::vector<std::wstring> lines;
    lines.reserve(ids.size());
    // The pre-increment numbers from 1, so ids {4711, 815} give the lines "1) ...4711" and "2)
    // ...815".
    std::int64_t number = 0;
    for (std::uint32_t id : ids) {
        lines.push_back(intText(++number) + L") " + texts.messages[Message::ProcessId] +
                        intText(id));
    }
    return lines;
}

LastRemindersOutput lastRemindersOutput(const LastReminders& ring) {
    LastRemindersOutput output;
    const std::size_t size = ring.texts.size();
    // The slot just before writeIndex is read first as the newest, wrapping round. With 5 slots
    // and writeIndex 0, i = 1 reads (0 + 5 - 1) % 5 = 4 and i = 2 reads 3. Adding size before
    // subtracting keeps the unsigned index from going below zero, and an empty ring never enters
    // the loop, so there is no modulo by zero.
    for (std::size_t i = 1; i <= size; ++i) {
        const std::wstring& slot = ring.texts[(ring.writeIndex + size - i) % size];
        // Slots never filled are empty, so the list ends there and the numbers stay contiguous
        // from 1.
        if (slot.empty()) {
            break;
        }
        output.lines.push_back(slot);
        output.text += intText(static_cast<std::int64_t>(i)) + L") " + slot + L"\n";
    }
    return output;
}

std::optional<Message> clipboardFailure(ClipboardResult result) {
    switch (result) {
        case ClipboardResult::Ok:
            return std::nullopt;
        case ClipboardResult::OpenFailed:
            return Message::ClipboardNotOpened;
        case ClipboardResult::EmptyFailed:
            return Message::ClipboardNotEmptied;
        case ClipboardResult::AllocFailed:
        // AllocFailed and SetFailed break out to the shared ClipboardNotFilled, as does any value
        // no case names.
        case ClipboardResult::SetFailed:
            break;
    }
    return Message::ClipboardNotFilled;
}

ReminderEntry testReminderEntry(ProgramSeconds nowSec, const std::wstring& commandText,
                                const TextTables& tables) {
    const auto& messages = tables.messages;
    ReminderEntry entry;
    EntryTextViews texts{};
    // The lambda returns a reference into the array, so each assignment below lands in the slot of
    // its EntryText before setTexts takes them all at once.
    const auto text = [&texts](EntryText which) -> std::wstring_view& {
        return texts[static_cast<std::size_t>(which)];
    };
    text(EntryText::Key) = kTestReminderKey;
    text(EntryText::What) = messages[Message::TestReminder];
    text(EntryText::Date) = L"09.09.1928";
    text(EntryText::Time) = L"0.5";
    text(EntryText::Pretrigg) = L"1440";
    text(EntryText::Repeat) = L"1";
    text(EntryText::Interval) = L"365";
    text(EntryText::RowNumber) = L"-";
    entry.setTexts(texts);
    entry.setFile(commandText);
    // The recurrence is set by hand to yearly with interval 1, independent of the Repeat and
    // Interval texts.
    entry.repeat = 1;
    entry.interval = 1;
    entry.incType = RecurrenceKind::Years;
    // The texts above are not turned into numbers: the entry falls due by these two times.
    entry.state.nextAskSec = nowSec + 1.0;
    // The event lies one second after the ask, so the ask comes first: now 1000.0 gives ask 1001.0
    // and event 1002.0.
    entry.state.nextEventTimeSec = nowSec + 2.0;
    return entry;
}

namespace {

// The day cursor is the moment of the given date at the current time of day taken from now, and
// the same time of day goes with it into the ScanDay.
ScanDay simulatedDay(const std::wstring& dateText, const LocalTime& now) {
    const DayMonthYear date = parseDateText(dateText);
    const SecondsOfDay time = secondsOfDay(now);
    return ScanDay{momentOf(dayNumberOf(date.day, date.month, date.year), time), time};
}

// The header, the lines numbered in the order given, or the word that there are none.
template <typename ForEachLine>
void writeSimulationText(const std::wstring& dateText, const TextTables& texts, TextSink& out,
                         ForEachLine forEachLine) {
    out.write(texts.messages[Message::DateSimulation] + dateText + L"\n");
    std::int64_t number = 0;
    forEachLine([&](const std::wstring& line) { out.write(numberedLineText(++number, line)); });
    // number counts only the lines actually written, so the note appears exactly when no line
    // came.
    if (number == 0) {
        out.write(texts.messages[Message::NoEventsOnSimulatedDay]);
    }
}

}  // namespace

void writeDateSimulation(const Dictionary& complete, const std::wstring& dateText,
                         const LocalTime& now, const TextTables& texts, TextSink& out) {
    writeSimulationText(dateText, texts, out, [&](const auto& write) {
        // The numbering callback from writeSimulationText is handed on to scanDay as its output.
        scanDay(complete, simulatedDay(dateText, now), std::wstring(), texts, now, write);
    });
}

StreamedDateSimulation::StreamedDateSimulation(const std::wstring& dateText, const LocalTime& now,
                                               const TextTables& texts)
    : dateText_(dateText), texts_(texts), scanner_(simulatedDay(dateText, now), texts, now) {}

void StreamedDateSimulation::entryTaken(ReminderEntry&& entry) {
    key_.clear();
    entry.texts().appendTo(EntryText::Key, key_);
    const auto kept = lineOfKey_.find(std::wstring_view(key_));
    if (scanner_.lineFor(entry, line_)) {
        lines_.append(line_);
        if (kept != lineOfKey_.end()) {
            kept->second = lines_.size() - 1;
        } else {
            // emplace copies key_, which is reused for the next entry.
            lineOfKey_.emplace(key_, lines_.size() - 1);
        }
    } else if (kept != lineOfKey_.end()) {
        // A later line of the key replaces the earlier one, which fell on the day.
        lineOfKey_.erase(kept);
    }
}

// Lines come out in the map's key order, not in reading order. Each is copied from lines_ into one
// reused buffer before it is numbered.
void StreamedDateSimulation::write(TextSink& out) const {
    writeSimulationText(dateText_, texts_, out, [&](const auto& write) {
        std::wstring line;
        for (const auto& [key, index] : lineOfKey_) {
            line.clear();
            lines_.appendTo(index, line);
            write(line);
        }
    });
}

DateSimulationResult dateSimulation(const Dictionary& complete, const std::wstring& dateText,
                                    const LocalTime& now, const TextTables& texts) {
    // Each piece written is kept twice, joined into text and on its own in logLines, so
    // logLines[0] is the header with its line end.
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
