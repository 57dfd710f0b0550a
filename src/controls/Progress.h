// TProgress: a percentage shown as a bar filled from the left with a
// horizontal colour gradient, one line of text centred over it.
#pragma once

#include <cstdint>
#include <string>

#include "platform/canvas.h"
#include "platform/dialogs.h"
#include "platform/graphic_control.h"
#include "platform/types.h"

namespace mendrix {

// Keeps no picture between paints: every paint composes the whole bar
// off-screen and copies it onto the control in one go. Progress and Text
// paint at once; the other properties wait for the next paint cycle.
class TProgress {
public:
    // Takes over the control's painting and sizes it 217 x 40.
    explicit TProgress(GraphicControl& control);
    ~TProgress();
    TProgress(const TProgress&) = delete;
    TProgress& operator=(const TProgress&) = delete;

    Colour BackColor() const { return backColor_; }
    void SetBackColor(Colour);
    Colour BorderColor() const { return borderColor_; }
    void SetBorderColor(Colour);
    Colour FromColor() const { return fromColor_; }
    void SetFromColor(Colour);
    Colour ToColor() const { return toColor_; }
    void SetToColor(Colour);

    int32_t Progress() const { return progress_; }
    // Above 100 or unchanged: ignored, nothing drawn. Anything else, negative
    // values included, is stored and painted at once.
    void SetProgress(int32_t percent);

    const std::string& Text() const { return text_; }
    // Paints at once, also when the text is unchanged.
    void SetText(const std::string& utf8);

    // The control's own font: attributes changed in place show at the next
    // paint. A text colour with a non-zero top byte matches no pixel of the
    // text image, so no text is drawn.
    FontSpec& TextFont() { return textFont_; }
    const FontSpec& TextFont() const { return textFont_; }
    void SetTextFont(const FontSpec&);

private:
    void Paint(Canvas& surface);

    GraphicControl& control_;
    Colour backColor_ = 0xFFFFFF;
    Colour borderColor_ = 0;
    Colour fromColor_ = 0x00FF00;
    Colour toColor_ = 0x0000FF;
    int32_t progress_ = 0;
    std::string text_;
    FontSpec textFont_;
};

}  // namespace mendrix
