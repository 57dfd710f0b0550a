// Turning configuration and command-line texts into numbers.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace mendrix {

// A decimal number with an optional sign, or hexadecimal after "$" ($FFFFFFFF
// is -1); leading blanks are skipped. Nothing else, and nothing out of 32-bit
// range. The 0x form belongs to integer keys of the configuration file only.
std::optional<int32_t> TryStrToInt(const std::string& text);

// As TryStrToInt; throws ConversionError with the text when it is no number.
int32_t StrToInt(const std::string& text);

}  // namespace mendrix
