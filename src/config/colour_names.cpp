#include "config/colour_names.h"

#include <string_view>

#include "config/text_encoding.h"
#include "config/value_conversion.h"
#include "platform/error.h"

namespace mendrix {

namespace {

struct NamedColour {
    std::string_view name;  // upper case
    Colour value;
};

constexpr Colour sys(uint32_t index) { return kSystemColourFlag | index; }

constexpr NamedColour kColours[] = {
    {"CLBLACK", 0x000000},
    {"CLMAROON", 0x000080},
    {"CLGREEN", 0x008000},
    {"CLOLIVE", 0x008080},
    {"CLNAVY", 0x800000},
    {"CLPURPLE", 0x800080},
    {"CLTEAL", 0x808000},
    {"CLGRAY", 0x808080},
    {"CLSILVER", 0xC0C0C0},
    {"CLRED", 0x0000FF},
    {"CLLIME", 0x00FF00},
    {"CLYELLOW", 0x00FFFF},
    {"CLBLUE", 0xFF0000},
    {"CLFUCHSIA", 0xFF00FF},
    {"CLAQUA", 0xFFFF00},
    {"CLWHITE", 0xFFFFFF},
    {"CLMONEYGREEN", 0xC0DCC0},
    {"CLSKYBLUE", 0xF0CAA6},
    {"CLCREAM", 0xF0FBFF},
    {"CLMEDGRAY", 0xA4A0A0},
    {"CLSCROLLBAR", sys(0)},
    {"CLBACKGROUND", sys(1)},
    {"CLACTIVECAPTION", sys(2)},
    {"CLINACTIVECAPTION", sys(3)},
    {"CLMENU", sys(4)},
    {"CLWINDOW", sys(5)},
    {"CLWINDOWFRAME", sys(6)},
    {"CLMENUTEXT", sys(7)},
    {"CLWINDOWTEXT", sys(8)},
    {"CLCAPTIONTEXT", sys(9)},
    {"CLACTIVEBORDER", sys(10)},
    {"CLINACTIVEBORDER", sys(11)},
    {"CLAPPWORKSPACE", sys(12)},
    {"CLHIGHLIGHT", sys(13)},
    {"CLHIGHLIGHTTEXT", sys(14)},
    {"CLBTNFACE", sys(15)},
    {"CLBTNSHADOW", sys(16)},
    {"CLGRAYTEXT", sys(17)},
    {"CLBTNTEXT", sys(18)},
    {"CLINACTIVECAPTIONTEXT", sys(19)},
    {"CLBTNHIGHLIGHT", sys(20)},
    {"CL3DDKSHADOW", sys(21)},
    {"CL3DLIGHT", sys(22)},
    {"CLINFOTEXT", sys(23)},
    {"CLINFOBK", sys(24)},
    {"CLGRADIENTACTIVECAPTION", sys(27)},
    {"CLGRADIENTINACTIVECAPTION", sys(28)},
    {"CLNONE", clNone},
    {"CLDEFAULT", clDefault},
};

}  // namespace

std::optional<Colour> ColourOfName(const std::string& name) {
    const std::string upper = AsciiUpper(name);
    for (const NamedColour& c : kColours)
        if (c.name == upper) return c.value;
    return std::nullopt;
}

Colour ParseColorText(const std::string& text) {
    if (auto named = ColourOfName(text)) return *named;
    if (auto number = TryStrToInt(text)) return static_cast<Colour>(*number);
    throw ConversionError(text);
}

}  // namespace mendrix
