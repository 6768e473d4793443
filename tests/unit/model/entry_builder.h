#pragma once
#include <cstdint>
#include <string_view>

#include "model/reminder_entry.h"

namespace tindlow {

// Builds the entries the tests need, one named field at a time, so that a test shows only what
// matters to it:
//     ReminderEntry dentist = EntryBuilder(L"[k1]").what(L"Dentist ").date(L"22.06.2024");
// Every field not named keeps the value of a newly made entry.
class EntryBuilder {
  public:
    explicit EntryBuilder(std::wstring_view key = {}) { column(EntryText::Key, key); }

    EntryBuilder& column(EntryText which, std::wstring_view text) {
        entry_.setText(which, text);
        return *this;
    }
    EntryBuilder& what(std::wstring_view text) { return column(EntryText::What, text); }
    EntryBuilder& text(std::wstring_view text) { return column(EntryText::Text, text); }
    // The date text, which the entry also parses into its start date.
    EntryBuilder& date(std::wstring_view text) { return column(EntryText::Date, text); }
    EntryBuilder& row(std::wstring_view number) { return column(EntryText::RowNumber, number); }
    EntryBuilder& file(std::wstring_view path) {
        entry_.setFile(path);
        return *this;
    }

    EntryBuilder& at(TimeOfDay dayTime) {
        entry_.dayTime = dayTime;
        return *this;
    }
    EntryBuilder& recurring(int incType, std::int32_t interval, std::int32_t dayPointer = 0) {
        entry_.incType = RecurrenceKind{incType};
        entry_.interval = interval;
        entry_.dayPointer = dayPointer;
        return *this;
    }
    // Reminders from `pre` seconds before the event in `repeat` steps, until `post` after it.
    EntryBuilder& periods(double pre, double post, std::int32_t repeat = 0) {
        entry_.preTrigger = pre;
        entry_.postTrigger = post;
        entry_.repeat = repeat;
        return *this;
    }
    EntryBuilder& state(const ReminderState& state) {
        entry_.state = state;
        return *this;
    }

    ReminderEntry build() const { return entry_; }
    operator ReminderEntry() const { return entry_; }  // NOLINT: reads as the entry it builds

  private:
    ReminderEntry entry_;
};

}  // namespace tindlow
