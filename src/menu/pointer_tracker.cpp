/*
 * Turns pointer events into hovering, pressing and window dragging, acting through the view. A
 * move finds the hot button and keeps its index and rectangle; press and release work from that
 * kept state and do no search of their own. A press with no hot button starts a drag, and while it
 * lasts moves shift the window and skip the button search.
 */
#include "menu/pointer_tracker.h"

namespace mendrix {

void PointerTracker::mouseMove(ShiftState shift, Point at) {
    if (menu_.busy) return;
    if (Dragging) {
        Point p = view_.windowPosition();
        if (at.x != DragOrigin.x) {
            p.x += at.x - DragOrigin.x;
            view_.moveWindow(p);
        }
        if (at.y != DragOrigin.y) {
            p.y += at.y - DragOrigin.y;
            view_.moveWindow(p);
        }
        return;
    }
    const TMenuSettings& s = menu_.settings;
    if (OverButton && !PointInButton(at.x, at.y, menu_.buttons[HotButton])) {
        OverButton = false;
        view_.paintSkin(Skin::Normal, HotRect);
        HotButton = kNoButton;
        if (!s.HideBorder) view_.setCaption(menu_.baseCaption);
    }
    // Tested again rather than as an else, so one move can leave a button and enter its neighbour.
    if (!OverButton) {
        for (int i = 0; i < menu_.buttonCount; ++i) {
            const TActionButton& button = menu_.buttons[i];
            if (!button.Defined || !PointInButton(at.x, at.y, button)) continue;
            OverButton = true;
            HotButton = uint8_t(i);
            view_.playHoverSound(button);
            HotRect = ButtonRect(button);
            view_.paintSkin(shift.left ? Skin::Clicked : Skin::Over, HotRect);
            view_.showDescription(button);
            if (!s.HideBorder) view_.setCaption(menu_.baseCaption + "  " + button.Name);
            break;
        }
    }
    if (s.HandCursor) view_.setPictureCursor(OverButton ? Cursor::HandPoint : Cursor::Default);
}

void PointerTracker::mouseDown(Point at) {
    if (menu_.busy) return;
    if (OverButton) {
        view_.playClickSound(menu_.buttons[HotButton]);
        view_.paintSkin(Skin::Clicked, HotRect);
        return;
    }
    DragOrigin = at;
    Dragging = true;
}

void PointerTracker::mouseUp() {
    if (menu_.busy) return;
    if (OverButton) {
        view_.restoreRect(HotRect);
        view_.performActions(menu_.buttons[HotButton]);
        // Cleared after the actions have run, so the next move over the same button counts as a
        // new entry.
        OverButton = false;
        HotButton = kNoButton;
        return;
    }
    view_.setPictureCursor(Cursor::Default);
    Dragging = false;
}

}  // namespace mendrix
