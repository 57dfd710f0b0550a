#include "platform/linux/x_display.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstddef>
#include <cstdlib>
#include <cstring>

namespace mendrix::linux_platform {

namespace {

// Whether a local X display named like ":0" or "unix:0.0" accepts
// connections; other forms are left to the toolkit to try.
bool localDisplayReachable(const std::string& display) {
    std::string rest = display;
    if (rest.rfind("unix:", 0) == 0) rest = rest.substr(4);
    if (rest.empty() || rest[0] != ':') return true;
    const std::string number = rest.substr(1, rest.find('.') - 1);
    const std::string socketPath = "/tmp/.X11-unix/X" + number;
    // X servers listen on the socket file and, on Linux, on an abstract
    // socket of the same name; either answering is enough.
    const auto connects = [&](bool abstract) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0) return true;
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        const size_t offset = abstract ? 1 : 0;
        std::strncpy(addr.sun_path + offset, socketPath.c_str(), sizeof addr.sun_path - 1 - offset);
        const socklen_t length = abstract ? socklen_t(offsetof(sockaddr_un, sun_path) + 1 + socketPath.size())
                                          : socklen_t(sizeof addr);
        const bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&addr), length) == 0;
        ::close(fd);
        return ok;
    };
    return connects(true) || connects(false);
}

}  // namespace

std::string ChooseDisplayPlatform() {
    if (std::getenv("QT_QPA_PLATFORM")) return {};
    const char* display = std::getenv("DISPLAY");
    if (display && *display) {
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        if (localDisplayReachable(display)) return {};
        return "no display to show the menu on (the X server of DISPLAY is not running)";
    }
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if (wayland && *wayland) return "the menu needs an X11 display (XWayland); DISPLAY is not set";
    return "no display to show the menu on (DISPLAY is not set)";
}

}  // namespace mendrix::linux_platform
