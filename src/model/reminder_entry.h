#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "model/calendar.h"
#include "model/entry_texts.h"

namespace tindlow {

// How an entry recurs. The numbers are those the files and the dictionary report show.
enum class RecurrenceKind : std::int32_t {
    NotUsed = 0,       // never fires
    Single = 1,        // once, on its date
    Days = 2,          // every `interval` days
    Months = 3,        // every `interval` months on the day of its date
    Years = 4,         // every `interval` years on its day and month
    MonthWeekday = 5,  // every `interval` months on the dayPointer-th weekday of its date
    MonthDay = 6,      // every `interval` months on day dayPointer of the month
};

// The kind's number, as the reports print it.
constexpr std::int32_t number(RecurrenceKind kind) {
    return static_cast<std::int32_t>(kind);
}

// The bits of remindMatrix, which the emitted reminders log keeps: bit k for the k-th pre-event
// reminder of the occurrence (k counts up towards the event), one for the reminder at the event
// time and one for the reminder after it.
inline constexpr std::int32_t kMaxPreEventSlots = 30;
inline constexpr std::int32_t kAtEventBit = 30;
inline constexpr std::int32_t kAfterEventBit = 31;

// The event file of entries, shared by every entry read from it.
using SharedPath = std::shared_ptr<const std::wstring>;

// What one event line says, as the reader made it: its texts, kept together in one block
// (EntryTexts) and read through the accessors named after the columns, the event file's path,
// shared with the other lines of the file, the date parsed once when it is set, and the numbers
// read from the columns. Nothing after the loading changes it.
class ParsedLine {
  public:
    std::wstring sKey() const { return texts_.text(EntryText::Key); }
    std::wstring sWhat() const { return texts_.text(EntryText::What); }
    std::wstring sText() const { return texts_.text(EntryText::Text); }
    std::wstring sDate() const { return texts_.text(EntryText::Date); }
    std::wstring sTime() const { return texts_.text(EntryText::Time); }
    std::wstring sPretrigg() const { return texts_.text(EntryText::Pretrigg); }
    std::wstring sRepeat() const { return texts_.text(EntryText::Repeat); }
    std::wstring sInterval() const { return texts_.text(EntryText::Interval); }
    std::wstring sRowNumber() const { return texts_.text(EntryText::RowNumber); }
    const std::wstring& sFile() const;

    const EntryTexts& texts() const { return texts_; }
    // Day, month and year of sDate as the computations read it.
    const DayMonthYear& startDate() const { return startDate_; }
    // Ordinal order of the keys, as std::wstring compares.
    int compareKey(std::wstring_view key) const { return texts_.compare(EntryText::Key, key); }
    int compareKey(const ParsedLine& other) const {
        return texts_.compare(EntryText::Key, other.texts_);
    }

    void setTexts(const EntryTextViews& texts);
    void setText(EntryText which, std::wstring_view text);
    void setFile(SharedPath path) { file_ = std::move(path); }
    void setFile(std::wstring_view path);

    TimeOfDay dayTime = 0.0;
    Duration preTrigger;   // before the event: when the reminders begin
    Duration postTrigger;  // after the event: how long it is still reminded of
    std::int32_t repeat = 0;
    std::int32_t interval = 0;
    RecurrenceKind incType = RecurrenceKind::NotUsed;
    std::int32_t dayPointer = 0;

  private:
    DayMonthYear startDate_;
    EntryTexts texts_;
    SharedPath file_;
};

// The longest post-event period an entry can have: the initialization file's [RemindHours] is
// taken up to this many hours.
inline constexpr std::int32_t kLongestRemindHours = 23999;

// Where the reminders of an entry's current occurrence stand. Only today's reminders change it:
// building them sets the event time, the reminder check moves the next check on and records
// what it gave, and the emitted reminders log brings back what was given before.
struct ReminderState {
    Moment nextAskSec = 0.0;
    Moment nextEventTimeSec = 0.0;
    Moment triggerEventTimeSec = 0.0;
    Moment lastOutputSec = 0.0;
    // When the window of the occurrence after the current one begins: the entry is looked at
    // again then, whatever its own reminders wait for.
    Moment followingWindowSec = kNeverSec;
    std::uint32_t remindMatrix = 0;
};

// One entry of a dictionary, held by value: the line and the state of its reminders.
struct ReminderEntry : ParsedLine {
    ReminderState state;
};

}  // namespace tindlow
