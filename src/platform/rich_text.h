// The information panel.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/types.h"

namespace mendrix {

// How the panel reads the bytes it is given.
enum class TextKind {
    Plain,  // UTF-8 text; CR LF, a lone CR and a lone LF each end a line
    Rtf,    // Rich Text Format as written: the panel reads it itself
};

// The state a platform creates the panel in, given by the system.
struct TextPanelDefinition {
    Rect bounds;
    bool visible = false;
    std::string_view text;  // plain
};

// The read-only information panel on the menu window.
class RichTextBox {
public:
    virtual ~RichTextBox() = default;
    virtual void setLeft(int32_t) = 0;
    virtual void setTop(int32_t) = 0;
    virtual void setHeight(int32_t) = 0;
    virtual void setWidth(int32_t) = 0;
    virtual int32_t left() const = 0;
    virtual int32_t top() const = 0;
    virtual void setBackground(Colour) = 0;
    virtual void setTextColour(Colour) = 0;
    virtual void setVisible(bool) = 0;
    virtual bool visible() const = 0;
    // Replaces the content; plain text shows in the panel's font and colour.
    virtual void setText(std::string_view bytes, TextKind kind) = 0;
    virtual std::string plainText() const = 0;
    // Redraws at once, not at the next turn of the event loop.
    virtual void updateNow() = 0;
    // Called when the panel receives the keyboard focus.
    virtual void setOnEnter(std::function<void()>) = 0;
};

}  // namespace mendrix
