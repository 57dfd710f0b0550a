// Window regions stored as a Windows region data block (RGNDATA).
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/types.h"

namespace mendrix {

// The rectangles of a region block: a 32-byte little-endian header (size 32,
// type 1, count, array size, bounds) and then `count` rectangles. nullopt
// when the bytes are not such a block; bytes after the last rectangle are
// ignored, as are the array size and the bounds. Coordinates are clamped
// to +-2^29 pixels.
std::optional<std::vector<Rect>> ParseRegionData(std::string_view bytes);

}  // namespace mendrix
