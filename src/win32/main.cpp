// Tindlow.exe: the application object, the dialog host and the message loop. Every decision is
// made by CTindlowDlg; this file only turns window messages into its handler calls.
#include <windows.h>
// commctrl.h needs the types of windows.h.
#include <commctrl.h>

#include "app/tindlow_dlg.h"
#include "win32/resource.h"
#include "win32/win32_platform.h"
#include "win32/win32_view.h"

namespace tindlow::win32 {

namespace {

// Handed to CreateDialogParamW and kept in DWLP_USER; it lives on runDialog's stack for the whole
// message loop.
struct Host {
    Win32View& view;
    RealMessageBoxes& boxes;
    RealClipboard& clipboard;
    CTindlowDlg& dialog;
};

// Centres the big icon in the client area; the +1 rounds the half up, so a 37 wide client and a 32
// wide icon give x = 3.
void paintMinimizedIcon(HWND window, HDC dc, HICON icon) {
    RECT client;
    GetClientRect(window, &client);
    const int x = (client.right - GetSystemMetrics(SM_CXICON) + 1) / 2;
    const int y = (client.bottom - GetSystemMetrics(SM_CYICON) + 1) / 2;
    DrawIcon(dc, x, y, icon);
}

// A WM_COMMAND as the engine's event: Escape's cancel, a click, a menu choice, the days field
// taking the focus. Enter's IDOK and every other notification mean nothing to the program.
void dispatchCommand(CTindlowDlg& dialog, int id, int code) {
    if (id == IDCANCEL) {
        dialog.onCancel();
    } else if (id == IDC_DAYS_FIELD) {
        if (code == EN_SETFOCUS) {
            dialog.onDaysFieldFocus();
        }
    } else if (id == IDC_DOCUMENT_MENU || id == IDC_COMMAND_MENU) {
        // Only a new selection is a choice, not the opening or closing of the drop-down.
        if (code == CBN_SELCHANGE) {
            dialog.onMenuChoice(id);
        }
    } else if (id != IDOK && code == BN_CLICKED) {
        // Enter's IDOK is left out here, so only real button clicks reach onButton.
        dialog.onButton(id);
    }
}

// The log list asks for the texts of its rows; it holds none itself.
bool notifyLogList(HWND window, Win32View& view, LPARAM lParam) {
    // Every WM_NOTIFY starts with this header; notifications from other controls answer false and
    // get default handling.
    const auto& header = *reinterpret_cast<const NMHDR*>(lParam);
    if (header.idFrom != IDC_LOG_LIST) {
        return false;
    }
    // The list is virtual: the row text comes from the log lines through the view.
    if (header.code == LVN_GETDISPINFOW) {
        view.fillLogRowText(*reinterpret_cast<NMLVDISPINFOW*>(lParam));
        return true;
    }
    if (header.code == LVN_ODFINDITEMW) {
        // Typing in the list searches nothing: the selection stays where it is.
        SetWindowLongPtrW(window, DWLP_MSGRESULT, -1);
        // A dialog procedure's return value only says whether the message was handled, so the -1
        // (no item found) goes back through DWLP_MSGRESULT.
        return true;
    }
    return false;
}

KeyPress keyPressOf(WPARAM virtualKey) {
    if (virtualKey == VK_RETURN) {
        return KeyPress::Enter;
    }
    // The virtual key codes of the top-row digit keys equal the characters '0' to '9'.
    if (virtualKey >= '0' && virtualKey <= '9') {
        return KeyPress::Digit;
    }
    return KeyPress::Other;
}

INT_PTR CALLBACK dialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Null for messages sent before WM_INITDIALOG stores the host, which is why the later cases
    // check it.
    Host* host = reinterpret_cast<Host*>(GetWindowLongPtrW(window, DWLP_USER));
    switch (message) {
        case WM_INITDIALOG:
            // The LPARAM given to CreateDialogParamW arrives here.
            host = reinterpret_cast<Host*>(lParam);
            SetWindowLongPtrW(window, DWLP_USER, reinterpret_cast<LONG_PTR>(host));
            host->view.attach(window);
            host->boxes.setOwner(window);
            host->clipboard.setOwner(window);
            host->dialog.onInitDialog();
            return TRUE;
        case WM_PAINT: {
            if (host == nullptr) {
                return FALSE;
            }
            PAINTSTRUCT paint;
            // BeginPaint and EndPaint validate the region even when the window is not minimized,
            // so WM_PAINT is not sent again at once.
            HDC dc = BeginPaint(window, &paint);
            if (IsIconic(window)) {
                paintMinimizedIcon(window, dc, host->view.bigIcon());
            }
            EndPaint(window, &paint);
            host->dialog.onPaint();
            return TRUE;
        }
        case WM_QUERYDRAGICON:
            // The icon shown while the minimized window is dragged.
            return host != nullptr ? reinterpret_cast<INT_PTR>(host->view.bigIcon()) : 0;
        case WM_TIMER:
            if (host != nullptr) {
                host->dialog.onTimer();
            }
            return TRUE;
        case WM_DRAWITEM:
            if (host != nullptr) {
                const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
                if (item.CtlType == ODT_LISTVIEW) {
                    host->view.drawLogRow(item);
                } else {
                    host->view.drawButton(item);
                }
            }
            return TRUE;
        case WM_NOTIFY:
            return host != nullptr && notifyLogList(window, host->view, lParam);
        case WM_COMMAND:
            if (host == nullptr) {
                return FALSE;
            }
            dispatchCommand(host->dialog, LOWORD(wParam), HIWORD(wParam));
            return TRUE;
        case WM_MOVE:
            if (host != nullptr) {
                host->dialog.onMove();
            }
            // FALSE leaves moves and mouse messages to default processing as well.
            return FALSE;
        case WM_MOUSEMOVE:
            if (host != nullptr) {
                host->dialog.onMouseMove();
            }
            return FALSE;
        case WM_MOUSELEAVE:
            if (host != nullptr) {
                host->dialog.onMouseLeave();
            }
            return FALSE;
        case WM_CLOSE:
            if (host != nullptr) {
                host->dialog.onClose();
            }
            return TRUE;
        case WM_ENDSESSION:
            // A FALSE wParam means the session is not ending after all.
            if (host != nullptr && wParam != FALSE) {
                host->dialog.onEndSession();
            }
            return TRUE;
        default:
            return FALSE;
    }
}

int runDialog(HINSTANCE instance) {
    RealClock clock;
    RealFileSystem files;
    RealShell shell;
    Win32View view(instance);
    RealMessageBoxes boxes;
    RealKeyPoll keys;
    RealProcesses processes;
    RealClipboard clipboard;
    RealSleeper sleeper;
    Platform platform{clock, files, shell, view, boxes, keys, processes, clipboard, sleeper};
    CTindlowDlg dialog(platform);
    Host host{view, boxes, clipboard, dialog};

    // A modeless dialog, so the loop below gets the messages before the dialog does.
    HWND window = CreateDialogParamW(instance, MAKEINTRESOURCEW(IDD_TINDLOW_DIALOG), nullptr,
                                     dialogProc, reinterpret_cast<LPARAM>(&host));
    if (window == nullptr) {
        return 1;
    }
    // The dialog's own modal loop, so that key-down messages pass the pre-filter first.
    MSG message;
    while (!view.endRequested()) {
        const BOOL got = GetMessageW(&message, nullptr, 0, 0);
        // GetMessageW answers 0 for WM_QUIT and -1 on an error; both end the loop.
        if (got <= 0) {
            break;
        }
        // A key-down for the dialog or one of its controls goes to the engine first; when it
        // consumes the key, IsDialogMessageW never turns it into a dialog command.
        if (message.message == WM_KEYDOWN &&
            (message.hwnd == window || IsChild(window, message.hwnd)) &&
            dialog.onKeyDown(keyPressOf(message.wParam))) {
            continue;
        }
        // Handles Tab navigation and the dialog keys; other messages are translated and dispatched
        // as usual.
        if (!IsDialogMessageW(window, &message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    // Timer 1 is stopped before the window is destroyed, while dialog and host are still alive.
    KillTimer(window, 1);
    DestroyWindow(window);
    return 0;
}

}  // namespace

}  // namespace tindlow::win32

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    // The common controls are registered before the dialog is created from its template.
    INITCOMMONCONTROLSEX controls = {sizeof controls, 0xFF};
    InitCommonControlsEx(&controls);
    return tindlow::win32::runDialog(instance);
}
