/*
 * Draws shapes, text and images through whatever DC the derived surface returns from dc(), and
 * gives access to single pixels. Pen, brush, font and position live in the canvas, not in the DC,
 * so they outlast any one DC and are applied again at each operation. Off-screen images own their
 * DC and pixels; a control canvas borrows a DC through attach() and has none outside painting.
 */
#include "platform/win32/win32_canvas.h"

#include <algorithm>
#include <cstdlib>

#include "platform/win32/system_colours.h"
#include "platform/win32/wide_string.h"
#include "platform/win32/win32_bitmap.h"

namespace mendrix::win32 {

namespace {

Colour fromDibPixel(uint32_t v) { return rgb(uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v)); }

// COLORREF keeps red in the low byte and the DIB keeps blue there, so the two swap: 0x000080FF
// becomes 0xFF8000.
uint32_t toDibPixel(COLORREF c) {
    return (uint32_t(GetRValue(c)) << 16) | (uint32_t(GetGValue(c)) << 8) | GetBValue(c);
}

}  // namespace

void Win32Canvas::fill(const Rect& r, Colour colour) {
    HDC target = dc();
    if (!target || r.width() <= 0 || r.height() <= 0) return;
    // An opaque empty text fills a rectangle in one colour without a brush.
    const RECT area{r.left, r.top, r.right, r.bottom};
    const COLORREF previous = SetBkColor(target, ToColorRef(colour));
    ExtTextOutW(target, 0, 0, ETO_OPAQUE, &area, nullptr, 0, nullptr);
    SetBkColor(target, previous);
}

void Win32Canvas::rectangle(const Rect& r) {
    if (r.width() <= 0 || r.height() <= 0) return;
    // The pen fills the whole area and the brush then covers all but a one-pixel edge. A 10 by 6
    // rectangle gets an 8 by 4 inside; one that is 2 wide stays all pen, as fill() drops an empty
    // inside.
    fill(r, pen_);
    fill({r.left + 1, r.top + 1, r.right - 1, r.bottom - 1}, brush_);
}

void Win32Canvas::fillRect(const Rect& r) { fill(r, brush_); }

void Win32Canvas::lineTo(Point to) {
    const Point from = position_;
    // The position moves even without a DC, so a later line still starts at the right point.
    position_ = to;
    HDC target = dc();
    if (!target) return;
    HPEN pen = CreatePen(PS_SOLID, 1, ToColorRef(pen_));
    HGDIOBJ previous = SelectObject(target, pen);
    MoveToEx(target, from.x, from.y, nullptr);
    // GDI leaves the end point itself undrawn.
    LineTo(target, to.x, to.y);
    SelectObject(target, previous);
    DeleteObject(pen);
}

void Win32Canvas::setFont(const FontSpec& spec) {
    fontSpec_ = spec;
    font_.reset(spec);
}

Size Win32Canvas::textExtent(const std::string& utf8) {
    // Measuring works outside painting too, where a control canvas falls back to its own memory
    // DC.
    HDC target = measuringDc();
    if (!target) return {};
    const std::wstring text = Widen(utf8);
    HGDIOBJ previous = SelectObject(target, font_.get());
    SIZE size{};
    GetTextExtentPoint32W(target, text.c_str(), int(text.size()), &size);
    SelectObject(target, previous);
    return {size.cx, size.cy};
}

void Win32Canvas::textOut(Point at, const std::string& utf8) {
    HDC target = dc();
    if (!target) return;
    const std::wstring text = Widen(utf8);
    HGDIOBJ previous = SelectObject(target, font_.get());
    SetBkMode(target, OPAQUE);
    SetBkColor(target, ToColorRef(brush_));
    SetTextColor(target, ToColorRef(fontSpec_.colour));
    SetTextAlign(target, TA_LEFT | TA_TOP | TA_NOUPDATECP);
    ExtTextOutW(target, at.x, at.y, 0, nullptr, text.c_str(), UINT(text.size()), nullptr);
    SelectObject(target, previous);
}

void Win32Canvas::draw(Point at, const OffscreenImage& image) {
    const auto* source = dynamic_cast<const Win32OffscreenImage*>(&image);
    HDC target = dc();
    if (!source || !target) return;
    BitBlt(target, at.x, at.y, source->width(), source->height(), source->imageDc(), 0, 0, SRCCOPY);
}

Win32OffscreenImage::Win32OffscreenImage(int32_t width, int32_t height)
    : width_(std::max(width, 0)), height_(std::max(height, 0)) {
    // An empty image keeps null handles and bits, which the other methods test for.
    if (width_ == 0 || height_ == 0) return;
    bitmap_ = CreateDib(width_, height_, &bits_);
    if (!bitmap_) return;
    memory_ = CreateCompatibleDC(nullptr);
    previous_ = SelectObject(memory_, bitmap_);
}

Win32OffscreenImage::~Win32OffscreenImage() {
    if (memory_) {
        SelectObject(memory_, previous_);
        DeleteDC(memory_);
    }
    if (bitmap_) DeleteObject(bitmap_);
}

Colour Win32OffscreenImage::pixel(Point p) {
    if (!bits_ || p.x < 0 || p.y < 0 || p.x >= width_ || p.y >= height_) return kInvalidPixel;
    // GDI may batch its drawing, so it must finish before the memory is touched.
    GdiFlush();
    // Rows of 32-bit pixels have no padding: point (3, 2) in an image 10 wide is element 23.
    return fromDibPixel(bits_[size_t(p.y) * size_t(width_) + size_t(p.x)]);
}

void Win32OffscreenImage::setPixel(Point p, Colour c) {
    if (!bits_ || p.x < 0 || p.y < 0 || p.x >= width_ || p.y >= height_) return;
    GdiFlush();
    bits_[size_t(p.y) * size_t(width_) + size_t(p.x)] = toDibPixel(ToColorRef(c));
}

Win32ControlCanvas::Win32ControlCanvas() : screen_(CreateCompatibleDC(nullptr)) {}

Win32ControlCanvas::~Win32ControlCanvas() { DeleteDC(screen_); }

Colour Win32ControlCanvas::pixel(Point p) {
    if (!dc_) return kInvalidPixel;
    const COLORREF c = GetPixel(dc_, p.x, p.y);
    // GetPixel reports points outside the clipping region this way.
    if (c == CLR_INVALID) return kInvalidPixel;
    return rgb(GetRValue(c), GetGValue(c), GetBValue(c));
}

void Win32ControlCanvas::setPixel(Point p, Colour c) {
    if (dc_) SetPixelV(dc_, p.x, p.y, ToColorRef(c));
}

}  // namespace mendrix::win32
