// A private desktop for end-to-end tests: an X server (Xvfb) bare or with a
// window manager (openbox, GNOME's mutter), or a Wayland desktop (weston's
// headless backend) with its XWayland server; and the ways a test looks at
// and drives what runs on its X display: window lookup, geometry, shape,
// screenshots, pointer and keys, and the messages a desktop sends a window.
#pragma once

#include "child_process.h"
#include "temp_dir.h"

#include <QImage>
#include <QRect>
#include <memory>
#include <optional>

// Skips the test when the tools of a session are not installed; the argument
// is a Desktop, or whether openbox runs.
#define SKIP_WITHOUT_X(desktop)                                                              \
    do {                                                                                     \
        const std::string missing = XSession::missingTools(desktop);                        \
        if (!missing.empty()) GTEST_SKIP() << "end-to-end tools not installed: " << missing; \
    } while (false)

namespace mendrix::test {

using WindowId = unsigned long;

enum class Desktop {
    Bare,     // Xvfb alone: nobody but the program places or focuses windows
    Openbox,  // Xvfb with openbox
    Mutter,   // Xvfb with GNOME's mutter in X11 mode, in its own session bus
    Weston,   // weston's headless backend; the menu runs on its XWayland server
};

// "Bare", "Openbox", "Mutter", "Weston": for test names.
std::string desktopName(Desktop desktop);
// Every desktop, for parameterised tests.
std::vector<Desktop> allDesktops();

struct WindowInfo {
    QRect geometry;  // outer position on the root window and size, without a frame
    bool viewable = false;
};

class XSession {
public:
    struct Options {
        Desktop desktop = Desktop::Bare;
        // False: openbox without key and mouse bindings, so that keys such
        // as Alt+Space reach the program rather than the window manager.
        bool openboxBindings = true;
        int width = 1024;
        int height = 768;
        // Added to the environment of every program started on the session.
        std::map<std::string, std::string> environment;
    };

    // Empty when the tools a session needs are installed; otherwise what is missing,
    // for a GTEST_SKIP message.
    static std::string missingTools(Desktop desktop);
    static std::string missingTools(bool windowManager = false);

    // Starts the server (and the window manager) and waits until they answer;
    // throws std::runtime_error when that fails within a few seconds.
    XSession();
    explicit XSession(Options options);
    // A minimal system's own desktop, run inside it by tests/support/minimal-root:
    // its Xvfb and its window manager, evilwm; options.desktop is not used.
    XSession(Options options, const std::filesystem::path& systemRoot);
    virtual ~XSession();
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;

    const std::string& display() const { return display_; }
    Desktop desktop() const { return desktop_; }
    // Synthetic input (XTest, what xdotool sends) brings headless XWayland
    // down, so on weston the pointer and key calls below throw.
    bool takesInput() const { return desktop_ != Desktop::Weston; }
    // The X server's root window holds what is on the screen (not so on XWayland).
    bool showsPixels() const { return desktop_ != Desktop::Weston; }
    // What a child on this display needs: DISPLAY, and on weston WAYLAND_DISPLAY
    // too, as in a Wayland session; on the X servers the X11 platform for Qt.
    std::map<std::string, std::string> environment() const;

    // Programs on this display; spec.env is applied on top of environment().
    std::unique_ptr<ChildProcess> start(LaunchSpec spec) const;
    ProcessResult run(LaunchSpec spec, std::chrono::milliseconds timeout = 30s) const;
    // The menu binary under test, with args, extra environment and working folder.
    std::unique_ptr<ChildProcess> startMendrix(std::vector<std::string> args,
                                               std::map<std::string, std::string> env = {},
                                               std::filesystem::path workDir = {}) const;
    ProcessResult runMendrix(std::vector<std::string> args, std::map<std::string, std::string> env = {},
                             std::filesystem::path workDir = {},
                             std::chrono::milliseconds timeout = 30s) const;

    // The visible windows of a process, in the server's stacking order; polled
    // until there is at least one or timeout has passed.
    std::vector<WindowId> findWindows(int pid, std::chrono::milliseconds timeout = 20s) const;
    // The first of them.
    std::optional<WindowId> findWindow(int pid, std::chrono::milliseconds timeout = 20s) const;
    // A visible window with exactly this title.
    std::optional<WindowId> findWindowByName(const std::string& title,
                                             std::chrono::milliseconds timeout = 20s) const;
    std::optional<WindowInfo> windowInfo(WindowId window) const;
    std::string windowName(WindowId window) const;
    // The rectangles of the window's bounding shape, in window coordinates; a
    // window without a shape gives its whole area as one rectangle.
    std::vector<QRect> boundingShape(WindowId window) const;

    // Null image on failure.
    QImage screenshot() const;
    QImage screenshot(WindowId window) const;

    void movePointer(int x, int y) const;  // root coordinates
    void click(int button = 1) const;
    void pressButton(int button = 1) const;
    void releaseButton(int button = 1) const;
    // Gives the window the keyboard focus (activates it under a window manager).
    void focus(WindowId window) const;
    // Keys to the focused window, by xdotool names: "Down", "Return", "shift+Escape", "x".
    void key(const std::string& keys) const;
    void type(const std::string& text) const;
    std::optional<QPoint> pointer() const;

    // What the desktop's close button sends: WM_DELETE_WINDOW.
    void closeWindow(WindowId window) const;
    // The window is iconified: its ICCCM WM_STATE says so.
    bool iconic(WindowId window) const;

private:
    void startServer(const Options& options);
    void startOpenbox(bool bindings);
    void startMutter();
    void startWeston(const Options& options);
    void waitForWindowManager(const std::string& name);
    // The program as this session runs its server and window manager.
    LaunchSpec inRoot(LaunchSpec spec) const;
    bool answers() const;
    void xdotool(std::vector<std::string> args) const;
    void needInput() const;

    TempDir home_{"mendrix-xsession"};
    std::unique_ptr<ChildProcess> server_;
    std::unique_ptr<ChildProcess> windowManager_;
    std::string display_;
    std::string waylandSocket_;
    Desktop desktop_ = Desktop::Bare;
    std::map<std::string, std::string> extraEnvironment_;
    std::filesystem::path systemRoot_;
};

}  // namespace mendrix::test
