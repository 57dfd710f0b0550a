// The menu window's shape: a region file beside the configuration, or the
// polygon of [CustomPoints].
#pragma once

#include <string>

#include "config/shape_points.h"
#include "platform/window.h"

namespace mendrix {

// Shapes the window with the region block in the file. Throws
// Error("Error Loading Mask") when the file cannot be read; a file that is
// not a region block leaves the window as it is.
void LoadMaskRegion(const std::string& path, MenuWindow& window);

// The configuration file's path with the extension ".MSK".
std::string MaskFileFor(const std::string& configPath);

// Shapes the window with every entry read except the last (the end mark or
// the hundredth entry); the platform decides what fewer than three vertices give.
void ApplyPolygonShape(const TShapePoints& points, MenuWindow& window);

}  // namespace mendrix
