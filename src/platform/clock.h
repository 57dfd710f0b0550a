// The time since some fixed moment, for measuring how long things take.
#pragma once

namespace mendrix {

// Milliseconds on a clock that never jumps; comparable only with itself.
double MonotonicMilliseconds();

}  // namespace mendrix
