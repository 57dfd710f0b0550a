/*
 * Converts between a list of rectangles and a region block in bytes. Both directions go through
 * little-endian helpers, so the host's byte order does not matter. Parsing clamps coordinates and
 * drops rectangles without area, while writing stores the list as given, so a round trip may
 * return fewer rectangles.
 */
#include "skin/region_data.h"

#include <algorithm>
#include <cstdint>

namespace mendrix {

namespace {

constexpr size_t kHeaderSize = 32;
constexpr size_t kRectSize = 16;
constexpr uint32_t kRectanglesType = 1;

uint32_t u32At(std::string_view bytes, size_t offset) {
    uint32_t v = 0;
    for (size_t i = 0; i < 4; ++i) v |= uint32_t(uint8_t(bytes[offset + i])) << (8 * i);
    return v;
}

// Far beyond any screen, and small enough that width() and height() of a
// clamped rectangle never overflow.
constexpr int32_t kCoordinateLimit = 1 << 29;

// Two edges past the same limit collapse onto it, so such a rectangle loses its area and the
// parser drops it.
int32_t coordinateAt(std::string_view bytes, size_t offset) {
    const int32_t v = int32_t(u32At(bytes, offset));
    return v < -kCoordinateLimit ? -kCoordinateLimit : v > kCoordinateLimit ? kCoordinateLimit : v;
}

void putU32(std::string& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(char((v >> (8 * i)) & 0xFF));
}

void putRect(std::string& out, const Rect& r) {
    putU32(out, uint32_t(r.left));
    putU32(out, uint32_t(r.top));
    putU32(out, uint32_t(r.right));
    putU32(out, uint32_t(r.bottom));
}

}  // namespace

std::optional<std::vector<Rect>> ParseRegionData(std::string_view bytes) {
    if (bytes.size() < kHeaderSize) return std::nullopt;
    if (u32At(bytes, 0) != kHeaderSize || u32At(bytes, 4) != kRectanglesType) return std::nullopt;
    const uint64_t count = u32At(bytes, 8);
    // Dividing the space left avoids overflow and bounds the reservation below: 70 bytes leave 38,
    // room for two rectangles.
    if (count > (bytes.size() - kHeaderSize) / kRectSize) return std::nullopt;
    std::vector<Rect> rects;
    rects.reserve(size_t(count));
    for (size_t i = 0; i < count; ++i) {
        const size_t at = kHeaderSize + i * kRectSize;
        const Rect r{coordinateAt(bytes, at), coordinateAt(bytes, at + 4), coordinateAt(bytes, at + 8),
                     coordinateAt(bytes, at + 12)};
        // A rectangle without area (right <= left or bottom <= top) adds nothing to the union.
        if (r.right > r.left && r.bottom > r.top) rects.push_back(r);
    }
    return rects;
}

std::string WriteRegionData(const std::vector<Rect>& rects) {
    Rect bound;
    if (!rects.empty()) {
        // Starting from the first rectangle keeps the origin out of the box: a lone rectangle at
        // (100, 100) is bounded from there, not from zero.
        bound = rects.front();
        for (const Rect& r : rects) {
            bound.left = std::min(bound.left, r.left);
            bound.top = std::min(bound.top, r.top);
            bound.right = std::max(bound.right, r.right);
            bound.bottom = std::max(bound.bottom, r.bottom);
        }
    }
    std::string out;
    out.reserve(32 + 16 * rects.size());
    putU32(out, 32);
    putU32(out, 1);
    putU32(out, uint32_t(rects.size()));
    putU32(out, uint32_t(16 * rects.size()));
    putRect(out, bound);
    for (const Rect& r : rects) putRect(out, r);
    return out;
}

}  // namespace mendrix
