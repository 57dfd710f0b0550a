// The About box, opened from the menu window's own window menu.
#include "support/menu_e2e.h"

#include <gtest/gtest.h>

namespace mendrix::test {
namespace {

const QPoint kBare(500, 400);
const QRect kButton(20, 20, 200, 80);
const char kAboutTitle[] = "About Qel Mendrix";

class AboutBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        SKIP_WITHOUT_X(false);
        x_ = std::make_unique<XSession>();
        // The button lies below the box, which shows at (197, 103) on the screen.
        disc_.writeMenu("Program=Prog", "[Button#0]\nLeft=20\ntop=300\nWidth=200\nHeight=80\nAction=NOTHING\n");
        menu_ = startMenu(*x_, disc_, {"-X"}, {}, kBare);
    }

    // The window menu's first entry, chosen from the keyboard; the box it opens.
    std::optional<WindowId> openAbout(const std::string& menuKey) {
        menu_.pointAt(*x_, kBare);
        x_->focus(menu_.window);
        x_->key(menuKey);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        x_->key("Return");
        return x_->findWindowByName(kAboutTitle, std::chrono::seconds(5));
    }

    // A click on the Close label, at the box's bottom right.
    void clickClose(WindowId box) const {
        const auto info = x_->windowInfo(box);
        if (!info) return;
        x_->movePointer(info->geometry.x() + 234, info->geometry.y() + 100);
        x_->click();
    }

    bool gone(WindowId window) const {
        return waitUntil(std::chrono::seconds(5), [&] {
            const auto info = x_->windowInfo(window);
            return !info || !info->viewable;
        });
    }

    std::unique_ptr<XSession> x_;
    FixtureDisc disc_;
    RunningMenu menu_;
};

TEST_F(AboutBoxTest, TheWindowMenuOpensTheBoxAndItsCloseLabelClosesIt) {
    ASSERT_TRUE(menu_.window) << menu_.diagnostics();
    const auto box = openAbout("alt+space");
    ASSERT_TRUE(box) << menu_.diagnostics();
    const auto info = x_->windowInfo(*box);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->geometry, QRect(197, 103, 262, 109));
    // The Close label's own grey, at its place in the bottom right corner.
    const QImage pixels = x_->screenshot(*box);
    EXPECT_EQ(pixels.pixelColor(209, 93), QColor(0xC6, 0xC6, 0xC6));
    EXPECT_EQ(pixels.pixelColor(259, 107), QColor(0xC6, 0xC6, 0xC6));
    // The version label shows text beside the title.
    EXPECT_GT(countPixels(pixels, QRect(177, 10, 45, 13), [](QColor c) { return c.value() < 80; }), 10);

    clickClose(*box);
    ASSERT_TRUE(gone(*box)) << "the Close label closes the box";

    // The menu takes the pointer again.
    menu_.pointAt(*x_, kBare);
    menu_.pointAt(*x_, kButton.center() + QPoint(0, 280));
    EXPECT_TRUE(waitUntil(std::chrono::seconds(3), [&] {
        return sameColour(menu_.pixel(*x_, kButton.center() + QPoint(0, 280)), FixtureDisc::kOver);
    }));
    EXPECT_TRUE(menu_.process->running());
}

TEST_F(AboutBoxTest, EachCommandOpensANewBox) {
    ASSERT_TRUE(menu_.window) << menu_.diagnostics();
    const auto first = openAbout("Menu");
    ASSERT_TRUE(first) << "the Menu key opens the window menu";
    clickClose(*first);
    ASSERT_TRUE(gone(*first));
    const auto second = openAbout("alt+space");
    ASSERT_TRUE(second);
    EXPECT_NE(*second, *first);
    const auto info = x_->windowInfo(*second);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->geometry.size(), QSize(262, 109));
}

}  // namespace
}  // namespace mendrix::test
