/*
 * Ties a window handle to the C++ object that answers its messages. create() passes the object
 * along with the creation call, procedure() stores it in the window's user data on WM_NCCREATE,
 * and later messages find it there and go to the virtual handleMessage(). The destructor cuts that
 * link before destroying the window.
 */
#include "platform/win32/native_window.h"

namespace mendrix::win32 {

void ShowDrawnNow() {
    GdiFlush();
    GetQueueStatus(QS_ALLINPUT);
}

NativeWindow::~NativeWindow() {
    if (!hwnd_) return;
    // Messages sent while it goes away find no object any more.
    SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
    DestroyWindow(hwnd_);
}

void NativeWindow::create(const WindowClass& windowClass, DWORD style, DWORD exStyle,
                          const std::wstring& text, const WindowPlacement& at, HWND parent) {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW existing{};
    existing.cbSize = sizeof existing;
    // Registration happens once per class name, so a second window with the same name gets the
    // style and background of the first.
    if (!GetClassInfoExW(instance, windowClass.name, &existing)) {
        WNDCLASSEXW wc{};
        wc.cbSize = sizeof wc;
        wc.style = windowClass.style;
        wc.lpfnWndProc = &NativeWindow::procedure;
        wc.hInstance = instance;
        wc.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
        wc.hbrBackground = windowClass.background;
        wc.lpszClassName = windowClass.name;
        RegisterClassExW(&wc);
    }
    CreateWindowExW(exStyle, windowClass.name, text.c_str(), style, at.x, at.y, at.width, at.height, parent,
                    nullptr, instance, this);
}

LRESULT NativeWindow::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcW(hwnd_, message, wParam, lParam);
}

LRESULT CALLBACK NativeWindow::procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* self = static_cast<NativeWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        // Set here rather than from CreateWindowExW's result, because handleMessage() already
        // needs hwnd_ during creation.
        self->hwnd_ = hwnd;
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<NativeWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    // Messages before WM_NCCREATE, and those sent during destruction, get the default handling.
    if (!self) return DefWindowProcW(hwnd, message, wParam, lParam);
    return self->handleMessage(message, wParam, lParam);
}

}  // namespace mendrix::win32
