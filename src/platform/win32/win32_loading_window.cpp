/*
 * Shows a borderless window with a centred picture above a bottom panel that holds a bar. layOut()
 * places the bar whenever the window's or the panel's height is set, and paint() draws background,
 * picture and bar in that order. The same paint() serves WM_PAINT and paintNow(), which draws at
 * once without waiting for the message loop.
 */
#include "platform/win32/win32_loading_window.h"

#include <algorithm>

#include "platform/win32/win32_bitmap.h"

namespace mendrix::win32 {

namespace {

// No taskbar button: the loading screen is not a window of its own to the user.
constexpr DWORD kStyle = WS_POPUP;
constexpr DWORD kExStyle = WS_EX_TOOLWINDOW;

}  // namespace

Win32LoadingWindow::Win32LoadingWindow() {
    create(WindowClass{L"MendrixLoadingWindow"}, kStyle, kExStyle, L"LoadMenu",
           WindowPlacement{0, 0, width_, height_}, nullptr);
    // The bar draws into this window, so the window must be created first; layOut() in turn needs
    // the bar.
    bar_ = std::make_unique<Win32GraphicControl>(hwnd());
    bar_->setBounds(0, 0, 240, 20);
    layOut();
}

void Win32LoadingWindow::setClientSize(int32_t width, int32_t height) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    // A popup without a border has no frame, so the window size equals the client size.
    SetWindowPos(hwnd(), nullptr, 0, 0, width_, height_, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    layOut();
}

void Win32LoadingWindow::move(Point topLeft) {
    SetWindowPos(hwnd(), nullptr, topLeft.x, topLeft.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

Point Win32LoadingWindow::position() const {
    RECT r{};
    GetWindowRect(hwnd(), &r);
    return {r.left, r.top};
}

void Win32LoadingWindow::setSplash(BitmapPtr picture) {
    splash_ = std::move(picture);
    InvalidateRect(hwnd(), nullptr, FALSE);
}

void Win32LoadingWindow::setPanelHeight(int32_t height) {
    panelHeight_ = std::max(height, 0);
    layOut();
}

void Win32LoadingWindow::show() {
    ShowWindow(hwnd(), SW_SHOW);
}

void Win32LoadingWindow::hide() { ShowWindow(hwnd(), SW_HIDE); }

bool Win32LoadingWindow::visible() const { return IsWindowVisible(hwnd()) != FALSE; }

void Win32LoadingWindow::paintNow() {
    if (!visible()) return;
    HDC dc = GetDC(hwnd());
    paint(dc);
    ReleaseDC(hwnd(), dc);
    // The whole window has just been drawn, so a waiting WM_PAINT would only repeat the work.
    ValidateRect(hwnd(), nullptr);
    ShowDrawnNow();
}

void Win32LoadingWindow::layOut() {
    // In a window 300 high a panel of 40 puts the bar's origin at 260 and clips it to 260 through
    // 300. A panel taller than the window is cut to the window's height.
    const int32_t panel = std::min(panelHeight_, height_);
    bar_->place({0, height_ - panel}, Rect{0, height_ - panel, width_, height_});
    InvalidateRect(hwnd(), nullptr, FALSE);
}

void Win32LoadingWindow::paint(HDC dc) {
    const int32_t pictureHeight = height_ - std::min(panelHeight_, height_);
    const RECT all{0, 0, width_, height_};
    FillRect(dc, &all, GetSysColorBrush(COLOR_BTNFACE));
    if (HDC picture = DcOf(splash_.get())) {
        const int saved = SaveDC(dc);
        IntersectClipRect(dc, 0, 0, width_, pictureHeight);
        // A picture larger than its area gets a negative offset and loses the same amount on both
        // sides: 500 wide in a window of 400 starts at -50. The clip keeps it off the panel.
        BitBlt(dc, (width_ - splash_->width()) / 2, (pictureHeight - splash_->height()) / 2, splash_->width(),
               splash_->height(), picture, 0, 0, SRCCOPY);
        RestoreDC(dc, saved);
    }
    bar_->paintOn(dc);
}

LRESULT Win32LoadingWindow::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_PAINT: {
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(hwnd(), &ps);
            paint(dc);
            EndPaint(hwnd(), &ps);
            return 0;
        }
        // Claims the erasing as done, since paint() fills the whole area itself; a separate erase
        // would flicker.
        case WM_ERASEBKGND: return 1;
        default: return NativeWindow::handleMessage(message, wParam, lParam);
    }
}

}  // namespace mendrix::win32
