/*
 * Starts the menu and waits, by polling screenshots, for its window to reach an expected look or
 * to disappear. startMenu() hands back a process together with the window that showed the ready
 * colour, and the other waits take that window's id. comparePixels() does the exact check on a
 * single picture, waitForPixels() repeats it until it matches or time runs out, and describe()
 * puts the outcome into words for a failure message.
 */
#include "menu_under_test.h"

#include <sstream>
#include <thread>

namespace mendrix::test {

namespace {

bool centreShows(const XSession& x, WindowId window, const QColor& colour) {
    const QImage pixels = x.screenshot(window);
    // A null picture counts as not ready yet, so the caller simply tries again.
    return !pixels.isNull() && pixels.pixelColor(pixels.width() / 2, pixels.height() / 2) == colour;
}

}  // namespace

std::optional<MenuProcess> startMenu(const XSession& x, const std::filesystem::path& ini,
                                     std::vector<std::string> args, std::map<std::string, std::string> env,
                                     QColor ready, std::chrono::milliseconds timeout) {
    // The caller's arguments end up between -X and the ini path, which goes last.
    args.insert(args.begin(), "-X");
    args.push_back(ini.string());
    MenuProcess menu;
    menu.process = x.startMendrix(std::move(args), std::move(env), ini.parent_path());
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < deadline) {
        // The process may own several windows, so each is tested and the one showing the ready
        // colour is taken.
        for (WindowId window : x.findWindows(menu.process->pid(), 500ms)) {
            if (centreShows(x, window, ready)) {
                menu.window = window;
                return menu;
            }
        }
        // A menu that has already exited will show no window, so the rest of the timeout is not
        // spent.
        if (!menu.process->running()) break;
        std::this_thread::sleep_for(100ms);
    }
    menu.process->stop();
    return std::nullopt;
}

PixelMismatch comparePixels(const QImage& image, const QRect& rect, const QColor& inside, const QColor& outside) {
    PixelMismatch m;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // A QRect at 10 with width 20 contains 10 to 29, so column 30 must already have the
            // outside colour.
            const QColor wanted = rect.contains(x, y) ? inside : outside;
            const QColor found = image.pixelColor(x, y);
            if (found == wanted) continue;
            // Rows are scanned from the top, so the first mismatch kept is the topmost one, and
            // the leftmost in its row.
            if (m.count++ == 0) {
                m.first = QPoint(x, y);
                m.found = found;
            }
        }
    }
    return m;
}

std::string describe(const PixelMismatch& m) {
    if (!m) return "pixels match";
    std::ostringstream out;
    out << m.count << " pixels differ, the first at (" << m.first.x() << "," << m.first.y() << ") is "
        << m.found.name().toStdString();
    return out.str();
}

PixelMismatch waitForPixels(const XSession& x, WindowId window, const QRect& rect, const QColor& inside,
                            const QColor& outside, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    PixelMismatch last;
    do {
        const QImage pixels = x.screenshot(window);
        if (pixels.isNull()) {
            // Counted as one mismatch, so a window that cannot be captured is never reported as
            // matching.
            last = PixelMismatch{1, {}, {}};
        } else {
            last = comparePixels(pixels, rect, inside, outside);
            if (!last) return last;
        }
        // The check comes before the clock, so at least one picture is compared even with a
        // timeout of zero.
        std::this_thread::sleep_for(50ms);
    } while (std::chrono::steady_clock::now() < deadline);
    return last;
}

bool waitUntilGone(const XSession& x, WindowId window, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    do {
        const auto info = x.windowInfo(window);
        // A window that is merely unmapped counts as gone, as does one that no longer exists.
        if (!info || !info->viewable) return true;
        std::this_thread::sleep_for(50ms);
    } while (std::chrono::steady_clock::now() < deadline);
    return false;
}

std::string windowProperty(const XSession& x, WindowId window, const std::string& property) {
    const auto r = x.run({"xprop", {"-id", std::to_string(window), property}, {}, {}}, 5s);
    // This is xprop's own text, not a parsed value; it is empty when the command failed or ran out
    // of time.
    return r.succeeded() ? r.out : std::string();
}

}  // namespace mendrix::test
