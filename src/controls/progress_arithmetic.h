// The numbers behind a progress bar's picture, apart from any drawing.
//
// Evaluated in double precision. A wider (extended) evaluation differs only
// where the exact value is a half or within rounding distance of one: there
// a column count or a channel can differ by one step.
#pragma once

#include <cstdint>

#include "platform/canvas.h"
#include "platform/types.h"

namespace mendrix {

// The number of interior columns filled at `progress` percent of a bar
// `width` pixels wide (interior width - 2), rounded half to even; never
// negative, never more than the interior.
int32_t FilledColumns(int32_t progress, int32_t width);

// The gradient colour of interior column x (1 .. width - 2): x / (width - 2)
// of the way from `from` towards `to`, per channel rounded half to even.
// The top bytes are ignored; the result's is 0.
Colour ColumnColour(int32_t x, int32_t width, Colour from, Colour to);

// Each of red, green and blue complemented; top byte 0.
Colour InvertColor(Colour colour);

// Top-left of a text centred on a control, each half rounded down before
// the subtraction; negative when the text is larger than the control.
Point TextOrigin(Size control, Size text);

}  // namespace mendrix
