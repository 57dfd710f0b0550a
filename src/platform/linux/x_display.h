// Which display the Qt windows go to.
#pragma once

#include <string>

namespace mendrix::linux_platform {

// The menu places and moves its own window, which Wayland does not allow, so
// it always runs on X11, on a Wayland desktop through XWayland (this sets
// QT_QPA_PLATFORM to xcb unless it is set already). Empty when that display
// is there; otherwise why not, in a few words.
std::string ChooseDisplayPlatform();

}  // namespace mendrix::linux_platform
