// What a desktop sends a window, sent the same way from a test. Kept apart so
// that no Xlib macro meets a Qt header.
#pragma once

#include <string>

namespace mendrix::test {

// The ICCCM WM_DELETE_WINDOW message that a desktop's close button sends;
// false when the display cannot be opened.
bool sendDeleteWindow(const std::string& display, unsigned long window);

}  // namespace mendrix::test
