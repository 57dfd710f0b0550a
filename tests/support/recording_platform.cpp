/*
 * Formats a rectangle as left,top,right,bottom, the form the recorded log lines use.
 */
#include "support/recording_platform.h"

namespace mendrix::test {

std::string str(const Rect& r) {
    return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
           std::to_string(r.bottom);
}

}  // namespace mendrix::test
