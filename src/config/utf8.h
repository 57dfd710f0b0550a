// UTF-8, the form in which the system holds every text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace mendrix {

// Appends the UTF-8 form; surrogates and values beyond U+10FFFF become U+FFFD.
void AppendUtf8(std::string& out, char32_t c);

bool IsValidUtf8(std::string_view bytes);

// The character whose UTF-8 form starts at `pos`, moving `pos` past it; a
// byte that starts no valid sequence gives U+FFFD and moves one on.
char32_t NextUtf8(std::string_view bytes, size_t& pos);

}  // namespace mendrix
