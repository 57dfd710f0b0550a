// mendrix.exe's loading screen under Wine: held at the end of loading it
// sits centred on the screen and shows the whole bar that GDI painted, the
// border and every gradient column as the bar's arithmetic gives them; at
// the menu's first activation it goes.
#include "controls/progress_arithmetic.h"
#include "support/case_name.h"
#include "support/fixture_disc.h"
#include "support/menu_e2e.h"
#include "support/wine_menu.h"

#include <gtest/gtest.h>

#include <sstream>

namespace mendrix::test {
namespace {

constexpr const char* kProgram = "Wine Loading Fixture";
constexpr Colour kYellow = 0x00FFFF;  // the loading screen's bar: yellow to red
constexpr Colour kRed = 0x0000FF;
const QColor kGray(0x80, 0x80, 0x80);
const QColor kSplash(0x30, 0xC0, 0x90);
const QSize kScreen(1024, 768);  // what scripts/with-wine gives Wine's desktop and XSession its server

QColor rgb(Colour c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

// Where the window's pixels differ from a splash picture above a full bar
// of `bar` (in window coordinates): the picture's colour, the gray border,
// every interior column of the two rows the centred text does not reach,
// and some black text. Empty when they all match.
std::string differences(const QImage& window, const QRect& bar) {
    std::ostringstream out;
    const auto expect = [&](QPoint p, QColor colour, const char* what) {
        if (window.pixelColor(p) != colour)
            out << what << " at " << p << ": " << window.pixelColor(p).name().toStdString() << " instead of "
                << colour.name().toStdString() << "\n";
    };
    if (bar.top() > 0) expect({bar.width() / 2, bar.top() / 2}, kSplash, "picture");
    for (int x = 0; x < bar.width(); ++x) {
        expect(bar.topLeft() + QPoint(x, 0), kGray, "border");
        expect(bar.topLeft() + QPoint(x, bar.height() - 1), kGray, "border");
    }
    for (int y = 0; y < bar.height(); ++y) {
        expect(bar.topLeft() + QPoint(0, y), kGray, "border");
        expect(bar.topLeft() + QPoint(bar.width() - 1, y), kGray, "border");
    }
    for (int x = 1; x <= bar.width() - 2; ++x)
        for (const int y : {1, bar.height() - 2})
            expect(bar.topLeft() + QPoint(x, y), rgb(ColumnColour(x, bar.width(), kYellow, kRed)), "column");
    if (countPixels(window, bar.adjusted(1, 2, -1, -2), [](QColor c) { return c == Qt::black; }) == 0)
        out << "no black text on the bar\n";
    return out.str();
}

struct HeldCase {
    const char* name;
    QSize splash;  // empty: no splash file, the bar alone
    QSize window;
};

void PrintTo(const HeldCase& c, std::ostream* os) { *os << c.name; }

class WineLoadingScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        SKIP_WITHOUT_WINE("win32");
        x_ = wineSession();
        x_->movePointer(5, 5);
        disc_.writeMenu(std::string("Program=") + kProgram + "\n", "[Button#0]\nAction=CLOSE\n");
    }

    std::unique_ptr<ChildProcess> start(std::vector<std::string> args) const {
        args.push_back(windowsPath(disc_.ini()));
        return startWine(*x_, wineProgram("win32"), std::move(args), disc_.dir());
    }

    std::unique_ptr<XSession> x_;
    FixtureDisc disc_;
};

class WineHeldScreenTest : public WineLoadingScreenTest, public ::testing::WithParamInterface<HeldCase> {};

TEST_P(WineHeldScreenTest, IsCentredAndShowsTheWholeGradientBar) {
    const HeldCase c = GetParam();
    if (!c.splash.isEmpty()) disc_.picture("splash.bmp", c.splash, kSplash);
    // Held far longer than the test: what it looks at stays put until it
    // has seen it, however slowly Wine draws and the screenshots come.
    const auto process = start({"-P600000"});
    const auto screen = x_->findWindowByName("LoadMenu", 30s);
    ASSERT_TRUE(screen) << process->err();

    const QRect place(QPoint(kScreen.width() / 2 - c.window.width() / 2, kScreen.height() / 2 - c.window.height() / 2),
                      c.window);
    QRect seen;
    EXPECT_TRUE(waitUntil(10s, [&] {
        const auto info = x_->windowInfo(*screen);
        seen = info ? info->geometry : QRect();
        return seen == place;
    })) << "at " << seen.x() << "," << seen.y() << " " << seen.width() << "x" << seen.height();

    const QRect bar(0, c.window.height() - 20, c.window.width(), 20);
    std::string wrong;
    EXPECT_TRUE(waitUntil(10s, [&] {
        const QImage pixels = x_->screenshot().copy(place);
        wrong = pixels.isNull() ? "no screenshot" : differences(pixels, bar);
        return wrong.empty();
    })) << wrong;
    EXPECT_TRUE(process->running()) << process->err();
}

INSTANTIATE_TEST_SUITE_P(Screens, WineHeldScreenTest,
                         ::testing::Values(HeldCase{"TheBarAlone", {}, {240, 20}},
                                           HeldCase{"UnderASplashPicture", {400, 300}, {400, 320}}),
                         test::ByName{});

TEST_F(WineLoadingScreenTest, AHeldScreenGoesWhenTheMenuIsFirstActivated) {
    const auto process = start({"-P"});
    const auto menu = x_->findWindowByName(kProgram, 30s);
    ASSERT_TRUE(menu) << process->err();
    EXPECT_TRUE(waitUntil(10s, [&] { return !x_->findWindowByName("LoadMenu", 0s); }))
        << "the loading screen is still shown";
    EXPECT_TRUE(process->running()) << process->err();
}

}  // namespace
}  // namespace mendrix::test
