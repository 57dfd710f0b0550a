// Drawing surfaces on GDI: off-screen images (32-bit DIB sections, so a
// pixel drawn in a colour reads back as exactly that colour) and the
// surface of a windowless control on its parent's device context.
#pragma once

#include <windows.h>

#include <cstdint>

#include "platform/canvas.h"
#include "platform/win32/win32_font.h"

namespace mendrix::win32 {

// The drawing state and the operations common to every surface. Without a
// device context (a control outside its painting) drawing is dropped.
class Win32Canvas : public Canvas {
public:
    void setPenColour(Colour c) override { pen_ = c; }
    void setBrushColour(Colour c) override { brush_ = c; }
    void rectangle(const Rect& r) override;
    void moveTo(Point p) override { position_ = p; }
    void lineTo(Point p) override;
    void fillRect(const Rect& r) override;
    void setFont(const FontSpec& spec) override;
    Size textExtent(const std::string& utf8) override;
    void textOut(Point at, const std::string& utf8) override;
    void draw(Point at, const OffscreenImage& image) override;

protected:
    virtual HDC dc() = 0;
    // A DC that measures text in the surface's font even when dc() is null.
    virtual HDC measuringDc() { return dc(); }
    void fill(const Rect& r, Colour colour);

private:
    Colour pen_ = 0;
    Colour brush_ = 0xFFFFFF;
    Point position_;
    FontSpec fontSpec_;
    FontHandle font_{FontSpec{}};
};

// An off-screen image, black when created. Pixels are read and written in
// its memory directly, after GDI has finished drawing.
class Win32OffscreenImage : public OffscreenImage, private Win32Canvas {
public:
    Win32OffscreenImage(int32_t width, int32_t height);
    ~Win32OffscreenImage() override;
    Win32OffscreenImage(const Win32OffscreenImage&) = delete;
    Win32OffscreenImage& operator=(const Win32OffscreenImage&) = delete;

    int32_t width() const override { return width_; }
    int32_t height() const override { return height_; }
    Canvas& canvas() override { return *this; }
    HDC imageDc() const { return memory_; }

    Colour pixel(Point p) override;
    void setPixel(Point p, Colour c) override;

private:
    HDC dc() override { return memory_; }

    int32_t width_;
    int32_t height_;
    uint32_t* bits_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    HDC memory_ = nullptr;
    HGDIOBJ previous_ = nullptr;
};

// A control's surface: its parent's DC while the control paints, with the
// origin at the control's top-left corner and clipped to its rectangle.
class Win32ControlCanvas : public Win32Canvas {
public:
    Win32ControlCanvas();
    ~Win32ControlCanvas() override;
    Win32ControlCanvas(const Win32ControlCanvas&) = delete;
    Win32ControlCanvas& operator=(const Win32ControlCanvas&) = delete;

    void attach(HDC dc) { dc_ = dc; }
    Colour pixel(Point p) override;
    void setPixel(Point p, Colour c) override;

private:
    HDC dc() override { return dc_; }
    HDC measuringDc() override { return dc_ ? dc_ : screen_; }

    HDC dc_ = nullptr;
    HDC screen_;
};

}  // namespace mendrix::win32
