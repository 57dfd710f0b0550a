/*
 * Opens its own connection to an X server, parks the pointer in a corner and compares single
 * pixels of the root window with expected colours. A lost connection ends the process through an
 * I/O error handler, which holds back while a signal's clean-up runs so that the clean-up can
 * finish.
 */
#include "x_probe.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "cleanup.h"

namespace mendrix::bench {

namespace {

// Xlib ends the process when this returns.
int serverGone(Display*) {
    while (CleaningUp()) pause();
    // Reached when no clean-up is under way; otherwise the loop above sleeps until the signal
    // thread ends the process.
    std::fprintf(stderr, "mendrix-bench: the X server went away\n");
    return 0;
}

}  // namespace

XProbe::XProbe(const std::string& display) : display_(XOpenDisplay(display.c_str())) {
    // The handler applies to the whole process, not to this display alone.
    XSetIOErrorHandler(serverGone);
    if (!display_) throw std::runtime_error("cannot open display " + display);
    // Away from every button, so that no hover joins a start.
    XWarpPointer(display_, None, DefaultRootWindow(display_), 0, 0, 0, 0, 0, 0);
    // Xlib queues requests; without the flush the warp could be sent much later.
    XFlush(display_);
}

XProbe::~XProbe() { XCloseDisplay(display_); }

int XProbe::screenWidth() const { return DisplayWidth(display_, DefaultScreen(display_)); }
int XProbe::screenHeight() const { return DisplayHeight(display_, DefaultScreen(display_)); }

bool XProbe::shows(const std::vector<ScreenPoint>& points, int tolerance) const {
    const Window root = DefaultRootWindow(display_);
    for (const ScreenPoint& p : points) {
        // Each point costs a round trip to the server and must lie within the root window.
        XImage* image = XGetImage(display_, root, p.at.x(), p.at.y(), 1, 1, AllPlanes, ZPixmap);
        if (!image) return false;
        const unsigned long pixel = XGetPixel(image, 0, 0);
        XDestroyImage(image);
        // A 24-bit TrueColor root: 0x00RRGGBB.
        const int r = int((pixel >> 16) & 0xff), g = int((pixel >> 8) & 0xff), b = int(pixel & 0xff);
        // With a tolerance of 8, a red of 200 accepts 192 to 208.
        if (std::abs(r - p.colour.red()) > tolerance || std::abs(g - p.colour.green()) > tolerance ||
            std::abs(b - p.colour.blue()) > tolerance)
            return false;
    }
    // An empty list of points also counts as shown.
    return true;
}

}  // namespace mendrix::bench
