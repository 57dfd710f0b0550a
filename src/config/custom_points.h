// The window-shape polygon of section [CustomPoints].
#pragma once

#include "config/ini_reader.h"
#include "config/shape_points.h"

namespace mendrix {

// Reads x0/y0, x1/y1, ... (x defaults to -999, y to 0) until an x of -999 or
// 100 entries; the last entry read is counted and is never a vertex.
TShapePoints ReadCustomPoints(const TIniFile& ini);

}  // namespace mendrix
