/*
 * Opens a short-lived X connection of its own, asks the shape extension for a window's bounding
 * rectangles and copies them into plain structs, so the caller holds no Xlib memory.
 */
#include "x_shape.h"

#include <X11/Xlib.h>
#include <X11/extensions/shape.h>

namespace mendrix::test {

namespace {

// Bad window ids are expected when a test looks at a window that is gone.
int ignoreErrors(Display*, XErrorEvent*) { return 0; }

}  // namespace

std::optional<std::vector<ShapeRect>> readBoundingShape(const std::string& display, unsigned long window) {
    Display* connection = XOpenDisplay(display.c_str());
    if (!connection) return std::nullopt;
    const auto previous = XSetErrorHandler(ignoreErrors);
    std::optional<std::vector<ShapeRect>> result;
    int eventBase = 0, errorBase = 0;
    if (XShapeQueryExtension(connection, &eventBase, &errorBase)) {
        int count = 0, ordering = 0;
        XRectangle* rects = XShapeGetRectangles(connection, window, ShapeBounding, &count, &ordering);
        // From here on an empty list means that no rectangles came back, while an empty optional
        // still means that nothing could be asked.
        result.emplace();
        for (int i = 0; i < count; ++i)
            result->push_back({rects[i].x, rects[i].y, rects[i].width, rects[i].height});
        if (rects) XFree(rects);
    }
    // Waits for outstanding errors while ignoreErrors is installed; Xlib's default handler would
    // end the process.
    XSync(connection, False);
    XSetErrorHandler(previous);
    XCloseDisplay(connection);
    return result;
}

}  // namespace mendrix::test
