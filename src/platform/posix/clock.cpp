/*
 * Reads the monotonic clock as fractional milliseconds: 2 s and 500000 ns give 2000.5.
 */
#include "platform/clock.h"

#include <ctime>

namespace mendrix {

double MonotonicMilliseconds() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

}  // namespace mendrix
