/*
 * Hands the window a clear background and a shape, either as rectangles parsed from a mask file or
 * as a polygon of configured points.
 */
#include "skin/window_shape.h"

#include <algorithm>
#include <cstddef>

#include "platform/error.h"
#include "platform/file_system.h"
#include "skin/region_data.h"

namespace mendrix {

namespace {

// A million rectangles; more than any window shape needs.
constexpr size_t kMaxMaskBytes = size_t(16) << 20;

}  // namespace

void LoadMaskRegion(const std::string& path, MenuWindow& window) {
    const auto bytes = ReadFileBytes(path, kMaxMaskBytes);
    if (!bytes) throw Error("Error Loading Mask");
    const auto rects = ParseRegionData(*bytes);
    // Parsing comes before any call on the window, so unusable data changes neither background nor
    // shape.
    if (!rects) return;
    window.setClearBackground();
    window.setShapeRects(*rects);
}

std::string MaskFileFor(const std::string& configPath) { return ChangeFileExt(configPath, ".MSK"); }

void ApplyPolygonShape(const TShapePoints& points, MenuWindow& window) {
    const size_t read = std::min<size_t>(points.Count, points.Points.size());
    // Five entries read give four vertices; the test for zero keeps the unsigned subtraction from
    // wrapping.
    const size_t vertices = read == 0 ? 0 : read - 1;
    window.setClearBackground();
    window.setShapePolygon({points.Points.begin(), points.Points.begin() + vertices});
}

}  // namespace mendrix
