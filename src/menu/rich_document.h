// A formatted text as our RTF reader reads it and a panel lays it out.
#pragma once

#include <cstdint>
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

}  // namespace mendrix
