// Hover sounds of the running menu, heard through SDL's disk audio driver,
// which writes what the device plays into a file.
#include "support/menu_e2e.h"
#include "support/xdg_sandbox.h"

#include <gtest/gtest.h>

namespace mendrix::test {
namespace {

// Two buttons, one above the other; the first may have a hover sound of its own.
const QRect kFirst(20, 20, 200, 100), kSecond(20, 200, 200, 100);
// Clear of both buttons: kFirst ends at (219, 119) and kSecond at (219, 299).
const QPoint kBare(500, 400);

// firstKeys lands in the section of Button#0, because it is appended before the next header. It
// must end with a newline, or "[Button#1]" would run on from its last key. The numbers repeat
// kFirst and kSecond, so change them together.
std::string buttons(const std::string& firstKeys = {}) {
    return "[Button#0]\nLeft=20\ntop=20\nWidth=200\nHeight=100\nAction=CLOSE\n" + firstKeys +
           "[Button#1]\nLeft=20\ntop=200\nWidth=200\nHeight=100\nAction=CLOSE\n";
}

class SoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        SKIP_WITHOUT_X(false);
        x_ = std::make_unique<XSession>();
        writeSineWav(disc_.file("tone.wav"));
    }

    std::map<std::string, std::string> audio() const {
        return {{"SDL_AUDIODRIVER", "disk"}, {"SDL_DISKAUDIOFILE", device().string()}};
    }
    std::filesystem::path device() const { return output_ / "device.raw"; }

    // Enters the button from the bare picture and gives the sound time to reach the file.
    void enter(const RunningMenu& menu, QRect button) {
        // Going by way of the bare picture makes this a fresh entry, even when the pointer already
        // rests on the button.
        menu.pointAt(*x_, kBare);
        menu.pointAt(*x_, button.center());
        // A fixed pause, because a test that expects silence has no event to wait for; checked at
        // once, it would pass before a wrong sound could reach the file.
        std::this_thread::sleep_for(std::chrono::milliseconds(700));
    }

    // The device file keeps what was played earlier in the test, so once this is true it stays
    // true. That is why the tests check for silence first and for sound last.
    bool heard() const { return loudestSample(device()) > 1000; }

    std::unique_ptr<XSession> x_;
    FixtureDisc disc_;
    TempDir output_{"mendrix-audio"};
};

TEST_F(SoundTest, EnteringAButtonPlaysTheGlobalHoverSound) {
    disc_.writeMenu("SoundOver=tone.wav", buttons());
    const auto menu = startMenu(*x_, disc_, {"-X"}, audio(), kBare);
    ASSERT_TRUE(menu.window) << menu.diagnostics();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_FALSE(heard()) << "nothing is hot yet";
    enter(menu, kFirst);
    EXPECT_TRUE(waitUntil(std::chrono::seconds(3), [&] { return heard(); }));
}

TEST_F(SoundTest, MutedByTheSwitchNothingPlays) {
    disc_.writeMenu("SoundOver=tone.wav", buttons());
    const auto menu = startMenu(*x_, disc_, {"-X", "-M"}, audio(), kBare);
    ASSERT_TRUE(menu.window) << menu.diagnostics();
    // rfind with position 0 can match only at the very start, so this tests for a prefix.
    EXPECT_EQ(x_->windowName(menu.window).rfind("MUTE: ", 0), 0u) << x_->windowName(menu.window);
    enter(menu, kFirst);
    enter(menu, kSecond);
    EXPECT_FALSE(heard());
}

TEST_F(SoundTest, TheXKeyMutesAndUnmutes) {
    disc_.writeMenu("SoundOver=tone.wav", buttons());
    const auto menu = startMenu(*x_, disc_, {"-X"}, audio(), kBare);
    ASSERT_TRUE(menu.window) << menu.diagnostics();
    menu.pointAt(*x_, kBare);
    x_->key("x");
    // The key is handled in another process. Waiting for the title keeps the hover below from
    // coming before the mute.
    ASSERT_TRUE(waitUntil(std::chrono::seconds(3), [&] {
        return x_->windowName(menu.window).rfind("MUTE: ", 0) == 0;
    })) << x_->windowName(menu.window);
    enter(menu, kFirst);
    EXPECT_FALSE(heard()) << "muted by X";

    // The pointer leaves the first button while the menu is still muted, so what is heard later
    // comes from entering kSecond.
    menu.pointAt(*x_, kBare);
    x_->key("x");
    ASSERT_TRUE(waitUntil(std::chrono::seconds(3), [&] {
        return x_->windowName(menu.window).rfind("MUTE: ", 0) == std::string::npos;
    })) << x_->windowName(menu.window);
    enter(menu, kSecond);
    EXPECT_TRUE(waitUntil(std::chrono::seconds(3), [&] { return heard(); })) << "unmuted by the second X";
}

TEST_F(SoundTest, AButtonWhoseOwnSoundIsMissingStaysSilentDespiteTheGlobalOne) {
    // missing.wav is never written to the disc, while tone.wav is there from SetUp.
    disc_.writeMenu("SoundOver=tone.wav", buttons("SoundOver=missing.wav\n"));
    const auto menu = startMenu(*x_, disc_, {"-X"}, audio(), kBare);
    ASSERT_TRUE(menu.window) << menu.diagnostics();
    enter(menu, kFirst);
    EXPECT_FALSE(heard());
    // The other button falls back to the global sound, which is there.
    enter(menu, kSecond);
    // This also shows that sound works in this run, so the silence of the first button was not
    // just a dead audio device.
    EXPECT_TRUE(waitUntil(std::chrono::seconds(3), [&] { return heard(); }));
}

TEST_F(SoundTest, EventSoundsSwitchedOffStartsMuted) {
    if (!onPath("gsettings")) GTEST_SKIP() << "gsettings (libglib2.0-bin) not installed";
    XdgSandbox sandbox;
    sandbox.setEventSounds(false);
    // Reads the setting back in the sandbox's environment. Without the schema the output is not
    // "false" and its newline, and the test skips instead of blaming the menu.
    const auto setting =
        runProcess({"gsettings", {"get", "org.gnome.desktop.sound", "event-sounds"}, sandbox.environment(), {}});
    if (setting.out != "false\n") GTEST_SKIP() << "no org.gnome.desktop.sound schema: " << setting.err;

    disc_.writeMenu("SoundOver=tone.wav\nProgram=Tour", buttons());
    auto env = sandbox.environment();
    // merge adds only keys that env lacks, so a value set by the sandbox would win over one from
    // audio().
    env.merge(audio());
    const auto menu = startMenu(*x_, disc_, {"-X"}, env, kBare);
    ASSERT_TRUE(menu.window) << menu.diagnostics();
    // Neither -M nor the X key was used, so the prefix comes from the desktop setting alone; the
    // rest is the Program key.
    EXPECT_EQ(x_->windowName(menu.window), "MUTE: Tour");
    enter(menu, kFirst);
    EXPECT_FALSE(heard());
}

}  // namespace
}  // namespace mendrix::test
