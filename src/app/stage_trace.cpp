#include "app/stage_trace.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace mendrix {

namespace {

double monotonicMs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

bool tracing() {
    const char* value = std::getenv("MENDRIX_TRACE_STAGES");
    return value && std::strcmp(value, "1") == 0;
}

const double startMs = monotonicMs();
const bool enabled = tracing();

}  // namespace

void TraceStage(const char* text) {
    if (!enabled) return;
    const double now = monotonicMs();
    std::fprintf(stderr, "mendrix-stage %.3f %.3f %s\n", now - startMs, now, text);
}

}  // namespace mendrix
