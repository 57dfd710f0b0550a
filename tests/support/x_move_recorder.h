// Every position the X server gives the top-level windows of a display, as
// ConfigureNotify events on the root window, and the windows it unmaps and
// destroys. Records from construction on, so a test that starts it before a
// program sees that program's windows from their first move. Kept apart so
// that no Xlib macro meets a Qt header.
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace mendrix::test {

struct XWindowEvent {
    enum class Kind { Configure, Map, Unmap, Destroy };
    Kind kind;
    unsigned long window;
    int x = 0, y = 0, width = 0, height = 0;  // for Configure
};

class XMoveRecorder {
public:
    // Throws std::runtime_error when the display cannot be opened.
    explicit XMoveRecorder(const std::string& display);
    ~XMoveRecorder();
    XMoveRecorder(const XMoveRecorder&) = delete;
    XMoveRecorder& operator=(const XMoveRecorder&) = delete;

    // Takes in what has arrived, waiting up to `wait` for more when nothing has.
    void collect(std::chrono::milliseconds wait = std::chrono::milliseconds(0));
    // The child of the root that holds the window: a window manager's frame,
    // or the window itself. Its moves are the window's moves.
    unsigned long topLevelOf(unsigned long window) const;
    // Everything collected so far for one window, oldest first.
    std::vector<XWindowEvent> events(unsigned long window) const;
    // Collects until the window is unmapped or destroyed, or timeout.
    bool waitUntilGone(unsigned long window, std::chrono::milliseconds timeout);
    // Collects until the window has not moved for `quiet`, or timeout; true when it came to rest.
    bool waitUntilStill(unsigned long window, std::chrono::milliseconds quiet, std::chrono::milliseconds timeout);

private:
    struct Connection;
    std::unique_ptr<Connection> connection_;
    std::vector<XWindowEvent> events_;
};

}  // namespace mendrix::test
