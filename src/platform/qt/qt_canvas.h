// Drawing surfaces on QPainter: off-screen images (QImage, 32 bits per
// pixel, so a pixel drawn in a colour reads back as exactly that colour)
// and the surface of a widget during its paint event.
#pragma once

#include <optional>

#include <QFont>
#include <QImage>
#include <QPainter>

#include "platform/canvas.h"

class QWidget;

namespace mendrix::qt {

// The drawing state and the operations common to every surface. Drawing
// needs a painter, which a surface may lack (a widget outside its paint
// event); then the drawing is dropped.
class QtCanvas : public Canvas {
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
    virtual QPainter* painter() = 0;
    virtual const QPaintDevice* device() const = 0;
    void fill(const Rect& r, Colour colour);

private:
    Colour pen_ = 0;
    Colour brush_ = 0xFFFFFF;
    Point position_;
    FontSpec fontSpec_;
    QFont font_;
};

// A QImage's surface; the painter is opened on first use and closed before
// the pixels are touched directly.
class QtImageCanvas : public QtCanvas {
public:
    explicit QtImageCanvas(QImage& image) : image_(image) {}
    Colour pixel(Point p) override;
    void setPixel(Point p, Colour c) override;
    // The pixels with every drawing so far in them.
    const QImage& image() const;

protected:
    QPainter* painter() override;
    const QPaintDevice* device() const override { return &image_; }

private:
    QImage& image_;
    mutable std::optional<QPainter> painter_;
};

// A widget's surface, drawn on through the painter of its paint event.
// Pixels of a widget cannot be read back: they read as kInvalidPixel.
class QtWidgetCanvas : public QtCanvas {
public:
    explicit QtWidgetCanvas(QWidget& widget) : widget_(widget) {}
    void attach(QPainter* painter) { painter_ = painter; }
    Colour pixel(Point) override { return kInvalidPixel; }
    void setPixel(Point p, Colour c) override;

protected:
    QPainter* painter() override { return painter_; }
    const QPaintDevice* device() const override;

private:
    QWidget& widget_;
    QPainter* painter_ = nullptr;
};

// An off-screen image, black when created.
class QtOffscreenImage : public OffscreenImage {
public:
    QtOffscreenImage(int32_t width, int32_t height);
    int32_t width() const override { return image_.width(); }
    int32_t height() const override { return image_.height(); }
    Canvas& canvas() override { return canvas_; }
    const QImage& image() const { return canvas_.image(); }

private:
    QImage image_;
    QtImageCanvas canvas_;
};

}  // namespace mendrix::qt
