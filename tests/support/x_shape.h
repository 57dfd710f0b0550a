// The bounding shape of a window, read with the X shape extension. Kept apart
// so that no Xlib macro meets a Qt header.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace mendrix::test {

struct ShapeRect {
    int x, y, width, height;
};

// Empty optional when the display cannot be opened or has no shape extension.
std::optional<std::vector<ShapeRect>> readBoundingShape(const std::string& display, unsigned long window);

}  // namespace mendrix::test
