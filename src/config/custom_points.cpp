/*
 * Fills the shape's point slots from numbered x and y keys, stopping at the end marker or when the
 * slots run out.
 */
#include "config/custom_points.h"

#include "config/config_keys.h"
#include "config/key_reads.h"
#include "config/value_conversion.h"

namespace mendrix {

TShapePoints ReadCustomPoints(const TIniFile& ini) {
    const int32_t endOfPoints = StrToInt(KeyOf(PointKey::X).defaultValue);
    TShapePoints points;
    while (true) {
        Point& p = points.Points[points.Count];
        p.x = ReadInteger(ini, KeyOf(PointKey::X, points.Count));
        p.y = ReadInteger(ini, KeyOf(PointKey::Y, points.Count));
        ++points.Count;
        // Tested after counting, so with no x0 the count is 1.
        if (p.x == endOfPoints || points.Count == kShapePointSlots) break;
    }
    return points;
}

}  // namespace mendrix
