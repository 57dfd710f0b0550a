/*
 * Prints timed stage lines to standard error; the start time and the on/off switch are read once,
 * during static initialisation, so changing the environment variable later has no effect.
 */
#include "app/stage_trace.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/clock.h"

namespace mendrix {

namespace {

bool tracing() {
    const char* value = std::getenv("MENDRIX_TRACE_STAGES");
    return value && std::strcmp(value, "1") == 0;
}

const double startMs = MonotonicMilliseconds();
const bool enabled = tracing();

}  // namespace

void TraceStage(const char* text) {
    if (!enabled) return;
    const double now = MonotonicMilliseconds();
    std::fprintf(stderr, "mendrix-stage %.3f %.3f %s\n", now - startMs, now, text);
}

}  // namespace mendrix
