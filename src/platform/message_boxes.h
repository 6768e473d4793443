#pragma once
#include <cstdint>
#include <string>

namespace tindlow {

enum class BoxIcon { Information, Exclamation, Stop };

// Where a box stands among the windows of the desktop.
enum class BoxPlacement {
    // An ordinary box of the window: in front where the window is, behind the program the user
    // works in when the system keeps the window from the foreground.
    WithWindow,
    // In front of every ordinary window whether or not the system grants the foreground, and
    // asking for the foreground itself: for reminders, which come while the user works in
    // another program.
    InFront,
};

// Modal message boxes with an OK button. Timer ticks keep running, nested, while a box is open.
class MessageBoxes {
  public:
    virtual ~MessageBoxes() = default;
    // Answers the value the box returned (0 when it could not be shown).
    virtual int showPlaced(const std::wstring& text, const std::wstring& caption, BoxIcon icon,
                           BoxPlacement placement) = 0;
    int show(const std::wstring& text, const std::wstring& caption, BoxIcon icon) {
        return showPlaced(text, caption, icon, BoxPlacement::WithWindow);
    }
    // The system's error code of the last box that could not be shown.
    virtual std::uint32_t showFailure() const = 0;
};

}  // namespace tindlow
