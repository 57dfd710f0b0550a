// The real menu window on a private X server, with and without a window
// manager: where it sits, what it shows, how it answers the pointer, and how
// loading failures reach the user.
#include "support/fixture_disc.h"
#include "support/menu_under_test.h"
#include "support/x_session.h"

#include <gtest/gtest.h>
#include <thread>

namespace mendrix::test {
namespace {

// Checks the menu's window from outside, through screenshots, window properties and pointer moves,
// and checks how failures to load or to find a display are reported. Each MenuWindowTest runs on a
// bare X server and again under Openbox, and must give the same result on both. Tests of a working
// menu use startMenu(), which waits for the normal skin; the two with broken pictures start the
// program directly, since a message box comes up instead. The last test has no X session, because
// the lack of a display is its subject.
constexpr const char* kProgram = "Fixture Menu";
// Client rectangles of the two buttons the fixture defines (Left, top, Width, Height).
const QRect kFirst(100, 80, 120, 60);
const QRect kSecond(300, 200, 50, 40);
// Where the 640 x 460 window sits, centred on 1024 x 768.
const QPoint kCentred(192, 154);

// A menu whose buttons do nothing when released: no keyword in their Action.
void writeFixtureMenu(const FixtureDisc& disc) {
    // The numbers in the sections must equal kFirst and kSecond, which the tests use for aiming
    // the pointer and for the expected highlight.
    disc.writeMenu(std::string("Program=") + kProgram + "\nCompany=Acme\n",
                   "[Button#0]\nAction=NOTHING\nName=First\nLeft=100\ntop=80\nWidth=120\nHeight=60\n"
                   "[Button#1]\nAction=NOTHING\nName=Second\nLeft=300\ntop=200\nWidth=50\nHeight=40\n");
}

// The parameter is true for a run under Openbox and false for one without a window manager.
class MenuWindowTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        const std::string missing = XSession::missingTools(GetParam());
        // A skip in SetUp() also keeps the test body from running, so no test meets a null x_.
        if (!missing.empty()) GTEST_SKIP() << "end-to-end tools not installed: " << missing;
        x_ = std::make_unique<XSession>(XSession::Options{.desktop = GetParam() ? Desktop::Openbox : Desktop::Bare});
        // The pointer starts off the window, so the first move enters it.
        x_->movePointer(5, 5);
    }

    // Holds only while the window sits at kCentred. Client (500, 400) is screen (692, 554), but
    // after a drag the result is off by the distance moved.
    QPoint onScreen(const QPoint& client) const { return client + kCentred; }

    std::unique_ptr<XSession> x_;
    FixtureDisc disc_;
};

TEST_P(MenuWindowTest, SitsCentredAtItsSizeShowingTheNormalSkinUnderItsProgramTitle) {
    writeFixtureMenu(disc_);
    auto menu = startMenu(*x_, disc_.ini());
    ASSERT_TRUE(menu) << "no menu window showed the normal skin";

    const auto info = x_->windowInfo(menu->window);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->geometry, QRect(kCentred, QSize(640, 460)));
    EXPECT_TRUE(info->viewable);
    // An empty rectangle means that no button is lit, so the whole window is compared with the
    // normal colour. An empty result means no mismatch.
    const auto pixels = comparePixels(x_->screenshot(menu->window), {}, FixtureDisc::kNormal, FixtureDisc::kNormal);
    EXPECT_FALSE(pixels) << describe(pixels);

    EXPECT_EQ(x_->windowName(menu->window), kProgram);
    // The quotes make this an exact match: with Company=Acme in the ini, a title like "Acme
    // Fixture Menu" would contain the program name but fail here.
    EXPECT_NE(windowProperty(*x_, menu->window, "_NET_WM_NAME").find(std::string("\"") + kProgram + "\""),
              std::string::npos);
    EXPECT_NE(windowProperty(*x_, menu->window, "WM_NAME").find(std::string("\"") + kProgram + "\""),
              std::string::npos);
}

