/*
 * Runs a modal dialog on a message loop of its own and draws its labels, which are not child
 * windows. While showModal() loops, the thread's other visible windows are disabled; messages
 * reach handleMessage(), which finds the label under the mouse and passes moves, clicks and the
 * cursor choice to it. close() only sets a flag that ends the loop, and the window is hidden
 * rather than destroyed, so it can be shown again.
 */
#include "platform/win32/win32_dialog_window.h"

#include <windowsx.h>

#include "platform/win32/system_colours.h"
#include "platform/win32/wide_string.h"
#include "platform/win32/win32_application.h"

namespace mendrix::win32 {

namespace {

constexpr DWORD kStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
constexpr DWORD kExStyle = WS_EX_DLGMODALFRAME;

struct Search {
    HWND except;
    std::vector<HWND> disabled;
};

BOOL CALLBACK collectEnabled(HWND hwnd, LPARAM lParam) {
    auto* s = reinterpret_cast<Search*>(lParam);
    // Windows already disabled are left out, so a dialog opened over another does not enable, when
    // it ends, what the outer one had disabled.
    if (hwnd != s->except && IsWindowVisible(hwnd) && IsWindowEnabled(hwnd)) s->disabled.push_back(hwnd);
    return TRUE;
}

// What a modal box takes away from the program's other windows.
std::vector<HWND> disableThreadWindows(HWND except) {
    Search search{except, {}};
    EnumThreadWindows(GetCurrentThreadId(), collectEnabled, reinterpret_cast<LPARAM>(&search));
    for (HWND hwnd : search.disabled) EnableWindow(hwnd, FALSE);
    return search.disabled;
}

}  // namespace

Win32DialogWindow::Win32DialogWindow(Win32Application& app) : app_(app) {
    create(WindowClass{L"MendrixDialog"}, kStyle, kExStyle, L"", WindowPlacement{CW_USEDEFAULT, CW_USEDEFAULT, 0, 0},
           app.mainWindow());
}

void Win32DialogWindow::setCaption(const std::string& utf8) { SetWindowTextW(hwnd(), Widen(utf8).c_str()); }

void Win32DialogWindow::setClientSize(int32_t width, int32_t height) {
    RECT outer{0, 0, width, height};
    // Grows the client rectangle by the border and caption. Its left and top turn negative, so the
    // outer size is taken as differences.
    AdjustWindowRectEx(&outer, kStyle, FALSE, kExStyle);
    SetWindowPos(hwnd(), nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // Labels get the change in size, not the size: going from 300 by 200 to 340 by 190 passes 40
    // and -10. client_ must be updated only afterwards.
    for (const auto& label : labels_) label->followResize(width - client_.cx, height - client_.cy);
    client_ = SIZE{width, height};
}

void Win32DialogWindow::move(Point topLeft) {
    SetWindowPos(hwnd(), nullptr, topLeft.x, topLeft.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Win32DialogWindow::setColour(Colour colour) {
    colour_ = colour;
    InvalidateRect(hwnd(), nullptr, TRUE);
}

Label& Win32DialogWindow::addLabel() {
    // Held by pointer, so the returned reference stays valid when the vector grows.
    labels_.push_back(std::make_unique<Win32Label>(hwnd(), font_));
    return *labels_.back();
}

void Win32DialogWindow::showModal() {
    const std::vector<HWND> disabled = disableThreadWindows(hwnd());
    closed_ = false;
    ShowWindow(hwnd(), SW_SHOW);
    SetForegroundWindow(hwnd());
    // Ends on close() or when handleNextMessage() returns false; both ways run the clean-up below.
    while (!closed_ && app_.handleNextMessage(true)) {
    }
    // Enabled again before the box goes, so that the activation returns to them.
    for (HWND window : disabled) EnableWindow(window, TRUE);
    ShowWindow(hwnd(), SW_HIDE);
}

void Win32DialogWindow::close() {
    closed_ = true;
    // The flag alone would not wake a loop waiting for a message, so an empty one is posted.
    PostMessageW(hwnd(), WM_NULL, 0, 0);
}

Win32Label* Win32DialogWindow::labelAt(POINT p) const {
    // Searched backwards because paint() draws in order of adding, which leaves the last label on
    // top.
    for (auto it = labels_.rbegin(); it != labels_.rend(); ++it)
        if ((*it)->contains(p)) return it->get();
    return nullptr;
}

void Win32DialogWindow::paint(HDC dc) {
    RECT all{};
    GetClientRect(hwnd(), &all);
    const HBRUSH brush = CreateSolidBrush(ToColorRef(colour_));
    FillRect(dc, &all, brush);
    DeleteObject(brush);
    for (const auto& label : labels_) label->paint(dc);
}

LRESULT Win32DialogWindow::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_PAINT: {
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(hwnd(), &ps);
            paint(dc);
            EndPaint(hwnd(), &ps);
            return 0;
        }
        // Reports the background as erased, since paint() covers the whole client area; erasing it
        // first would flicker.
        case WM_ERASEBKGND: return 1;
        case WM_MOUSEMOVE: {
            const POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
            if (Win32Label* label = labelAt(at)) label->mouseMove(at);
            else if (onMouseMove_) onMouseMove_(Point{at.x, at.y});
            return 0;
        }
        case WM_LBUTTONDOWN:
            pressed_ = labelAt(POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
            // With the capture, the button's release arrives here even when the mouse has left the
            // window. Coordinates can then be negative, which GET_X_LPARAM and GET_Y_LPARAM
            // preserve.
            SetCapture(hwnd());
            return 0;
        case WM_LBUTTONUP: {
            ReleaseCapture();
            Win32Label* pressed = pressed_;
            pressed_ = nullptr;
            // A click counts only if the button goes up over the label it went down on. pressed_
            // is already cleared, so nothing of this press is left while click() runs.
            if (pressed && pressed == labelAt(POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)})) pressed->click();
            return 0;
        }
        case WM_SETCURSOR:
            // The message carries a hit-test code instead of a position, so the cursor has to be
            // asked for. Borders and caption go to the base class, which keeps their usual
            // cursors.
            if (LOWORD(lParam) == HTCLIENT) {
                POINT at{};
                GetCursorPos(&at);
                ScreenToClient(hwnd(), &at);
                const Win32Label* label = labelAt(at);
                HCURSOR cursor = label ? label->cursor() : nullptr;
                SetCursor(cursor ? cursor : LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW)));
                return TRUE;
            }
            break;
        case WM_CLOSE:
            close();
            return 0;
        default: break;
    }
    return NativeWindow::handleMessage(message, wParam, lParam);
}

std::unique_ptr<DialogWindow> CreateWin32Dialog(Win32Application& app) {
    return std::make_unique<Win32DialogWindow>(app);
}

}  // namespace mendrix::win32
