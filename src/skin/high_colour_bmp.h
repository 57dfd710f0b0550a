// 16-bit Windows bitmaps, decoded here rather than by the platform: Qt's
// reader widens a 5-bit channel by shifting, so white 0x7FFF would show as
// F8F8F8 and a magenta key as F800F8.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/picture_pixels.h"

namespace mendrix {

// For a bitmap file of 16 bits per pixel with a 40-byte or longer header,
// uncompressed (5-5-5) or with bit-field masks, of a size within the picture
// limits: how many bytes of the file hold the picture. nullopt for any other
// file, which another reader takes.
std::optional<size_t> HighColourBmpLength(std::string_view firstBytes);

// Each channel widened to 0-255 by repeating its bits (5-bit 31 is 255,
// 4-bit 8 is 0x88); alpha only when the file has an alpha mask. nullopt
// when the file is no such bitmap or its pixels are cut short.
std::optional<PicturePixels> DecodeHighColourBmp(std::string_view bytes);

// The file, when it is a 16-bit bitmap: `isHighColour` tells whether it is
// one, and the result is nullopt when it is one but cannot be read.
std::optional<PicturePixels> ReadHighColourBmpFile(const std::string& path, bool& isHighColour);

}  // namespace mendrix
