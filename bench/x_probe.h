// Watching an X server from outside: whether given screen points show
// given colours, read back from the server one pixel at a time.
#pragma once

#include <QColor>
#include <QPoint>
#include <string>
#include <vector>

struct _XDisplay;

namespace mendrix::bench {

struct ScreenPoint {
    QPoint at;  // root coordinates
    QColor colour;
};

class XProbe {
public:
    // Throws std::runtime_error when the display cannot be opened.
    explicit XProbe(const std::string& display);
    ~XProbe();
    XProbe(const XProbe&) = delete;
    XProbe& operator=(const XProbe&) = delete;

    int screenWidth() const;
    int screenHeight() const;
    // Every point within `tolerance` of its colour in each channel.
    bool shows(const std::vector<ScreenPoint>& points, int tolerance) const;

private:
    _XDisplay* display_;
};

}  // namespace mendrix::bench
