// The loading screen as the user sees it on a 1024 x 768 screen: its place,
// its size, the progress bar's colours and the splash picture.
#include "support/case_name.h"
#include "support/menu_e2e.h"

#include <gtest/gtest.h>

namespace mendrix::test {
namespace {

// Starts the menu with various command line options, catches the loading screen by its title
// "LoadMenu" and checks its geometry and pixels, then that the menu follows. SetUp() prepares the
// X session and a one-button disc; a test adds its splash file before start(), because the program
// reads the disc as soon as it runs. Since the bar changes while loading, colours are compared
// only on a picture that heldPixels() or a wait has seen settle.
const QColor kSplash(0x30, 0xC0, 0x90);
const QColor kGray(128, 128, 128);

class LoadingScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        SKIP_WITHOUT_X(false);
        x_ = std::make_unique<XSession>();
        disc_.writeMenu("", "[Button#0]\nAction=CLOSE\n");
    }

    // The ini path is appended here, after the options, so tests pass options only.
    void start(std::vector<std::string> args) {
        args.push_back(disc_.ini().string());
        process_ = x_->startMendrix(std::move(args), {}, disc_.dir());
    }

    std::optional<WindowId> loadingScreen() const { return x_->findWindowByName("LoadMenu", std::chrono::seconds(10)); }

    // The screen's pixels once the bar has reached the end of loading, which a
    // held screen keeps showing: its last interior column has `lastColumn`.
    QImage heldPixels(WindowId screen, QColor lastColumn) const {
        QImage pixels;
        // The bar is 240 wide with a border of one pixel, so its interior is columns 1 to 238.
        // Checking the width first keeps the sampled column inside the picture. The outcome of the
        // wait is dropped and the last screenshot returned, so callers must check the size and
        // colours themselves.
        waitUntil(std::chrono::seconds(10), [&] {
            pixels = x_->screenshot(screen);
            return !pixels.isNull() && pixels.width() == 240 && pixels.pixelColor(238, 1) == lastColumn;
        });
        return pixels;
    }

    std::string output() const { return process_ ? process_->err() : std::string(); }

    std::unique_ptr<XSession> x_;
    FixtureDisc disc_;
    std::unique_ptr<ChildProcess> process_;
};

TEST_F(LoadingScreenTest, WithoutASplashABarIsCentredAndHeldWithTheGradient) {
    start({"-P3000"});
    const auto screen = loadingScreen();
    ASSERT_TRUE(screen) << output();
    const auto info = x_->windowInfo(*screen);
    ASSERT_TRUE(info);
    // Centred on the screen: (1024 - 240) / 2 = 392 and (768 - 20) / 2 = 374.
    EXPECT_EQ(info->geometry, QRect(392, 374, 240, 20));

    const QImage bar = heldPixels(*screen, QColor(255, 0, 0));
    ASSERT_EQ(bar.size(), QSize(240, 20));
    for (const QPoint border : {QPoint(0, 0), QPoint(239, 0), QPoint(0, 19), QPoint(239, 19), QPoint(120, 0)})
        EXPECT_EQ(bar.pixelColor(border), kGray) << border;
    // Yellow to red over the 238 interior columns, away from the centred text.
    const std::pair<int, int> columns[] = {{1, 254}, {60, 191}, {178, 64}, {237, 1}};
    // Rows 1 and 18 are the first and last inside the border. Green falls evenly as 255 - 255 *
    // column / 238, rounded: column 60 gives 255 - 64.3, so 191, and column 178 gives 64.
    for (const int row : {1, 18})
        for (const auto& [column, green] : columns)
            EXPECT_EQ(bar.pixelColor(column, row), QColor(255, green, 0)) << "column " << column << " row " << row;

    // The held screen goes once the menu shows.
    EXPECT_TRUE(waitUntil(std::chrono::seconds(10), [&] {
        const auto now = x_->windowInfo(*screen);
        return !now || !now->viewable;
    }));
    // Without this, a program that had simply ended would also pass the wait above.
    EXPECT_TRUE(process_->running());
}

TEST_F(LoadingScreenTest, AStartColourFromTheCommandLineFillsTheBar) {
    start({"-P3000", "-LFF0000"});
    const auto screen = loadingScreen();
    ASSERT_TRUE(screen) << output();
    // From red to the default red end.
    const QImage bar = heldPixels(*screen, QColor(255, 0, 0));
    ASSERT_EQ(bar.size(), QSize(240, 20));
    // With red at both ends every interior column must be red. Counting the misses gives one
    // failure instead of up to 476.
    int notRed = 0;
    for (const int row : {1, 18})
        for (int column = 1; column <= 238; ++column) notRed += bar.pixelColor(column, row) != QColor(255, 0, 0);
    EXPECT_EQ(notRed, 0);
}

