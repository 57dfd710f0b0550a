// Window regions stored as a Windows region data block (RGNDATA).
#pragma once

#include <optional>
#include <string>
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

// The region data block of these rectangles: the 32-byte header (size 32,
// type 1, count, array size, bounding box; all zero bounds for no rectangle)
// and the rectangles, all little-endian 32-bit.
std::string WriteRegionData(const std::vector<Rect>& rects);

}  // namespace mendrix