TEST_P(MenuWindowTest, LightsExactlyTheButtonUnderThePointerAndShowsPressAndRelease) {
    writeFixtureMenu(disc_);
    auto menu = startMenu(*x_, disc_.ini());
    ASSERT_TRUE(menu);
    const WindowId w = menu->window;

    // Straight from outside the window onto the first button.
    x_->movePointer(onScreen(kFirst.center()).x(), onScreen(kFirst.center()).y());
    auto m = waitForPixels(*x_, w, kFirst, FixtureDisc::kOver, FixtureDisc::kNormal);
    EXPECT_FALSE(m) << "entering onto the first button: " << describe(m);

    // The right and bottom edges belong to the button's hit area, not to its highlight.
    x_->movePointer(onScreen(kFirst.topLeft()).x() + kFirst.width(), onScreen(kFirst.topLeft()).y() + kFirst.height());
    // The pointer is at client (220, 140), one pixel beyond the last lit one at (219, 139). The
    // expected picture is already on the screen, so polling for it would succeed at once; the
    // pause gives a wrong repaint time to appear.
    std::this_thread::sleep_for(200ms);
    m = comparePixels(x_->screenshot(w), kFirst, FixtureDisc::kOver, FixtureDisc::kNormal);
    EXPECT_FALSE(m) << "on the first button's corner: " << describe(m);

    x_->movePointer(onScreen(kSecond.center()).x(), onScreen(kSecond.center()).y());
    m = waitForPixels(*x_, w, kSecond, FixtureDisc::kOver, FixtureDisc::kNormal);
    EXPECT_FALSE(m) << "moving on to the second button: " << describe(m);

    x_->pressButton();
    m = waitForPixels(*x_, w, kSecond, FixtureDisc::kPressed, FixtureDisc::kNormal);
    EXPECT_FALSE(m) << "pressed: " << describe(m);

    x_->releaseButton();
    // The pointer is still on the second button, yet the release leaves it in the normal skin, not
    // the over skin.
    m = waitForPixels(*x_, w, {}, FixtureDisc::kNormal, FixtureDisc::kNormal);
    EXPECT_FALSE(m) << "released: " << describe(m);
    EXPECT_TRUE(menu->process->running());

    // Off every button: nothing lit.
    x_->movePointer(onScreen({600, 400}).x(), onScreen({600, 400}).y());
    m = waitForPixels(*x_, w, {}, FixtureDisc::kNormal, FixtureDisc::kNormal);
    EXPECT_FALSE(m) << "on the background: " << describe(m);
}

TEST_P(MenuWindowTest, APressOnTheBackgroundDragsTheWindow) {
    writeFixtureMenu(disc_);
    auto menu = startMenu(*x_, disc_.ini());
    ASSERT_TRUE(menu);
    // This point lies outside both buttons, so the press takes hold of the window itself.
    const QPoint grab = onScreen({500, 400});
    x_->movePointer(grab.x(), grab.y());
    x_->pressButton();
    x_->movePointer(grab.x() + 15, grab.y() + 10);
    x_->movePointer(grab.x() + 30, grab.y() + 20);
    x_->releaseButton();

    // The two moves add up to (30, 20), which puts the window at (222, 174).
    const QPoint moved = kCentred + QPoint(30, 20);
    std::optional<WindowInfo> info;
    // Polls for about two seconds. `info` keeps the last reading, so a failure shows where the
    // window really stopped.
    for (int i = 0; i < 40; ++i) {
        info = x_->windowInfo(menu->window);
        if (info && info->geometry.topLeft() == moved) break;
        std::this_thread::sleep_for(50ms);
    }
    ASSERT_TRUE(info);
    EXPECT_EQ(info->geometry, QRect(moved, QSize(640, 460)));
    // Released: the pointer no longer drags it.
    x_->movePointer(grab.x() + 60, grab.y() + 60);
    // Leaves time for a window that still followed the pointer to move.
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(x_->windowInfo(menu->window)->geometry.topLeft(), moved);
}

