#include "x_manager_probe.h"

#include <X11/Xlib.h>

#include <thread>

namespace mendrix::test {

namespace {

bool hasWmState(Display* connection, Window window, Atom wmState) {
    Atom type = None;
    int format = 0;
    unsigned long items = 0, left = 0;
    unsigned char* data = nullptr;
    const bool read = XGetWindowProperty(connection, window, wmState, 0, 2, False, AnyPropertyType, &type, &format,
                                         &items, &left, &data) == Success;
    if (data) XFree(data);
    return read && type != None;
}

}  // namespace

bool waitUntilManaging(const std::string& display, std::chrono::milliseconds timeout) {
    Display* connection = XOpenDisplay(display.c_str());
    if (!connection) return false;
    const Window probe = XCreateSimpleWindow(connection, DefaultRootWindow(connection), 0, 0, 1, 1, 0, 0, 0);
    const Atom wmState = XInternAtom(connection, "WM_STATE", False);
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    bool managed = false;
    while (!managed && std::chrono::steady_clock::now() < deadline) {
        // A manager that has announced itself may still drop a map request
        // it gets while it starts up (openbox does); each new map asks again.
        XMapWindow(connection, probe);
        XSync(connection, False);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        managed = hasWmState(connection, probe, wmState);
    }
    XDestroyWindow(connection, probe);
    XCloseDisplay(connection);
    return managed;
}

}  // namespace mendrix::test
