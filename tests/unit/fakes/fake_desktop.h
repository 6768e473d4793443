#pragma once
// The desktop as Windows runs it, so that a test can tell what the user sees in front.
//
// Windows lets a program take the foreground only while it holds it, while the user's last
// input went to it, while it holds a right handed on by a program that could take it (a program
// started by the user holds one from its start; every right ends with the user's next input), or
// once the foreground lock time-out (200 s) has passed since the user's last input. A refused
// request changes nothing but the program's taskbar button, which the system flashes a few
// times. A window or box shown without the foreground stays behind the foreground window; a
// topmost box stands in front of every ordinary window. Minimising a window hides the boxes it
// owns and gives the foreground to the window below, the program the user works in; a normal
// show brings them back.
//
// Program 0 is the program the user works in, which starts with the foreground; each fake
// platform joins as one more program.

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/view.h"

namespace tindlow {

class FakeDesktop {
  public:
    static constexpr int kUsersProgram = 0;
    static constexpr std::uint64_t kLockTimeoutMilliseconds = 200000;

    // What is in front of the user's eyes.
    enum class Front { UsersProgram, Window, Box };
    struct Seen {
        Front front = Front::UsersProgram;
        int program = kUsersProgram;
        std::wstring boxText;  // for a box
    };

    // The clock of the lock time-out.
    explicit FakeDesktop(const Clock& clock) : clock_(clock) {
        programs_.push_back(Program{});
        programs_[0].window = WindowCommand::ShowNormal;
        lastInputAt_ = clock_.tickCount();
    }

    // A program started by the user, with its window not shown yet. Answers its number.
    int addProgram() {
        programs_.push_back(Program{});
        programs_.back().handedRight = true;
        return static_cast<int>(programs_.size()) - 1;
    }

    // The user clicks or types in the program: it takes the foreground, rights handed on end.
    void userInput(int program) {
        lastInputAt_ = clock_.tickCount();
        lastInputTo_ = program;
        for (Program& each : programs_) {
            each.handedRight = false;
        }
        setForeground(program);
    }

    bool mayTakeForeground(int program) const {
        return foreground_ == program || lastInputTo_ == program ||
               programs_.at(static_cast<std::size_t>(program)).handedRight ||
               sinceLastInput() >= kLockTimeoutMilliseconds;
    }

    // A program asks for the foreground for its window (its open box, if any).
    bool requestForeground(int program) {
        Program& asking = at(program);
        if (!mayTakeForeground(program)) {
            ++asking.refusedRequests;
            return false;
        }
        setForeground(program);
        return true;
    }

    // The program hands its right to take the foreground on to every program, if it has one.
    void handOnForegroundRight(int program) {
        if (!mayTakeForeground(program)) {
            return;
        }
        for (Program& each : programs_) {
            each.handedRight = true;
        }
    }

    // A show command on the program's window. A normal show asks for the foreground as
    // activating the window does; minimising gives the foreground away.
    void showWindow(int program, WindowCommand command) {
        at(program).window = command;
        if (command == WindowCommand::ShowNormal) {
            requestForeground(program);
        } else if (foreground_ == program) {
            setForeground(kUsersProgram);
        }
    }

    // A box of the program opens; it is active only where the program may take the foreground.
    void openBox(int program, const std::wstring& text, bool topmost) {
        at(program).boxes.push_back(Box{text, topmost, ++boxesOpened_});
        requestForeground(program);
    }
    // The program's last box closes.
    void closeBox(int program) {
        std::vector<Box>& boxes = at(program).boxes;
        if (!boxes.empty()) {
            boxes.pop_back();
        }
    }

    void flashTaskbarButton(int program, bool flashing) {
        at(program).buttonFlashing = flashing && foreground_ != program;
    }
    bool taskbarButtonFlashing(int program) const { return view(program).buttonFlashing; }
    int refusedRequests(int program) const { return view(program).refusedRequests; }
    int foreground() const { return foreground_; }

    // What the user sees in front: the latest topmost box that is shown, else the foreground
    // program's latest shown box or its window, else the program the user works in.
    Seen inFront() const {
        const Box* best = nullptr;
        int bestProgram = kUsersProgram;
        for (std::size_t index = 1; index < programs_.size(); ++index) {
            for (const Box& box : programs_[index].boxes) {
                if (box.topmost && boxShown(programs_[index]) &&
                    (best == nullptr || box.order > best->order)) {
                    best = &box;
                    bestProgram = static_cast<int>(index);
                }
            }
        }
        if (best != nullptr) {
            return Seen{Front::Box, bestProgram, best->text};
        }
        if (foreground_ != kUsersProgram) {
            const Program& front = view(foreground_);
            if (!front.boxes.empty() && boxShown(front)) {
                return Seen{Front::Box, foreground_, front.boxes.back().text};
            }
            if (front.window == WindowCommand::ShowNormal) {
                return Seen{Front::Window, foreground_, std::wstring()};
            }
        }
        return Seen{};
    }

  private:
    struct Box {
        std::wstring text;
        bool topmost = false;
        std::uint64_t order = 0;
    };
    struct Program {
        // Hide until shown: a window before its first show command is not on the screen.
        WindowCommand window = WindowCommand::Hide;
        std::vector<Box> boxes;
        bool handedRight = false;
        bool buttonFlashing = false;
        int refusedRequests = 0;
    };

    Program& at(int program) { return programs_.at(static_cast<std::size_t>(program)); }
    const Program& view(int program) const {
        return programs_.at(static_cast<std::size_t>(program));
    }
    // Boxes hide with their minimised owner; a hidden owner leaves them shown.
    static bool boxShown(const Program& program) {
        return program.window != WindowCommand::Minimize;
    }
    std::uint64_t sinceLastInput() const {
        const std::uint64_t now = clock_.tickCount();
        return now < lastInputAt_ ? 0 : now - lastInputAt_;
    }
    void setForeground(int program) {
        foreground_ = program;
        // The flashing of the button stops once its window comes to the foreground.
        at(program).buttonFlashing = false;
    }

    const Clock& clock_;
    std::vector<Program> programs_;
    int foreground_ = kUsersProgram;
    int lastInputTo_ = kUsersProgram;
    std::uint64_t lastInputAt_ = 0;
    std::uint64_t boxesOpened_ = 0;
};

}  // namespace tindlow
