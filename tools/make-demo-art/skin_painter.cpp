/*
 * Paints the menu's skins, splash picture and icon with QPainter. A skin is built from back to
 * front: background, panel frame, then the buttons, whose look depends on the state passed in. The
 * splash and icon are separate small pictures that reuse the disc motif. Helpers set the pen,
 * brush and font they need and may leave them changed, so code that follows must set its own.
 */
#include "skin_painter.h"

#include <QConicalGradient>
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

namespace {

const QColor kAccent(255, 209, 102);
const QString kFamily = QStringLiteral("DejaVu Sans");

// Sizes are in pixels, not points, so text keeps its size whatever the screen's resolution.
QFont font(int pixels, QFont::Weight weight = QFont::Normal) {
    QFont f(kFamily);
    f.setPixelSize(pixels);
    f.setWeight(weight);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

void paintDiscMotif(QPainter& p, QPointF centre, qreal radius, int alpha) {
    QConicalGradient rainbow(centre, 30);
    // The first and last hue are the same, so the sweep closes without a visible seam. Six colours
    // sit at 0, 0.2, 0.4 and so on up to 1.
    const QColor hues[] = {{120, 200, 255}, {190, 140, 255}, {255, 150, 200},
                           {255, 220, 140}, {140, 240, 200}, {120, 200, 255}};
    for (int i = 0; i < 6; ++i) {
        QColor c = hues[i];
        c.setAlpha(alpha);
        rainbow.setColorAt(i / 5.0, c);
    }
    QPainterPath ring;
    // With the odd-even rule the inner circle cuts a hole in the outer one, and the background
    // shows through the hub.
    ring.setFillRule(Qt::OddEvenFill);
    ring.addEllipse(centre, radius, radius);
    ring.addEllipse(centre, radius * 0.16, radius * 0.16);
    p.setPen(Qt::NoPen);
    p.setBrush(rainbow);
    p.drawPath(ring);
    p.setBrush(Qt::NoBrush);
    // The outermost groove is drawn half a pixel in, so that its one-pixel line stays within the
    // disc.
    for (qreal r : {radius * 0.32, radius * 0.55, radius * 0.78, radius - 0.5}) {
        p.setPen(QPen(QColor(255, 255, 255, alpha / 2), 1));
        p.drawEllipse(centre, r, r);
    }
}

void paintBackground(QPainter& p, const DemoLayout& layout) {
    const QSize s = layout.size;
    QLinearGradient sky(0, 0, s.width(), s.height());
    sky.setColorAt(0, QColor(13, 34, 64));
    sky.setColorAt(0.55, QColor(20, 58, 94));
    sky.setColorAt(1, QColor(27, 90, 110));
    p.fillRect(QRect(QPoint(0, 0), s), sky);

    QRadialGradient light(QPointF(140, -60), 460);
    light.setColorAt(0, QColor(255, 255, 255, 44));
    light.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(QRect(QPoint(0, 0), s), light);

    // Runs off the picture on purpose-built coordinates: at width 640 the centre is 562 and the
    // right edge 680. It is painted before the title, so text lies on top.
    paintDiscMotif(p, QPointF(s.width() - 78, 48), 118, 60);

    p.setPen(Qt::white);
    p.setFont(font(30, QFont::Bold));
    // The point given is the left end of the baseline, not the top of the text.
    p.drawText(QPointF(24, 54), layout.title);
    p.setPen(QColor(169, 199, 232));
    p.setFont(font(13));
    p.drawText(QPointF(26, 78), QStringLiteral("Everything on this disc, one click away"));

    QLinearGradient rule(24, 0, s.width() - 24, 0);
    rule.setColorAt(0, QColor(255, 255, 255, 110));
    rule.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(QRectF(24, 94, s.width() - 48, 1), rule);

    p.setPen(QColor(143, 176, 208));
    p.setFont(font(11));
    p.drawText(QPointF(24, s.height() - 13),
               QStringLiteral("Up/Down  choose     Enter  start     X  sound on/off     Esc  minimise"));
}

void paintPanelFrame(QPainter& p, const DemoLayout& layout) {
    if (layout.panel.isEmpty()) return;
    // The frame is 12 pixels larger than the panel on each side, which keeps the rounded corners
    // clear of the panel's own area.
    const QRectF frame = QRectF(layout.panel).adjusted(-12, -12, 12, 12);
    p.setPen(Qt::NoPen);
    // A soft shadow from six stacked shapes, widest and faintest first: alpha 9 at k = 6, 54 at k
    // = 1. The overlap darkens it towards the frame, and the 3-pixel offset drops it downwards.
    for (int k = 6; k >= 1; --k) {
        p.setBrush(QColor(0, 0, 0, 9 * (7 - k)));
        p.drawRoundedRect(frame.adjusted(-k, -k + 3, k, k + 3), 12 + k, 12 + k);
    }
    p.setBrush(layout.panelColour);
    p.setPen(QPen(QColor(201, 214, 230), 1));
    // Half a pixel inwards puts the one-pixel border on pixel centres, where it is drawn sharp.
    p.drawRoundedRect(frame.adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
    p.fillRect(layout.panel, layout.panelColour);
}

// Glyphs are drawn in a 20 x 20 box.
void paintGlyph(QPainter& p, const QString& name, QPointF origin, QColor colour) {
    p.save();
    p.translate(origin);
    p.setPen(QPen(colour, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    const QString n = name.toLower();
    if (n.contains("install")) {
        p.drawLine(QPointF(10, 2), QPointF(10, 12));
        p.drawPolyline(QPolygonF({{5.5, 8}, {10, 12.5}, {14.5, 8}}));
        p.drawPolyline(QPolygonF({{3, 14}, {3, 18}, {17, 18}, {17, 14}}));
    } else if (n.contains("browse")) {
        p.drawPolygon(QPolygonF({{2, 4}, {8, 4}, {10, 6.5}, {18, 6.5}, {18, 17}, {2, 17}}));
        p.drawLine(QPointF(2, 9), QPointF(18, 9));
    } else if (n.contains("read")) {
        p.drawPolygon(QPolygonF({{4, 2}, {12, 2}, {16, 6}, {16, 18}, {4, 18}}));
        for (qreal y : {8.0, 11.5, 15.0}) p.drawLine(QPointF(7, y), QPointF(13, y));
    } else if (n.contains("web")) {
        p.drawEllipse(QPointF(10, 10), 8, 8);
        p.drawEllipse(QPointF(10, 10), 3.5, 8);
        p.drawLine(QPointF(2, 10), QPointF(18, 10));
    } else if (n.contains("eject")) {
        p.setBrush(colour);
        p.drawPolygon(QPolygonF({{3.5, 11}, {10, 3.5}, {16.5, 11}}));
        p.drawRect(QRectF(3.5, 14.5, 13, 2.5));
    } else {
        // Angles are in sixteenths of a degree, counter-clockwise from three o'clock. From 125 the
        // arc spans 290 degrees to 55, leaving a 70-degree gap at the top for the stroke.
        p.drawArc(QRectF(3, 4, 14, 14), 125 * 16, 290 * 16);
        p.drawLine(QPointF(10, 2), QPointF(10, 10));
    }
    p.restore();
}

void paintButton(QPainter& p, const DemoButton& button, SkinState state) {
    // The 3-pixel inset leaves room for the glow, which at k = 3 just fills the button's
    // rectangle; a wider glow would spill outside it.
    const QRectF body = QRectF(button.rect).adjusted(3, 3, -3, -3);
    const qreal radius = 10;
    // A pressed button moves its glyph and label one pixel right and down while the body stays
    // put.
    const qreal shift = state == SkinState::Pressed ? 1 : 0;

    if (state == SkinState::Over) {
        p.setPen(Qt::NoPen);
        // Drawn before the body, so just the rim shows. Alpha rises inwards: 35, 70, 105.
        for (int k = 3; k >= 1; --k) {
            QColor glow = kAccent;
            glow.setAlpha(35 + (3 - k) * 35);
            p.setBrush(glow);
            p.drawRoundedRect(body.adjusted(-k, -k, k, k), radius + k, radius + k);
        }
    }

    QLinearGradient fill(body.topLeft(), body.bottomLeft());
    // These start as invalid colours, so a new state needs a case that sets all three.
    QColor border, label, glyph;
    switch (state) {
    case SkinState::Normal:
        fill.setColorAt(0, QColor(52, 116, 186));
        fill.setColorAt(1, QColor(28, 74, 136));
        border = QColor(110, 160, 220);
        label = Qt::white;
        glyph = QColor(207, 227, 255);
        break;
    case SkinState::Over:
        fill.setColorAt(0, QColor(86, 156, 232));
        fill.setColorAt(1, QColor(44, 108, 194));
        border = kAccent;
        label = Qt::white;
        glyph = kAccent;
        break;
    case SkinState::Pressed:
        // Runs from dark to light, the reverse of the other states, so the button looks pushed in.
        fill.setColorAt(0, QColor(22, 56, 104));
        fill.setColorAt(1, QColor(36, 86, 150));
        border = QColor(14, 40, 80);
        label = QColor(219, 231, 247);
        glyph = kAccent;
        break;
    }
    QPainterPath shape;
    shape.addRoundedRect(body, radius, radius);
    p.setPen(QPen(border, 1));
    p.setBrush(fill);
    p.drawPath(shape);

    p.save();
    // Keeps the sheen inside the rounded corners; the restore below lifts the clip again before
    // the glyph and label.
    p.setClipPath(shape);
    QLinearGradient sheen(body.topLeft(), QPointF(body.left(), body.center().y()));
    if (state == SkinState::Pressed) {
        // Pressed swaps the highlight for a shadow that fades out over the top 10 pixels; below
        // that the gradient stays transparent.
        sheen = QLinearGradient(body.topLeft(), QPointF(body.left(), body.top() + 10));
        sheen.setColorAt(0, QColor(0, 0, 0, 90));
        sheen.setColorAt(1, QColor(0, 0, 0, 0));
    } else {
        sheen.setColorAt(0, QColor(255, 255, 255, 60));
        sheen.setColorAt(1, QColor(255, 255, 255, 8));
    }
    p.fillRect(QRectF(body.left(), body.top(), body.width(), body.height() / 2), sheen);
    p.restore();

    // Centres the 20-pixel glyph box vertically, 12 pixels from the left edge.
    const QPointF glyphAt(body.left() + 12 + shift, body.center().y() - 10 + shift);
    paintGlyph(p, button.name, glyphAt, glyph);
    p.setPen(label);
    p.setFont(font(15, QFont::DemiBold));
    // The text starts at 44: 12 of margin, 20 of glyph and 12 of gap.
    p.drawText(body.adjusted(44 + shift, shift, -8 + shift, shift), Qt::AlignVCenter | Qt::AlignLeft,
               button.name);
}

}  // namespace

QImage paintSkin(const DemoLayout& layout, SkinState state) {
    QImage image(layout.size, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // Must come first: a new QImage holds undefined pixels, and this fills the whole picture.
    paintBackground(p, layout);
    paintPanelFrame(p, layout);
    for (const DemoButton& button : layout.buttons) paintButton(p, button, state);
    return image;
}

QImage paintSplash(const DemoLayout& layout) {
    // The size is fixed and does not follow the layout, from which just the title is taken.
    QImage image(360, 140, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, image.width(), image.height());
    sky.setColorAt(0, QColor(13, 34, 64));
    sky.setColorAt(1, QColor(27, 90, 110));
    p.fillRect(image.rect(), sky);
    paintDiscMotif(p, QPointF(300, 70), 92, 70);
    p.setPen(Qt::white);
    p.setFont(font(24, QFont::Bold));
    p.drawText(QPointF(20, 70), layout.title);
    p.setPen(QColor(169, 199, 232));
    p.setFont(font(12));
    p.drawText(QPointF(22, 94), QStringLiteral("Getting the menu ready"));
    return image;
}

QImage paintIcon(int size) {
    QImage image(size, size, QImage::Format_ARGB32);
    // Clears the undefined pixels, so the area outside the rounded tile is see-through.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Everything below is laid out on a 48-unit grid and scaled to fit; a size of 24 would draw at
    // half scale.
    p.scale(size / 48.0, size / 48.0);
    QLinearGradient fill(0, 0, 0, 48);
    fill.setColorAt(0, QColor(52, 116, 186));
    fill.setColorAt(1, QColor(20, 58, 94));
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawRoundedRect(QRectF(2, 2, 44, 44), 10, 10);
    paintDiscMotif(p, QPointF(24, 24), 17, 230);
    return image;
}
