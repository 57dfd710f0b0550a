// The information panel on the running menu: where it lies, its colours, and
// the descriptions that hovering shows in it.
#include "support/menu_e2e.h"

#include <gtest/gtest.h>

namespace mendrix::test {
namespace {

// Same numbers as [TextInfo] in SetUp. The last pixel inside is (599, 239), since 300 + 300 - 1 =
// 599 and 40 + 200 - 1 = 239.
const QRect kPanel(300, 40, 300, 200);
// Below the last button, which ends at y = 399, and left of the panel.
const QPoint kBare(150, 440);
const QColor kWhite(255, 255, 255);

// Follows the layout in SetUp: left 20 plus half of 200 gives 120, and top 20 + 100 * index plus
// half of 80 gives 60 + 100 * index. Button 3 is thus entered at (120, 360).
QPoint buttonCentre(int index) { return QPoint(120, 60 + 100 * index); }

// Ink of the texts' colours on the white panel; edges smoothed toward white
// stay out.
bool blueInk(QColor c) { return c.blue() > 180 && c.red() < 150 && c.green() < 150; }
// The texts' green (0, 128, 0) passes. Blended half with white it is about (128, 192, 128), and
// its red is too high to count.
bool greenInk(QColor c) { return c.green() > 90 && c.red() < 120 && c.blue() < 120; }
bool redInk(QColor c) { return c.red() > 180 && c.green() < 150 && c.blue() < 150; }
// Unlike the others this counts smoothed edges too, so a count of zero means a wholly white panel.
bool anyInk(QColor c) { return c != kWhite; }

class TextPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        SKIP_WITHOUT_X(false);
        x_ = std::make_unique<XSession>();
        // The start text is green; the rich description says the same word in
        // bold blue and in plain green; the plain one takes the panel's red.
        disc_.write("start.rtf", R"({\rtf1\ansi{\colortbl;\red0\green128\blue0;}\cf1\fs40 START START\par})");
        disc_.write("rich.rtf", R"({\rtf1\ansi{\colortbl;\red0\green0\blue255;\red0\green128\blue0;})"
                                R"(\cf1\b\fs40 WWWWW\b0\par\cf2 WWWWW\par})");
        disc_.write("plain.txt", "Plain words\nin two lines\n");
        disc_.write("empty.txt", "");
        std::string sections =
            "[TextInfo]\nLeft=300\ntop=40\nWidth=300\nHeight=200\nBackGroundColor=clWhite\nFontColor=clRed\n"
            "DefaultFile=start.rtf\n";
        // Button 2 gets no LoadInfo key at all, while button 3 names a file that exists but is
        // empty. The tests expect different results: the first keeps the panel's text, the second
        // clears it.
        const char* infos[] = {"rich.rtf", "plain.txt", nullptr, "empty.txt"};
        for (int i = 0; i < 4; ++i) {
            sections += "[Button#" + std::to_string(i) + "]\nLeft=20\ntop=" + std::to_string(20 + 100 * i) +
                        "\nWidth=200\nHeight=80\nAction=NOTHING\n";
            if (infos[i]) sections += std::string("LoadInfo=") + infos[i] + "\n";
        }
        disc_.writeMenu("", sections);
        // A failed start is not reported here, so each test first asserts that menu_.window is
        // set.
        menu_ = startMenu(*x_, disc_, {"-X"}, {}, kBare);
    }

    // The panel's pixels once `ready` holds for them, or after a few seconds.
    QImage panel(const std::function<bool(const QImage&)>& ready = [](const QImage&) { return true; }) {
        QImage pixels;
        // The result of the wait is dropped on purpose: after a timeout the caller gets the last
        // picture and its own check fails with the real count. The default `ready` accepts the
        // first picture.
        waitUntil(std::chrono::seconds(3), [&] {
            pixels = menu_.pixels(*x_).copy(kPanel);
            return ready(pixels);
        });
        return pixels;
    }
    static int count(const QImage& pixels, bool (*ink)(QColor)) { return countPixels(pixels, pixels.rect(), ink); }

    void hover(int index) {
        menu_.pointAt(*x_, kBare);
        menu_.pointAt(*x_, buttonCentre(index));
    }

    std::unique_ptr<XSession> x_;
    FixtureDisc disc_;
    RunningMenu menu_;
};

TEST_F(TextPanelTest, LiesWhereConfiguredInItsBackgroundWithTheStartText) {
    ASSERT_TRUE(menu_.window) << menu_.diagnostics();
    const QImage window = menu_.pixels(*x_);
    for (const QPoint inside : {QPoint(599, 239), QPoint(599, 41), QPoint(301, 239)})
        EXPECT_EQ(window.pixelColor(inside), kWhite) << inside;
    // Each point lies one pixel beyond an edge: right, bottom, left and top.
    for (const QPoint outside : {QPoint(600, 100), QPoint(450, 240), QPoint(299, 100), QPoint(450, 39)})
        EXPECT_EQ(window.pixelColor(outside), FixtureDisc::kNormal) << outside;
    const QImage start = panel([](const QImage& p) { return count(p, greenInk) > 50; });
    EXPECT_GT(count(start, greenInk), 50) << "the start text";
    EXPECT_EQ(count(start, redInk), 0);
}

TEST_F(TextPanelTest, ARichDescriptionShowsFormattedAndAPlainOneInTheFontColour) {
    ASSERT_TRUE(menu_.window) << menu_.diagnostics();
    hover(0);
    const QImage rich = panel([](const QImage& p) { return count(p, blueInk) > 50; });
    // Both counts come from the same picture and the same word, so only the weight differs. With
    // 200 regular pixels, bold needs more than 230.
    const int bold = count(rich, blueInk), regular = count(rich, greenInk);
    EXPECT_GT(regular, 50) << "the plain line of the rich description";
    EXPECT_GT(bold, regular * 115 / 100) << "the same word in bold has more ink";
    EXPECT_EQ(count(rich, redInk), 0) << "its own colours, not the panel's";

    hover(1);
    const QImage plain = panel([](const QImage& p) { return count(p, redInk) > 30; });
    EXPECT_GT(count(plain, redInk), 30);
    // No blue or green left means the rich description was replaced, not written over.
    EXPECT_EQ(count(plain, blueInk) + count(plain, greenInk), 0);
}

TEST_F(TextPanelTest, AnEmptyDescriptionEmptiesThePanel) {
    ASSERT_TRUE(menu_.window) << menu_.diagnostics();
    hover(1);
    // The panel must hold text first, or finding it empty later would prove nothing.
    ASSERT_GT(count(panel([](const QImage& p) { return count(p, redInk) > 30; }), redInk), 30);
    hover(3);
    EXPECT_EQ(count(panel([](const QImage& p) { return count(p, anyInk) == 0; }), anyInk), 0);
}

TEST_F(TextPanelTest, TheStartTextNeverReturns) {
    ASSERT_TRUE(menu_.window) << menu_.diagnostics();
    hover(1);
    ASSERT_GT(count(panel([](const QImage& p) { return count(p, redInk) > 30; }), redInk), 30);
    // Leaving, entering a button without a description, leaving again.
    for (const int index : {2, -1}) {
        if (index >= 0) hover(index);
        else menu_.pointAt(*x_, kBare);
        // Nothing is expected to change, so there is no condition to wait for; the pause gives a
        // wrong change time to show.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        const QImage now = panel();
        EXPECT_GT(count(now, redInk), 30) << "after " << index;
        EXPECT_EQ(count(now, greenInk), 0) << "after " << index;
    }
}

}  // namespace
}  // namespace mendrix::test
