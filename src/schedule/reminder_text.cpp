#include "schedule/reminder_text.h"

#include <bit>
#include <string_view>

#include "model/text_forms.h"

namespace tindlow {

namespace {

bool startsWithAt(const std::wstring& text, std::size_t at, std::wstring_view word) {
    return text.compare(at, word.size(), word) == 0;
}

// Fills %diff (years between the date text and the reference year), %dat (the date text as
// DD.MM.YYYY) and %tim (the time of day) into text[from..], in one pass from left to right.
// Every placeholder starts with "%" and no filled-in value holds one, so this is the same as
// replacing all of each in turn, and a line without "%" is left as it is.
void fillPlaceholders(std::wstring& text, std::size_t from, const ReminderEntry& entry,
                      const ReminderTextContext& context) {
    const std::size_t first = text.find(L'%', from);
    if (first == std::wstring::npos) {
        return;
    }
    const std::wstring rest = text.substr(first);
    text.resize(first);
    const DayMonthYear& input = entry.startDate();
    const std::int64_t referenceYear =
        context.previewMode ? context.cursorDate.year : context.now.year;
    for (std::size_t at = 0; at < rest.size();) {
        if (rest[at] == L'%' && startsWithAt(rest, at, L"%diff")) {
            appendIntText(text, referenceYear - input.year);
            at += 5;
        } else if (rest[at] == L'%' && startsWithAt(rest, at, L"%dat")) {
            appendDate(text, input);
            at += 4;
        } else if (rest[at] == L'%' && startsWithAt(rest, at, L"%tim")) {
            appendTimeOfDay(text, entry.dayTime);
            at += 4;
        } else {
            text += rest[at];
            ++at;
        }
    }
}

}  // namespace

std::wstring withPlaceholdersFilled(std::wstring text, const ReminderEntry& entry,
                                    const ReminderTextContext& context) {
    fillPlaceholders(text, 0, entry, context);
    return text;
}

void appendReminderLine(std::wstring& line, const ReminderEntry& entry,
                        const ReminderTextContext& context) {
    const auto& m = context.texts.messages;
    const std::size_t start = line.size();
    const EntryTexts& texts = entry.texts();
    const auto text = [&texts, &line](EntryText which) { texts.appendTo(which, line); };
    line.reserve(start + texts.size(EntryText::What) + texts.size(EntryText::Text) +
                 texts.size(EntryText::Date) + entry.sFile().size() +
                 texts.size(EntryText::RowNumber) + texts.size(EntryText::Key) + 160);
    line.append(m[Message::Event]).append(L": ");
    text(EntryText::What);
    text(EntryText::Text);
    line.append(L" [").append(m[Message::InputDate]);
    text(EntryText::Date);
    line.append(L"]");
    line.append(L" [").append(m[Message::TriggerDate]);
    if (context.previewMode) {
        appendDateTime(line, context.eventTimeSec);
        line.append(L"]");
    } else {
        line.append(nowStamp(context.now, L" ", L":"))
            .append(L"] [Total: ")
            .append(intText(std::popcount(entry.state.remindMatrix)))
            .append(L" Reminder]");
    }
    line.append(L" [").append(m[Message::FileLabel]).append(entry.sFile());
    line.append(L"] [").append(m[Message::LineLabel]);
    text(EntryText::RowNumber);
    line.append(L"] [Key: ");
    text(EntryText::Key);
    line.append(L"]");
    // The placeholders are filled over this line only.
    fillPlaceholders(line, start, entry, context);
}

std::wstring reminderLine(const ReminderEntry& entry, const ReminderTextContext& context) {
    std::wstring line;
    appendReminderLine(line, entry, context);
    return line;
}

std::wstring reminderBoxText(const ReminderEntry& entry, const ReminderTextContext& context) {
    std::wstring text =
        context.texts.messages[Message::Event] + L": " + entry.sWhat() + entry.sText();
    fillPlaceholders(text, 0, entry, context);
    return text;
}

}  // namespace tindlow
