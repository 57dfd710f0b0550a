/*
 * Draws a control without a window of its own into its parent. place() sets the origin and clip in
 * parent coordinates, and parentRect() joins them with the bounds to give the visible part. Both
 * painting and invalidation work from that rectangle, so a control clipped away entirely does
 * neither.
 */
#include "platform/win32/win32_graphic_control.h"

#include <algorithm>

#include "platform/win32/native_window.h"

namespace mendrix::win32 {

void Win32GraphicControl::place(Point origin, const Rect& clip) {
    origin_ = origin;
    clip_ = clip;
}

RECT Win32GraphicControl::parentRect() const {
    const RECT own{origin_.x + bounds_.left, origin_.y + bounds_.top, origin_.x + bounds_.right,
                   origin_.y + bounds_.bottom};
    const RECT clip{clip_.left, clip_.top, clip_.right, clip_.bottom};
    RECT visible{};
    IntersectRect(&visible, &own, &clip);
    return visible;
}

void Win32GraphicControl::paintOn(HDC parentDc) {
    const RECT visible = parentRect();
    if (!onPaint_ || IsRectEmpty(&visible)) return;
    const int saved = SaveDC(parentDc);
    // The clip is in parent coordinates, so it must be set before the origin moves to the
    // control's corner. RestoreDC undoes both for whatever the parent draws next.
    IntersectClipRect(parentDc, visible.left, visible.top, visible.right, visible.bottom);
    SetViewportOrgEx(parentDc, origin_.x + bounds_.left, origin_.y + bounds_.top, nullptr);
    canvas_.attach(parentDc);
    onPaint_(canvas_);
    canvas_.attach(nullptr);
    RestoreDC(parentDc, saved);
}

void Win32GraphicControl::setBounds(int32_t left, int32_t top, int32_t width, int32_t height) {
    const Rect next{left, top, left + std::max(width, 0), top + std::max(height, 0)};
    if (next == bounds_) return;
    // The old rectangle is marked before the change and the new one after it, so the place left
    // behind is repainted too.
    invalidate();
    bounds_ = next;
    invalidate();
}

void Win32GraphicControl::invalidate() {
    const RECT visible = parentRect();
    if (!IsRectEmpty(&visible)) InvalidateRect(parent_, &visible, FALSE);
}

void Win32GraphicControl::paintNow() {
    if (!IsWindowVisible(parent_)) return;
    HDC dc = GetDC(parent_);
    paintOn(dc);
    ReleaseDC(parent_, dc);
    ShowDrawnNow();
}

std::unique_ptr<OffscreenImage> Win32GraphicControl::createImage(int32_t width, int32_t height) {
    return std::make_unique<Win32OffscreenImage>(width, height);
}

}  // namespace mendrix::win32
