/*
 * Moves one window edge step by step until it has passed a target, and computes the same positions
 * without a window. The loop in runSlide reaches the coordinate only through callables: slide
 * binds it to the window, the event handling and the frame pacing, while SlidePositions binds it
 * to a plain integer. The direction functions pick an axis and a sign, and each clears busy when
 * its run ends. SlideIn acts only when the caller has already set busy, and chains two opposite
 * runs; SlideOut sets busy itself.
 */
#include "skin/slide.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/clock.h"

namespace mendrix {

namespace {

enum class Axis { Top, Left };

// Larger than any distance between two coordinates, so it never overflows.
constexpr int64_t kMaxStep = int64_t(1) << 32;
// A window that a window manager holds in place gives up after this many
// moves that left it where it was.
constexpr int kMaxStalledMoves = 30;

// The sum is formed in 64 bits and pinned here, so a huge step stops at the end of the range
// instead of wrapping. A target equal to that end can never be passed; the stall count then ends
// the loop.
int32_t clampToInt32(int64_t v) {
    return int32_t(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(),
                                       std::numeric_limits<int32_t>::max()));
}

// The loop shared by the window and the position arithmetic: `position`
// reads the coordinate, `moveTo` sets it, `afterMove` runs after each move
// and `beforeNextMove` before each move but the first.
template <class Position, class MoveTo, class AfterMove, class BeforeNextMove>
void runSlide(int32_t target, int32_t speed, bool decreasing, Position position, MoveTo moveTo,
              AfterMove afterMove, BeforeNextMove beforeNextMove) {
    // Without a negative growth the step never drops below 1, so each move tries to make progress.
    const int64_t growth = std::max(speed, 0);
    int64_t step = 1;
    int stalled = 0;
    for (bool first = true;; first = false) {
        if (!first) beforeNextMove();
        // Read afresh each round, because the window may not have gone where the last move sent
        // it.
        const int32_t before = position();
        moveTo(clampToInt32(decreasing ? before - step : before + step));
        step = std::min(step + growth, kMaxStep);
        afterMove();
        const int32_t now = position();
        // The test is strict, so landing on the target is not enough. From 100 down to 90 with
        // speed 2 the steps 1, 3, 5, 7 give 99, 96, 91 and 84, and 84 ends the loop.
        if (decreasing ? now < target : now > target) return;
        // Only moves without effect in a row count; any change of the coordinate starts the count
        // again.
        stalled = now == before ? stalled + 1 : 0;
        if (stalled >= kMaxStalledMoves) return;
    }
}

void slide(MenuWindow& w, Application& app, Axis axis, int32_t target, int32_t speed,
           bool decreasing, bool& busy) {
    const double interval = app.frameInterval();
    double lastMove = 0;
    runSlide(
        target, speed, decreasing,
        [&] { return axis == Axis::Top ? w.position().y : w.position().x; },
        [&](int32_t value) {
            // The whole point is read first so that the other coordinate stays as it is.
            Point p = w.position();
            (axis == Axis::Top ? p.y : p.x) = value;
            w.move(p);
            // Taken before the events are handled, so the time they use is subtracted from the
            // wait.
            lastMove = MonotonicMilliseconds();
        },
        [&] { app.processMessages(); },
        [&] {
            if (!(interval > 0)) return;
            const double remaining = interval - (MonotonicMilliseconds() - lastMove);
            // Rounded up so as not to ask for less than the rest of the frame: 16.7 ms with 5.2 ms
            // used leaves 11.5 and sleeps 12. The cap of one second also keeps the conversion to
            // int32_t in range.
            if (remaining > 0) app.sleep(int32_t(std::ceil(std::min(remaining, 1000.0))));
        });
    busy = false;
}

}  // namespace

std::vector<int32_t> SlidePositions(int32_t start, int32_t target, int32_t speed, bool decreasing) {
    std::vector<int32_t> positions;
    // The start itself is not listed; the first entry is where the first move leads.
    int32_t current = start;
    runSlide(
        target, speed, decreasing, [&] { return current; },
        [&](int32_t value) {
            current = value;
            positions.push_back(value);
        },
        [] {}, [] {});
    return positions;
}

void SlideUp(MenuWindow& w, Application& app, int32_t target, int32_t speed, bool& busy) {
    slide(w, app, Axis::Top, target, speed, true, busy);
}

void SlideDown(MenuWindow& w, Application& app, int32_t target, int32_t speed, bool& busy) {
    slide(w, app, Axis::Top, target, speed, false, busy);
}

void SlideLeft(MenuWindow& w, Application& app, int32_t target, int32_t speed, bool& busy) {
    slide(w, app, Axis::Left, target, speed, true, busy);
}

void SlideRight(MenuWindow& w, Application& app, int32_t target, int32_t speed, bool& busy) {
    slide(w, app, Axis::Left, target, speed, false, busy);
}

void SlideIn(MenuWindow& w, Application& app, const TMenuSettings& s, bool& busy) {
    if (busy) {
        // The resting place must be read before the window is put off the screen, as both runs aim
        // at it.
        const Point home = w.position();
        const int32_t speed = s.ScrollStartSpeed;
        switch (s.ScrollStart) {
            case 1:
                w.move({home.x, app.screenHeight()});
                // The first run overshoots and the second returns with its step back at 1. With
                // home.y 100 and speed 0 they stop at 99 and 101. The first run clears busy, which
                // is not tested again between them.
                SlideUp(w, app, home.y, speed, busy);
                SlideDown(w, app, home.y, speed, busy);
                break;
            case 2:
                w.move({home.x, -w.outerHeight()});
                SlideDown(w, app, home.y, speed, busy);
                SlideUp(w, app, home.y, speed, busy);
                break;
            case 3:
                w.move({app.screenWidth(), home.y});
                SlideLeft(w, app, home.x, speed, busy);
                SlideRight(w, app, home.x, speed, busy);
                break;
            case 4:
                w.move({-w.outerWidth(), home.y});
                SlideRight(w, app, home.x, speed, busy);
                SlideLeft(w, app, home.x, speed, busy);
                break;
            default:
                break;
        }
    }
    busy = false;
}

void SlideOut(MenuWindow& w, Application& app, const TMenuSettings& s, bool& busy) {
    busy = true;
    const int32_t speed = s.ScrollEndSpeed;
    switch (s.ScrollEnd) {
        // A negative outer size as the target means the window's far edge has passed the screen's
        // zero line when the slide stops.
        case 1: SlideUp(w, app, -w.outerHeight(), speed, busy); break;
        case 2: SlideDown(w, app, app.screenHeight(), speed, busy); break;
        case 3: SlideLeft(w, app, -w.outerWidth(), speed, busy); break;
        case 4: SlideRight(w, app, app.screenWidth(), speed, busy); break;
        default: break;
    }
}

}  // namespace mendrix
