// The Symbol and Wingdings fonts, whose bytes stand for pictures and
// letters of their own rather than a code page's, as Unicode characters.
#pragma once

#include <cstdint>
#include <string_view>

namespace mendrix {

enum class SymbolFont { None, Symbol, Wingdings, OtherSymbol };

// By the font's name, else by its charset (2 is the symbol charset): a
// symbol font that is neither Symbol nor Wingdings is OtherSymbol.
SymbolFont SymbolFontOf(std::string_view name, int charset);

// The character that byte of the font shows. Word also writes these
// characters as U+F020 to U+F0FF; pass the low byte. A byte without a
// Unicode counterpart (and any byte of OtherSymbol) stays U+F000 + byte.
char32_t SymbolFontChar(SymbolFont font, uint8_t byte);

}  // namespace mendrix
