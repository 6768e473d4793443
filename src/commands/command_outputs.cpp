/*
 * Builds the texts of several commands: numbered process id lines, the last reminders read newest
 * first from a ring of slots, the message for a failed clipboard copy, and a test reminder entry
 * that falls due at once. Each function reads only its arguments and the text tables and keeps no
 * state.
 */
#include "commands/command_outputs.h"

#include "model/reserved_keys.h"
#include "model/text_forms.h"

namespace tindlow {

std::vector<std::wstring> runningInstanceLines(const std::vector<std::uint32_t>& ids,
                                               const TextTables& texts) {
    std::vector<std::wstring> lines;
    lines.reserve(ids.size());
    // Numbering starts at 1 through the pre-increment.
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
    // With writeIndex 2 in 4 slots, i = 1 reads slot (2 + 4 - 1) % 4 = 1 and i = 2 reads slot 0.
    // Adding size first keeps the unsigned index from going below zero, and zero slots skip the
    // loop.
    for (std::size_t i = 1; i <= size; ++i) {
        const std::wstring& slot = ring.texts[(ring.writeIndex + size - i) % size];
        // The first empty slot ends the list, so unfilled slots are never numbered.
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
        // The last two results share the message after the switch, as does any unnamed value.
        case ClipboardResult::SetFailed:
            break;
    }
    return Message::ClipboardNotFilled;
}

ReminderEntry testReminderEntry(Moment nowSec, const std::wstring& commandText,
                                const TextTables& tables) {
    const auto& messages = tables.messages;
    ReminderEntry entry;
    EntryTextViews texts{};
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
    // These fields give a yearly recurrence of interval 1 without reading the Repeat or Interval
    // texts.
    entry.repeat = 1;
    entry.interval = 1;
    entry.incType = RecurrenceKind::Years;
    // The texts above are not turned into numbers: the entry falls due by these two times.
    entry.state.nextAskSec = nowSec + 1.0;
    // Ask and event are one second apart, both after nowSec, so the ask comes first.
    entry.state.nextEventTimeSec = nowSec + 2.0;
    return entry;
}

}  // namespace tindlow
