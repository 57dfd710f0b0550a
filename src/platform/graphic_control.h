// A control without a window of its own, drawn on a rectangle of its parent.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/canvas.h"

namespace mendrix {

class GraphicControl {
public:
    virtual ~GraphicControl() = default;
    // In the parent's client coordinates; a change of size repaints.
    virtual void setBounds(int32_t left, int32_t top, int32_t width, int32_t height) = 0;
    virtual int32_t left() const = 0;
    virtual int32_t top() const = 0;
    virtual int32_t width() const = 0;
    virtual int32_t height() const = 0;
    // Draws the whole control; the canvas is valid only during the call.
    virtual void setOnPaint(std::function<void(Canvas&)>) = 0;
    // Asks for a repaint in the next paint cycle.
    virtual void invalidate() = 0;
    // Paints at once, before returning, outside the paint cycle.
    virtual void paintNow() = 0;
    virtual std::unique_ptr<OffscreenImage> createImage(int32_t width, int32_t height) = 0;
    // The control's own surface: it measures text at any time and draws
    // only while the paint callback runs.
    virtual Canvas& canvas() = 0;
};

}  // namespace mendrix
