// The keys of the menu window, replayed as pointer events at button centres.
#include "app/Unit1.h"

namespace mendrix {

namespace {

Point ButtonCentre(const TActionButton& b) { return Point{b.Left + b.Width / 2, b.Top + b.Height / 2}; }

}  // namespace

void TMainForm::SendMoveToCentre(uint8_t index) {
    const Point c = ButtonCentre(ButtonTable[index]);
    ImageMouseMove(ShiftState{}, c.x, c.y);
}

void TMainForm::FormKeyDown(int key, ShiftState shift) {
    const int start = HotButton == kNoButton ? 0 : HotButton;
    const int count = ButtonCount;
    // Stepping skips indices that hold no button, so a gap in the numbering
    // never strands a keyboard user.
    auto step = [&](int from, int direction) -> int {
        for (int n = 1; n <= count; ++n) {
            const int i = ((from + direction * n) % count + count) % count;
            if (ButtonTable[i].Defined) return i;
        }
        return -1;
    };
    switch (key) {
        case vk::X:
            SoundsEnabled = !SoundsEnabled;
            platform_.app.setTitle(SoundsEnabled ? BaseCaption : "MUTE: " + BaseCaption);
            break;
        case vk::Down:
            if (count > 0)
                if (const int i = step(start, +1); i >= 0) SendMoveToCentre(uint8_t(i));
            break;
        case vk::Up:
            if (count > 0)
                if (const int i = step(start == 0 ? count : start, -1); i >= 0) SendMoveToCentre(uint8_t(i));
            break;
        case vk::Return: {
            const Point c = ButtonCentre(ButtonTable[start]);
            ImageMouseDown(MouseButton::Left, ShiftState{}, c.x, c.y);
            ImageMouseUp(MouseButton::Left, ShiftState{}, c.x, c.y);
            break;
        }
        case vk::Escape:
            if (shift.shift != MenuSettings.SimpleEsc) platform_.app.minimize();
            break;
        default: break;
    }
}

}  // namespace mendrix
