// Whether a window manager has begun to manage new windows. Kept apart so
// that no Xlib macro meets a Qt header.
#pragma once

#include <chrono>
#include <string>

namespace mendrix::test {

// Maps a small window of its own until the window manager on the display
// gives it an ICCCM WM_STATE, then destroys it; false when that does not
// happen within timeout or the display cannot be opened.
bool waitUntilManaging(const std::string& display, std::chrono::milliseconds timeout);

}  // namespace mendrix::test
