/*
 * Turns the pen, brush, font and position state into QPainter calls on an image or a widget.
 * Shapes and lines go through fill(), which drops empty rectangles and does nothing without a
 * painter. The image canvas opens its painter at the first drawing and closes it before direct
 * pixel access, so drawing and reading can alternate; the widget canvas borrows the one attached
 * to it.
 */
#include "platform/qt/qt_canvas.h"

#include <algorithm>
#include <cstdlib>

#include <QFontMetrics>
#include <QWidget>

#include "platform/qt/qt_font.h"
#include "platform/qt/system_colours.h"

namespace mendrix::qt {

namespace {

QRect toQRect(const Rect& r) { return QRect(r.left, r.top, r.width(), r.height()); }

}  // namespace

void QtCanvas::fill(const Rect& r, Colour colour) {
    QPainter* p = painter();
    if (!p || r.width() <= 0 || r.height() <= 0) return;
    p->fillRect(toQRect(r), toQColor(colour));
}

void QtCanvas::rectangle(const Rect& r) {
    if (r.width() <= 0 || r.height() <= 0) return;
    fill(r, pen_);
    // With a width or height of 2 or less nothing is left inside; fill() drops the call and the
    // rectangle stays solid pen colour.
    fill({r.left + 1, r.top + 1, r.right - 1, r.bottom - 1}, brush_);
}

void QtCanvas::fillRect(const Rect& r) { fill(r, brush_); }

void QtCanvas::lineTo(Point to) {
    const Point from = position_;
    position_ = to;
    if (from.x == to.x) {
        // The end point is left out in either direction: from (3,5) to (3,2), rows 5, 4 and 3 are
        // drawn.
        if (from.y < to.y) fill({from.x, from.y, from.x + 1, to.y}, pen_);
        else if (from.y > to.y) fill({from.x, to.y + 1, from.x + 1, from.y + 1}, pen_);
        return;
    }
    if (from.y == to.y) {
        if (from.x < to.x) fill({from.x, from.y, to.x, from.y + 1}, pen_);
        else fill({to.x + 1, from.y, from.x + 1, from.y + 1}, pen_);
        return;
    }
    // Bresenham's walk, stopping short of the end point.
    const int32_t dx = std::abs(to.x - from.x), sx = from.x < to.x ? 1 : -1;
    const int32_t dy = -std::abs(to.y - from.y), sy = from.y < to.y ? 1 : -1;
    int32_t err = dx + dy;
    Point p = from;
    // From (0,0) to (3,1), err starts at 2 and the pixels set are (0,0), (1,0) and (2,1).
    while (p != to) {
        fill({p.x, p.y, p.x + 1, p.y + 1}, pen_);
        const int32_t e2 = 2 * err;
        if (e2 >= dy) { err += dy; p.x += sx; }
        if (e2 <= dx) { err += dx; p.y += sy; }
    }
}

void QtCanvas::setFont(const FontSpec& spec) {
    fontSpec_ = spec;
    font_ = toQFont(spec);
}

Size QtCanvas::textExtent(const std::string& utf8) {
    // Measuring needs the device but no painter, so it also works outside a paint event.
    const QFontMetrics metrics(font_, device());
    return {metrics.horizontalAdvance(QString::fromStdString(utf8)), metrics.height()};
}

void QtCanvas::textOut(Point at, const std::string& utf8) {
    const Size extent = textExtent(utf8);
    fill({at.x, at.y, at.x + extent.width, at.y + extent.height}, brush_);
    QPainter* p = painter();
    if (!p) return;
    p->setFont(font_);
    p->setPen(toQColor(fontSpec_.colour));
    const QFontMetrics metrics(font_, device());
    // drawText takes the baseline, so adding the ascent puts the top of the text at at.y.
    p->drawText(QPoint(at.x, at.y + metrics.ascent()), QString::fromStdString(utf8));
}

void QtCanvas::draw(Point at, const OffscreenImage& image) {
    const auto* source = dynamic_cast<const QtOffscreenImage*>(&image);
    QPainter* p = painter();
    if (!source || !p) return;
    const QPainter::CompositionMode mode = p->compositionMode();
    // Source mode copies pixels instead of blending them. The old mode is put back because later
    // calls may use the same painter.
    p->setCompositionMode(QPainter::CompositionMode_Source);
    p->drawImage(QPoint(at.x, at.y), source->image());
    p->setCompositionMode(mode);
}

QPainter* QtImageCanvas::painter() {
    if (image_.isNull()) return nullptr;
    if (!painter_) painter_.emplace(&image_);
    return &*painter_;
}

const QImage& QtImageCanvas::image() const {
    painter_.reset();
    return image_;
}

Colour QtImageCanvas::pixel(Point p) {
    // Ends any open painter before the pixels are touched; the next drawing opens a new one. Its
    // font and pen may be lost, since textOut sets both each time.
    painter_.reset();
    if (!image_.valid(p.x, p.y)) return kInvalidPixel;
    const QRgb v = image_.pixel(p.x, p.y);
    return rgb(uint8_t(qRed(v)), uint8_t(qGreen(v)), uint8_t(qBlue(v)));
}

void QtImageCanvas::setPixel(Point p, Colour c) {
    painter_.reset();
    if (!image_.valid(p.x, p.y)) return;
    image_.setPixel(p.x, p.y, toQColor(c).rgb());
}

const QPaintDevice* QtWidgetCanvas::device() const { return &widget_; }

void QtWidgetCanvas::setPixel(Point p, Colour c) {
    if (!painter_ || !widget_.rect().contains(p.x, p.y)) return;
    painter_->fillRect(QRect(p.x, p.y, 1, 1), toQColor(c));
}

QtOffscreenImage::QtOffscreenImage(int32_t width, int32_t height)
    : image_(std::max(width, 0), std::max(height, 0), QImage::Format_RGB32), canvas_(image_) {
    // A new QImage's pixels are uninitialised. A width or height of zero or less gives a null
    // image, on which drawing is dropped.
    image_.fill(Qt::black);
}

}  // namespace mendrix::qt
