// The window-shape polygon read from [CustomPoints].
#pragma once

#include <array>
#include <cstdint>

#include "platform/types.h"

namespace mendrix {

constexpr int kShapePointSlots = 100;

struct TShapePoints {
    std::array<Point, kShapePointSlots> Points{};
    uint16_t Count = 0;  // entries read, the terminator included
};

}  // namespace mendrix
