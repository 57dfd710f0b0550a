// mendrix --watch: the menu loads again when a file it shows changes, and
// the watch ends with the menu.
#include "support/menu_e2e.h"

#include <gtest/gtest.h>

namespace mendrix::test {
namespace {

TEST(Watch, AChangedSkinShowsInTheOpenMenuAndClosingTheMenuEndsTheWatch) {
    SKIP_WITHOUT_X(false);
    XSession x;
    FixtureDisc disc;
    disc.writeMenu("", "[Button#0]\nLeft=0\ntop=0\nWidth=100\nHeight=100\nAction=CLOSE\n");
    const QPoint bare(600, 400);
    auto menu = startMenu(x, disc, {"--watch", "-X"}, {}, bare);
    ASSERT_TRUE(menu.window) << menu.diagnostics();
    ASSERT_TRUE(sameColour(menu.pixel(x, bare), FixtureDisc::kNormal)) << menu.diagnostics();

    // Dragged away from the centre first: the new load stays where the window is.
    const QPoint grab = menu.geometry.topLeft() + bare;
    x.movePointer(grab.x(), grab.y());
    x.pressButton();
    // Both moves are measured from the grab point, so they do not add up: the window ends 40 left
    // and 30 up, not 60 and 40.
    x.movePointer(grab.x() - 20, grab.y() - 10);
    x.movePointer(grab.x() - 40, grab.y() - 30);
    x.releaseButton();
    const QRect moved(menu.geometry.topLeft() - QPoint(40, 30), menu.geometry.size());
    ASSERT_TRUE(waitUntil(std::chrono::seconds(3), [&] {
        const auto info = x.windowInfo(menu.window);
        return info && info->geometry == moved;
    }));
    // The record still held the place from before the drag.
    menu.geometry = moved;

    const QColor repainted(0x30, 0xC0, 0x60);
    // Overwrites the skin on the disc while the menu is open; nothing else tells the program to
    // load again.
    disc.picture("normal.bmp", QSize(640, 460), repainted);
    EXPECT_TRUE(waitUntil(std::chrono::seconds(3), [&] { return sameColour(menu.pixel(x, bare), repainted); }))
        << menu.diagnostics();
    // The same process must still run with a single window, so the new load neither restarted the
    // program nor left an old window beside the new one. The window is looked up again instead of
    // relying on the earlier id.
    EXPECT_TRUE(menu.process->running());
    const auto windows = x.findWindows(menu.process->pid());
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_EQ(x.windowInfo(windows.front())->geometry, moved);

    menu.pointAt(x, bare);
    menu.pointAt(x, {50, 50});
    // The button lighting up shows that the menu answers the pointer after the new load, before
    // the click depends on it.
    ASSERT_TRUE(waitUntil(std::chrono::seconds(3), [&] { return sameColour(menu.pixel(x, {50, 50}), FixtureDisc::kOver); }));
    x.click();
    // This is the process started with --watch, so its exit shows that the watch ended too.
    ASSERT_TRUE(menu.process->waitForExit(std::chrono::seconds(20))) << menu.diagnostics();
    EXPECT_EQ(menu.process->result().exitCode, 0) << menu.diagnostics();
}

}  // namespace
}  // namespace mendrix::test
