// The text of --help, the same on every platform.
#pragma once

namespace mendrix {

extern const char* const kUsage;

}  // namespace mendrix
