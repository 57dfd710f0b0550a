// What `mendrix --help` prints; the manual page is made from it too.
#pragma once

namespace mendrix {

extern const char* const kUsageText;

}  // namespace mendrix
