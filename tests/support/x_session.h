// A private X server (Xvfb) for end-to-end tests, optionally with a window
// manager, and the ways a test looks at and drives what runs on it: window
// lookup, geometry, shape, screenshots, pointer and keys.
#pragma once

#include "child_process.h"
#include "temp_dir.h"

#include <QImage>
#include <QRect>
#include <memory>
#include <optional>

// Skips the test when the tools of an X session are not installed.
#define SKIP_WITHOUT_X(windowManager)                                                        \
    do {                                                                                     \
        const std::string missing = XSession::missingTools(windowManager);                  \
        if (!missing.empty()) GTEST_SKIP() << "end-to-end tools not installed: " << missing; \
    } while (false)

namespace mendrix::test {

using WindowId = unsigned long;

struct WindowInfo {
    QRect geometry;  // outer position on the root window and size, without a frame
    bool viewable = false;
};

class XSession {
public:
    struct Options {
        bool windowManager = false;  // run openbox
        int width = 1024;
        int height = 768;
    };

    // Empty when the tools a session needs are installed; otherwise what is missing,
    // for a GTEST_SKIP message.
    static std::string missingTools(bool windowManager = false);

    // Starts the server (and the window manager) and waits until they answer;
    // throws std::runtime_error when that fails within a few seconds.
    XSession();
    explicit XSession(Options options);
    // A session of a minimal system's own X server and window manager
    // (evilwm), run inside it by tests/support/minimal-root.
    XSession(Options options, const std::filesystem::path& systemRoot);
    ~XSession();
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;

    const std::string& display() const { return display_; }
    // DISPLAY, the X11 platform for Qt and no Wayland: what a child on this server needs.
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

private:
    void startServer(const Options& options);
    void startWindowManager();
    bool answers() const;
    void xdotool(std::vector<std::string> args) const;
    // The program as this session runs its server and window manager.
    LaunchSpec inRoot(LaunchSpec spec) const;

    TempDir home_{"mendrix-xsession"};
    std::unique_ptr<ChildProcess> server_;
    std::unique_ptr<ChildProcess> windowManager_;
    std::string display_;
    bool withWindowManager_ = false;
    std::filesystem::path systemRoot_;
};

}  // namespace mendrix::test
