// Top-level windows: the menu window and the events it pushes into the system.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/bitmap.h"
#include "platform/rich_text.h"
#include "platform/types.h"

namespace mendrix {

class WindowEvents {
public:
    virtual ~WindowEvents() = default;
    virtual void onActivate() {}
    // The window is about to close; it closes when this returns.
    virtual void onClose() {}
    virtual void onKeyDown(int /*key*/, ShiftState) {}
    virtual void onMouseDown(MouseButton, ShiftState, Point) {}
    virtual void onMouseMove(ShiftState, Point) {}
    virtual void onMouseUp(MouseButton, ShiftState, Point) {}
};

// The state a platform creates the menu window in, given by the system so
// that no platform keeps its own copy of the designed form.
struct FormDefinition {
    Point position;
    int32_t clientWidth = 0;
    int32_t clientHeight = 0;
    TextPanelDefinition textPanel;
};

// The borderless skinned menu window.
class MenuWindow {
public:
    virtual ~MenuWindow() = default;
    virtual void setEvents(WindowEvents*) = 0;

    virtual void setClientSize(int32_t width, int32_t height) = 0;
    virtual int32_t clientWidth() const = 0;
    virtual int32_t clientHeight() const = 0;
    // Outer edges in screen pixels; equal to the client area without a border.
    virtual int32_t outerWidth() const = 0;
    virtual int32_t outerHeight() const = 0;
    virtual Point position() const = 0;
    virtual void move(Point topLeft) = 0;

    // What a screen reader announces (the caption of the borderless window).
    virtual void setCaption(const std::string& utf8) = 0;
    virtual std::string caption() const = 0;

    // The retained picture shows `normal`; restoreRect copies a rectangle of
    // it back onto the window at once, wiping any highlight there.
    virtual void setNormalPicture(BitmapPtr normal) = 0;
    virtual void restoreRect(const Rect& r) = 0;
    // Draws `r` of `skin` straight onto the window at once, nothing else;
    // the retained picture is untouched and the next repaint wipes it.
    virtual void paintDirect(const Bitmap& skin, const Rect& r) = 0;

    virtual void setPictureCursor(Cursor) = 0;

    // Shapes; an empty list removes the shape. The polygon fills odd-even.
    virtual void setShapeRects(const std::vector<Rect>& rects) = 0;
    virtual void setShapePolygon(const std::vector<Point>& vertices) = 0;
    virtual void setClearBackground() = 0;

    virtual RichTextBox& textPanel() = 0;
    // Hands the keyboard focus from a child back to the window itself.
    virtual void clearActiveControl() = 0;

    virtual void show() = 0;
    virtual void close() = 0;
};

}  // namespace mendrix
