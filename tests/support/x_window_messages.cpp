/*
 * Plays the desktop's part over an X connection of its own: it builds a WM_PROTOCOLS client
 * message and sends it straight to the window. True means only that the display opened, not that
 * the window existed or closed.
 */
#include "x_window_messages.h"

#include <X11/Xlib.h>

namespace mendrix::test {

namespace {

// The window may already be gone when a test closes it.
int ignoreErrors(Display*, XErrorEvent*) { return 0; }

}  // namespace

bool sendDeleteWindow(const std::string& display, unsigned long window) {
    Display* connection = XOpenDisplay(display.c_str());
    if (!connection) return false;
    const auto previous = XSetErrorHandler(ignoreErrors);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(connection, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(XInternAtom(connection, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // With NoEventMask the server delivers the event to the client that created the window.
    XSendEvent(connection, window, False, NoEventMask, &event);
    // Pushes the message out and collects a late bad-window error before the previous handler
    // returns.
    XSync(connection, False);
    XSetErrorHandler(previous);
    XCloseDisplay(connection);
    return true;
}

}  // namespace mendrix::test
