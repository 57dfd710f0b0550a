// Keys replayed as pointer events at button centres.
#include "menu/pointer_tracker.h"

namespace mendrix {

namespace {

Point ButtonCentre(const TActionButton& b) { return Point{b.Left + b.Width / 2, b.Top + b.Height / 2}; }

}  // namespace

void PointerTracker::moveToCentre(uint8_t index) { mouseMove(ShiftState{}, ButtonCentre(menu_.buttons[index])); }

bool PointerTracker::stepKey(int key) {
    const int start = HotButton == kNoButton ? 0 : HotButton;
    const int count = menu_.buttonCount;
    // Stepping skips indices that hold no button, so a gap in the numbering
    // never strands a keyboard user.
    auto step = [&](int from, int direction) -> int {
        for (int n = 1; n <= count; ++n) {
            const int i = ((from + direction * n) % count + count) % count;
            if (menu_.buttons[i].Defined) return i;
        }
        return -1;
    };
    switch (key) {
        case vk::Down:
            if (count > 0)
                if (const int i = step(start, +1); i >= 0) moveToCentre(uint8_t(i));
            return true;
        case vk::Up:
            if (count > 0)
                if (const int i = step(start == 0 ? count : start, -1); i >= 0) moveToCentre(uint8_t(i));
            return true;
        case vk::Return: {
            const Point c = ButtonCentre(menu_.buttons[start]);
            mouseDown(c);
            mouseUp();
            return true;
        }
        default: return false;
    }
}

}  // namespace mendrix
