/*
 * Draws the layout preview on a 32-bit canvas and writes it out as PNG. begin must come first,
 * since it creates the canvas and the bits_ pointer to its pixels; when that fails, the drawing
 * calls do nothing and savePng returns false. Rectangles and shading are mixed directly into
 * bits_, while text, region frames and polygon lines go through GDI on the same pixels. GDI may
 * batch its work, so GdiFlush separates the two kinds of access.
 */
#include "platform/win32/win32_preview_painter.h"

#include <algorithm>
#include <vector>

#include "platform/win32/system_colours.h"
#include "platform/win32/wic_imaging.h"
#include "platform/win32/wide_string.h"

namespace mendrix::win32 {

namespace {

constexpr COLORREF kNeutral = RGB(128, 128, 128);
constexpr uint8_t kOutsideShade = 120;
constexpr int kLabelPadding = 2;
// A cosmetic dash: four pixels drawn, two left out.
constexpr int kDashOn = 4;
constexpr int kDashPeriod = 6;

// Weighted average of one channel, with 127 added for rounding: over 200, under 100 and alpha 128
// give (25600 + 12700 + 127) / 255 = 150. Alpha 255 returns over exactly and alpha 0 returns
// under.
uint8_t mix(uint32_t over, uint32_t under, uint32_t alpha) {
    return uint8_t((over * alpha + under * (255 - alpha) + 127) / 255);
}

// The pixels of a rectangle's outermost ring, clockwise from its top-left.
std::vector<POINT> ringPixels(const Rect& r) {
    // Each pixel appears once, corners included, so the dash count stays even around the ring. A 3
    // by 3 rectangle gives 3 + 2 + 2 + 1 = 8 pixels.
    std::vector<POINT> ring;
    for (int32_t x = r.left; x < r.right; ++x) ring.push_back({x, r.top});
    for (int32_t y = r.top + 1; y < r.bottom; ++y) ring.push_back({r.right - 1, y});
    // In a rectangle one row high the bottom edge is the top edge, and walking back along it would
    // list pixels twice. The test for the left edge does the same for a single column.
    if (r.bottom - 1 > r.top)
        for (int32_t x = r.right - 2; x >= r.left; --x) ring.push_back({x, r.bottom - 1});
    if (r.right - 1 > r.left)
        for (int32_t y = r.bottom - 2; y > r.top; --y) ring.push_back({r.left, y});
    return ring;
}

}  // namespace

void Win32PreviewPainter::begin(const Bitmap* picture, int32_t width, int32_t height) {
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
    // Both are cleared before the new bitmap is made, so a failure cannot leave a pointer into the
    // previous canvas.
    canvas_.reset();
    bits_ = nullptr;
    HBITMAP dib = CreateDib(width_, height_, &bits_);
    if (!dib) return;
    canvas_ = std::make_unique<Win32Bitmap>(dib, width_, height_);
    const RECT all{0, 0, width_, height_};
    const HBRUSH neutral = CreateSolidBrush(kNeutral);
    // The grey remains visible where the picture is smaller than the canvas, or everywhere when
    // there is no picture to copy.
    FillRect(canvas_->dc(), &all, neutral);
    DeleteObject(neutral);
    if (HDC source = DcOf(picture))
        BitBlt(canvas_->dc(), 0, 0, picture->width(), picture->height(), source, 0, 0, SRCCOPY);
    GdiFlush();
}

void Win32PreviewPainter::blend(const RECT& r, Colour colour, uint8_t alpha) {
    if (!bits_) return;
    // Finishes pending GDI drawing before its pixels are read and changed here.
    GdiFlush();
    const COLORREF over = ToColorRef(colour);
    // Clipping to the canvas lets callers pass rectangles that hang over an edge or lie wholly
    // outside.
    for (LONG y = std::max<LONG>(r.top, 0); y < std::min<LONG>(r.bottom, height_); ++y)
        for (LONG x = std::max<LONG>(r.left, 0); x < std::min<LONG>(r.right, width_); ++x) {
            // Relies on rows being stored top-down and without padding, so pixel x,y is at y *
            // width_ + x.
            uint32_t& p = bits_[size_t(y) * size_t(width_) + size_t(x)];
            // A COLORREF keeps red in its low byte but the bitmap keeps it in bits 16 to 23, hence
            // the channel by channel rebuild. The top byte becomes 0, which the BGR format in
            // savePng ignores.
            p = (uint32_t(mix(GetRValue(over), (p >> 16) & 0xFF, alpha)) << 16) |
                (uint32_t(mix(GetGValue(over), (p >> 8) & 0xFF, alpha)) << 8) | mix(GetBValue(over), p & 0xFF, alpha);
        }
}

void Win32PreviewPainter::rectangle(const Rect& r, Colour outline, Colour fill, uint8_t fillAlpha) {
    if (!canvas_ || r.width() <= 0 || r.height() <= 0) return;
    // The fill stays one pixel inside the outline: 10 by 6 fills 8 by 4. At a width or height of 2
    // or less the ring is all there is.
    if (r.width() > 2 && r.height() > 2) blend(RECT{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1}, fill, fillAlpha);
    for (const POINT& p : ringPixels(r)) blend(RECT{p.x, p.y, p.x + 1, p.y + 1}, outline, 255);
}

void Win32PreviewPainter::dashedRectangle(const Rect& r, Colour outline) {
    if (!canvas_ || r.width() <= 0 || r.height() <= 0) return;
    const std::vector<POINT> ring = ringPixels(r);
    // The count runs on around corners: pixels 0 to 3 are drawn, 4 and 5 left out, 6 to 9 drawn. A
    // ring of 8 therefore shows 6 pixels.
    for (size_t i = 0; i < ring.size(); ++i)
        if (int(i % kDashPeriod) < kDashOn) blend(RECT{ring[i].x, ring[i].y, ring[i].x + 1, ring[i].y + 1}, outline, 255);
}

void Win32PreviewPainter::label(Point at, const std::string& text, Colour colour, Colour background) {
    if (!canvas_) return;
    HDC dc = canvas_->dc();
    const std::wstring wide = Widen(text);
    HGDIOBJ previous = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
    SIZE extent{};
    GetTextExtentPoint32W(dc, wide.c_str(), int(wide.size()), &extent);
    // The padding is added on both sides, so text measuring 40 by 13 gets a box of 44 by 17, with
    // its top-left corner at the given point.
    const RECT box{at.x, at.y, at.x + extent.cx + 2 * kLabelPadding, at.y + extent.cy + 2 * kLabelPadding};
    SetBkColor(dc, ToColorRef(background));
    SetTextColor(dc, ToColorRef(colour));
    // ETO_OPAQUE fills the box with the background colour in the same call that draws the text.
    ExtTextOutW(dc, at.x + kLabelPadding, at.y + kLabelPadding, ETO_OPAQUE, &box, wide.c_str(), UINT(wide.size()),
                nullptr);
    SelectObject(dc, previous);
    GdiFlush();
}

void Win32PreviewPainter::shadeOutside(HRGN shape) {
    HRGN outside = CreateRectRgn(0, 0, width_, height_);
    // Starts as the whole canvas and loses the shape. GDI keeps what remains as rectangles that do
    // not overlap, so no pixel is dimmed twice.
    CombineRgn(outside, outside, shape, RGN_DIFF);
    // The first call, without a buffer, returns the size needed; the second fills the block.
    const DWORD size = GetRegionData(outside, 0, nullptr);
    std::vector<uint8_t> block(size);
    if (size && GetRegionData(outside, size, reinterpret_cast<RGNDATA*>(block.data()))) {
        const auto* data = reinterpret_cast<const RGNDATA*>(block.data());
        const auto* rects = reinterpret_cast<const RECT*>(data->Buffer);
        // With shade 120, a channel of 200 mixed with 0 becomes (200 * 135 + 127) / 255 = 106.
        for (DWORD i = 0; i < data->rdh.nCount; ++i) blend(rects[i], 0, kOutsideShade);
    }
    DeleteObject(outside);
    DeleteObject(shape);
}

void Win32PreviewPainter::regionOutline(const std::vector<Rect>& rects, Colour outline) {
    if (!canvas_) return;
    HRGN shape = CreateRectRgn(0, 0, 0, 0);
    for (const Rect& r : rects) {
        // Empty or inverted rectangles are skipped, since CreateRectRgn would swap reversed edges
        // and add an area. If nothing is left, the whole canvas is dimmed.
        if (r.width() <= 0 || r.height() <= 0) continue;
        HRGN part = CreateRectRgn(r.left, r.top, r.right, r.bottom);
        CombineRgn(shape, shape, part, RGN_OR);
        DeleteObject(part);
    }
    // shadeOutside deletes the region it is given, so the outline needs its own copy made
    // beforehand.
    HRGN frame = CreateRectRgn(0, 0, 0, 0);
    CombineRgn(frame, shape, nullptr, RGN_COPY);
    shadeOutside(shape);
    const HBRUSH brush = CreateSolidBrush(ToColorRef(outline));
    // Framing comes after the shading so that the outline keeps its full colour.
    FrameRgn(canvas_->dc(), frame, brush, 1, 1);
    DeleteObject(brush);
    DeleteObject(frame);
    GdiFlush();
}

void Win32PreviewPainter::polygonOutline(const std::vector<Point>& vertices, Colour outline) {
    if (!canvas_ || vertices.empty()) return;
    std::vector<POINT> points;
    for (const Point& v : vertices) points.push_back(POINT{v.x, v.y});
    // Fewer than three points enclose no area, so just the line is drawn. The region is handed
    // straight to shadeOutside, which deletes it.
    if (points.size() >= 3) shadeOutside(CreatePolygonRgn(points.data(), int(points.size()), ALTERNATE));
    HDC dc = canvas_->dc();
    HPEN pen = CreatePen(PS_SOLID, 1, ToColorRef(outline));
    HGDIOBJ previousPen = SelectObject(dc, pen);
    // Polyline does not close the figure itself; repeating the first point turns three vertices
    // into four points and three sides.
    points.push_back(points.front());
    Polyline(dc, points.data(), int(points.size()));
    // A pen must not be deleted while selected into a DC, so the previous one goes back first.
    SelectObject(dc, previousPen);
    DeleteObject(pen);
    GdiFlush();
}

bool Win32PreviewPainter::savePng(const std::string& path) {
    if (!bits_) return false;
    GdiFlush();
    ComPtr<IWICImagingFactory> factory;
    *factory.out() = CreateWicFactory();
    ComPtr<IWICStream> stream;
    ComPtr<IWICBitmapEncoder> encoder;
    ComPtr<IWICBitmapFrameEncode> frame;
    if (!factory || FAILED(factory->CreateStream(stream.out())) ||
        FAILED(stream->InitializeFromFilename(Widen(path).c_str(), GENERIC_WRITE)) ||
        FAILED(factory->CreateEncoder(GUID_ContainerFormatPng, nullptr, encoder.out())) ||
        FAILED(encoder->Initialize(stream.get(), WICBitmapEncoderNoCache)) ||
        FAILED(encoder->CreateNewFrame(frame.out(), nullptr)) || FAILED(frame->Initialize(nullptr)) ||
        FAILED(frame->SetSize(UINT(width_), UINT(height_))))
        return false;
    // SetPixelFormat may replace this value with the nearest format the encoder supports. The
    // source below names its own format and does not depend on the outcome.
    WICPixelFormatGUID format = GUID_WICPixelFormat32bppBGR;
    if (FAILED(frame->SetPixelFormat(&format))) return false;
    // WriteSource converts when the encoder settled on another pixel format.
    ComPtr<IWICBitmap> source;
    // The stride is four bytes per pixel: a canvas of 640 by 480 passes 2560 and 1228800 bytes.
    if (FAILED(factory->CreateBitmapFromMemory(UINT(width_), UINT(height_), GUID_WICPixelFormat32bppBGR,
                                               UINT(width_) * 4, UINT(width_) * UINT(height_) * 4,
                                               reinterpret_cast<BYTE*>(bits_), source.out())) ||
        FAILED(frame->WriteSource(source.get(), nullptr)))
        return false;
    // The frame has to be committed before the encoder, which completes the file.
    return SUCCEEDED(frame->Commit()) && SUCCEEDED(encoder->Commit());
}

}  // namespace mendrix::win32
