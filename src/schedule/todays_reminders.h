#pragma once
#include <cstdint>
#include <string>

#include "model/calendar.h"
#include "model/dictionary.h"
#include "platform/clock.h"
#include "platform/file_system.h"
#include "schedule/given_reminders.h"
#include "schedule/reminder_check.h"

namespace tindlow {

// Today's reminders: the entries whose remind period touches the day they were built for, each
// holding the reminders given for its current occurrence. The one owner of that state: it builds
// the entries from the complete dictionary, answers what is due and records it as given, and keeps
// the emitted reminders log, which carries the given reminders across reloads and runs.
//
// The given reminders are held per occurrence (see GivenReminders) for the whole run, so a
// rebuild for another day, an event file away for one loading or a failed save loses none.
class TodaysReminders {
  public:
    // `logPath` is the emitted reminders log; it is read when it is used, so the layout of the
    // program directory may be settled after construction.
    TodaysReminders(FileSystem& files, const std::wstring& logPath)
        : files_(files), logPath_(logPath) {}
    // The path is kept by reference: a temporary would be gone before it is used.
    TodaysReminders(FileSystem& files, std::wstring&& logPath) = delete;
    TodaysReminders(const TodaysReminders&) = delete;
    TodaysReminders& operator=(const TodaysReminders&) = delete;

    // Builds today's entries for the day of `now`: every entry of the complete dictionary whose
    // occurrence of that day has a remind period touching it, with the reminders given for that
    // occurrence, from this run and from the emitted reminders log. Answers 0, or the error of the
    // log's rewrite when it dropped outdated lines or lacked what this run has given (the file then
    // keeps its lines).
    [[nodiscard]] int rebuild(const Dictionary& complete, const LocalTime& now,
                              Duration defaultPostTrigger);
    // The moment the entries were built at, and its day; none before the first rebuild.
    const LocalTime& builtAt() const { return builtAt_; }
    DayMonthYear builtFor() const { return dateOf(builtAt_); }

    // The reminders that fall due at `now`, in key order; each is recorded as given.
    DueReminders collectDue(const LocalTime& now, std::int32_t executionLoopPeriod);

    // The test reminder joins today's entries, replacing one given before; its state is never
    // remembered.
    void putTestReminder(ReminderEntry entry);

    // Writes the given reminders to the emitted reminders log, merged with what it holds, less
    // what is outdated at `nowSec`. Answers 0 or the error; on an error the file keeps its
    // previous content and nothing is lost while the program runs.
    [[nodiscard]] int save(Moment nowSec, Duration defaultPostTrigger);

    const Dictionary& entries() const { return today_; }
    const std::wstring& logPath() const { return logPath_; }

  private:
    // Moves the entry on to the occurrence whose reminders `nowSec` belongs to, when that is no
    // longer the one it holds.
    void followWindow(ReminderEntry& entry, Moment nowSec);

    FileSystem& files_;
    const std::wstring& logPath_;
    Dictionary today_;
    GivenReminders given_;
    LocalTime builtAt_{0, 0, 0, 0, 0, 0, 0};
    Moment lastCollectSec_ = -kNeverSec.seconds;
};

}  // namespace tindlow
