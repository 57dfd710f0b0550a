/*
 * Gives milliseconds from the performance counter, with its frequency read once because it stays
 * fixed while the system runs.
 */
#include "platform/clock.h"

#include <windows.h>

namespace mendrix {

double MonotonicMilliseconds() {
    static const double ticksPerMs = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return double(f.QuadPart) / 1e3;
    }();
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return double(now.QuadPart) / ticksPerMs;
}

}  // namespace mendrix
