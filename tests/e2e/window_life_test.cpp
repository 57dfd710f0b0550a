// The menu window's life on every desktop of the matrix (bare X, openbox,
// mutter, weston with XWayland): loading screens, slides, the ways it closes,
// minimising, the About box from the keyboard and the disc taken out. Weston
// takes no synthetic input, so there the menu is driven only by what a
// desktop sends it, and rows that need a pointer or keys say so and skip.
#include "support/fixture_disc.h"
#include "support/iso_mount.h"
#include "support/menu_e2e.h"
#include "support/menu_under_test.h"
#include "support/x_move_recorder.h"

#include <gtest/gtest.h>

namespace mendrix::test {
namespace {

using Kind = XWindowEvent::Kind;

constexpr QSize kScreen(1024, 768);
constexpr QSize kWindow(640, 460);
// Where the window stands, centred on the screen.
constexpr QPoint kCentred(192, 154);
const QRect kClose(100, 80, 120, 60);
const QRect kMinimize(300, 200, 50, 40);
const std::string kButtons =
    "[Button#0]\nAction=CLOSE\nLeft=100\ntop=80\nWidth=120\nHeight=60\n"
    "[Button#1]\nAction=MINIMIZE\nLeft=300\ntop=200\nWidth=50\nHeight=40\n";

// One movement of the slide loop: the positions of the moving coordinate
// from `from` until it has passed `target`.
std::vector<int> slide(int from, int target, int speed, bool decreasing) {
    std::vector<int> positions;
    int position = from;
    int step = 1;
    do {
        position += decreasing ? -step : step;
        step += speed;
        positions.push_back(position);
    } while (decreasing ? position >= target : position <= target);
    return positions;
}

class WindowLife : public ::testing::Test {
protected:
    void startDesktop(Desktop desktop) {
        SKIP_WITHOUT_X(desktop);
        x_ = std::make_unique<XSession>(XSession::Options{.desktop = desktop});
        recorder_ = std::make_unique<XMoveRecorder>(x_->display());
        if (x_->takesInput()) x_->movePointer(5, 5);
    }

    void start(std::vector<std::string> args, const std::filesystem::path& ini) {
        args.push_back(ini.string());
        process_ = x_->startMendrix(std::move(args), {{"SDL_AUDIODRIVER", "dummy"}}, ini.parent_path());
    }

    // The program's viewable window of the menu's size.
    std::optional<WindowId> menuWindow(std::chrono::milliseconds timeout = 15s) const {
        std::optional<WindowId> found;
        waitUntil(timeout, [&] {
            for (const WindowId w : x_->findWindows(process_->pid(), 200ms)) {
                const auto info = x_->windowInfo(w);
                if (info && info->viewable && info->geometry.size() == kWindow) found = w;
            }
            return found.has_value() || !process_->running();
        });
        return found;
    }

    bool loadingScreenShown(std::chrono::milliseconds timeout) const {
        return x_->findWindowByName("LoadMenu", timeout).has_value();
    }

    // Waits for the program to end by itself; its exit status, -1 when it did not.
    int exitStatus() {
        if (!process_->waitForExit(20s)) return -1;
        const auto r = process_->result();
        EXPECT_EQ(r.signal, 0) << "ended by signal " << r.signal << "\n" << r.err;
        return r.exitCode;
    }

    // The positions a top-level window took after it was mapped (or after
    // its first `from` events), in order, without repeats.
    std::vector<QPoint> positions(WindowId top, size_t from = 0) {
        recorder_->collect();
        const auto events = recorder_->events(top);
        std::vector<QPoint> moves;
        bool mapped = from > 0;
        for (size_t i = from; i < events.size(); ++i) {
            if (events[i].kind == Kind::Map) mapped = true;
            if (!mapped || events[i].kind != Kind::Configure) continue;
            const QPoint p(events[i].x, events[i].y);
            if (moves.empty() || moves.back() != p) moves.push_back(p);
        }
        return moves;
    }

