// The windowless control: a rectangle of its parent window that it paints
// through the parent's device context.
#pragma once

#include <windows.h>

#include "platform/graphic_control.h"
#include "platform/win32/win32_canvas.h"

namespace mendrix::win32 {

class Win32GraphicControl : public GraphicControl {
public:
    explicit Win32GraphicControl(HWND parent) : parent_(parent) {}

    // Where the parent holds the control's coordinate origin (a panel's
    // corner), and the part of the parent the control may draw on.
    void place(Point origin, const Rect& clip);
    // Paints onto a DC of the parent, during its WM_PAINT or outside it.
    void paintOn(HDC parentDc);

    void setBounds(int32_t left, int32_t top, int32_t width, int32_t height) override;
    int32_t left() const override { return bounds_.left; }
    int32_t top() const override { return bounds_.top; }
    int32_t width() const override { return bounds_.width(); }
    int32_t height() const override { return bounds_.height(); }
    void setOnPaint(std::function<void(Canvas&)> onPaint) override { onPaint_ = std::move(onPaint); }
    void invalidate() override;
    // Nothing shows while the parent is hidden.
    void paintNow() override;
    std::unique_ptr<OffscreenImage> createImage(int32_t width, int32_t height) override;
    Canvas& canvas() override { return canvas_; }

private:
    RECT parentRect() const;

    HWND parent_;
    Point origin_;
    Rect clip_;
    Rect bounds_{0, 0, 217, 40};
    std::function<void(Canvas&)> onPaint_;
    Win32ControlCanvas canvas_;
};

}  // namespace mendrix::win32
