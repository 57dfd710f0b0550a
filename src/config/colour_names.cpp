/*
 * Converts colour texts to colour values through one table of names. ColourOfName and ColourNames
 * read that table, and ParseColorText tries it before treating the text as a number.
 */
#include "config/colour_names.h"

#include <string_view>

#include "config/text_encoding.h"
#include "config/value_conversion.h"
#include "platform/error.h"

namespace mendrix {

namespace {

struct NamedColour {
    std::string_view name;
    Colour value;
};

// A system colour is stored as its index with a flag set, not as a mix of red, green and blue.
constexpr Colour sys(uint32_t index) { return kSystemColourFlag | index; }

// Plain colours keep red in the lowest byte: clRed is 0x0000FF and clBlue is 0xFF0000. The
// spelling here is what ColourNames returns, while lookups ignore case.
constexpr NamedColour kColours[] = {
    {"clBlack", 0x000000},
    {"clMaroon", 0x000080},
    {"clGreen", 0x008000},
    {"clOlive", 0x008080},
    {"clNavy", 0x800000},
    {"clPurple", 0x800080},
    {"clTeal", 0x808000},
    {"clGray", 0x808080},
    {"clSilver", 0xC0C0C0},
    {"clRed", 0x0000FF},
    {"clLime", 0x00FF00},
    {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000},
    {"clFuchsia", 0xFF00FF},
    {"clAqua", 0xFFFF00},
    {"clWhite", 0xFFFFFF},
    {"clMoneyGreen", 0xC0DCC0},
    {"clSkyBlue", 0xF0CAA6},
    {"clCream", 0xF0FBFF},
    {"clMedGray", 0xA4A0A0},
    {"clScrollBar", sys(0)},
    {"clBackground", sys(1)},
    {"clActiveCaption", sys(2)},
    {"clInactiveCaption", sys(3)},
    {"clMenu", sys(4)},
    {"clWindow", sys(5)},
    {"clWindowFrame", sys(6)},
    {"clMenuText", sys(7)},
    {"clWindowText", sys(8)},
    {"clCaptionText", sys(9)},
    {"clActiveBorder", sys(10)},
    {"clInactiveBorder", sys(11)},
    {"clAppWorkSpace", sys(12)},
    {"clHighlight", sys(13)},
    {"clHighlightText", sys(14)},
    {"clBtnFace", sys(15)},
    {"clBtnShadow", sys(16)},
    {"clGrayText", sys(17)},
    {"clBtnText", sys(18)},
    {"clInactiveCaptionText", sys(19)},
    {"clBtnHighlight", sys(20)},
    {"cl3DDkShadow", sys(21)},
    {"cl3DLight", sys(22)},
    {"clInfoText", sys(23)},
    {"clInfoBk", sys(24)},
    {"clGradientActiveCaption", sys(27)},
    {"clGradientInactiveCaption", sys(28)},
    {"clNone", clNone},
    {"clDefault", clDefault},
};

}  // namespace

// Both sides are folded to upper case, so "CLRED" and "clred" find clRed. The whole name must
// match, including the cl prefix.
std::optional<Colour> ColourOfName(const std::string& name) {
    const std::string upper = AsciiUpper(name);
    for (const NamedColour& c : kColours)
        if (AsciiUpper(std::string(c.name)) == upper) return c.value;
    return std::nullopt;
}

std::vector<std::string> ColourNames() {
    std::vector<std::string> names;
    // The string constructor that takes a string_view is explicit, so emplace_back is needed;
    // push_back would not compile.
    for (const NamedColour& c : kColours) names.emplace_back(c.name);
    return names;
}

// "clRed" and "$0000FF" give the same colour. An empty text matches no name.
Colour ParseColorText(const std::string& text) {
    if (auto named = ColourOfName(text)) return *named;
    if (auto number = TryStrToInt(text)) return static_cast<Colour>(*number);
    throw ConversionError(text);
}

}  // namespace mendrix
