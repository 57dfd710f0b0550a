// Plain value types shared by the system and its platform layer.
#pragma once

#include <cstdint>

namespace mendrix {

struct Point {
    int32_t x = 0;
    int32_t y = 0;
    bool operator==(const Point&) const = default;
};

// Right and bottom are exclusive.
struct Rect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
    int32_t width() const { return right - left; }
    int32_t height() const { return bottom - top; }
    bool operator==(const Rect&) const = default;
};

// 0x00BBGGRR for a fixed colour; 0x80000000 + index for a colour of the
// desktop's scheme, resolved when drawn.
using Colour = uint32_t;

constexpr Colour clNone = 0x1FFFFFFF;
constexpr Colour clDefault = 0x20000000;
constexpr Colour kSystemColourFlag = 0x80000000;

constexpr bool isSystemColour(Colour c) { return (c & kSystemColourFlag) != 0; }
constexpr uint8_t redOf(Colour c) { return c & 0xFF; }
constexpr uint8_t greenOf(Colour c) { return (c >> 8) & 0xFF; }
constexpr uint8_t blueOf(Colour c) { return (c >> 16) & 0xFF; }
constexpr Colour rgb(uint8_t r, uint8_t g, uint8_t b) {
    return Colour(r) | (Colour(g) << 8) | (Colour(b) << 16);
}

enum class MouseButton { Left, Right, Middle };

// Modifier and button state of an input event.
struct ShiftState {
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
    bool left = false;   // left mouse button held
    bool right = false;
    bool middle = false;
};

enum class Cursor { Default, Arrow, HandPoint };

// Virtual-key codes the menu reacts to.
namespace vk {
constexpr int Return = 13;
constexpr int Escape = 27;
constexpr int Up = 38;
constexpr int Down = 40;
constexpr int X = 0x58;
}  // namespace vk

}  // namespace mendrix
