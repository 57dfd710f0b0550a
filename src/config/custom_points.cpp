#include "config/custom_points.h"

#include <string>

namespace mendrix {

namespace {

constexpr int32_t kEndOfPoints = -999;

}  // namespace

void ReadCustomPoints(const TIniFile& ini, TShapePoints& points) {
    points.Count = 0;
    while (true) {
        const std::string n = std::to_string(points.Count);
        Point& p = points.Points[points.Count];
        p.x = ini.ReadInteger("CustomPoints", "x" + n, kEndOfPoints);
        p.y = ini.ReadInteger("CustomPoints", "y" + n, 0);
        ++points.Count;
        if (p.x == kEndOfPoints || points.Count == kShapePointSlots) break;
    }
}

}  // namespace mendrix
