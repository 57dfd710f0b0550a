#include "controls/progress_arithmetic.h"

#include <algorithm>
#include <cmath>

namespace mendrix {

namespace {

// std::nearbyint in the default rounding mode rounds ties to even.
double roundHalfEven(double value) { return std::nearbyint(value); }

uint8_t blendChannel(uint8_t from, uint8_t to, double t) {
    const double u = 1.0 - t;
    return uint8_t(std::clamp(roundHalfEven(to * t + from * u), 0.0, 255.0));
}

}  // namespace

int32_t FilledColumns(int32_t progress, int32_t width) {
    const double interior = double(width) - 2.0;
    const double n = roundHalfEven(progress / 100.0 * interior);
    // Below a width of 2 a negative percentage gives a positive product; the
    // columns it names lie outside the bar, so none are filled.
    return int32_t(std::clamp(n, 0.0, std::max(interior, 0.0)));
}

Colour ColumnColour(int32_t x, int32_t width, Colour from, Colour to) {
    const double t = double(x) / (double(width) - 2.0);
    return rgb(blendChannel(redOf(from), redOf(to), t), blendChannel(greenOf(from), greenOf(to), t),
               blendChannel(blueOf(from), blueOf(to), t));
}

Colour InvertColor(Colour colour) { return ~colour & 0x00FFFFFF; }

Point TextOrigin(Size control, Size text) {
    auto half = [](int32_t v) { return int32_t(std::floor(v / 2.0)); };
    return {half(control.width) - half(text.width), half(control.height) - half(text.height)};
}

}  // namespace mendrix
