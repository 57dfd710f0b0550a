// Preview marks painted with QPainter onto a QImage.
#pragma once

#include <QImage>

#include "platform/preview_painter.h"

namespace mendrix::qt {

class QtPreviewPainter : public PreviewPainter {
public:
    // Pictures other than QtBitmap show as the neutral grey.
    void begin(const Bitmap* picture, int32_t width, int32_t height) override;
    void rectangle(const Rect& r, Colour outline, Colour fill, uint8_t fillAlpha) override;
    void dashedRectangle(const Rect& r, Colour outline) override;
    void label(Point at, const std::string& text, Colour colour, Colour background) override;
    void regionOutline(const std::vector<Rect>& rects, Colour outline) override;
    void polygonOutline(const std::vector<Point>& vertices, Colour outline) override;
    bool savePng(const std::string& path) override;

    const QImage& image() const { return image_; }

private:
    QImage image_;
};

}  // namespace mendrix::qt
