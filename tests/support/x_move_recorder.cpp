/*
 * Keeps one X connection open that listens to the root window and turns the notifications it
 * queues into a growing list of plain events. Nothing runs in the background: the list grows only
 * inside collect, which both waiting methods call in a loop while they re-read the list for one
 * window. Lookups compare exact window ids, so under a manager that puts windows into frames a
 * caller first asks topLevelOf and passes that id on. Recorded events stay in the list, so a wait
 * can be met by something that happened before it began.
 */
#include "x_move_recorder.h"

#include <X11/Xlib.h>
#include <poll.h>

#include <algorithm>
#include <stdexcept>

namespace mendrix::test {

namespace {

// A window that is already gone has no ancestors to find.
int ignoreErrors(Display*, XErrorEvent*) { return 0; }

}  // namespace

struct XMoveRecorder::Connection {
    Display* display = nullptr;
};

XMoveRecorder::XMoveRecorder(const std::string& display) : connection_(std::make_unique<Connection>()) {
    connection_->display = XOpenDisplay(display.c_str());
    if (!connection_->display) throw std::runtime_error("cannot open display " + display);
    XSelectInput(connection_->display, DefaultRootWindow(connection_->display), SubstructureNotifyMask);
    XSync(connection_->display, False);
}

XMoveRecorder::~XMoveRecorder() { XCloseDisplay(connection_->display); }

void XMoveRecorder::collect(std::chrono::milliseconds wait) {
    Display* d = connection_->display;
    // The round trip brings in what the server has already sent. The socket is polled only while
    // Xlib's queue is empty: events already read into the queue no longer show on the socket, and
    // poll would sleep through them.
    XSync(d, False);
    if (XPending(d) == 0 && wait.count() > 0) {
        pollfd fd{ConnectionNumber(d), POLLIN, 0};
        ::poll(&fd, 1, int(wait.count()));
    }
    while (XPending(d) > 0) {
        XEvent e;
        XNextEvent(d, &e);
        switch (e.type) {
            case ConfigureNotify: {
                const XConfigureEvent& c = e.xconfigure;
                events_.push_back({XWindowEvent::Kind::Configure, c.window, c.x, c.y, c.width, c.height});
                break;
            }
            case MapNotify: events_.push_back({XWindowEvent::Kind::Map, e.xmap.window}); break;
            case UnmapNotify: events_.push_back({XWindowEvent::Kind::Unmap, e.xunmap.window}); break;
            case DestroyNotify: events_.push_back({XWindowEvent::Kind::Destroy, e.xdestroywindow.window}); break;
            default: break;
        }
    }
}

unsigned long XMoveRecorder::topLevelOf(unsigned long window) const {
    Display* d = connection_->display;
    // Xlib's default handler ends the process on an error, and the handler is shared by the whole
    // process, so the old one is put back below. XQueryTree waits for its reply, so its errors
    // arrive before that.
    const auto previous = XSetErrorHandler(ignoreErrors);
    while (true) {
        Window root = 0, parent = 0;
        Window* children = nullptr;
        unsigned int count = 0;
        const bool found = XQueryTree(d, window, &root, &parent, &children, &count);
        if (children) XFree(children);
        // For a client 0x20 in a frame 0x10, the first query gives parent 0x10 and the second
        // gives the root, so 0x10 is returned. A window that is gone yields the id reached so far.
        if (!found || parent == root || parent == 0) break;
        window = parent;
    }
    XSetErrorHandler(previous);
    return window;
}

std::vector<XWindowEvent> XMoveRecorder::events(unsigned long window) const {
    std::vector<XWindowEvent> mine;
    std::copy_if(events_.begin(), events_.end(), std::back_inserter(mine),
                 [&](const XWindowEvent& e) { return e.window == window; });
    return mine;
}

bool XMoveRecorder::waitUntilGone(unsigned long window, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (true) {
        for (const auto& e : events(window))
            if (e.kind == XWindowEvent::Kind::Unmap || e.kind == XWindowEvent::Kind::Destroy) return true;
        if (std::chrono::steady_clock::now() >= deadline) return false;
        collect(std::chrono::milliseconds(50));
    }
}

bool XMoveRecorder::waitUntilStill(unsigned long window, std::chrono::milliseconds quiet,
                                   std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    // The count serves as the sign of change, so map events restart the quiet time as well as
    // moves. With quiet at 200 ms, events seen at 0 and 150 ms give true no earlier than 350 ms.
    size_t seen = events(window).size();
    auto lastChange = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() < deadline) {
        collect(std::chrono::milliseconds(20));
        const size_t now = events(window).size();
        if (now != seen) {
            seen = now;
            lastChange = std::chrono::steady_clock::now();
        } else if (std::chrono::steady_clock::now() - lastChange >= quiet) {
            return true;
        }
    }
    return false;
}

}  // namespace mendrix::test
