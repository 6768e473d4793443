#pragma once
// What a loading in the benchmarks needs around it: the window's numbered log list over a view,
// message boxes that are answered at once, the error box budget, the complete dictionary with the
// skipped lines, and today's reminders, built for 02.01.2026 12:00 from what was read.

#include <cstdint>
#include <string>

#include "fakes/fake_view.h"
#include "input/event_input.h"
#include "input/skipped_lines.h"
#include "model/dictionary.h"
#include "model/error_boxes.h"
#include "model/text_tables.h"
#include "platform/clock.h"
#include "platform/file_system.h"
#include "platform/message_boxes.h"
#include "platform/view.h"
#include "schedule/todays_reminders.h"
#include "ui/log_list.h"

namespace tindlow {

// The window's list as the benchmarks need it: it takes the number of rows and, like a list
// that is not on the screen, never asks for their texts.
class ListlessView : public FakeView {
  public:
    void setLogLineCount(int count) override { rows = count; }
    int rows = 0;
};

class SilentBoxes : public MessageBoxes {
  public:
    int showPlaced(const std::wstring&, const std::wstring&, BoxIcon, BoxPlacement) override {
        return 1;
    }
    std::uint32_t showFailure() const override { return 0; }
};

struct LoadingSurroundings {
    // The emitted reminders log lies in the program directory of `files`; the benchmarks have
    // none there, so building today's reminders reads nothing and writes nothing.
    LoadingSurroundings(FileSystem& files, View& view)
        : log(view),
          emittedLog(files.currentDirectory() + L"\\_EmittedReminders\\EmittedReminders.txt"),
          todays(files, emittedLog),
          input{files,    log,      errorBoxes, englishTables(),
                complete, 259200.0, 1,          std::wstring(500, L'-'),
                nullptr,  &skipped} {}

    // What the window does after every loading: today's reminders built from the entries read.
    // Answers 0 or the error of the log's rewrite.
    [[nodiscard]] int buildTodaysReminders() {
        return todays.rebuild(complete, now, input.defaultPostTrigger);
    }

    const LocalTime now{2026, 1, 2, 12, 0, 0, 0};
    LogList log;
    SilentBoxes boxes;
    std::int32_t boxCounter = 0;
    ErrorBoxes errorBoxes{boxes, boxCounter};
    Dictionary complete;
    SkippedLines skipped;
    const std::wstring emittedLog;
    TodaysReminders todays;
    EventInput input;
};

}  // namespace tindlow
