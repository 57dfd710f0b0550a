/*
 * Paints marks over a copy of a picture and saves the result as PNG. begin must come first,
 * because it makes the image that the other methods draw on. Each mark opens its own painter on
 * that image, so no pen or brush carries over, and later marks cover earlier ones.
 */
#include "platform/qt/qt_preview_painter.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <QRegion>

#include "platform/qt/qt_bitmap.h"

namespace mendrix::qt {

namespace {

const QColor kNeutral(128, 128, 128);
const QColor kOutsideShade(0, 0, 0, 120);
constexpr int kLabelPadding = 2;

QColor toQColor(Colour c, int alpha = 255) { return QColor(redOf(c), greenOf(c), blueOf(c), alpha); }

// The pixels of a rectangle's outermost ring, as a 1-pixel pen draws it.
QRect outlineRect(const Rect& r) { return QRect(r.left, r.top, r.width() - 1, r.height() - 1); }

}  // namespace

void QtPreviewPainter::begin(const Bitmap* picture, int32_t width, int32_t height) {
    // At least 1 by 1, since a QImage without area is null and cannot be painted on.
    image_ = QImage(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32);
    image_.fill(kNeutral);
    if (const auto* qtPicture = dynamic_cast<const QtBitmap*>(picture)) {
        QPainter p(&image_);
        p.drawImage(0, 0, qtPicture->image());
    }
}

void QtPreviewPainter::rectangle(const Rect& r, Colour outline, Colour fill, uint8_t fillAlpha) {
    if (r.width() <= 0 || r.height() <= 0) return;
    QPainter p(&image_);
    // The fill stays inside the outline, so a translucent fill does not mix with it. A 10 by 6
    // rectangle gets an 8 by 4 fill; one that is 2 wide or high has no inside and gets the outline
    // alone.
    if (r.width() > 2 && r.height() > 2)
        p.fillRect(QRect(r.left + 1, r.top + 1, r.width() - 2, r.height() - 2), toQColor(fill, fillAlpha));
    p.setPen(QPen(toQColor(outline), 0));
    p.drawRect(outlineRect(r));
}

void QtPreviewPainter::dashedRectangle(const Rect& r, Colour outline) {
    if (r.width() <= 0 || r.height() <= 0) return;
    QPainter p(&image_);
    p.setPen(QPen(toQColor(outline), 0, Qt::DashLine));
    p.drawRect(outlineRect(r));
}

void QtPreviewPainter::label(Point at, const std::string& text, Colour colour, Colour background) {
    QPainter p(&image_);
    const QString qtext = QString::fromStdString(text);
    const QFontMetrics metrics(p.font());
    // The box grows from its top left corner with 2 pixels of padding on each side: text 40 wide
    // gives a box 44 wide.
    const QRect box(at.x, at.y, metrics.horizontalAdvance(qtext) + 2 * kLabelPadding,
                    metrics.height() + 2 * kLabelPadding);
    p.fillRect(box, toQColor(background));
    p.setPen(toQColor(colour));
    p.drawText(box.adjusted(kLabelPadding, kLabelPadding, -kLabelPadding, -kLabelPadding),
               Qt::AlignLeft | Qt::AlignTop, qtext);
}

void QtPreviewPainter::regionOutline(const std::vector<Rect>& rects, Colour outline) {
    QRegion region;
    for (const Rect& r : rects)
        if (r.width() > 0 && r.height() > 0) region += QRect(r.left, r.top, r.width(), r.height());
    QPainterPath shape;
    shape.addRegion(region);
    // Merges touching and overlapping rectangles, so the stroke below follows the outer contour
    // and not the seams between them.
    shape = shape.simplified();
    QPainter p(&image_);
    QPainterPath outside = shape;
    outside.addRect(image_.rect());
    // With the image's rectangle added, a point inside the shape is enclosed twice and stays
    // clear, while one outside is enclosed once and is shaded. With no rectangles left the whole
    // image is shaded.
    outside.setFillRule(Qt::OddEvenFill);
    p.fillPath(outside, kOutsideShade);
    p.strokePath(shape, QPen(toQColor(outline), 0));
}

void QtPreviewPainter::polygonOutline(const std::vector<Point>& vertices, Colour outline) {
    QPolygon polygon;
    for (const Point& v : vertices) polygon << QPoint(v.x, v.y);
    QPainter p(&image_);
    // Fewer than three points enclose no area, so the shading is skipped. Where a polygon crosses
    // itself, the odd-even rule also shades parts that are enclosed an even number of times.
    if (polygon.size() >= 3) {
        QPainterPath outside;
        outside.addPolygon(polygon);
        outside.closeSubpath();
        outside.addRect(image_.rect());
        outside.setFillRule(Qt::OddEvenFill);
        p.fillPath(outside, kOutsideShade);
    }
    p.setPen(QPen(toQColor(outline), 0));
    p.drawPolygon(polygon, Qt::OddEvenFill);
}

bool QtPreviewPainter::savePng(const std::string& path) {
    // False when the image could not be written.
    return image_.save(QString::fromStdString(path), "PNG");
}

}  // namespace mendrix::qt
