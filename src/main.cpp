// Wires the Qt and Linux platform into the menu and starts it.
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QApplication>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "app/early_skin_decode.h"
#include "app/program.h"
#include "app/usage_text.h"
#include "authoring/config_check.h"
#include "authoring/config_preview.h"
#include "authoring/dump_config.h"
#include "authoring/make_mask.h"
#include "authoring/watch_menu.h"
#include "desktop_platform.h"
#include "platform/linux/session_bus.h"
#include "platform/qt/qt_message_filter.h"
#include "platform/qt/qt_picture_pixels.h"
#include "platform/qt/qt_preview_painter.h"
#include "version.h"

namespace {

bool hasArgument(const std::vector<std::string>& args, const char* name) {
    for (const auto& a : args)
        if (a == name) return true;
    return false;
}

std::string executableDir() {
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::current_path().string() : exe.parent_path().string();
}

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

// The menu places and moves its own window, which Wayland does not allow, so
// it always runs on X11, on a Wayland desktop through XWayland. Empty when
// that display is there; otherwise why not, for one line on standard error.
std::string chooseDisplayPlatform() {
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

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (hasArgument(args, "--help")) {
        std::cout << mendrix::kUsageText;
        return 0;
    }
    if (hasArgument(args, "--version")) {
        std::cout << MENDRIX_VERSION << "\n";
        return 0;
    }
    if (hasArgument(args, "--make-mask")) {
        mendrix::qt::QtPicturePixelsLoader loader;
        return mendrix::MakeMaskMain(args, loader, std::cerr);
    }
    const bool dump = hasArgument(args, "--dump-config");
    const bool check = hasArgument(args, "--check");
    const bool preview = hasArgument(args, "--preview");
    if (dump || check || preview) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    } else if (const std::string missing = chooseDisplayPlatform(); !missing.empty()) {
        std::cerr << "mendrix: " << missing << "\n";
        return 2;
    }

    mendrix::linux_platform::PreventSessionBusAutolaunch();
    mendrix::qt::DropRuntimeDirNotice();
    // Decoding the skins overlaps everything up to their loading stages.
    if (!dump && !check && !preview) mendrix::StartEarlySkinDecode(args, executableDir());
    QApplication qapp(argc, argv);
    mendrix::DesktopPlatform desktop;
    mendrix::Platform& platform = desktop.platform;

    if (check) return mendrix::CheckConfiguration(args, executableDir(), desktop.bitmaps, desktop.drives, std::cout);
    if (preview) {
        mendrix::qt::QtPreviewPainter painter;
        return mendrix::PreviewConfiguration(args, executableDir(), desktop.bitmaps, painter, std::cerr);
    }
    if (dump) {
        mendrix::DumpConfiguration(platform, args, executableDir(), std::cout);
        return 0;
    }
    const auto eventLoop = [&desktop] { return desktop.app.run(); };
    if (hasArgument(args, "--watch"))
        return mendrix::WatchMenu(platform, desktop.fileWatcher, args, executableDir(), eventLoop);
    return mendrix::RunMenu(platform, args, executableDir(), eventLoop);
}
