#pragma once
#include <windows.h>
// commctrl.h needs the types of windows.h.
#include <commctrl.h>

#include <map>
#include <string>

#include "platform/view.h"

namespace tindlow::win32 {

// The dialog window and its controls. Also remembers what only the window procedure needs to
// draw: the face colours of the owner-drawn buttons.
class Win32View : public View {
  public:
    explicit Win32View(HINSTANCE instance) : instance_(instance) {}
    ~Win32View() override;

    void attach(HWND dialog) { dialog_ = dialog; }
    HWND dialog() const { return dialog_; }
    bool endRequested() const { return endRequested_; }
    // Draws an owner-drawn push button with its current face colour.
    void drawButton(const DRAWITEMSTRUCT& item) const;
    HICON bigIcon() const { return icon_; }

    void prepareLogList(const LogRows& rows) override;
    void setLogLineCount(int count) override;
    int selectedLogLine() const override;
    void setLogTopIndex(int index) override;
    void setLogRedraw(bool enabled) override;
    // Draws a row of the log list from the log's text of it.
    void drawLogRow(const DRAWITEMSTRUCT& item);
    // Answers the list's (or another program's) request for a row's text.
    void fillLogRowText(NMLVDISPINFOW& info);

    void setControlText(int controlId, const std::wstring& text) override;
    std::wstring controlText(int controlId) const override;
    void setFocus(int controlId) override;
    bool isChecked(int controlId) const override;

    void clearCombo(int controlId) override;
    void addComboItem(int controlId, const std::wstring& text) override;
    void selectComboItem(int controlId, int index) override;
    int comboSelection(int controlId) const override;
    std::wstring comboItemText(int controlId, int index) const override;

    void setButtonFace(int controlId, Rgb colour) override;
    void setTooltip(int controlId, const std::wstring& text) override;

    void setAppIcon() override;
    void startTimer(int id, int periodMilliseconds) override;
    void setTitle(const std::wstring& title) override;
    bool findByTitle(const std::wstring& title) override;
    void command(WindowCommand command) override;
    void toForeground() override;
    void flashTaskbarButton() override;
    void stopTaskbarFlash() override;
    ScreenRect windowRect() const override;
    bool isMinimized() const override;
    ScreenRect controlRect(int controlId) const override;
    void moveWindow(int x, int y) override;
    ScreenPoint cursorPos() const override;
    int virtualScreenWidth() const override;
    int virtualScreenHeight() const override;
    void trackMouseLeave() override;
    void endDialog() override;

  private:
    HWND item(int controlId) const { return GetDlgItem(dialog_, controlId); }
    // Draws what the log list has left to draw, unless its redraw is switched off.
    void paintLogListNow();
    // Tells the list the number of rows it has not been told yet.
    void applyLogLineCount();

    HINSTANCE instance_;
    HWND dialog_ = nullptr;
    HFONT logFont_ = nullptr;
    HICON icon_ = nullptr;
    HICON smallIcon_ = nullptr;
    bool endRequested_ = false;
    bool logRedraw_ = true;
    const LogRows* logRows_ = nullptr;
    // The number of rows the list shows, and the number it is to show once it draws again.
    int shownLogLines_ = 0;
    int logLines_ = 0;
    std::wstring logRowText_;  // the storage of the row built last
    std::map<int, Rgb> faces_;
    std::map<int, HWND> tooltips_;
};

}  // namespace tindlow::win32
