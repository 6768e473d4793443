#pragma once
// One loading's surroundings for the event reader and loader tests: an in-memory file system,
// the recorded log and boxes, the complete dictionary and the keyed lines skipped, and today's
// reminders built from them for 15.06.2025 12:00.

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

#include "fakes/fake_file_system.h"
#include "fakes/fake_message_boxes.h"
#include "fakes/recording_log.h"
#include "input/event_input.h"
#include "model/dictionary.h"
#include "model/error_boxes.h"
#include "model/text_tables.h"
#include "schedule/todays_reminders.h"

namespace tindlow {

inline std::string fixtureBytes(const std::string& name) {
    std::ifstream in(std::string(TINDLOW_TEST_DATA) + "/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct EventInputHarness {
    FakeFileSystem files;
    RecordingLog log;
    FakeMessageBoxes boxes;
    std::int32_t boxCounter = 0;
    ErrorBoxes errorBoxes{boxes, boxCounter};
    Dictionary complete;
    SkippedLines skipped;
    EventInput input{files,    log,      errorBoxes, englishTables(),
                     complete, 259200.0, 1,          std::wstring(500, L'-'),
                     nullptr,  &skipped};
    const LocalTime now{2025, 6, 15, 12, 0, 0, 0};
    const std::wstring emittedLog = L"C:\\P\\_EmittedReminders\\EmittedReminders.txt";
    TodaysReminders todays{files, emittedLog};

    const std::wstring& dash() const { return input.dashLine; }

    // Today's reminders built from what was read, as the program builds them after a loading.
    const Dictionary& today() {
        EXPECT_EQ(todays.rebuild(complete, now, input.defaultPostTrigger), 0);
        return todays.entries();
    }

    // The texts of the boxes shown so far that begin with `start`.
    std::vector<std::wstring> boxesStartingWith(const std::wstring& start) const {
        std::vector<std::wstring> texts;
        for (const auto& box : boxes.shown) {
            if (box.text.starts_with(start)) {
                texts.push_back(box.text);
            }
        }
        return texts;
    }
};

}  // namespace tindlow
