// A normal session says nothing on standard error, also on a machine
// without a sound card and without a session's runtime folder.
#include "support/menu_e2e.h"

#include <gtest/gtest.h>

namespace mendrix::test {
namespace {

const QRect kClose(40, 40, 200, 100);

TEST(QuietSession, LoadingHoverClickSoundsAndCloseWriteNothingToStandardError) {
    SKIP_WITHOUT_X(false);
    XSession x;
    FixtureDisc disc;
    writeSineWav(disc.file("tone.wav"), 0.3);
    disc.picture("splash.bmp", QSize(200, 100), Qt::white);
    disc.writeMenu("SoundOver=tone.wav\nSoundClick=tone.wav\nOnLoadSound=tone.wav",
                   "[Button#0]\nLeft=40\ntop=40\nWidth=200\nHeight=100\nAction=CLOSE\n");
    // No audio driver chosen: SDL probes the machine's own, as for a user.
    const std::map<std::string, std::string> env = {
        {"XDG_RUNTIME_DIR", ""}, {"SDL_AUDIODRIVER", ""}, {"PULSE_SERVER", ""}};
    auto process = x.startMendrix({"-P", disc.ini().string()}, env, disc.dir());

    RunningMenu menu;
    ASSERT_TRUE(waitUntil(std::chrono::seconds(15), [&] {
        for (const WindowId id : x.findWindows(process->pid(), std::chrono::milliseconds(200))) {
            const auto info = x.windowInfo(id);
            if (info && info->geometry.size() == QSize(640, 460)) {
                menu.window = id;
                menu.geometry = info->geometry;
                return sameColour(menu.pixel(x, {600, 400}), FixtureDisc::kNormal);
            }
        }
        return false;
    })) << "stderr: " << process->err();

    menu.pointAt(x, {600, 400});
    menu.pointAt(x, kClose.center());
    EXPECT_TRUE(waitUntil(std::chrono::seconds(3),
                          [&] { return sameColour(menu.pixel(x, kClose.center()), FixtureDisc::kOver); }));
    x.click();
    ASSERT_TRUE(process->waitForExit(std::chrono::seconds(20)));
    EXPECT_EQ(process->result().exitCode, 0);
    EXPECT_EQ(process->err(), "");
}

}  // namespace
}  // namespace mendrix::test
