/*
 * These tests drive reminders within one day. Each one starts a Morning or TestProgram on fake
 * files, clock, message boxes and shell, then runs the dialog's timer, Reload Data button and
 * close. It checks which boxes come, when and with which icon. It also checks what the program
 * keeps: the remind matrix of today's entry, the reminder text files, log lines and shell opens.
 * Several tests run ticks or a reload from inside a box's onShow callback, so that work happens
 * while a box is open.
 */
#include <gtest/gtest.h>

#include <bit>

#include "fakes/test_program.h"
#include "schedule/emitted_log.h"
#include "ui/control_ids.h"

namespace tindlow {
namespace {

const std::wstring kEvents = L"C:\\P\\_SingleEvents\\Today.csv";
const std::wstring kEmitted = L"C:\\P\\_EmittedReminders\\EmittedReminders.txt";
constexpr const char* kHeader = "What;Text;Date;Time;Pre;Repeat;Interval;Key;Row\r\n";
// 10:00 with one hour of pre-event reminders in three slots: 09:00, 09:20, 09:40.
constexpr const char* kMeeting = "Meeting;Team;09.12.2026;0,416666666666667;60;3;;[k1];2\r\n";
// Lunch is at 12:00, so its three pre-event slots fall at 11:00, 11:20 and 11:40.
constexpr const char* kLunch = "Lunch;With Eva;09.12.2026;0,5;60;3;;[k2];3\r\n";

// The constructor sets only the time of day on the fake clock before start(), so the date comes
// from the clock's own setting.
struct Morning : TestProgram {
    explicit Morning(const std::string& lines, int hour, int minute) {
        fake.files.addFile(kEvents, std::string(kHeader) + lines);
        fake.clock.setTime(hour, minute, 0);
        start();
    }
    // Runs the program until the given time of day, one tick every `step` seconds.
    void runUntil(int hour, int minute, int step = 5) {
        // The loop stops at the first tick at or past this moment. From 08:59:00 with step 5,
        // runUntil(9, 29) ends exactly at 09:29:00 because every tick lands on a multiple of 5
        // seconds.
        const double until = hour * 3600.0 + minute * 60.0;
        while (secondsOfDay() < until) {
            fake.clock.advanceSeconds(step);
            dialog.onTimer();
        }
    }
    double secondsOfDay() const {
        const LocalTime now = fake.clock.localTime();
        return tindlow::secondsOfDay(now).seconds;
    }
    std::uint32_t matrix(const wchar_t* key) {
        const ReminderEntry* entry = dialog.parts().todays.entries().find(key);
        // 0xDEADBEEF is returned when the key is not among today's entries, so a missing entry
        // cannot pass for a matrix of 0.
        return entry ? entry->state.remindMatrix : 0xDEADBEEF;
    }
    std::vector<std::wstring> boxTexts() const {
        std::vector<std::wstring> texts;
        for (const auto& box : fake.boxes.shown)
            texts.push_back(box.text);
        return texts;
    }
    int reminderFiles() const {
        int count = 0;
        for (const auto& path : fake.files.paths()) {
            // The leading space in " Reminders.txt" keeps EmittedReminders.txt out of the count,
            // so only the per-reminder text files are counted.
            if (path.find(L" Reminders.txt") != std::wstring::npos)
                ++count;
        }
        return count;
    }
};

TEST(ReminderCheck, AMorningGivesEverySlotAndTheEventOnce) {
    Morning program(kMeeting, 8, 0);
    std::vector<std::pair<double, BoxIcon>> seen;
    program.fake.boxes.onShow = [&](const FakeMessageBoxes::Box& box) {
        seen.push_back({program.secondsOfDay(), box.icon});
    };
    program.runUntil(11, 0);
    ASSERT_EQ(seen.size(), 4u);
    // The expected moments are 09:00, 09:20, 09:40 and 10:00. The 5-second tolerance matches the
    // tick step, since a box comes on the first tick at or after its slot.
    const double expected[] = {9 * 3600, 9 * 3600 + 1200, 9 * 3600 + 2400, 10 * 3600};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(seen[static_cast<std::size_t>(i)].first, expected[i], 5);
    }
    EXPECT_EQ(seen[0].second, BoxIcon::Information);
    EXPECT_EQ(seen[3].second, BoxIcon::Exclamation);
    // Bits 0 to 2 mark the three pre-event slots, and bit 30 marks the event-time reminder.
    EXPECT_EQ(program.matrix(L"[k1]"), 0b111u | (1u << 30));
    EXPECT_EQ(program.reminderFiles(), 4);
    EXPECT_EQ(program.boxTexts()[0], L"Event: Meeting Team\n");
    EXPECT_TRUE(program.logged(L"[Total: 4 Reminder]"));
    EXPECT_EQ(program.fake.shell.opened.size(), 4u);
    // The complete dictionary's copy is untouched.
    EXPECT_EQ(program.dialog.parts().events.complete().find(L"[k1]")->state.remindMatrix, 0u);
}

// At 09:30, slot 0 (09:00) has been passed by slot 1 (09:20), so slot 0 is skipped. Slot 1 comes
// at once, then slot 2 at 09:40 and the event at 10:00, which gives 0b110 plus bit 30.
TEST(ReminderCheck, AStartInTheMiddleSkipsThePassedSlot) {
    Morning program(kMeeting, 9, 30);
    program.runUntil(11, 0);
    EXPECT_EQ(program.fake.boxes.shown.size(), 3u);
    EXPECT_EQ(program.matrix(L"[k1]"), 0b110u | (1u << 30));
}

// At 10:10 the event time has passed, so no slot or event-time bit is set; only bit 31 marks the
// single post-event reminder.
TEST(ReminderCheck, AStartAfterTheEventGivesOnePostEventReminder) {
    Morning program(kMeeting, 10, 10);
    program.runUntil(12, 0);
    ASSERT_EQ(program.fake.boxes.shown.size(), 1u);
    EXPECT_EQ(program.fake.boxes.shown[0].icon, BoxIcon::Stop);
    EXPECT_EQ(program.matrix(L"[k1]"), 1u << 31);
}

// The 17 characters replaced are the whole time "0,416666666666667", so Meeting also falls at
// 12:00. Its slots and Lunch's then both lie behind 11:30.
TEST(ReminderCheck, TwoDueAtOnceShareOneNumberedBox) {
    // Both pre-event periods have begun when the program starts at 11:30.
    Morning program(
        std::string(kMeeting).replace(std::string(kMeeting).find("0,4166"), 17, "0,5") + kLunch, 11,
        30);
    program.runUntil(11, 31);
    ASSERT_EQ(program.fake.boxes.shown.size(), 1u);
    EXPECT_EQ(program.fake.boxes.shown[0].text,
              L"1) Event: Meeting Team\n2) Event: Lunch With Eva\n");
    EXPECT_EQ(program.dialog.parts().reminders.lastReminders().writeIndex, 2);
    std::wstring file;
    for (const auto& [path, bytes] : program.fake.files.files()) {
        if (path.find(L" Reminders.txt") != std::wstring::npos)
            file = path;
    }
    const std::string bytes = *program.fake.files.fileBytes(file);
    // The reminder file starts with FF FE and then "1) " in 2-byte little-endian code units, which
    // is UTF-16LE with a byte order mark.
    EXPECT_EQ(bytes.substr(0, 2), "\xFF\xFE");
    EXPECT_EQ(bytes.substr(2, 6), std::string("1\0)\0 \0", 6));
    EXPECT_TRUE(program.logged(L"Event: Lunch With Eva [Input Date: 09.12.2026]"));
}

TEST(ReminderCheck, NothingIsEmittedWhileTheBoxIsOpen) {
    Morning program(kMeeting, 8, 59);
    // The first box stays open for 30 minutes; ticks keep running inside it.
    program.fake.boxes.onShow = [&](const FakeMessageBoxes::Box&) {
        // Only the first box runs the nested ticks, so a box shown during them cannot nest again.
        // Slot 1 falls due at 09:20 inside the open box but comes only after the box closes.
        if (program.fake.boxes.shown.size() == 1)
            program.runUntil(9, 29);
    };
    program.runUntil(9, 30);
    EXPECT_EQ(program.fake.boxes.shown.size(), 2u);  // slot 0, then slot 1 after the close
    EXPECT_EQ(program.matrix(L"[k1]"), 0b11u);
    EXPECT_TRUE(program.parts().reminders.flashing() ||
                program.parts().reminders.flashCounter() == -1);
}

TEST(ReminderCheck, AnUnshownBoxReportsAndKeepsTheCheckOpen) {
    Morning program(kMeeting, 8, 59);
    // An answer of 0 from the first box counts as a box that was not shown. That is logged with
    // the Windows error text, and a second box still comes by 09:25.
    program.fake.boxes.answers = {0};
    program.runUntil(9, 25);
    EXPECT_EQ(program.fake.boxes.shown.size(), 2u);
    EXPECT_TRUE(program.logged(L"An error has occurred. The Windows error code was: "));
}

TEST(ReminderCheck, AFailedShellOpenIsReported) {
    Morning program(kMeeting, 8, 59);
    // A shell result of 2 counts as a failed open, and the error code set on the fake appears in
    // the logged report.
    program.fake.shell.result = 2;
    program.fake.shell.error = 1155;
    program.runUntil(9, 1);
    EXPECT_TRUE(program.logged(L"An error has occurred. The Windows error code was: 1155"));
}

TEST(ReminderCheck, AReloadInTheMiddleOfTheDayDoesNotRepeat) {
    Morning program(kMeeting, 8, 59);
    program.runUntil(9, 5);
    ASSERT_EQ(program.fake.boxes.shown.size(), 1u);
    program.dialog.onButton(ids::kReloadData);  // Reload Data
    // Reload Data keeps the slot-0 bit, so slot 0 is not given again. Slot 1 still comes between
    // 09:19 and 09:21.
    EXPECT_EQ(program.matrix(L"[k1]"), 1u);
    program.runUntil(9, 19);
    EXPECT_EQ(program.fake.boxes.shown.size(), 1u);
    program.runUntil(9, 21);
    EXPECT_EQ(program.fake.boxes.shown.size(), 2u);
}

TEST(ReminderCheck, ARestartOnTheSameDayDoesNotRepeat) {
    Morning first(kMeeting, 8, 59);
    first.runUntil(9, 5);
    first.dialog.onClose();
    ASSERT_EQ(first.fake.boxes.shown.size(), 1u);

    TestProgram second;
    // The second run reads the files the first wrote at close. Its 60 ticks of 5 seconds end near
    // 09:11, before slot 1, so the only way a box could come is a repeat of slot 0.
    second.fake.files = first.fake.files;
    second.fake.clock.set(first.fake.clock.localTime());
    second.fake.clock.advanceSeconds(60);
    second.start();
    for (int i = 0; i < 60; ++i) {
        second.fake.clock.advanceSeconds(5);
        second.dialog.onTimer();
    }
    EXPECT_TRUE(second.fake.boxes.shown.empty());
    EXPECT_EQ(second.dialog.parts().todays.entries().find(L"[k1]")->state.remindMatrix, 1u);
}

TEST(ReminderCheck, ATickInsideALoadersBoxNeitherRemindsNorReloads) {
    TestProgram program;
    // A line whose periods overlap makes the loader show a box; the day changes while it is open.
    program.fake.files.addFile(
        kEvents, std::string(kHeader) + kMeeting + "Daily;x;01.12.2026;0,5;0;1;1;[d];3\r\n");
    program.fake.clock.setTime(9, 10, 0);
    program.start();
    program.ticks(1);  // gives slot 0 of the meeting
    ASSERT_EQ(program.dialog.parts().todays.entries().find(L"[k1]")->state.remindMatrix, 1u);
    // Only boxes shown after this index, that is during and after the reload, are checked for
    // reminder text.
    const size_t boxesBefore = program.fake.boxes.shown.size();
    int nestedBoxes = 0;
    program.fake.boxes.onShow = [&](const FakeMessageBoxes::Box& box) {
        if (box.text.find(L"must not overlap") != std::wstring::npos) {
            program.ticks(3);
            ++nestedBoxes;
        }
    };
    program.dialog.onButton(ids::kReloadData);
    EXPECT_EQ(nestedBoxes, 1);
    for (size_t i = boxesBefore; i < program.fake.boxes.shown.size(); ++i) {
        EXPECT_EQ(program.fake.boxes.shown[i].text.find(L"Event:"), std::wstring::npos);
    }
    EXPECT_EQ(program.dialog.parts().todays.entries().find(L"[k1]")->state.remindMatrix, 1u);
}

TEST(Reload, ADayChangeInsideALoadersBoxIsTakenByTheLoadingsEnd) {
    TestProgram program;
    program.fake.files.addFile(kEvents,
                               std::string(kHeader) + "Daily;x;01.12.2026;0,5;0;1;1;[d];2\r\n");
    program.fake.clock.setTime(23, 59, 58);
    program.start();
    // The helper counts the log lines that report a reading of the event file. Each loading writes
    // one.
    auto readings = [&] {
        int count = 0;
        for (const auto& line : program.logLines()) {
            if (line.find(L"Reading C:\\P\\_SingleEvents\\Today.csv:") != std::wstring::npos)
                ++count;
        }
        return count;
    };
    int depth = 0;
    // Only the outermost box runs the nested ticks, which carry the clock from 23:59:58 past
    // midnight while the loader's box is open.
    program.fake.boxes.onShow = [&](const FakeMessageBoxes::Box&) {
        if (depth++ == 0)
            program.ticks(6);  // crosses midnight inside the box
    };
    program.dialog.onButton(ids::kReloadData);
    // Start-up and the button; today's reminders are built when the loading ends, for the new
    // day, and no change of day ever reads the files again.
    EXPECT_EQ(readings(), 2);
    EXPECT_EQ(program.parts().todays.builtFor(), (DayMonthYear{10, 12, 2026}));
    // Further ticks on the new day neither read the file again nor rebuild today's reminders for a
    // different date.
    program.ticks(6);
    EXPECT_EQ(readings(), 2);
    EXPECT_EQ(program.parts().todays.builtFor(), (DayMonthYear{10, 12, 2026}));
}

}  // namespace
}  // namespace tindlow
