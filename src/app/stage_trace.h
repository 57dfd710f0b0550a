// Loading-stage timestamps for performance work: with MENDRIX_TRACE_STAGES=1
// in the environment each stage prints one line to standard error.
#pragma once

namespace mendrix {

// Prints "mendrix-stage <ms since start> <monotonic ms> <text>", the first
// number counted from the program's static initialisation and the second
// on the system's monotonic clock (for lining up with another process).
// Does nothing unless the variable is set.
void TraceStage(const char* text);

}  // namespace mendrix
