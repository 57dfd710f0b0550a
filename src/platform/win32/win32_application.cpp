/*
 * Drives the program's message loop and keeps the title and icons for its main window. Title and
 * icons may be set before there is a window; setMainWindow() applies them then. run() and
 * processMessages() both take messages through handleNextMessage(), which puts a quit message back
 * in the queue, so a nested processMessages() can't swallow the end of the program. run() finally
 * removes it and returns its code.
 */
#include "platform/win32/win32_application.h"

#include "platform/error.h"
#include "platform/win32/wide_string.h"

namespace mendrix::win32 {

namespace {

// Message texts separate lines with CR.
std::wstring boxText(const std::string& utf8) {
    std::wstring text;
    const std::wstring wide = Widen(utf8);
    for (size_t i = 0; i < wide.size(); ++i) {
        text += wide[i];
        // Adds LF after a CR that has none, also at the end of the text; an existing CR LF stays
        // as it is.
        if (wide[i] == L'\r' && (i + 1 == wide.size() || wide[i + 1] != L'\n')) text += L'\n';
    }
    return text;
}

HICON loadIcon(const std::wstring& path, int metricX, int metricY) {
    return static_cast<HICON>(LoadImageW(nullptr, path.c_str(), IMAGE_ICON, GetSystemMetrics(metricX),
                                         GetSystemMetrics(metricY), LR_LOADFROMFILE));
}

}  // namespace

Win32Application::Win32Application() = default;

Win32Application::~Win32Application() {
    if (bigIcon_) DestroyIcon(bigIcon_);
    if (smallIcon_) DestroyIcon(smallIcon_);
}

void Win32Application::setTitle(const std::string& utf8) {
    title_ = utf8;
    if (mainWindow_) SetWindowTextW(mainWindow_, Widen(title_).c_str());
}

void Win32Application::setIcon(const std::string& path) {
    const std::wstring wide = Widen(path);
    HICON big = loadIcon(wide, SM_CXICON, SM_CYICON);
    HICON small = loadIcon(wide, SM_CXSMICON, SM_CYSMICON);
    // Both sizes must load before anything changes, so after a failure the former icons stay in
    // use.
    if (!big || !small) {
        if (big) DestroyIcon(big);
        if (small) DestroyIcon(small);
        throw Error("Icon image is not valid");
    }
    if (mainWindow_) {
        SendMessageW(mainWindow_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(big));
        SendMessageW(mainWindow_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(small));
    }
    if (bigIcon_) DestroyIcon(bigIcon_);
    if (smallIcon_) DestroyIcon(smallIcon_);
    bigIcon_ = big;
    smallIcon_ = small;
}

void Win32Application::minimize() {
    // Minimising a hidden window would show it, iconic, while it still loads.
    if (mainWindow_ && IsWindowVisible(mainWindow_)) ShowWindow(mainWindow_, SW_MINIMIZE);
}

void Win32Application::terminate() {
    terminated_ = true;
    // Before run() starts, the flag alone is enough: run() then returns 0 without taking a
    // message.
    if (running_) PostQuitMessage(0);
}

void Win32Application::messageBox(const std::string& text, const std::string& caption, MessageIcon icon) {
    // Modal for every window of the program, also before any is shown.
    const UINT type = MB_OK | MB_TASKMODAL | MB_SETFOREGROUND | (icon == MessageIcon::Error ? MB_ICONERROR : 0);
    // MessageBoxW runs its own message loop, so messages dispatched while the box is open bypass
    // hook_.
    MessageBoxW(nullptr, boxText(text).c_str(), Widen(caption).c_str(), type);
}

void Win32Application::showError(const std::string& message) {
    messageBox(ErrorBoxText(message), title_, MessageIcon::Error);
}

bool Win32Application::handleNextMessage(bool wait) {
    MSG msg;
    if (wait) {
        if (GetMessageW(&msg, nullptr, 0, 0) <= 0) {
            // GetMessageW has taken WM_QUIT out of the queue; posting it again keeps the exit code
            // for run().
            PostQuitMessage(int(msg.wParam));
            return false;
        }
    } else {
        if (!PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) return false;
        if (msg.message == WM_QUIT) {
            PostQuitMessage(int(msg.wParam));
            return false;
        }
    }
    AppMessage message{msg.message, uintptr_t(msg.wParam), intptr_t(msg.lParam)};
    bool handled = false;
    // The hook gets a copy, so its changes to the message don't reach the dispatch; setting
    // handled stops the message before translation too, so a handled key press makes no WM_CHAR.
    if (hook_) hook_(message, handled);
    if (handled) return true;
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
    return true;
}

void Win32Application::processMessages() {
    while (handleNextMessage(false)) {
    }
}

void Win32Application::sleep(int32_t milliseconds) {
    // The check matters: -1 as a DWORD would be INFINITE. The thread handles no messages while it
    // sleeps.
    if (milliseconds > 0) Sleep(DWORD(milliseconds));
}

void Win32Application::setMessageHook(std::function<void(AppMessage&, bool& handled)> hook) {
    hook_ = std::move(hook);
}

void Win32Application::insertSystemMenuItem(int position, const std::string& utf8, uint32_t id, bool isDefault) {
    // Nothing is kept for later, so without a main window the item is dropped; FALSE asks for the
    // window's own copy of the menu, which can be changed.
    HMENU menu = mainWindow_ ? GetSystemMenu(mainWindow_, FALSE) : nullptr;
    if (!menu) return;
    std::wstring text = Widen(utf8);
    MENUITEMINFOW item{};
    item.cbSize = sizeof item;
    item.fMask = MIIM_STATE | MIIM_ID | MIIM_TYPE;
    item.fType = MFT_STRING;
    item.fState = isDefault ? MFS_DEFAULT : 0;
    item.wID = id;
    item.dwTypeData = text.data();
    item.cch = UINT(text.size());
    InsertMenuItemW(menu, UINT(position), TRUE, &item);
}

void Win32Application::insertSystemMenuSeparator(int position) {
    HMENU menu = mainWindow_ ? GetSystemMenu(mainWindow_, FALSE) : nullptr;
    if (!menu) return;
    MENUITEMINFOW item{};
    item.cbSize = sizeof item;
    item.fMask = MIIM_TYPE;
    item.fType = MFT_SEPARATOR;
    InsertMenuItemW(menu, UINT(position), TRUE, &item);
}

int32_t Win32Application::screenWidth() const { return GetSystemMetrics(SM_CXSCREEN); }

int32_t Win32Application::screenHeight() const { return GetSystemMetrics(SM_CYSCREEN); }

// Milliseconds per frame: 144 Hz gives about 6.94, and an unknown rate counts as 60 Hz, about
// 16.67.
double Win32Application::frameInterval() const {
    DEVMODEW mode{};
    mode.dmSize = sizeof mode;
    // 0 and 1 stand for the hardware's default rate.
    if (EnumDisplaySettingsW(nullptr, ENUM_CURRENT_SETTINGS, &mode) && mode.dmDisplayFrequency > 1)
        return 1000.0 / mode.dmDisplayFrequency;
    return 1000.0 / 60.0;
}

int Win32Application::run() {
    if (terminated_) return 0;
    running_ = true;
    while (handleNextMessage(true)) {
    }
    running_ = false;
    // Removes the quit message that handleNextMessage() put back; left there, it would end the
    // next message loop on this thread, such as a message box's, at once.
    MSG quit;
    return PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE) ? int(quit.wParam) : 0;
}

void Win32Application::setMainWindow(HWND window) {
    mainWindow_ = window;
    if (!mainWindow_) return;
    SetWindowTextW(mainWindow_, Widen(title_).c_str());
    if (bigIcon_) SendMessageW(mainWindow_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(bigIcon_));
    if (smallIcon_) SendMessageW(mainWindow_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(smallIcon_));
}

void Win32Application::mainWindowClosed() { PostQuitMessage(0); }

}  // namespace mendrix::win32