TEST_P(MenuWindowTest, AMissingOverPictureIsReportedOnceAndEndsTheProgram) {
    disc_.picture("normal.bmp", {640, 460}, FixtureDisc::kNormal);
    disc_.picture("click.bmp", {640, 460}, FixtureDisc::kPressed);
    // The ini names over.bmp, which is never written to the disc; the other two pictures exist, so
    // only the over skin can be reported.
    disc_.writeIni("[main]\nbackground=normal.bmp\nbackover=over.bmp\nbackclick=click.bmp\n[Button#0]\nAction=CLOSE\n");
    auto menu = x_->startMendrix({"-X", disc_.ini().string()}, {}, disc_.dir());

    const auto box = x_->findWindowByName("OVER Background file not Found");
    ASSERT_TRUE(box) << "no message box; stderr: " << menu->err();
    // The search text leaves out which picture is meant, so a second box about another picture
    // would be counted too.
    int boxes = 0;
    for (WindowId w : x_->findWindows(menu->pid()))
        if (x_->windowName(w).find("file not Found") != std::string::npos) ++boxes;
    EXPECT_EQ(boxes, 1);

    x_->focus(*box);
    const auto boxInfo = x_->windowInfo(*box);
    ASSERT_TRUE(boxInfo);
    // Without a window manager the keyboard focus can follow the pointer, so it is put on the box
    // before Return is sent.
    x_->movePointer(boxInfo->geometry.center().x(), boxInfo->geometry.center().y());
    x_->key("Return");
    ASSERT_TRUE(menu->waitForExit(10s)) << "the program did not end after the box was closed";
    EXPECT_EQ(menu->result().exitCode, 1);
}

TEST_P(MenuWindowTest, AJpegNamedBmpStopsTheLoadingWithTheErrorBox) {
    disc_.picture("skin.jpg", {640, 460}, FixtureDisc::kNormal);
    // The picture is saved under a .jpg name and then renamed, so that JPEG data sits behind a
    // .bmp name.
    std::filesystem::rename(disc_.file("skin.jpg"), disc_.file("skin.bmp"));
    disc_.writeIni("[main]\nbackground=skin.bmp\nbackover=skin.bmp\nbackclick=skin.bmp\n");
    auto menu = x_->startMendrix({"-X", disc_.ini().string()}, {}, disc_.dir());

    // The error box is captioned with the application title of the moment.
    const auto box = x_->findWindowByName("Wait Loading...");
    ASSERT_TRUE(box) << "no error box; stderr: " << menu->err();
    const auto info = x_->windowInfo(*box);
    ASSERT_TRUE(info);
    EXPECT_NE(info->geometry.size(), QSize(640, 460)) << "that is the menu window, not a box";
    // Unlike a missing picture, which ends the program with exit code 1, this failure leaves it
    // running both while the box is open and after it closes.
    EXPECT_TRUE(menu->running());

    x_->focus(*box);
    x_->movePointer(info->geometry.center().x(), info->geometry.center().y());
    x_->key("Return");
    EXPECT_TRUE(waitUntilGone(*x_, *box)) << "the error box did not close";
    // The window is shown as far as it was set up; the program goes on.
    std::this_thread::sleep_for(300ms);
    EXPECT_TRUE(menu->running());
}

INSTANTIATE_TEST_SUITE_P(, MenuWindowTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "WithOpenbox" : "WithoutWindowManager";
                         });

TEST(MenuWithoutDisplay, SaysSoOnOneLineAndExitsTwo) {
    FixtureDisc disc;
    writeFixtureMenu(disc);
    struct Row {
        std::map<std::string, std::string> env;
        const char* says;
    };
    // Each row sets all three variables, so the desktop the tests run on cannot decide the
    // outcome.
    const std::vector<Row> rows = {
        {{{"DISPLAY", ""}, {"QT_QPA_PLATFORM", ""}, {"WAYLAND_DISPLAY", ""}}, "DISPLAY is not set"},
        // A display named, but no server behind it.
        {{{"DISPLAY", ":987"}, {"QT_QPA_PLATFORM", ""}, {"WAYLAND_DISPLAY", ""}}, "not running"},
        // A Wayland session without XWayland.
        {{{"DISPLAY", ""}, {"QT_QPA_PLATFORM", ""}, {"WAYLAND_DISPLAY", "wayland-987"}}, "X11 display (XWayland)"},
    };
    for (const auto& [env, says] : rows) {
        const auto r = runProcess({MENDRIX_BINARY, {disc.ini().string()}, env, disc.dir()}, 20s);
        EXPECT_EQ(r.exitCode, 2) << says << "\n" << r.err;
        EXPECT_EQ(r.signal, 0) << says;
        EXPECT_FALSE(r.timedOut);
        // One newline in all, the prefix at the very start and nothing on standard output: the
        // message is a single line that a calling script can rely on.
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        EXPECT_EQ(r.err.rfind("mendrix: ", 0), 0u) << r.err;
        EXPECT_NE(r.err.find(says), std::string::npos) << r.err;
        EXPECT_EQ(r.out, "");
    }
}

}  // namespace
}  // namespace mendrix::test
