// Marks drawn over a picture and saved as a PNG file, for disc authors who
// would rather look at their layout than read about it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/bitmap.h"
#include "platform/types.h"

namespace mendrix {

class PreviewPainter {
public:
    virtual ~PreviewPainter() = default;
    // A width x height canvas showing the picture's top-left part; where the
    // picture does not reach (or there is none) the canvas is a neutral grey.
    virtual void begin(const Bitmap* picture, int32_t width, int32_t height) = 0;
    // `fill` with `fillAlpha` (0 to 255) over the inside, then a 1-pixel
    // outline on the rectangle's outermost pixels.
    virtual void rectangle(const Rect& r, Colour outline, Colour fill, uint8_t fillAlpha) = 0;
    virtual void dashedRectangle(const Rect& r, Colour outline) = 0;
    // Text whose top-left corner is at `at`, on a solid box of `background`.
    virtual void label(Point at, const std::string& text, Colour colour, Colour background) = 0;
    // The outline of a window shape; what lies outside it is dimmed. A polygon
    // is filled odd-even, a region is the union of its rectangles.
    virtual void regionOutline(const std::vector<Rect>& rects, Colour outline) = 0;
    virtual void polygonOutline(const std::vector<Point>& vertices, Colour outline) = 0;
    // Returns false when the file cannot be written.
    virtual bool savePng(const std::string& path) = 0;
};

}  // namespace mendrix
