// Following the pointer over the picture: hot buttons, presses, dragging.
#include "app/Unit1.h"
#include "menu/info_text.h"

namespace mendrix {

void TMainForm::ImageMouseMove(ShiftState shift, int32_t x, int32_t y) {
    if (Busy) return;
    if (Dragging) {
        Point p = window_->position();
        // DragOrigin stays fixed through the drag because x and y are relative to the picture, as
        // PointInButton takes them. Grabbed at x 40 with the pointer now at 47, the window goes 7
        // to the right.
        if (x != DragOrigin.x) {
            p.x += x - DragOrigin.x;
            window_->move(p);
        }
        if (y != DragOrigin.y) {
            p.y += y - DragOrigin.y;
            window_->move(p);
        }
        return;
    }
    // The old button is left before a new one is looked for, so its normal look is painted while
    // HotRect still holds its rectangle. A missing skin skips the painting but not the change of
    // state.
    if (OverButton && !PointInButton(x, y, ButtonTable[HotButton])) {
        OverButton = false;
        if (NormalImage) window_->paintDirect(*NormalImage, HotRect);
        HotButton = kNoButton;
        if (!MenuSettings.HideBorder) window_->setCaption(BaseCaption);
    }
    if (!OverButton) {
        for (int i = 0; i < ButtonCount; ++i) {
            const TActionButton& button = ButtonTable[i];
            if (!button.Defined || !PointInButton(x, y, button)) continue;
            OverButton = true;
            HotButton = uint8_t(i);
            PlayHoverSound(button);
            HotRect = ButtonRect(button);
            // Entering with the left button already held shows the pressed look at once.
            const BitmapPtr& skin = shift.left ? PressedImage : HoverImage;
            if (skin) window_->paintDirect(*skin, HotRect);
            ShowInfoText(button, window_->textPanel());
            if (!MenuSettings.HideBorder) window_->setCaption(BaseCaption + "  " + button.Name);
            break;
        }
    }
    if (MenuSettings.HandCursor) window_->setPictureCursor(OverButton ? Cursor::HandPoint : Cursor::Default);
}

void TMainForm::ImageMouseDown(MouseButton, ShiftState, int32_t x, int32_t y) {
    if (Busy) return;
    if (OverButton) {
        PlayClickSound(ButtonTable[HotButton]);
        if (PressedImage) window_->paintDirect(*PressedImage, HotRect);
        return;
    }
    DragOrigin = Point{x, y};
    Dragging = true;
}

void TMainForm::ImageMouseUp(MouseButton, ShiftState, int32_t, int32_t) {
    if (Busy) return;
    if (OverButton) {
        window_->restoreRect(HotRect);
        // The hot button stays set while its actions run. Clearing it afterwards makes the next
        // move over it play the sound and paint the skin again.
        PerformHotButtonActions();
        OverButton = false;
        HotButton = kNoButton;
        return;
    }
    window_->setPictureCursor(Cursor::Default);
    Dragging = false;
}

}  // namespace mendrix
