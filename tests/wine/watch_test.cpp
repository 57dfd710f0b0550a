// mendrix.exe --watch under Wine: an edit of the configuration file loads
// the menu again in the same place, and closing the menu ends the watch.
#include "support/fixture_disc.h"
#include "support/menu_e2e.h"
#include "support/wine_menu.h"

#include <gtest/gtest.h>

namespace mendrix::test {
namespace {

// Starts the menu with --watch, rewrites its configuration while it runs and follows the change by
// window title. The two configurations name different programs, so the new title proves that the
// edited text was read.
TEST(WineWatch, AnEditedConfigurationLoadsAgainAndClosingTheMenuEndsTheWatch) {
    SKIP_WITHOUT_WINE("win32");
    const auto x = wineSession();
    FixtureDisc disc;
    const std::string button = "[Button#0]\nAction=CLOSE\nLeft=0\ntop=0\nWidth=100\nHeight=100\n";
    disc.writeMenu("Program=Before The Edit\n", button);
    auto menu = startWineMenu(*x, "win32", windowsPath(disc.ini()), disc.dir(), "Before The Edit", {"--watch", "-X"});
    ASSERT_TRUE(menu.window) << menu.windowsSeen;
    const auto before = x->windowInfo(menu.window);
    ASSERT_TRUE(before);

    // This is the whole file, so skins and size are given again; another size would shift the
    // centred window and fail the geometry check.
    disc.writeIni("[main]\nProgram=After The Edit\nbackground=normal.bmp\nbackover=over.bmp\nbackclick=click.bmp\n"
                  "SizeX=640\nSizeY=460\n" + button);
    const auto reloaded = x->findWindowByName("After The Edit", 30s);
    ASSERT_TRUE(reloaded) << "no new load after the edit\n" << menu.process->err();
    const auto after = x->windowInfo(*reloaded);
    ASSERT_TRUE(after);
    EXPECT_EQ(after->geometry, before->geometry);
    // A zero timeout, because the old window should already be gone once the new one shows.
    EXPECT_FALSE(x->findWindowByName("Before The Edit", 0s)) << "the first load's window is still shown";

    x->closeWindow(*reloaded);
    // Waits on the process started first, so the watch itself must end, not just its window.
    ASSERT_TRUE(menu.process->waitForExit(20s)) << "closing the menu left the watch running";
    EXPECT_EQ(menu.process->result().exitCode, 0);
}

}  // namespace
}  // namespace mendrix::test
