// Texts from a disc written on Windows, held as UTF-8.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace mendrix {

// Valid UTF-8 stays as it is (a leading BOM is dropped); a UTF-16 file with
// its BOM is converted; anything else is read as Windows-1252.
std::string DecodeDiscText(std::string_view bytes);

// The first n characters (code points) of a UTF-8 text.
std::string CutCharacters(const std::string& utf8, size_t n);

// Upper case for the ASCII letters a to z; every other byte stays.
std::string AsciiUpper(std::string s);
// Lower case for the ASCII letters A to Z; every other byte stays.
std::string AsciiLower(std::string s);

}  // namespace mendrix