// The geometry is centred too. With the bar the height is 300 + 20 = 320, so the top is (768 -
// 320) / 2 = 224; without it the top is (768 - 300) / 2 = 234. The left edge is (1024 - 400) / 2 =
// 312 in both.
struct SplashCase {
    const char* name;
    std::vector<std::string> args;
    QRect geometry;
};

void PrintTo(const SplashCase& c, std::ostream* os) { *os << c.name; }

class SplashSizeTest : public LoadingScreenTest, public ::testing::WithParamInterface<SplashCase> {};

TEST_P(SplashSizeTest, TheScreenTakesThePictureSize) {
    // No argument names this picture: the program finds it by its file name.
    disc_.picture("splash.bmp", QSize(400, 300), kSplash);
    start(GetParam().args);
    const auto screen = loadingScreen();
    ASSERT_TRUE(screen) << output();
    const auto info = x_->windowInfo(*screen);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->geometry, GetParam().geometry);
    QImage pixels;
    EXPECT_TRUE(waitUntil(std::chrono::seconds(5), [&] {
        pixels = x_->screenshot(*screen);
        return !pixels.isNull() && pixels.pixelColor(200, 150) == kSplash && pixels.pixelColor(0, 0) == kSplash;
    })) << "the splash picture fills the top of the screen";
}

// 400 x 300 picture on a 1024 x 768 screen.
INSTANTIATE_TEST_SUITE_P(Pictures, SplashSizeTest,
                         ::testing::Values(SplashCase{"WithTheBar", {"-P2000"}, QRect(312, 224, 400, 320)},
                                           SplashCase{"WithoutTheBar", {"-P2000", "-N"}, QRect(312, 234, 400, 300)}),
                         test::ByName{});

TEST_F(LoadingScreenTest, WithMinusXNothingShowsBeforeTheMenu) {
    disc_.picture("splash.bmp", QSize(400, 300), kSplash);
    start({"-X", "-P2000"});
    // A splash picture and -P are both present, so -X alone accounts for the missing screen.
    EXPECT_FALSE(x_->findWindowByName("LoadMenu", std::chrono::milliseconds(2500)));
    const auto menu = x_->findWindow(process_->pid(), std::chrono::seconds(10));
    ASSERT_TRUE(menu) << output();
    const auto info = x_->windowInfo(*menu);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->geometry.size(), QSize(640, 460)) << "the first window shown is the menu";
}

// `file` is written with `content` to the disc. An empty `args` leaves the program to pick up
// splash.bmp by itself.
struct BadSplash {
    const char* name;
    std::string file;
    std::string content;
    std::vector<std::string> args;
};

void PrintTo(const BadSplash& c, std::ostream* os) { *os << c.name; }

class BadSplashTest : public LoadingScreenTest, public ::testing::WithParamInterface<BadSplash> {};

TEST_P(BadSplashTest, ShowsTheErrorBoxAndThenTheMenu) {
    const BadSplash c = GetParam();
    disc_.write(c.file, c.content);
    start(c.args);
    const auto box = x_->findWindowByName("Error", std::chrono::seconds(10));
    ASSERT_TRUE(box) << output();
    x_->focus(*box);
    x_->key("Return");
    EXPECT_TRUE(waitUntil(std::chrono::seconds(5), [&] {
        const auto info = x_->windowInfo(*box);
        return !info || !info->viewable;
    }));
    // The process may own several windows, so the menu is recognised by its size of 640 x 460.
    ASSERT_TRUE(waitUntil(std::chrono::seconds(10), [&] {
        for (const WindowId w : x_->findWindows(process_->pid(), std::chrono::seconds(1))) {
            const auto info = x_->windowInfo(w);
            if (info && info->geometry.size() == QSize(640, 460)) return true;
        }
        return false;
    })) << "the menu shows after the box";
}

INSTANTIATE_TEST_SUITE_P(Files, BadSplashTest,
                         ::testing::Values(BadSplash{"UnknownExtension", "splash.gif", "GIF89a", {"-Ssplash.gif"}},
                                           BadSplash{"TextNamedBmp", "splash.bmp", "not a picture\n", {}}),
                         test::ByName{});

}  // namespace
}  // namespace mendrix::test
