/*
 * Runs the skinned menu window: it turns window messages into calls on the event sink and draws
 * from an off-screen surface. setNormalPicture stores a bitmap, restoreRect copies part of it into
 * retained_ and forces a repaint, and WM_PAINT copies retained_ to the screen. paintDirect skips
 * that surface, so its pixels last until the same area is painted again. The window handle must
 * exist before the text panel, which is created as its child. The event sink may be null, so it is
 * tested before each call.
 */
#include "platform/win32/win32_menu_window.h"

#include <windowsx.h>

#include <algorithm>

#include "platform/win32/win32_application.h"
#include "platform/win32/wide_string.h"

namespace mendrix::win32 {

namespace {

// WS_CLIPCHILDREN keeps drawing on this window off the text panel. setClientSize passes the same
// constant to AdjustWindowRectEx, so creation and resizing agree on the frame.
constexpr DWORD kStyle = WS_POPUP | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;

// With a null instance LoadCursorW returns a shared system cursor, which must not be destroyed;
// cursor_ can therefore be overwritten without freeing the old handle.
HCURSOR systemCursor(LPCWSTR id) { return LoadCursorW(nullptr, id); }

ShiftState shiftStateOf(WPARAM keys) {
    ShiftState s;
    s.shift = (keys & MK_SHIFT) != 0;
    s.ctrl = (keys & MK_CONTROL) != 0;
    // The mouse message flags have no bit for Alt, so it is read from the key state; a negative
    // result means the high bit is set and the key is down.
    s.alt = GetKeyState(VK_MENU) < 0;
    s.left = (keys & MK_LBUTTON) != 0;
    s.right = (keys & MK_RBUTTON) != 0;
    s.middle = (keys & MK_MBUTTON) != 0;
    return s;
}

// Key messages carry a key code in wParam instead of the MK_ flags, so here every modifier and
// button comes from GetKeyState.
ShiftState keyboardShiftState() {
    ShiftState s;
    s.shift = GetKeyState(VK_SHIFT) < 0;
    s.ctrl = GetKeyState(VK_CONTROL) < 0;
    s.alt = GetKeyState(VK_MENU) < 0;
    s.left = GetKeyState(VK_LBUTTON) < 0;
    s.right = GetKeyState(VK_RBUTTON) < 0;
    s.middle = GetKeyState(VK_MBUTTON) < 0;
    return s;
}

// The signed macros matter while the mouse is captured, when the pointer can be left of or above
// the window: a low word of 0xFFFB becomes -5, where LOWORD would give 65531.
Point pointOf(LPARAM lParam) { return {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}; }

// A region the window takes over; null means the full rectangle.
void applyRegion(HWND hwnd, HRGN region) { SetWindowRgn(hwnd, region, TRUE); }

}  // namespace

Win32MenuWindow::Win32MenuWindow(Win32Application& app, const FormDefinition& design)
    : app_(app), cursor_(systemCursor(reinterpret_cast<LPCWSTR>(IDC_ARROW))) {
    // The style has no border, so the outer size is the client size.
    create(WindowClass{L"MendrixMenuWindow", GetSysColorBrush(COLOR_BTNFACE)}, kStyle, 0, Widen(app.title()),
           WindowPlacement{design.position.x, design.position.y, design.clientWidth, design.clientHeight}, nullptr);
    // Needs the handle made by create above. Messages that arrive before this assignment find
    // textPanel_ null, which is why WM_COMMAND tests it.
    textPanel_ = std::make_unique<Win32RichTextBox>(hwnd(), design.textPanel);
    app_.setMainWindow(hwnd());
}

Win32MenuWindow::~Win32MenuWindow() {
    // The application drops the handle first, then the panel destroys its control while the parent
    // window is still there; destroying the parent would take the child window with it.
    app_.setMainWindow(nullptr);
    textPanel_.reset();
}

void Win32MenuWindow::setClientSize(int32_t width, int32_t height) {
    RECT outer{0, 0, std::max(width, 0), std::max(height, 0)};
    AdjustWindowRectEx(&outer, kStyle, FALSE, 0);
    SetWindowPos(hwnd(), nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // The old surface has the old size, so it is replaced by one filled with button face. The
    // picture returns to it through restoreRect. If no surface existed yet, none is made here.
    if (retained_) {
        retained_.reset();
        ensureRetained();
    }
}

int32_t Win32MenuWindow::clientWidth() const {
    RECT r{};
    GetClientRect(hwnd(), &r);
    // A client rectangle starts at 0,0, so its right edge is the width. The zeroed RECT makes a
    // failed call read as 0.
    return r.right;
}

int32_t Win32MenuWindow::clientHeight() const {
    RECT r{};
    GetClientRect(hwnd(), &r);
    return r.bottom;
}

int32_t Win32MenuWindow::outerWidth() const {
    RECT r{};
    GetWindowRect(hwnd(), &r);
    return r.right - r.left;
}

int32_t Win32MenuWindow::outerHeight() const {
    RECT r{};
    GetWindowRect(hwnd(), &r);
    return r.bottom - r.top;
}

Point Win32MenuWindow::position() const {
    RECT r{};
    GetWindowRect(hwnd(), &r);
    return {r.left, r.top};
}

void Win32MenuWindow::move(Point topLeft) {
    SetWindowPos(hwnd(), nullptr, topLeft.x, topLeft.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Source and target use the same coordinates. For r = 0,0,100,50 and a source of 80 by 50, covered
// is 0,0,80,50: the strip from x = 80 to 100 is filled with button face and the rest is copied.
// Without a source DC both source sizes are 0, covered is empty and the whole of r is filled.
void Win32MenuWindow::copyRect(HDC target, const Bitmap* source, const Rect& r) {
    if (r.width() <= 0 || r.height() <= 0) return;
    HDC from = DcOf(source);
    const int32_t sourceWidth = from ? source->width() : 0;
    const int32_t sourceHeight = from ? source->height() : 0;
    const RECT area{r.left, r.top, r.right, r.bottom};
    const RECT covered{std::max(r.left, 0), std::max(r.top, 0), std::min(r.right, sourceWidth),
                       std::min(r.bottom, sourceHeight)};
    // Filling just the uncovered part, instead of all of r before the copy, avoids a flash of
    // button face under the picture when the target is the screen.
    if (IsRectEmpty(&covered) || !EqualRect(&covered, &area)) {
        HRGN bare = CreateRectRgnIndirect(&area);
        if (!IsRectEmpty(&covered)) {
            HRGN inside = CreateRectRgnIndirect(&covered);
            CombineRgn(bare, bare, inside, RGN_DIFF);
            DeleteObject(inside);
        }
        FillRgn(target, bare, GetSysColorBrush(COLOR_BTNFACE));
        DeleteObject(bare);
    }
    if (!IsRectEmpty(&covered))
        BitBlt(target, covered.left, covered.top, covered.right - covered.left, covered.bottom - covered.top, from,
               covered.left, covered.top, SRCCOPY);
}

void Win32MenuWindow::ensureRetained() {
    if (retained_) return;
    // A window without client area, such as a minimised one, would ask for a zero-sized bitmap, so
    // both sides are at least 1.
    const int32_t w = std::max(clientWidth(), 1);
    const int32_t h = std::max(clientHeight(), 1);
    HBITMAP dib = CreateDib(w, h, nullptr);
    // On failure retained_ stays null: restoreRect then does nothing and paint falls back to
    // button face. The next restoreRect tries again.
    if (!dib) return;
    retained_ = std::make_unique<Win32Bitmap>(dib, w, h);
    const RECT all{0, 0, w, h};
    FillRect(retained_->dc(), &all, GetSysColorBrush(COLOR_BTNFACE));
}

void Win32MenuWindow::setNormalPicture(BitmapPtr normal) {
    normal_ = std::move(normal);
    // This repaints from retained_, which still holds the old pixels; the new picture appears
    // where restoreRect is called afterwards.
    InvalidateRect(hwnd(), nullptr, FALSE);
}

void Win32MenuWindow::restoreRect(const Rect& r) {
    ensureRetained();
    if (!retained_) return;
    copyRect(retained_->dc(), normal_.get(), r);
    // The picture shows its change at once, over any highlight there.
    const RECT area{r.left, r.top, r.right, r.bottom};
    InvalidateRect(hwnd(), &area, FALSE);
    // UpdateWindow delivers WM_PAINT before it returns, so the restored pixels are on screen when
    // the caller goes on.
    UpdateWindow(hwnd());
}

// Draws a highlight over the window without touching retained_, so restoreRect on the same
// rectangle is enough to remove it.
void Win32MenuWindow::paintDirect(const Bitmap& skin, const Rect& r) {
    HDC dc = GetDC(hwnd());
    copyRect(dc, &skin, r);
    ReleaseDC(hwnd(), dc);
}

void Win32MenuWindow::paint(HDC dc, const RECT& area) {
    const Rect r{area.left, area.top, area.right, area.bottom};
    if (retained_) copyRect(dc, retained_.get(), r);
    else FillRect(dc, &area, GetSysColorBrush(COLOR_BTNFACE));
}

void Win32MenuWindow::setPictureCursor(Cursor cursor) {
    cursor_ = systemCursor(reinterpret_cast<LPCWSTR>(cursor == Cursor::HandPoint ? IDC_HAND : IDC_ARROW));
    // WM_SETCURSOR comes with mouse movement, so a pointer at rest over the window would keep the
    // old shape. Over the text panel WindowFromPoint returns the child, and its cursor is left
    // alone.
    POINT at{};
    GetCursorPos(&at);
    if (WindowFromPoint(at) == hwnd()) SetCursor(cursor_);
}

void Win32MenuWindow::setShapeRects(const std::vector<Rect>& rects) {
    if (rects.empty()) {
        applyRegion(hwnd(), nullptr);
        return;
    }
    // The rectangles as the region data block they came from.
    std::vector<uint8_t> block(sizeof(RGNDATAHEADER) + rects.size() * sizeof(RECT));
    // The block is a header followed directly by the rectangles: two of them take 32 + 2 * 16 = 64
    // bytes. ExtCreateRegion reads the counts and sizes from the header, so they must match the
    // buffer.
    auto* data = reinterpret_cast<RGNDATA*>(block.data());
    data->rdh.dwSize = sizeof(RGNDATAHEADER);
    data->rdh.iType = RDH_RECTANGLES;
    data->rdh.nCount = DWORD(rects.size());
    data->rdh.nRgnSize = DWORD(rects.size() * sizeof(RECT));
    // Starts from the first rectangle and grows with each one: 0,0,10,10 and 20,5,30,40 give a
    // bound of 0,0,30,40.
    RECT bound{rects.front().left, rects.front().top, rects.front().right, rects.front().bottom};
    auto* out = reinterpret_cast<RECT*>(data->Buffer);
    for (size_t i = 0; i < rects.size(); ++i) {
        out[i] = RECT{rects[i].left, rects[i].top, rects[i].right, rects[i].bottom};
        UnionRect(&bound, &bound, &out[i]);
    }
    data->rdh.rcBound = bound;
    applyRegion(hwnd(), ExtCreateRegion(nullptr, DWORD(block.size()), data));
}

void Win32MenuWindow::setShapePolygon(const std::vector<Point>& vertices) {
    std::vector<POINT> points;
    points.reserve(vertices.size());
    for (const Point& p : vertices) points.push_back(POINT{p.x, p.y});
    // ALTERNATE uses the even-odd rule, so an area the outline encloses twice is cut out of the
    // window. No vertices gives a null region, the full rectangle.
    HRGN region = points.empty() ? nullptr : CreatePolygonRgn(points.data(), int(points.size()), ALTERNATE);
    applyRegion(hwnd(), region);
}

// Takes the keyboard focus away from the text panel, so key presses reach handleMessage and the
// event sink again.
void Win32MenuWindow::clearActiveControl() { SetFocus(hwnd()); }

void Win32MenuWindow::show() {
    ShowWindow(hwnd(), SW_SHOW);
    // Without a window manager nobody else hands a new window the focus.
    SetForegroundWindow(hwnd());
}

void Win32MenuWindow::close() {
    // The flag is set before onClose runs and is not cleared again, so a handler that calls close
    // itself returns here instead of recursing, and the application is told once.
    if (closing_) return;
    closing_ = true;
    if (events_) events_->onClose();
    app_.mainWindowClosed();
}

LRESULT Win32MenuWindow::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_PAINT: {
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(hwnd(), &ps);
            paint(dc, ps.rcPaint);
            EndPaint(hwnd(), &ps);
            return 0;
        }
        case WM_ERASEBKGND:
            // Returning 1 reports the background as erased, so nothing is filled before WM_PAINT
            // covers the area.
            if (clearBackground_) return 1;
            break;
        case WM_ACTIVATE: {
            // The base class handles activation first; onActivate therefore runs after it, and its
            // result is still the one returned.
            const LRESULT result = NativeWindow::handleMessage(message, wParam, lParam);
            if (LOWORD(wParam) != WA_INACTIVE && events_) events_->onActivate();
            return result;
        }
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
        case WM_MBUTTONDOWN: {
            // Capture keeps moves and the release coming here even when the pointer leaves the
            // window during a press.
            SetCapture(hwnd());
            const MouseButton button = message == WM_LBUTTONDOWN   ? MouseButton::Left
                                       : message == WM_RBUTTONDOWN ? MouseButton::Right
                                                                   : MouseButton::Middle;
            if (events_) events_->onMouseDown(button, shiftStateOf(wParam), pointOf(lParam));
            return 0;
        }
        case WM_LBUTTONUP:
        case WM_RBUTTONUP:
        case WM_MBUTTONUP: {
            // wParam lists the buttons still down after this release. With left and right pressed,
            // letting go of left keeps the capture until right is up as well.
            if (!(wParam & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON))) ReleaseCapture();
            const MouseButton button = message == WM_LBUTTONUP   ? MouseButton::Left
                                       : message == WM_RBUTTONUP ? MouseButton::Right
                                                                 : MouseButton::Middle;
            if (events_) events_->onMouseUp(button, shiftStateOf(wParam), pointOf(lParam));
            return 0;
        }
        case WM_MOUSEMOVE:
            if (events_) events_->onMouseMove(shiftStateOf(wParam), pointOf(lParam));
            return 0;
        case WM_SETCURSOR:
            // wParam names the window under the pointer. A child's request, or one outside the
            // client area, goes on to the default handling.
            if (reinterpret_cast<HWND>(wParam) == hwnd() && LOWORD(lParam) == HTCLIENT) {
                SetCursor(cursor_);
                return TRUE;
            }
            break;
        case WM_KEYDOWN:
            if (events_) events_->onKeyDown(int(wParam), keyboardShiftState());
            return 0;
        case WM_SYSKEYDOWN:
            if (events_) events_->onKeyDown(int(wParam), keyboardShiftState());
            // Unlike WM_KEYDOWN this goes on to the base class after the event, so system key
            // combinations are not swallowed.
            break;
        case WM_COMMAND:
            if (HIWORD(wParam) == EN_SETFOCUS && textPanel_ && reinterpret_cast<HWND>(lParam) == textPanel_->hwnd())
                textPanel_->focusReceived();
            return 0;
        case WM_CLOSE:
            // Returns 0 without the default handling, which would destroy the window at once;
            // shutting down is left to the application.
            close();
            return 0;
        default: break;
    }
    return NativeWindow::handleMessage(message, wParam, lParam);
}

}  // namespace mendrix::win32
