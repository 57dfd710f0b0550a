/*
 * Draws a progress bar through a paint callback installed on a control it does not own. The
 * setters store a value and then ask the control either to repaint at once or to invalidate
 * itself; Paint reads the stored values and builds the picture in two images, one for the bar and
 * one for the text.
 */
#include "controls/Progress.h"

#include "controls/progress_arithmetic.h"

namespace mendrix {

TProgress::TProgress(GraphicControl& control) : control_(control) {
    // The callback holds this, so the object must stay at its address, and the destructor must
    // remove the callback.
    control_.setOnPaint([this](Canvas& surface) { Paint(surface); });
    control_.setBounds(control_.left(), control_.top(), 217, 40);
}

TProgress::~TProgress() { control_.setOnPaint(nullptr); }

void TProgress::SetBackColor(Colour colour) {
    backColor_ = colour;
    control_.invalidate();
}

void TProgress::SetBorderColor(Colour colour) {
    borderColor_ = colour;
    control_.invalidate();
}

void TProgress::SetFromColor(Colour colour) {
    fromColor_ = colour;
    control_.invalidate();
}

void TProgress::SetToColor(Colour colour) {
    toColor_ = colour;
    control_.invalidate();
}

void TProgress::SetProgress(int32_t percent) {
    if (percent > 100 || percent == progress_) return;
    progress_ = percent;
    control_.paintNow();
}

void TProgress::SetText(const std::string& utf8) {
    text_ = utf8;
    control_.paintNow();
}

void TProgress::SetTextFont(const FontSpec& font) {
    textFont_ = font;
    control_.invalidate();
}

void TProgress::Paint(Canvas& surface) {
    const int32_t w = control_.width();
    const int32_t h = control_.height();
    // The font must be set before measuring, since the extent sizes the text image; that image
    // then needs the same font.
    surface.setFont(textFont_);
    const Size textSize = surface.textExtent(text_);

    auto frame = control_.createImage(w, h);
    auto textImage = control_.createImage(textSize.width, textSize.height);
    textImage->canvas().setFont(textFont_);

    Canvas& bar = frame->canvas();
    bar.setBrushColour(backColor_);
    bar.setPenColour(borderColor_);
    bar.rectangle({0, 0, w, h});

    // At 50 percent and width 217 the interior is 215 columns; 107.5 rounds to 108, so columns 1
    // to 108 are filled.
    const int32_t filled = FilledColumns(progress_, w);
    for (int32_t x = 1; x <= filled; ++x) {
        // The colour depends on the full width, not on filled, so a column keeps its colour as the
        // bar grows.
        bar.setPenColour(ColumnColour(x, w, fromColor_, toColor_));
        bar.moveTo({x, 1});
        bar.lineTo({x, h - 1});
    }

    const Colour textColour = textFont_.colour;
    // The complement flips every colour bit, so the background can never equal the text colour in
    // the pixel test below.
    const Colour key = InvertColor(textColour);
    Canvas& text = textImage->canvas();
    text.setBrushColour(key);
    text.fillRect({0, 0, textSize.width, textSize.height});
    text.textOut({0, 0}, text_);

    // Only pixels of exactly the text colour pass, so smoothed glyph edges
    // never blend with the key colour onto the bar.
    const Point origin = TextOrigin({w, h}, textSize);
    for (int32_t y = 0; y < textSize.height; ++y)
        for (int32_t x = 0; x < textSize.width; ++x)
            if (text.pixel({x, y}) == textColour)
                bar.setPixel({origin.x + x, origin.y + y}, textColour);

    surface.draw({0, 0}, *frame);
}

}  // namespace mendrix
