/*
 * Drives a form's mouse handlers with made-up coordinates and checks which button becomes hot,
 * what is drawn, and how the caption, cursor and window position follow. A movement picks the hot
 * button, a press either clicks it or starts a window drag, and a release ends both. The handlers
 * share the state in form.Pointer, so the order of calls within a test matters. Effects on the
 * platform are read back from the recorded log and the recorded window.
 */
#include <gtest/gtest.h>

#include "app/Unit1.h"
#include "support/recording_platform.h"

namespace mendrix::test {
namespace {

using test::Log;

class PointerTracking : public ::testing::Test {
protected:
    void SetUp() override {
        // The bitmaps carry names instead of useful pixels; the names come back in log lines such
        // as "paint over 0,0,100,100", which tell the three skins apart.
        form.NormalImage = std::make_shared<test::NamedBitmap>("normal", 640, 460);
        form.HoverImage = std::make_shared<test::NamedBitmap>("over", 640, 460);
        form.PressedImage = std::make_shared<test::NamedBitmap>("click", 640, 460);
        form.BaseCaption = "Acme Menu";
        define(0, 0, 0, 100, 100, "First");
        // Overlaps the first button from 50,50 to 100,100, so a point such as 60,60 lies in both
        // rectangles.
        define(1, 50, 50, 100, 100, "Second");
        form.ButtonCount = 2;
    }
    void define(int i, int l, int t, int w, int h, const std::string& name) {
        TActionButton& b = form.ButtonTable[i];
        b.Defined = true;
        b.Left = l, b.Top = t, b.Width = w, b.Height = h;
        b.Name = name;
        b.Action = "NOTHING";
    }
    void move(int x, int y, bool left = false) {
        ShiftState s;
        s.left = left;
        form.ImageMouseMove(s, x, y);
    }
    // Keeps just the log lines that start with paint or restore, so the drawing tests do not
    // depend on sounds or other effects logged in between.
    Log drawing() const {
        Log out;
        for (const auto& line : p.log)
            if (line.rfind("paint", 0) == 0 || line.rfind("restore", 0) == 0) out.push_back(line);
        return out;
    }

