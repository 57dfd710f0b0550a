// mendrix.exe under Wine on a private X server with openbox, looked at from
// outside as the Linux program is: geometry, title, skins under the
// pointer, window shapes and a loading error.
#include "support/fixture_disc.h"
#include "support/menu_e2e.h"
#include "support/menu_under_test.h"
#include "support/wine_menu.h"

#include <QRegion>
#include <gtest/gtest.h>

namespace mendrix::test {
namespace {

constexpr const char* kProgram = "Wine Fixture";
const QRect kButton(100, 80, 120, 60);
const QPoint kCentred(192, 154);  // a 640 x 460 window on 1024 x 768

class WineMenuTest : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        SKIP_WITHOUT_WINE(GetParam());
        x_ = wineSession();
        x_->movePointer(5, 5);
    }

    void writeMenu(const std::string& mainKeys = {}, const std::string& sections = {}) {
        disc_.writeMenu(std::string("Program=") + kProgram + "\n" + mainKeys,
                        "[Button#0]\nAction=NOTHING\nName=First\nLeft=100\ntop=80\nWidth=120\nHeight=60\n" + sections);
    }

    WineMenu start(std::vector<std::string> args = {"-X"}) {
        return startWineMenu(*x_, GetParam(), windowsPath(disc_.ini()), disc_.dir(), kProgram, std::move(args));
    }

    void pointAt(QPoint client) const { x_->movePointer(kCentred.x() + client.x(), kCentred.y() + client.y()); }

    std::unique_ptr<XSession> x_;
    FixtureDisc disc_;
};

TEST_P(WineMenuTest, SitsCentredUnderItsTitleAndPaintsTheSkinsUnderThePointer) {
    writeMenu();
    auto menu = start();
    ASSERT_TRUE(menu.window) << menu.windowsSeen;
    const auto info = x_->windowInfo(menu.window);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->geometry, QRect(kCentred, QSize(640, 460)));
    EXPECT_EQ(x_->windowName(menu.window), kProgram);
    auto m = waitForPixels(*x_, menu.window, {}, FixtureDisc::kNormal, FixtureDisc::kNormal);
    EXPECT_FALSE(m) << "normal skin: " << describe(m);

    pointAt(kButton.center());
    m = waitForPixels(*x_, menu.window, kButton, FixtureDisc::kOver, FixtureDisc::kNormal);
    EXPECT_FALSE(m) << "hover: " << describe(m);
    x_->pressButton();
    m = waitForPixels(*x_, menu.window, kButton, FixtureDisc::kPressed, FixtureDisc::kNormal);
    EXPECT_FALSE(m) << "pressed: " << describe(m);
    x_->releaseButton();
}

TEST_P(WineMenuTest, AMissingSkinIsReportedAndEndsWithStatusOne) {
    disc_.picture("normal.bmp", {640, 460}, FixtureDisc::kNormal);
    disc_.writeIni("[main]\nbackground=normal.bmp\nbackover=over.bmp\nbackclick=normal.bmp\n");
    auto process = startWine(*x_, wineProgram(GetParam()), {"-X", windowsPath(disc_.ini())}, disc_.dir());
    const auto box = x_->findWindowByName("OVER Background file not Found", 30s);
    ASSERT_TRUE(box) << process->err();
    // Return on the box closes it once the box has the focus, which Wine
    // gives it a moment after it shows.
    const bool ended = waitUntil(std::chrono::seconds(5), [&] {
        x_->focus(*box);
        x_->key("Return");
        return process->waitForExit(1s);
    });
    ASSERT_TRUE(ended) << "the program did not end after the box was closed";
    EXPECT_EQ(process->result().exitCode, 1);
}

INSTANTIATE_TEST_SUITE_P(Builds, WineMenuTest, ::testing::Values("win32", "win64"),
                         [](const auto& info) { return info.param; });

// The rest once, on the 32-bit build that discs carry.
class WineMenu32Test : public WineMenuTest {};

TEST_P(WineMenu32Test, AMaskShapesTheWindowToItsRectangle) {
    const QRect inside(100, 50, 200, 150);
    writeMenu();
    disc_.write("mendrix.MSK", regionData({inside}, inside));
    auto menu = start();
    ASSERT_TRUE(menu.window) << menu.windowsSeen;
    EXPECT_EQ(x_->boundingShape(menu.window), std::vector<QRect>{inside});
}

TEST_P(WineMenu32Test, APolygonGivesTheOddEvenShape) {
    // A five-pointed star in one stroke: its middle pentagon lies outside.
    writeMenu("CustomShape=1\n",
              "[CustomPoints]\nx0=320\ny0=30\nx1=438\ny1=392\nx2=130\ny2=168\nx3=510\ny3=168\nx4=202\ny4=392\n");
    auto menu = start();
    ASSERT_TRUE(menu.window) << menu.windowsSeen;
    QRegion shape;
    for (const QRect& r : x_->boundingShape(menu.window)) shape += r;
    EXPECT_TRUE(shape.contains(QPoint(320, 60)));
    EXPECT_FALSE(shape.contains(QPoint(320, 230))) << "the middle pentagon is outside";
    EXPECT_FALSE(shape.contains(QPoint(5, 5)));
}

INSTANTIATE_TEST_SUITE_P(Builds, WineMenu32Test, ::testing::Values("win32"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace mendrix::test
