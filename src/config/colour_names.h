// Colour texts of the configuration file: colour names or whole numbers.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/types.h"

namespace mendrix {

// The colour of a name (clRed, clBtnFace, clNone...), matched without regard
// to case; nullopt for any other text.
std::optional<Colour> ColourOfName(const std::string& name);

// Every colour name, written as the README lists them (clBlack, clBtnFace...).
std::vector<std::string> ColourNames();

// A colour name, else a whole number (decimal with a sign, or $ hexadecimal
// as 0x00BBGGRR); else throws ConversionError with the text.
Colour ParseColorText(const std::string& text);

}  // namespace mendrix
