// What the pointer tracker asks of the menu window and of the run around it.
#pragma once

#include <string>

#include "config/action_button.h"
#include "platform/types.h"

namespace mendrix {

enum class Skin { Normal, Over, Clicked };

class PointerView {
public:
    virtual ~PointerView() = default;
    virtual Point windowPosition() const = 0;
    virtual void moveWindow(Point topLeft) = 0;
    // Draws the rectangle from a skin straight onto the window, nothing when
    // that skin is missing.
    virtual void paintSkin(Skin, const Rect&) = 0;
    // Copies the rectangle of the retained picture back onto the window.
    virtual void restoreRect(const Rect&) = 0;
    virtual void setCaption(const std::string& utf8) = 0;
    virtual void setPictureCursor(Cursor) = 0;
    virtual void playHoverSound(const TActionButton&) = 0;
    virtual void playClickSound(const TActionButton&) = 0;
    // The button's description in the information panel.
    virtual void showDescription(const TActionButton&) = 0;
    virtual void performActions(const TActionButton&) = 0;
};

}  // namespace mendrix
