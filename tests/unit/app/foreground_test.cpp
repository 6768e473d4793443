#include <gtest/gtest.h>

#include "fakes/test_program.h"
#include "model/directory_layout.h"

namespace tindlow {
namespace {

const std::wstring kEvents = L"C:\\P\\_SingleEvents\\Today.csv";
// 09:00 without pre-event reminders: one event-time reminder.
constexpr const char* kCall =
    "What;Text;Date;Time;Pre;Repeat;Interval;Key;Row\r\nCall;Ring the bank;09.12.2026;0,375;0;0;;"
    "[k1];2\r\n";

using Front = FakeDesktop::Front;

// A program started (by default at 08:59:30) whose user then goes on working in another program.
struct UserElsewhere : TestProgram {
    explicit UserElsewhere(int startMinute = 59, int startSecond = 30) {
        fake.files.addFile(kEvents, kCall);
        fake.clock.setTime(8, startMinute, startSecond);
        start();
        fake.desktop.userInput(FakeDesktop::kUsersProgram);
    }
    int id() const { return fake.view.program; }
    // Ticks for the given seconds; the user types in the other program before each when asked.
    void run(int seconds, bool typing) {
        for (int tick = 0; tick < seconds * 2; ++tick) {
            if (typing) {
                fake.desktop.userInput(FakeDesktop::kUsersProgram);
            }
            fake.clock.advanceMilliseconds(500);
            dialog.onTimer();
        }
    }
};

TEST(Foreground, AReminderBoxIsInFrontOfTheProgramTheUserTypesIn) {
    UserElsewhere program;
    FakeDesktop& desktop = program.fake.desktop;
    std::vector<FakeDesktop::Seen> seen;
    bool flashingWhileOpen = false;
    program.fake.boxes.onShow = [&](const FakeMessageBoxes::Box&) {
        seen.push_back(desktop.inFront());
        flashingWhileOpen = desktop.taskbarButtonFlashing(program.id());
        // The window's own flashing runs while the box is open; the user keeps typing.
        program.run(3, true);
        seen.push_back(desktop.inFront());
    };
    program.run(60, true);

    ASSERT_EQ(program.fake.boxes.shown.size(), 1u);
    EXPECT_EQ(program.fake.boxes.shown[0].placement, BoxPlacement::InFront);
    // The system kept the foreground with the user's program and refused every request ...
    EXPECT_EQ(desktop.foreground(), FakeDesktop::kUsersProgram);
    EXPECT_GT(desktop.refusedRequests(program.id()), 0);
    // ... and the box stood in front all the same, with the taskbar button flashing.
    ASSERT_EQ(seen.size(), 2u);
    for (const FakeDesktop::Seen& each : seen) {
        EXPECT_EQ(each.front, Front::Box);
        EXPECT_EQ(each.program, program.id());
        EXPECT_EQ(each.boxText, L"Event: Call Ring the bank\n");
    }
    EXPECT_TRUE(flashingWhileOpen);
    EXPECT_FALSE(program.fake.view.taskbarFlashing);
    EXPECT_FALSE(desktop.taskbarButtonFlashing(program.id()));
}

TEST(Foreground, TheTestReminderIsInFrontOnceTheUserWorksElsewhere) {
    UserElsewhere program;
    program.fake.desktop.userInput(program.id());
    program.choose(MenuCommand::CreateTestReminder);
    FakeDesktop::Seen seen;
    program.fake.boxes.onShow = [&](const FakeMessageBoxes::Box&) {
        seen = program.fake.desktop.inFront();
    };
    program.run(10, true);
    ASSERT_EQ(program.fake.boxes.shown.size(), 1u);
    EXPECT_EQ(seen.front, Front::Box);
    EXPECT_EQ(seen.program, program.id());
}

TEST(Foreground, AfterTheLockTimeOutTheWindowComesToTheFrontWithTheBox) {
    // The user stopped working five minutes before the reminder.
    UserElsewhere program(55, 0);
    FakeDesktop& desktop = program.fake.desktop;
    FakeDesktop::Seen seen;
    program.fake.boxes.onShow = [&](const FakeMessageBoxes::Box&) { seen = desktop.inFront(); };
    program.run(330, false);

    ASSERT_EQ(program.fake.boxes.shown.size(), 1u);
    EXPECT_EQ(seen.front, Front::Box);
    EXPECT_EQ(desktop.foreground(), program.id());
    EXPECT_EQ(desktop.inFront().front, Front::Window);
    EXPECT_FALSE(desktop.taskbarButtonFlashing(program.id()));
}

TEST(Foreground, OtherBoxesStayOrdinaryBoxesOfTheWindow) {
    UserElsewhere program;
    program.fake.files.addFile(L"C:\\P\\_SingleEvents\\Bad.csv",
                               "What;Text;Date;Time;Pre;Repeat;Interval;Key;Row\r\n"
                               "Walk;Dog;09.12.2026;0,5;0;0; 7d ;[k2];2\r\n");
    program.choose(MenuCommand::ReloadAllDataFiles);
    ASSERT_FALSE(program.fake.boxes.shown.empty());
    for (const FakeMessageBoxes::Box& box : program.fake.boxes.shown) {
        EXPECT_EQ(box.placement, BoxPlacement::WithWindow);
    }
}

TEST(Foreground, PopUpSignalHandsTheForegroundOnToTheOtherInstances) {
    FakeClock desktopClock;
    FakeDesktop desktop(desktopClock);
    TestProgram clicked(desktop);
    TestProgram hidden(desktop);
    clicked.start();
    hidden.start();
    hidden.parts().window.hide();
    // The user works in the first instance and asks it to pop up the hidden ones.
    desktop.userInput(clicked.fake.view.program);
    clicked.choose(MenuCommand::PopUpHiddenInstances);
    EXPECT_EQ(clicked.fake.processes.foregroundHandOns, 1);

    // The signal file lies where both instances look.
    ASSERT_TRUE(clicked.fake.files.exists(kPopupSignalFile));
    hidden.fake.files.addFile(kPopupSignalFile, "");
    hidden.ticks(1);

    EXPECT_EQ(desktop.foreground(), hidden.fake.view.program);
    EXPECT_EQ(desktop.inFront().front, Front::Window);
    EXPECT_EQ(desktop.inFront().program, hidden.fake.view.program);
}

}  // namespace
}  // namespace tindlow
