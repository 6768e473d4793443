#pragma once
#include <cstdint>
#include <limits>
#include <optional>

#include "model/calendar.h"
#include "model/reminder_entry.h"
#include "platform/clock.h"

namespace tindlow {

// Which reminder of an entry's current occurrence falls due at a moment: a pre-event slot (0 up
// to 29, counting towards the event), the reminder at the event time, the one after the event,
// or nothing.
class Due {
  public:
    enum class Kind : std::uint8_t { Nothing, PreEvent, AtEvent, AfterEvent };

    static constexpr Due nothing() { return Due(Kind::Nothing, 0); }
    static constexpr Due preEvent(std::int32_t slot) { return Due(Kind::PreEvent, slot); }
    static constexpr Due atEvent() { return Due(Kind::AtEvent, 0); }
    static constexpr Due afterEvent() { return Due(Kind::AfterEvent, 0); }

    constexpr Kind kind() const { return kind_; }
    constexpr std::int32_t slot() const { return slot_; }
    // The bit of remindMatrix that records the reminder; none for nothing.
    constexpr std::uint32_t matrixBit() const {
        switch (kind_) {
            case Kind::PreEvent:
                return 1u << slot_;
            case Kind::AtEvent:
                return 1u << kAtEventBit;
            case Kind::AfterEvent:
                return 1u << kAfterEventBit;
            case Kind::Nothing:
                break;
        }
        return 0;
    }
    friend constexpr bool operator==(const Due&, const Due&) = default;

  private:
    constexpr Due(Kind kind, std::int32_t slot) : kind_(kind), slot_(slot) {}
    Kind kind_;
    std::int32_t slot_;
};

// Where an occurrence's remind period lies, seen from the day of a moment.
enum class RemindPeriod {
    Over,   // it ended before the moment
    Today,  // it touches the day
    Later,  // it begins after the day
};

// Everything the event computation reads from an entry, with the date text parsed once: a
// preview or a search asks the same entry for many reference dates.
struct EventRule {
    DayMonthYear start;      // the date text as read
    DayNumber startDay = 0;  // its day number
    RecurrenceKind kind = RecurrenceKind::NotUsed;
    std::int32_t interval = 0;
    std::int32_t dayPointer = 0;
    TimeOfDay dayTime = 0.0;
    Moment storedEventTimeSec = 0.0;  // the entry's nextEventTimeSec, kept where no grid applies
};

EventRule eventRuleOf(const ReminderEntry& entry);

// Whether the event time depends on the reference date at all: without a grid (interval 0,
// unknown kinds) the stored event stays, kind 0 is never and a single event is its start date.
bool ruleFollowsReferenceDate(const EventRule& rule);

// The Months kind places an occurrence on the start day without limiting it to the month, so in
// a month that lacks that day it runs over into the next one (31.11. is 01.12.). The occurrence
// of the grid month one interval before the reference's event month can therefore still lie
// ahead: on every reference day up to and including its day it is the current occurrence. This
// is its day number; it depends on the reference month only. kNoRunOverDay for the other kinds
// and without a grid.
inline constexpr DayNumber kNoRunOverDay = std::numeric_limits<DayNumber>::min();
DayNumber runOverDayOf(const EventRule& rule, const DayMonthYear& referenceDate);

// The time of the occurrence that belongs to the reference date: what computeEvent stores.
Moment eventTimeOf(const EventRule& rule, const DayMonthYear& referenceDate);

// Finds the occurrence of the entry that belongs to the reference date and stores its time in
// nextEventTimeSec. The reference date is always passed in, so no caller can compute with the
// wrong one.
void computeEvent(ReminderEntry& entry, const DayMonthYear& referenceDate);

// The preview's test: an event time falls on the day that begins at dayStart (program seconds)
// when it lies in [dayStart, dayStart + 86400) and is not never.
bool eventFallsOnDay(Moment eventTimeSec, Moment dayStart);

// A period kept within the bounds of a moment (boundedMoment): NaN reads as 0.
Duration boundedLength(Duration length);

// The end of an occurrence's remind window: the end of the day in which its post-event period
// ends.
Moment remindWindowEnd(Moment eventTimeSec, Duration postTrigger);

// Which reminder of the line's current occurrence is due at `now`; moves the state's nextAskSec
// on. The line only tells the periods; the occurrence is the state's nextEventTimeSec.
Due evaluateDue(const ParsedLine& line, ReminderState& state, const LocalTime& now,
                std::int32_t executionLoopPeriod);

// The day scan's test: the time of the entry's occurrence for the cursor date when it falls
// within [dayStart, dayStart + 86400), else nothing. The entry does not change.
std::optional<Moment> eventOnScannedDay(const ReminderEntry& entry, const DayMonthYear& cursorDate,
                                        Moment dayStart);

}  // namespace tindlow
