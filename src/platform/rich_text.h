// A formatted text as the information panel shows it, and the panel itself.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/types.h"

namespace mendrix {

struct RichRun {
    std::string text;          // UTF-8; "\t" a tab, "\n" a line break inside the paragraph
    std::string font;          // empty: the panel's font
    double pointSize = 0;      // 0: the panel's size
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    std::optional<Colour> colour;     // none: the panel's text colour
    std::optional<Colour> highlight;  // none: no background
};

enum class RichAlign { Left, Centre, Right, Justify };

struct RichParagraph {
    std::vector<RichRun> runs;
    RichAlign align = RichAlign::Left;
    int32_t leftIndent = 0;   // twips
    int32_t rightIndent = 0;  // twips
    int32_t firstIndent = 0;  // twips, relative to leftIndent
    int32_t spaceBefore = 0;  // twips
    int32_t spaceAfter = 0;   // twips
};

struct RichDocument {
    std::vector<RichParagraph> paragraphs;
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
    virtual void setDocument(const RichDocument&) = 0;
    // Plain text in the panel's font and colour; each CR starts a new line.
    virtual void setPlainText(const std::string& utf8) = 0;
    virtual std::string plainText() const = 0;
    // Redraws at once, not at the next turn of the event loop.
    virtual void updateNow() = 0;
    // Called when the panel receives the keyboard focus.
    virtual void setOnEnter(std::function<void()>) = 0;
};

}  // namespace mendrix