    test::RecordingPlatform p;
    TMainForm form{p.platform, {}, "/"};
};

TEST_F(PointerTracking, LowestIndexWinsOnEntryAndAHotButtonKeepsItsOwnRectangle) {
    move(60, 60);
    EXPECT_EQ(form.Pointer.HotButton, 0);
    move(120, 120);  // inside only the second button
    EXPECT_EQ(form.Pointer.HotButton, 1);
    move(70, 70);  // both cover it, the hot one stays
    EXPECT_EQ(form.Pointer.HotButton, 1);
    // The third movement adds no line, since the hot button did not change. Rectangles are logged
    // as left, top, right, bottom, so the second button ends at 50 + 100 = 150.
    EXPECT_EQ(drawing(), (Log{"paint over 0,0,100,100", "paint normal 0,0,100,100", "paint over 50,50,150,150"}));
    EXPECT_EQ(p.ui.window->caption(), "Acme Menu  Second");
}

TEST_F(PointerTracking, BothEdgesAreInsideAndEmptyOrUndefinedButtonsNeverLight) {
    // A default button is undefined, which leaves a hole inside the count.
    form.ButtonTable[1] = TActionButton{};
    // With width -5 the rectangle would run from 300 back to 295. The movements to 298 and 300
    // below check that neither the span between nor the left edge itself counts as a hit.
    define(2, 300, 300, -5, 10, "Negative");
    // Defined, but at index 4 with a count of 3, so the movement to 405,405 must not find it.
    define(4, 400, 400, 10, 10, "Beyond the count");
    form.ButtonCount = 3;
    move(100, 100);
    EXPECT_EQ(form.Pointer.HotButton, 0);
    // One pixel past the right edge; 100,100 just before was still inside, as the edge at left +
    // width counts.
    move(101, 100);
    EXPECT_FALSE(form.Pointer.OverButton);
    move(298, 305);
    move(300, 305);
    move(405, 405);
    EXPECT_FALSE(form.Pointer.OverButton);
}

// The held button changes the picture but not the sound: entering is not a click.
TEST_F(PointerTracking, EnteringWithTheLeftButtonHeldShowsTheClickedSkinAndTheHoverSound) {
    form.ButtonTable[0].SoundOver = "hover.wav";
    form.ButtonTable[0].SoundClick = "click.wav";
    move(10, 10, true);
    EXPECT_EQ(drawing(), (Log{"paint click 0,0,100,100"}));
    EXPECT_NE(std::find(p.log.begin(), p.log.end(), "play hover.wav"), p.log.end());
    EXPECT_EQ(std::find(p.log.begin(), p.log.end(), "play click.wav"), p.log.end());
}

TEST_F(PointerTracking, PressThenReleaseRestoresTheNormalSkinAndClearsTheHotState) {
    form.ButtonTable[0].SoundClick = "click.wav";
    move(10, 10);
    // The right button is used here, so press and release are not tied to the left one.
    form.ImageMouseDown(MouseButton::Right, {}, 10, 10);
    form.ImageMouseUp(MouseButton::Right, {}, 10, 10);
    EXPECT_EQ(drawing(), (Log{"paint over 0,0,100,100", "paint click 0,0,100,100", "restore 0,0,100,100"}));
    EXPECT_FALSE(form.Pointer.OverButton);
    EXPECT_EQ(form.Pointer.HotButton, kNoButton);
    EXPECT_EQ(p.ui.window->caption(), "Acme Menu  First") << "the caption stays until the next movement";
}

TEST_F(PointerTracking, ReleaseAfterMovingOffPerformsNothingAndResetsTheCursor) {
    form.MenuSettings.HandCursor = true;
    move(10, 10);
    EXPECT_EQ(p.ui.window->cursor, Cursor::HandPoint);
    form.ImageMouseDown(MouseButton::Left, {}, 10, 10);
    // Leaving the button while the left one is held repaints it as normal and takes its name out
    // of the caption.
    move(300, 300, true);
    EXPECT_EQ(p.ui.window->caption(), "Acme Menu");
    form.ImageMouseUp(MouseButton::Left, {}, 300, 300);
    EXPECT_EQ(p.ui.window->cursor, Cursor::Default);
    EXPECT_FALSE(form.Pointer.Dragging);
    // The last drawing is the one made on leaving, so the release itself has drawn nothing more.
    EXPECT_EQ(drawing().back(), "paint normal 0,0,100,100");
}

TEST_F(PointerTracking, APressOutsideEveryButtonDragsTheWindow) {
    form.ImageMouseDown(MouseButton::Left, {}, 300, 300);
    move(305, 297, true);
    EXPECT_EQ(p.ui.window->position(), (Point{203, 95}));
    form.ImageMouseUp(MouseButton::Left, {}, 305, 297);
    // The drag ended with the release, so this movement must leave the window where it was.
    move(310, 310);
    EXPECT_EQ(p.ui.window->position(), (Point{203, 95}));
}

TEST_F(PointerTracking, BusyDropsEveryEvent) {
    form.Busy = true;
    move(10, 10);
    form.ImageMouseDown(MouseButton::Left, {}, 300, 300);
    move(320, 320);
    form.ImageMouseUp(MouseButton::Left, {}, 320, 320);
    // The log is checked whole, not just its drawing lines, so a sound or a stop would fail this
    // too.
    EXPECT_TRUE(p.log.empty());
    EXPECT_FALSE(form.Pointer.OverButton);
    EXPECT_FALSE(form.Pointer.Dragging);
}

TEST_F(PointerTracking, HideBorderKeepsTheCaption) {
    form.MenuSettings.HideBorder = true;
    p.ui.window->setCaption("untouched");
    move(10, 10);
    // Both entering and leaving a button would otherwise rewrite the caption.
    move(300, 300);
    EXPECT_EQ(p.ui.window->caption(), "untouched");
}

}  // namespace
}  // namespace mendrix::test