    size_t eventCount(WindowId top) {
        recorder_->collect();
        return recorder_->events(top).size();
    }

    void clickClient(WindowId window, QPoint client) const {
        const auto info = x_->windowInfo(window);
        ASSERT_TRUE(info);
        const QPoint at = info->geometry.topLeft() + client;
        x_->movePointer(at.x() - 3, at.y() - 3);
        x_->movePointer(at.x(), at.y());
        x_->click();
    }

    // Closes a box: Return on the X servers, the desktop's close button on weston.
    void dismiss(WindowId box) const {
        if (x_->takesInput()) {
            x_->focus(box);
            x_->key("Return");
        } else {
            x_->closeWindow(box);
        }
    }

    std::string output() const { return process_ ? process_->err() : std::string(); }

    std::unique_ptr<XSession> x_;
    std::unique_ptr<XMoveRecorder> recorder_;
    FixtureDisc disc_;
    std::unique_ptr<ChildProcess> process_;
};

#define SKIP_WITHOUT_INPUT()                                                            \
    do {                                                                                \
        if (!x_->takesInput())                                                          \
            GTEST_SKIP() << "no synthetic input on " << desktopName(x_->desktop())      \
                         << ": XTest brings headless XWayland down";                    \
    } while (false)

template <typename Row>
std::string rowName(const ::testing::TestParamInfo<std::tuple<Desktop, Row>>& info) {
    return desktopName(std::get<0>(info.param)) + "_" + std::get<1>(info.param).name;
}

// Loading screens: held or not, with or without its bar or at all.
struct LoadingRow {
    const char* name;
    std::vector<std::string> args;
    bool held = false;
    bool shown = true;
};

void PrintTo(const LoadingRow& row, std::ostream* os) { *os << row.name; }

class LoadingScreens : public WindowLife, public ::testing::WithParamInterface<std::tuple<Desktop, LoadingRow>> {};

TEST_P(LoadingScreens, GoesWhenTheMenuShowsAndTheMenuClosesWithStatusZero) {
    const auto& [desktop, row] = GetParam();
    startDesktop(desktop);
    if (!x_) return;
    disc_.writeMenu("Program=Life", kButtons);
    disc_.picture("splash.bmp", QSize(400, 300), QColor(0x30, 0xC0, 0x90));
    start(row.args, disc_.ini());
    // A held screen with a delay is up for that long at least.
    if (row.held && row.shown && std::find(row.args.begin(), row.args.end(), "-P1500") != row.args.end()) {
        EXPECT_TRUE(loadingScreenShown(20s)) << output();
    }
    if (!row.shown) {
        EXPECT_FALSE(loadingScreenShown(0ms));
    }

    const auto menu = menuWindow();
    ASSERT_TRUE(menu) << output();
    // Weston takes a window's position from what its X window manager saw
    // at the map, which on a loaded machine is now and then nothing: it then
    // places the window itself, at its top-left corner. Only the size is the
    // program's own there.
    if (desktop == Desktop::Weston) EXPECT_EQ(x_->windowInfo(*menu)->geometry.size(), kWindow);
    else EXPECT_EQ(x_->windowInfo(*menu)->geometry, QRect(kCentred, kWindow));
    EXPECT_TRUE(waitUntil(5s, [&] { return !loadingScreenShown(0ms); })) << "the loading screen stays";
    // The held screen used to take the program down as it went.
    std::this_thread::sleep_for(1500ms);
    ASSERT_TRUE(process_->running()) << output();
    EXPECT_FALSE(loadingScreenShown(0ms));

    if (row.held && x_->takesInput()) clickClient(*menu, kClose.center());
    else x_->closeWindow(*menu);
    EXPECT_EQ(exitStatus(), 0) << output();
    EXPECT_TRUE(waitUntilGone(*x_, *menu, 5s));
}

INSTANTIATE_TEST_SUITE_P(
    , LoadingScreens,
    ::testing::Combine(::testing::ValuesIn(allDesktops()),
                       ::testing::Values(LoadingRow{"Released", {}}, LoadingRow{"Held", {"-P"}, true},
                                         LoadingRow{"HeldFor1500", {"-P1500"}, true},
                                         LoadingRow{"WithoutBar", {"-N", "-P1500"}, true},
                                         LoadingRow{"None", {"-X"}, false, false},
                                         LoadingRow{"NoneHeldFor1500", {"-X", "-P1500"}, true, false})),
    rowName<LoadingRow>);

// Slides: in from each edge, out over each edge.
struct SlideRow {
    const char* name;
    int direction;
    int speed;
};

void PrintTo(const SlideRow& row, std::ostream* os) { *os << row.name; }

bool vertical(int direction) { return direction <= 2; }

// Only where no desktop holds the window back: wholly on the screen and off its edges.
bool wellInside(QPoint p) {
    return p.x() > 0 && p.y() > 0 && p.x() + kWindow.width() < kScreen.width() &&
           p.y() + kWindow.height() < kScreen.height();
}

std::vector<QPoint> wellInside(const std::vector<QPoint>& all) {
    std::vector<QPoint> inside;
    std::copy_if(all.begin(), all.end(), std::back_inserter(inside), [](QPoint p) { return wellInside(p); });
    return inside;
}

std::vector<QPoint> along(int direction, const std::vector<int>& coordinates) {
    std::vector<QPoint> points;
    for (const int c : coordinates) points.push_back(vertical(direction) ? QPoint(kCentred.x(), c) : QPoint(c, kCentred.y()));
    return points;
}

// The slide-in's positions: from just off the edge past the centred place and back.
std::vector<QPoint> slideIn(int direction, int speed) {
    const bool up = direction == 1 || direction == 3;
    const int target = vertical(direction) ? kCentred.y() : kCentred.x();
    const int screen = vertical(direction) ? kScreen.height() : kScreen.width();
    const int size = vertical(direction) ? kWindow.height() : kWindow.width();
    std::vector<int> all = slide(up ? screen : -size, target, speed, up);
    const std::vector<int> back = slide(all.back(), target, speed, !up);
    all.insert(all.end(), back.begin(), back.end());
    return along(direction, all);
}

std::vector<QPoint> slideOut(int direction, int speed) {
    const bool back = direction == 1 || direction == 3;  // up or left
    const int from = vertical(direction) ? kCentred.y() : kCentred.x();
    const int target = back ? -(vertical(direction) ? kWindow.height() : kWindow.width())
                            : (vertical(direction) ? kScreen.height() : kScreen.width());
    return along(direction, slide(from, target, speed, back));
}

class Slides : public WindowLife, public ::testing::WithParamInterface<std::tuple<Desktop, SlideRow>> {};

TEST_P(Slides, InComesToRestJustPastTheCentreThroughThePositionsTheDesktopAllows) {
    const auto& [desktop, row] = GetParam();
    startDesktop(desktop);
    if (!x_) return;
    disc_.writeMenu("ScrollStart=" + std::to_string(row.direction) + "\nScrollStartSpeed=" + std::to_string(row.speed),
                    kButtons);
    start({"-X"}, disc_.ini());
    const auto menu = menuWindow();
    ASSERT_TRUE(menu) << output();
    const WindowId top = recorder_->topLevelOf(*menu);
    const std::vector<QPoint> expected = slideIn(row.direction, row.speed);
    // A desktop may hold the window at the screen's edge for a while, unmoved.
    if (desktop != Desktop::Weston)
        waitUntil(10s, [&] { return x_->windowInfo(*menu)->geometry.topLeft() == expected.back(); });
    ASSERT_TRUE(recorder_->waitUntilStill(top, 700ms, 20s));
    const QPoint rest = x_->windowInfo(*menu)->geometry.topLeft();
    const auto seen = wellInside(positions(top));

    x_->closeWindow(*menu);
    EXPECT_EQ(exitStatus(), 0) << output();
    if (desktop == Desktop::Weston) {
        GTEST_SKIP() << "weston places X11 windows itself and ignores their moves: the slide cannot be seen";
    }
    EXPECT_EQ(rest, expected.back());
    // The window may first show at its centred place, before it jumps off the screen.
    auto moves = seen;
    if (!moves.empty() && moves.front() == kCentred && wellInside(expected).front() != kCentred) moves.erase(moves.begin());
    EXPECT_EQ(moves, wellInside(expected));
}

TEST_P(Slides, OutLeavesOverTheEdgeThroughThePositionsTheDesktopAllowsAndEndsTheProgram) {
    const auto& [desktop, row] = GetParam();
    startDesktop(desktop);
    if (!x_) return;
    disc_.writeMenu("ScrollEnd=" + std::to_string(row.direction) + "\nScrollEndSpeed=" + std::to_string(row.speed),
                    kButtons);
    start({"-X"}, disc_.ini());
    const auto menu = menuWindow();
    ASSERT_TRUE(menu) << output();
    const WindowId top = recorder_->topLevelOf(*menu);
    ASSERT_TRUE(recorder_->waitUntilStill(top, 500ms, 20s));
    if (desktop != Desktop::Weston) {
        ASSERT_EQ(x_->windowInfo(*menu)->geometry.topLeft(), kCentred);
    }
    const size_t before = eventCount(top);

    x_->closeWindow(*menu);
    EXPECT_EQ(exitStatus(), 0) << output();
    ASSERT_TRUE(recorder_->waitUntilGone(top, 5s));
    if (desktop == Desktop::Weston)
        GTEST_SKIP() << "weston places X11 windows itself and ignores their moves: the slide cannot be seen";
    std::vector<QPoint> moves;
    for (const QPoint p : positions(top, before))
        if (p != kCentred) moves.push_back(p);
    const std::vector<QPoint> expected = slideOut(row.direction, row.speed);
    if (desktop == Desktop::Bare) {
        EXPECT_EQ(moves, expected) << "without a manager the window leaves the screen";
    } else {
        // A manager that handles the moves after the window has gone shows
        // fewer of them, but never others.
        const auto seen = wellInside(moves);
        const auto wanted = wellInside(expected);
        ASSERT_LE(seen.size(), wanted.size());
        EXPECT_TRUE(std::equal(seen.begin(), seen.end(), wanted.begin()))
            << ::testing::PrintToString(seen) << " is not where " << ::testing::PrintToString(wanted) << " starts";
    }
}

// 1024 x 768 screen, 640 x 460 window centred at (192, 154).
INSTANTIATE_TEST_SUITE_P(, Slides,
                         ::testing::Combine(::testing::ValuesIn(allDesktops()),
                                            ::testing::Values(SlideRow{"Up", 1, 1}, SlideRow{"Down", 2, 1},
                                                              SlideRow{"Left", 3, 2}, SlideRow{"Right", 4, 5})),
                         rowName<SlideRow>);

// The ways the menu ends, and minimising.
class Lifecycle : public WindowLife, public ::testing::WithParamInterface<Desktop> {
protected:
    void SetUp() override { startDesktop(GetParam()); }
};

TEST_P(Lifecycle, TheCloseButtonEndsTheProgramWithStatusZero) {
    if (!x_) return;
    SKIP_WITHOUT_INPUT();
    disc_.writeMenu("", kButtons);
    start({"-X"}, disc_.ini());
    const auto menu = menuWindow();
    ASSERT_TRUE(menu) << output();
    clickClient(*menu, kClose.center());
    EXPECT_EQ(exitStatus(), 0) << output();
}

TEST_P(Lifecycle, TheWindowMenusCloseEndsTheProgramWithStatusZero) {
    if (!x_) return;
    SKIP_WITHOUT_INPUT();
    disc_.writeMenu("", kButtons);
    start({"-X"}, disc_.ini());
    const auto menu = menuWindow();
    ASSERT_TRUE(menu) << output();
    x_->focus(*menu);
    x_->key("shift+F10");
    std::this_thread::sleep_for(300ms);
    // From the first entry, up wraps round to the last one, Close.
    x_->key("Up");
    x_->key("Return");
    EXPECT_EQ(exitStatus(), 0) << output();
}

TEST_P(Lifecycle, AfterADragPastTheScreensTopTheButtonsAreWhereTheWindowIs) {
    if (!x_) return;
    SKIP_WITHOUT_INPUT();
    disc_.writeMenu("", kButtons);
    start({"-X"}, disc_.ini());
    const auto menu = menuWindow();
    ASSERT_TRUE(menu) << output();
    // Dragged by the background 250 pixels up: a manager may hold the window
    // lower than the drag would put it.
    const QPoint grab = kCentred + QPoint(500, 400);
    x_->movePointer(grab.x(), grab.y());
    x_->pressButton();
    for (int dy = 50; dy <= 250; dy += 50) x_->movePointer(grab.x(), grab.y() - dy);
    x_->releaseButton();
    std::this_thread::sleep_for(3s);
    clickClient(*menu, kClose.center());
    EXPECT_EQ(exitStatus(), 0) << "the click on the CLOSE button missed it\n" << output();
}

TEST_P(Lifecycle, AMissingSkinIsReportedAndEndsTheProgramWithStatusOne) {
    if (!x_) return;
    disc_.writeMenu("", kButtons);
    std::filesystem::remove(disc_.file("over.bmp"));
    start({}, disc_.ini());
    const auto box = x_->findWindowByName("OVER Background file not Found");
    ASSERT_TRUE(box) << output();
    dismiss(*box);
    EXPECT_EQ(exitStatus(), 1) << output();
    EXPECT_FALSE(menuWindow(0ms)) << "the menu showed";
}

// A colour that is not one stops the loading with the error box; the loading
// screen, not released, stays up with the menu.
void writeMenuWithLoadingError(const FixtureDisc& disc) {
    disc.writeMenu("ScrollEnd=2\nScrollEndSpeed=4", kButtons + "[TextInfo]\nLeft=400\ntop=300\nBackGroundColor=clCreme\n");
}

TEST_P(Lifecycle, AfterALoadingErrorTheDesktopsCloseButtonEndsTheProgramWithStatusZero) {
    if (!x_) return;
    writeMenuWithLoadingError(disc_);
    start({}, disc_.ini());
    const auto box = x_->findWindowByName("Wait Loading...", 15s);
    ASSERT_TRUE(box) << output();
    dismiss(*box);
    const auto menu = menuWindow();
    ASSERT_TRUE(menu) << output();
    EXPECT_TRUE(loadingScreenShown(0ms));
    x_->closeWindow(*menu);
    EXPECT_EQ(exitStatus(), 0) << "the program stayed with its loading screen\n" << output();
}

TEST_P(Lifecycle, AfterALoadingErrorTheCloseButtonEndsTheProgramWithStatusZero) {
    if (!x_) return;
    SKIP_WITHOUT_INPUT();
    writeMenuWithLoadingError(disc_);
    start({}, disc_.ini());
    const auto box = x_->findWindowByName("Wait Loading...", 15s);
    ASSERT_TRUE(box) << output();
    dismiss(*box);
    const auto menu = menuWindow();
    ASSERT_TRUE(menu) << output();
    clickClient(*menu, kClose.center());
    EXPECT_EQ(exitStatus(), 0) << "the program stayed with its loading screen\n" << output();
}

TEST_P(Lifecycle, MinimizeAndEscapeIconifyTheWindow) {
    if (!x_) return;
    SKIP_WITHOUT_INPUT();
    if (GetParam() == Desktop::Bare) GTEST_SKIP() << "without a window manager nothing iconifies a window";
    disc_.writeMenu("SimpleEsc=1", kButtons);
    start({"-X"}, disc_.ini());
    auto menu = menuWindow();
    ASSERT_TRUE(menu) << output();
    clickClient(*menu, kMinimize.center());
    EXPECT_TRUE(waitUntil(5s, [&] { return x_->iconic(*menu); })) << "MINIMIZE";

    x_->run({"xdotool", {"windowactivate", "--sync", std::to_string(*menu)}, {}, {}}, 10s);
    ASSERT_TRUE(waitUntil(5s, [&] { return !x_->iconic(*menu); }));
    x_->focus(*menu);
    x_->key("Escape");
    EXPECT_TRUE(waitUntil(5s, [&] { return x_->iconic(*menu); })) << "Escape";

    x_->closeWindow(*menu);
    EXPECT_EQ(exitStatus(), 0) << output();
}

TEST_P(Lifecycle, TakingTheDiscOutClosesTheMenuWithoutItsSlide) {
    if (!x_) return;
    if (const std::string missing = IsoMount::missingTools(); !missing.empty()) GTEST_SKIP() << missing;
    disc_.writeMenu("ScrollEnd=2\nScrollEndSpeed=0", kButtons);
    std::filesystem::path mountPoint;
    {
        IsoMount cd;
        if (const std::string why = cd.mountFolder(disc_.dir()); !why.empty()) GTEST_SKIP() << why;
        mountPoint = cd.dir();
        start({"-X"}, cd.dir() / "mendrix.ini");
        const auto menu = menuWindow();
        ASSERT_TRUE(menu) << output();
        const WindowId top = recorder_->topLevelOf(*menu);
        ASSERT_TRUE(recorder_->waitUntilStill(top, 500ms, 20s));
        const size_t before = eventCount(top);
        cd.takeOut();
        EXPECT_EQ(exitStatus(), 0) << output();
        for (const QPoint p : positions(top, before)) EXPECT_EQ(p, kCentred) << "the window moved while closing";
    }
    EXPECT_FALSE(IsoMount::mounted(mountPoint));
    EXPECT_FALSE(std::filesystem::exists(mountPoint));
}

INSTANTIATE_TEST_SUITE_P(, Lifecycle, ::testing::ValuesIn(allDesktops()),
                         [](const auto& info) { return desktopName(info.param); });

// The About box from the keys of the window menu.
struct AboutRow {
    const char* name;
    const char* key;
};

void PrintTo(const AboutRow& row, std::ostream* os) { *os << row.name; }

class AboutFromKeys : public WindowLife, public ::testing::WithParamInterface<std::tuple<Desktop, AboutRow>> {};

TEST_P(AboutFromKeys, OpenTheBoxWhichClosesAndLeavesTheMenuRunning) {
    const auto& [desktop, row] = GetParam();
    startDesktop(desktop);
    if (!x_) return;
    SKIP_WITHOUT_INPUT();
    if (std::string(row.key) == "alt+space" && desktop != Desktop::Bare)
        GTEST_SKIP() << desktopName(desktop) << " takes Alt+Space for its own window menu";
    disc_.writeMenu("", kButtons);
    start({"-X"}, disc_.ini());
    const auto menu = menuWindow();
    ASSERT_TRUE(menu) << output();
    x_->focus(*menu);
    x_->key(row.key);
    std::this_thread::sleep_for(300ms);
    x_->key("Return");
    const auto box = x_->findWindowByName("About Qel Mendrix", 5s);
    ASSERT_TRUE(box) << "no About box";
    x_->closeWindow(*box);
    EXPECT_TRUE(waitUntilGone(*x_, *box, 5s));
    std::this_thread::sleep_for(300ms);
    EXPECT_TRUE(process_->running()) << output();
    x_->closeWindow(*menu);
    EXPECT_EQ(exitStatus(), 0) << output();
}

INSTANTIATE_TEST_SUITE_P(, AboutFromKeys,
                         ::testing::Combine(::testing::ValuesIn(allDesktops()),
                                            ::testing::Values(AboutRow{"ShiftF10", "shift+F10"},
                                                              AboutRow{"MenuKey", "Menu"},
                                                              AboutRow{"AltSpace", "alt+space"})),
                         rowName<AboutRow>);

}  // namespace
}  // namespace mendrix::test
