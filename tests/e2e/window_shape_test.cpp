// The menu window's shape as the X server holds it: from a region file
// beside the configuration, or from a polygon in it.
#include "support/case_name.h"
#include "support/menu_e2e.h"

#include <QImage>
#include <QPainter>
#include <QRegion>
#include <cmath>
#include <gtest/gtest.h>

namespace mendrix::test {
namespace {

const QSize kSize(640, 460);
const QPoint kCentre(320, 230);

// A five-pointed star drawn in one stroke around kCentre: its middle
// pentagon is crossed twice and so lies outside an odd-even region.
std::string starPoints() {
    std::string text = "[CustomPoints]\n";
    for (int n = 0; n < 5; ++n) {
        const double angle = -M_PI / 2 + n * 2 * (2 * M_PI / 5);
        text += "x" + std::to_string(n) + "=" + std::to_string(int(std::lround(kCentre.x() + 200 * std::cos(angle)))) +
                "\ny" + std::to_string(n) + "=" + std::to_string(int(std::lround(kCentre.y() + 200 * std::sin(angle)))) +
                "\n";
    }
    return text;
}

const QPoint kTopTip(320, 60);  // inside the star's upper point
const QPoint kCorner(5, 5);     // outside the star

class WindowShapeTest : public ::testing::Test {
protected:
    void SetUp() override {
        SKIP_WITHOUT_X(false);
        x_ = std::make_unique<XSession>();
    }

    QRegion shapeOf(const RunningMenu& menu) const {
        QRegion region;
        for (const QRect& r : x_->boundingShape(menu.window)) region += r;
        return region;
    }

    // A probe inside the window's shape, so that the wait for the first paint finds the skin.
    RunningMenu start(QPoint probe) { return startMenu(*x_, disc_, {"-X"}, {}, probe); }

    std::unique_ptr<XSession> x_;
    FixtureDisc disc_;
};

TEST_F(WindowShapeTest, AMaskOfOneRectangleShapesTheWindowToIt) {
    const QRect inside(100, 50, 200, 150);
    disc_.writeMenu("", "[Button#0]\nAction=CLOSE\n", kSize);
    disc_.write("mendrix.MSK", regionData({inside}, inside));
    const auto menu = start(inside.center());
    ASSERT_TRUE(menu.window) << menu.diagnostics();
    EXPECT_EQ(menu.geometry.size(), kSize);
    EXPECT_EQ(x_->boundingShape(menu.window), std::vector<QRect>{inside});
}

TEST_F(WindowShapeTest, AStarPolygonGivesTheOddEvenRegion) {
    disc_.writeMenu("CustomShape=1", "[Button#0]\nAction=CLOSE\n" + starPoints(), kSize);
    const auto menu = start(kTopTip);
    ASSERT_TRUE(menu.window) << menu.diagnostics();
    const QRegion shape = shapeOf(menu);
    EXPECT_TRUE(shape.contains(kTopTip));
    EXPECT_FALSE(shape.contains(kCentre)) << "the middle pentagon is outside";
    EXPECT_FALSE(shape.contains(kCorner));
    // The upper point is in down to where it meets the pentagon.
    EXPECT_TRUE(shape.contains(QPoint(320, 120)));
}

TEST_F(WindowShapeTest, WithBothAMaskAndCustomShapeThePolygonWins) {
    const QRect corner(0, 0, 10, 10);
    disc_.writeMenu("CustomShape=1", "[Button#0]\nAction=CLOSE\n" + starPoints(), kSize);
    disc_.write("mendrix.MSK", regionData({corner}, corner));
    const auto menu = start(kTopTip);
    ASSERT_TRUE(menu.window) << menu.diagnostics();
    const QRegion shape = shapeOf(menu);
    EXPECT_TRUE(shape.contains(kTopTip));
    EXPECT_FALSE(shape.contains(kCorner));
    EXPECT_FALSE(shape.contains(kCentre));
}

TEST_F(WindowShapeTest, AMaskMadeFromAPictureWithAHoleShapesTheWindowWithThatHole) {
    // A magenta key colour around the menu and in a hole in its middle.
    const QRect hole(250, 180, 140, 100);
    QImage picture(kSize, QImage::Format_RGB32);
    picture.fill(Qt::magenta);
    {
        QPainter painter(&picture);
        painter.fillRect(QRect(20, 20, 600, 420), Qt::darkBlue);
        painter.fillRect(hole, Qt::magenta);
    }
    ASSERT_TRUE(picture.save(QString::fromStdString((disc_.dir() / "shape.png").string())));
    const auto made = runProcess({MENDRIX_BINARY, {"--make-mask", "shape.png", "-o", "mendrix.MSK", "--key", "FF00FF"},
                                  {}, disc_.dir()});
    ASSERT_EQ(made.exitCode, 0) << made.err;

    disc_.writeMenu("", "[Button#0]\nAction=CLOSE\n", kSize);
    const auto menu = start(QPoint(40, 40));
    ASSERT_TRUE(menu.window) << menu.diagnostics();
    const QRegion shape = shapeOf(menu);
    EXPECT_EQ(shape, QRegion(20, 20, 600, 420) - QRegion(hole));
    EXPECT_FALSE(shape.contains(hole.center()));
    EXPECT_FALSE(shape.contains(QPoint(5, 5)));
}

struct DamagedMask {
    const char* what;
    std::string bytes;
};

void PrintTo(const DamagedMask& c, std::ostream* os) { *os << c.what; }

class DamagedMaskTest : public WindowShapeTest, public ::testing::WithParamInterface<DamagedMask> {};

TEST_P(DamagedMaskTest, LeavesTheFullRectangleWithoutAMessage) {
    disc_.writeMenu("Program=Shaped", "[Button#0]\nAction=CLOSE\n", kSize);
    disc_.write("mendrix.MSK", GetParam().bytes);
    const auto menu = start(kCorner);
    ASSERT_TRUE(menu.window) << menu.diagnostics();
    // A message box during loading would come first and keep the menu hidden.
    EXPECT_EQ(x_->windowName(menu.window), "Shaped");
    EXPECT_EQ(x_->boundingShape(menu.window), std::vector<QRect>{QRect(QPoint(0, 0), kSize)});
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(x_->findWindows(menu.process->pid()).size(), 1u);
    EXPECT_TRUE(menu.process->running());
}

INSTANTIATE_TEST_SUITE_P(
    Masks, DamagedMaskTest,
    ::testing::Values(DamagedMask{"empty", ""}, DamagedMask{"text", "this is not a region\n"},
                      // The header announces a rectangle that the file does not hold.
                      DamagedMask{"truncated", regionData({QRect(0, 0, 50, 50)}, QRect(0, 0, 50, 50)).substr(0, 32)},
                      DamagedMask{"wrong header size", "\x10" + regionData({QRect(0, 0, 50, 50)}, QRect(0, 0, 50, 50)).substr(1)}),
    [](const auto& info) { return test::CaseName(info.param.what); });

}  // namespace
}  // namespace mendrix::test
