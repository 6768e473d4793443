#pragma once
#include <cstdint>
#include <string>

namespace tindlow {

struct Rgb {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

struct ScreenPoint {
    int x = 0;
    int y = 0;
};

struct ScreenRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int width() const { return right - left; }
    int height() const { return bottom - top; }
    friend bool operator==(const ScreenRect&, const ScreenRect&) = default;
};

// The texts of the log list's rows, built when the list needs one.
class LogRows {
  public:
    virtual ~LogRows() = default;
    // Appends the text of row `index` to `out`; nothing for a row that does not exist.
    virtual void appendRowText(int index, std::wstring& out) const = 0;
};

enum class WindowCommand { Hide, ShowNormal, Minimize };

// The dialog window and its controls, addressed by control id. Everything here is a plain
// request; the engine decides when and what.
class View {
  public:
    virtual ~View() = default;

    // Log list. The list holds no texts: it shows `count` rows and takes the text of a row from
    // `rows` when the row comes into sight (or another program asks for it).
    virtual void prepareLogList(const LogRows& rows) = 0;  // font, column and the rows
    virtual void setLogLineCount(int count) = 0;           // fewer than before clears the selection
    virtual int selectedLogLine() const = 0;               // -1 when none
    virtual void setLogTopIndex(int index) = 0;
    virtual void setLogRedraw(bool enabled) = 0;

    // Plain control texts (labels, captions, the days field).
    virtual void setControlText(int controlId, const std::wstring& text) = 0;
    virtual std::wstring controlText(int controlId) const = 0;
    virtual void setFocus(int controlId) = 0;
    virtual bool isChecked(int controlId) const = 0;

    // Drop-down menus.
    virtual void clearCombo(int controlId) = 0;
    virtual void addComboItem(int controlId, const std::wstring& text) = 0;
    virtual void selectComboItem(int controlId, int index) = 0;
    virtual int comboSelection(int controlId) const = 0;
    virtual std::wstring comboItemText(int controlId, int index) const = 0;

    // Push buttons and tooltips.
    virtual void setButtonFace(int controlId, Rgb colour) = 0;  // redraws the button
    // Replaces the control's tooltip with a new one showing the text.
    virtual void setTooltip(int controlId, const std::wstring& text) = 0;

    // The window itself.
    virtual void setAppIcon() = 0;  // big and small window icon
    virtual void startTimer(int id, int periodMilliseconds) = 0;
    virtual void setTitle(const std::wstring& title) = 0;
    // Looks the window up by its complete title; false when the platform finds none.
    virtual bool findByTitle(const std::wstring& title) = 0;
    virtual void command(WindowCommand command) = 0;
    // Asks the system for the foreground for the window (its open box, if any). The system
    // refuses while another program holds it and the user works there.
    virtual void toForeground() = 0;
    // The window's taskbar button flashes until the window comes to the foreground or the
    // flashing is stopped.
    virtual void flashTaskbarButton() = 0;
    virtual void stopTaskbarFlash() = 0;
    virtual ScreenRect windowRect() const = 0;
    virtual bool isMinimized() const = 0;
    virtual ScreenRect controlRect(int controlId) const = 0;
    virtual void moveWindow(int x, int y) = 0;  // keeps size and z-order
    virtual ScreenPoint cursorPos() const = 0;
    virtual int virtualScreenWidth() const = 0;
    virtual int virtualScreenHeight() const = 0;
    virtual void trackMouseLeave() = 0;
    virtual void endDialog() = 0;
};

}  // namespace tindlow
