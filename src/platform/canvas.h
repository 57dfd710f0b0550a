// Drawing surfaces: a window's or a control's, and off-screen images.
#pragma once

#include <cstdint>
#include <string>

#include "platform/dialogs.h"
#include "platform/types.h"

namespace mendrix {

struct Size {
    int32_t width = 0;
    int32_t height = 0;
    bool operator==(const Size&) const = default;
};

class OffscreenImage;

// What reading a pixel outside a surface, or of one that cannot be read, gives.
constexpr Colour kInvalidPixel = 0xFFFFFFFF;

// Colours may be scheme colours; the surface resolves them when it draws.
// Pixels read back as 0x00BBGGRR.
class Canvas {
public:
    virtual ~Canvas() = default;
    virtual void setPenColour(Colour) = 0;
    virtual void setBrushColour(Colour) = 0;
    // One-pixel outline in the pen colour, interior in the brush colour.
    virtual void rectangle(const Rect&) = 0;
    virtual void moveTo(Point) = 0;
    // A one-pixel line in the pen colour; the end point is not drawn and
    // becomes the current position.
    virtual void lineTo(Point) = 0;
    virtual void fillRect(const Rect&) = 0;
    // The surface keeps its own copy of the font.
    virtual void setFont(const FontSpec&) = 0;
    virtual Size textExtent(const std::string& utf8) = 0;
    // The text's cell, top-left at `at`, on an opaque background of the
    // brush colour, the glyphs in the font's colour.
    virtual void textOut(Point at, const std::string& utf8) = 0;
    virtual Colour pixel(Point) = 0;
    // A write outside the surface is dropped.
    virtual void setPixel(Point, Colour) = 0;
    // A plain copy of every pixel of the image, top-left at `at`.
    virtual void draw(Point at, const OffscreenImage&) = 0;
};

class OffscreenImage {
public:
    virtual ~OffscreenImage() = default;
    virtual int32_t width() const = 0;
    virtual int32_t height() const = 0;
    virtual Canvas& canvas() = 0;
};

}  // namespace mendrix
