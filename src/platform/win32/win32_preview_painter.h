// The layout preview drawn with GDI on a DIB section and saved as PNG
// through the Windows Imaging Component.
#pragma once

#include <windows.h>

#include <memory>

#include "platform/preview_painter.h"
#include "platform/win32/win32_bitmap.h"

namespace mendrix::win32 {

class Win32PreviewPainter : public PreviewPainter {
public:
    void begin(const Bitmap* picture, int32_t width, int32_t height) override;
    void rectangle(const Rect& r, Colour outline, Colour fill, uint8_t fillAlpha) override;
    void dashedRectangle(const Rect& r, Colour outline) override;
    void label(Point at, const std::string& text, Colour colour, Colour background) override;
    void regionOutline(const std::vector<Rect>& rects, Colour outline) override;
    void polygonOutline(const std::vector<Point>& vertices, Colour outline) override;
    bool savePng(const std::string& path) override;

private:
    // `colour` laid over every pixel of `r` that lies on the canvas.
    void blend(const RECT& r, Colour colour, uint8_t alpha);
    // Dims what lies outside `shape` (which the call takes over).
    void shadeOutside(HRGN shape);

    std::unique_ptr<Win32Bitmap> canvas_;
    uint32_t* bits_ = nullptr;
    int32_t width_ = 0;
    int32_t height_ = 0;
};

}  // namespace mendrix::win32
