// The small fakes behave as the platform does where the engine could come to rely on it.
#include <gtest/gtest.h>

#include "fakes/fake_platform.h"

namespace tindlow {
namespace {

TEST(FakeView, AppliesMinimiseHideAndShowAsTheWindowSystemDoes) {
    FakeView view;
    const ScreenRect normal = view.windowRect();
    view.command(WindowCommand::Minimize);
    EXPECT_TRUE(view.isMinimized());
    EXPECT_TRUE(view.visible);
    // A minimised window is parked off the screen.
    EXPECT_EQ(view.windowRect(), FakeView::kMinimizedRect);
    view.command(WindowCommand::Hide);
    EXPECT_FALSE(view.visible);
    EXPECT_TRUE(view.isMinimized());
    view.command(WindowCommand::ShowNormal);
    EXPECT_TRUE(view.visible);
    EXPECT_FALSE(view.isMinimized());
    EXPECT_EQ(view.windowRect(), normal);
}

// Windows' foreground rule, as the tests of what a user sees rely on it.
TEST(FakeDesktop, GrantsTheForegroundOnlyAsTheSystemDoes) {
    FakeClock clock;
    FakeDesktop desktop(clock);
    const int program = desktop.addProgram();
    // Started by the user, it may take the foreground once at its start.
    desktop.showWindow(program, WindowCommand::ShowNormal);
    EXPECT_EQ(desktop.foreground(), program);

    desktop.userInput(FakeDesktop::kUsersProgram);
    EXPECT_FALSE(desktop.requestForeground(program));
    EXPECT_EQ(desktop.inFront().front, FakeDesktop::Front::UsersProgram);
    // An ordinary box stays behind, a topmost one stands in front without the foreground; both
    // hide while their window is minimised.
    desktop.openBox(program, L"ordinary", false);
    EXPECT_EQ(desktop.inFront().front, FakeDesktop::Front::UsersProgram);
    desktop.openBox(program, L"topmost", true);
    EXPECT_EQ(desktop.inFront().boxText, L"topmost");
    desktop.showWindow(program, WindowCommand::Minimize);
    EXPECT_EQ(desktop.inFront().front, FakeDesktop::Front::UsersProgram);
    desktop.showWindow(program, WindowCommand::ShowNormal);
    EXPECT_EQ(desktop.inFront().boxText, L"topmost");
    desktop.closeBox(program);
    desktop.closeBox(program);
    EXPECT_EQ(desktop.refusedRequests(program), 4);

    // A right handed on by the program the user works in lasts until the next input.
    desktop.handOnForegroundRight(FakeDesktop::kUsersProgram);
    desktop.userInput(FakeDesktop::kUsersProgram);
    EXPECT_FALSE(desktop.requestForeground(program));
    desktop.handOnForegroundRight(FakeDesktop::kUsersProgram);
    EXPECT_TRUE(desktop.requestForeground(program));
    EXPECT_EQ(desktop.inFront().front, FakeDesktop::Front::Window);

    // Minimising gives the foreground away; after the lock time-out without input any program
    // may take it.
    desktop.showWindow(program, WindowCommand::Minimize);
    desktop.userInput(FakeDesktop::kUsersProgram);
    clock.advanceSeconds(199);
    EXPECT_FALSE(desktop.requestForeground(program));
    clock.advanceSeconds(1);
    desktop.showWindow(program, WindowCommand::ShowNormal);
    EXPECT_EQ(desktop.foreground(), program);
}

// A failure comes with the system's reason in its own result, as the real platform reads it at
// once; nothing has to ask for a last error afterwards.
TEST(FakePlatform, FailuresAnswerTheirReasonWithTheResult) {
    FakePlatform fake;
    fake.shell.result = 2;
    fake.shell.error = 1155;
    const ShellResult opened = fake.shell.open(L"C:\\P\\x.txt");
    EXPECT_FALSE(opened.opened);
    EXPECT_EQ(opened.error, 1155u);

    EXPECT_EQ(fake.files.readFile(L"C:\\P\\missing.txt").systemError, 2u);
    fake.files.addFile(L"C:\\P\\locked.txt", "x");
    fake.files.lock(L"C:\\P\\locked.txt");
    EXPECT_EQ(fake.files.readFile(L"C:\\P\\locked.txt").systemError, 32u);

    fake.boxes.answers = {0};
    EXPECT_EQ(fake.boxes.show(L"text", L"caption", BoxIcon::Information), 0);
    EXPECT_EQ(fake.boxes.showFailure(), fake.boxes.failureError);
}

}  // namespace
}  // namespace tindlow
