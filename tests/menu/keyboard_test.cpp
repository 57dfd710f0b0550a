/*
 * Sends key codes straight to a form's FormKeyDown and checks what becomes of the hot button, the
 * sound switch, the application title and the platform log. The fixture fills a button table with
 * gaps, which the arrow keys have to step over. The log holds effects as plain strings in the
 * order they happened, so a test can compare a whole sequence at once.
 */
#include <gtest/gtest.h>

#include "app/Unit1.h"
#include "support/recording_platform.h"

namespace mendrix::test {
namespace {

class Keyboard : public ::testing::Test {
protected:
    void SetUp() override {
        for (int i : {0, 1, 2, 5}) {
            TActionButton& b = form.ButtonTable[i];
            b.Defined = true;
            b.Left = 100 * i + 10, b.Top = 10, b.Width = 50, b.Height = 20;
            b.Action = "NOTHING";
        }
        // The count covers the gaps too: six slots, of which 0, 1, 2 and 5 are defined, so the
        // highest usable index is 5.
        form.ButtonCount = 6;
        form.BaseCaption = " Menu";
    }
    void key(int k, bool shift = false) {
        ShiftState s;
        s.shift = shift;
        form.FormKeyDown(k, s);
    }
    // Declared before form, because form is built from p.platform.
    test::RecordingPlatform p;
    TMainForm form{p.platform, {}, "/"};
};

TEST_F(Keyboard, DownAndUpStepOverGapsAndWrap) {
    key(vk::Down);
    EXPECT_EQ(form.Pointer.HotButton, 1) << "from idle Down starts after index 0";
    key(vk::Down);
    EXPECT_EQ(form.Pointer.HotButton, 2);
    key(vk::Down);
    EXPECT_EQ(form.Pointer.HotButton, 5) << "undefined 3 and 4 are skipped";
    key(vk::Down);
    EXPECT_EQ(form.Pointer.HotButton, 0) << "the last wraps to the first";
    key(vk::Up);
    EXPECT_EQ(form.Pointer.HotButton, 5);
    key(vk::Up);
    EXPECT_EQ(form.Pointer.HotButton, 2);
}

TEST_F(Keyboard, UpFromIdleGoesToTheLastButton) {
    key(vk::Up);
    EXPECT_EQ(form.Pointer.HotButton, 5);
}

TEST_F(Keyboard, EnterPressesAndReleasesTheHotButton) {
    key(vk::Down);
    // Drops whatever Down has logged, so that the comparison below sees just the effects of
    // Return.
    p.log.clear();
    key(vk::Return);
    // The rectangle is left, top, right, bottom of button 1: 100 * 1 + 10 = 110, 10, 110 + 50 =
    // 160 and 10 + 20 = 30.
    EXPECT_EQ(p.log, (test::Log{"stop", "restore 110,10,160,30"})) << "no click sound: the playing one stops";
    EXPECT_EQ(form.Pointer.HotButton, kNoButton);
}

TEST_F(Keyboard, XTogglesTheSoundsAndTheMutePrefix) {
    key(vk::X);
    EXPECT_FALSE(form.SoundsEnabled);
    // Two blanks follow the colon: one belongs to the prefix, the other begins BaseCaption.
    EXPECT_EQ(p.app.title(), "MUTE:  Menu");
    key(vk::X);
    EXPECT_TRUE(form.SoundsEnabled);
    EXPECT_EQ(p.app.title(), " Menu");
}

TEST_F(Keyboard, EscapeMinimisesWhenShiftDiffersFromSimpleEsc) {
    struct Case {
        bool simpleEsc, shift, minimises;
    };
    for (const Case c : {Case{false, false, false}, Case{false, true, true}, Case{true, false, true},
                         Case{true, true, false}}) {
        p.log.clear();
        form.MenuSettings.SimpleEsc = c.simpleEsc;
        key(vk::Escape, c.shift);
        EXPECT_EQ(p.log == test::Log{"minimize"}, c.minimises) << c.simpleEsc << c.shift;
    }
}

TEST_F(Keyboard, ArrowsDoNothingWithoutButtons) {
    form.ButtonCount = 0;
    key(vk::Down);
    key(vk::Up);
    EXPECT_EQ(form.Pointer.HotButton, kNoButton);
}

}  // namespace
}  // namespace mendrix::test
