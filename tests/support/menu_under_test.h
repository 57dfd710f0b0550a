// The menu binary running on a private X server: started on a fixture disc,
// found by its window once that shows the normal skin, and looked at through
// screenshots.
#pragma once

#include "child_process.h"
#include "x_session.h"

#include <QColor>
#include <QImage>
#include <QRect>
#include <memory>
#include <optional>
#include <string>

namespace mendrix::test {

struct MenuProcess {
    std::unique_ptr<ChildProcess> process;
    WindowId window = 0;
};

// Starts mendrix with -X (no loading screen), args and the configuration
// file, in the file's folder, and waits until a window of it shows `ready` at
// its centre. Empty when that does not happen within timeout; the process is
// then stopped.
std::optional<MenuProcess> startMenu(const XSession& x, const std::filesystem::path& ini,
                                     std::vector<std::string> args = {},
                                     std::map<std::string, std::string> env = {}, QColor ready = QColor(0x20, 0x40, 0x80),
                                     std::chrono::milliseconds timeout = 15s);

// Where an image differs from `inside` within rect and from `outside` elsewhere.
struct PixelMismatch {
    int count = 0;
    QPoint first;
    QColor found;
    explicit operator bool() const { return count > 0; }
};
PixelMismatch comparePixels(const QImage& image, const QRect& rect, const QColor& inside, const QColor& outside);
std::string describe(const PixelMismatch& mismatch);

// Polls screenshots of the window until its pixels match or timeout has
// passed; gives the last mismatch (none when they matched).
PixelMismatch waitForPixels(const XSession& x, WindowId window, const QRect& rect, const QColor& inside,
                            const QColor& outside, std::chrono::milliseconds timeout = 20s);

// Polls until the window is gone or no longer viewable.
bool waitUntilGone(const XSession& x, WindowId window, std::chrono::milliseconds timeout = 20s);

// A property of a window as xprop prints it ("" when it cannot be read).
std::string windowProperty(const XSession& x, WindowId window, const std::string& property);

}  // namespace mendrix::test
