// The hot button, presses, window dragging and keyboard stepping over the
// menu's picture. Knows no window or toolkit: it reads the button table and
// the settings it is given and acts through a PointerView.
#pragma once

#include <cstdint>
#include <string>

#include "config/action_button.h"
#include "config/menu_settings.h"
#include "menu/pointer_view.h"
#include "platform/types.h"

namespace mendrix {

// What the tracker reads; owned by the menu window's form, which outlives it.
struct TrackedMenu {
    const TButtonTable& buttons;
    const uint8_t& buttonCount;
    const TMenuSettings& settings;
    const std::string& baseCaption;
    const bool& busy;  // while true, every event is dropped
};

class PointerTracker {
public:
    PointerTracker(TrackedMenu menu, PointerView& view) : menu_(menu), view_(view) {}

    void mouseMove(ShiftState shift, Point at);
    void mouseDown(Point at);
    void mouseUp();
    // Down and Up step to the next and previous defined button, Return
    // presses and releases the hot one (the first when none is hot).
    // Returns false for any other key.
    bool stepKey(int key);

    uint8_t HotButton = kNoButton;
    bool OverButton = false;
    Rect HotRect;
    bool Dragging = false;
    Point DragOrigin;

private:
    void moveToCentre(uint8_t index);

    TrackedMenu menu_;
    PointerView& view_;
};

}  // namespace mendrix
