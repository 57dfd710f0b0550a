// What the end-to-end tests of the menu share: starting the binary on a
// fixture disc and finding its window, bounded waits, pixels, tones for the
// disk audio driver and window-region files.
#pragma once

#include "child_process.h"
#include "fixture_disc.h"
#include "x_session.h"

#include <QColor>
#include <QImage>
#include <QRect>
#include <chrono>
#include <functional>
#include <ostream>
#include <map>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

// Readable points and colours in test failures.
inline void PrintTo(const QPoint& p, std::ostream* os) { *os << "(" << p.x() << ", " << p.y() << ")"; }
inline void PrintTo(const QColor& c, std::ostream* os) {
    *os << "rgb(" << c.red() << ", " << c.green() << ", " << c.blue() << ")";
}
inline std::ostream& operator<<(std::ostream& os, const QPoint& p) {
    PrintTo(p, &os);
    return os;
}

namespace mendrix::test {

// Polls `done` every 50 ms until it holds or timeout has passed; its last
// answer. Timeouts are stretched fourfold: on a loaded machine or in the
// sanitizer build the menu runs several times slower, and a wait that
// succeeds costs no more for it.
template <typename Done>
bool waitUntil(std::chrono::milliseconds timeout, Done done) {
    const auto deadline = std::chrono::steady_clock::now() + 4 * timeout;
    while (true) {
        if (done()) return true;
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

struct RunningMenu {
    std::unique_ptr<ChildProcess> process;
    WindowId window = 0;  // 0 when no window showed
    QRect geometry;       // on the screen

    // The window's pixels as the user sees them now.
    QImage pixels(const XSession& x) const;
    // A client point's colour now.
    QColor pixel(const XSession& x, QPoint client) const;
    // Moves the pointer to a client point of the window.
    void pointAt(const XSession& x, QPoint client) const;
    std::string diagnostics() const;
};

// Starts the menu on the disc's mendrix.ini (the ini path goes last) and
// waits for its first visible window to show the normal skin at `probe`.
RunningMenu startMenu(const XSession& x, const FixtureDisc& disc, std::vector<std::string> args = {"-X"},
                      std::map<std::string, std::string> env = {}, QPoint probe = {0, 0});

// The colours are the same within `tolerance` in each channel.
bool sameColour(QColor a, QColor b, int tolerance = 0);
// How many pixels of `area` satisfy `match`.
int countPixels(const QImage& image, const QRect& area, const std::function<bool(QColor)>& match);

// A 16-bit mono PCM sine tone.
void writeSineWav(const std::filesystem::path& path, double seconds = 2.0);
// The largest magnitude among the 16-bit samples of a raw file; 0 when it is absent.
int loudestSample(const std::filesystem::path& raw);

// A Windows region data block holding these rectangles, with `bound` as its
// bounding rectangle.
std::string regionData(const std::vector<QRect>& rects, QRect bound);

}  // namespace mendrix::test
