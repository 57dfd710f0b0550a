// The menu on a real disc image: an ISO 9660 image mounted through fuseiso
// counts as a disc, and taking that disc away closes the menu at once.
#include "support/fixture_disc.h"
#include "support/iso_mount.h"
#include "support/menu_under_test.h"
#include "support/x_session.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <thread>

namespace mendrix::test {
namespace {

namespace fs = std::filesystem;

// Must match [Button#0] as SetUp() writes it, in window coordinates; kCentred is added to get the
// place on the screen.
const QRect kButton(100, 80, 120, 60);
const QPoint kCentred(192, 154);

class DiscRemoval : public ::testing::Test {
protected:
    void SetUp() override {
        if (const std::string missing = IsoMount::missingTools(); !missing.empty()) GTEST_SKIP() << missing;
        // ScrollEnd and ScrollEndSpeed give the menu its slide on closing, which one test must see
        // and another must not. Button#1 is there for its backslash-rooted paths, checked in the
        // dumped configuration.
        disc_.writeMenu("Program=Disc Menu\nScrollEnd=2\nScrollEndSpeed=0",
                        "[Button#0]\nAction=CLOSE\nLeft=100\ntop=80\nWidth=120\nHeight=60\n"
                        "[Button#1]\nAction=RUN\nParams=\\tools\\setup.sh\nShellRunPath=\\tools\n");
        // The menu file has to be written first, because the image is made from the folder's
        // contents.
        const std::string why = cd_.mountFolder(disc_.dir());
        if (!why.empty()) GTEST_SKIP() << why;
    }

    // The file on the mounted image, not the one in disc_: the menu must be started from the mount
    // for its removal to matter.
    fs::path ini() const { return cd_.dir() / "mendrix.ini"; }

    FixtureDisc disc_;
    IsoMount cd_;
};

TEST_F(DiscRemoval, TheMountedImageIsTheDiscOfItsConfiguration) {
    const auto r = runProcess({MENDRIX_BINARY, {"--dump-config", ini().string()},
                               {{"DISPLAY", ""}, {"QT_QPA_PLATFORM", ""}, {"GSETTINGS_BACKEND", "memory"}}, {}});
    ASSERT_TRUE(r.succeeded()) << r.err;
    const auto json = nlohmann::json::parse(r.out, nullptr, false);
    ASSERT_FALSE(json.is_discarded()) << r.out;
    const std::string mount = cd_.dir().string();
    EXPECT_EQ(json["RunningFromCD"], true);
    EXPECT_EQ(json["DiscDrive"], mount);
    EXPECT_EQ(json["ConfigDir"], mount + "/");
    // A path that begins with a backslash gets the mount folder put in front, and its own
    // backslashes stay: "\tools" becomes the mount path followed by "\tools".
    EXPECT_EQ(json["ButtonTable"][1]["Params"], mount + "\\tools\\setup.sh");
    EXPECT_EQ(json["ButtonTable"][1]["ShellRunPath"], mount + "\\tools");
}

// Tops of the window, polled until it is gone or timeout has passed.
std::vector<int> watchTops(const XSession& x, WindowId window, std::chrono::milliseconds timeout) {
    std::vector<int> tops;
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < deadline) {
        const auto info = x.windowInfo(window);
        // A window that has been unmapped counts as gone. If that has happened by the first look,
        // the list is empty, so callers can't rely on having an entry.
        if (!info || !info->viewable) break;
        tops.push_back(info->geometry.top());
        std::this_thread::sleep_for(20ms);
    }
    return tops;
}

TEST_F(DiscRemoval, TakingTheDiscOutClosesTheMenuWithoutItsSlideButOtherVolumesDoNot) {
    SKIP_WITHOUT_X(false);
    FixtureDisc stick;
    stick.write("readme.txt", "another volume\n");
    IsoMount other;
    const std::string why = other.mountFolder(stick.dir());
    if (!why.empty()) GTEST_SKIP() << why;

    XSession x;
    auto menu = startMenu(x, ini());
    ASSERT_TRUE(menu) << "the menu did not show from the mounted image";

    other.takeOut();
    // Makes sure the other volume is really gone; otherwise a menu that stays open would prove
    // nothing.
    ASSERT_FALSE(IsoMount::mounted(other.dir()));
    // Leaves the menu time to react wrongly, since the checks below expect that nothing happens.
    std::this_thread::sleep_for(1500ms);
    EXPECT_TRUE(menu->process->running()) << "another volume going away closed the menu";
    const auto stillThere = x.windowInfo(menu->window);
    ASSERT_TRUE(stillThere);
    EXPECT_TRUE(stillThere->viewable);
    EXPECT_EQ(stillThere->geometry.topLeft(), kCentred);

    // Taken before the removal, so the time spent unmounting counts towards the limit below.
    const auto removed = std::chrono::steady_clock::now();
    cd_.takeOut();
    // Has to come before waitForExit(), because positions can be sampled only while the window is
    // still there.
    const auto tops = watchTops(x, menu->window, 5s);
    const bool ended = menu->process->waitForExit(20s);
    const auto took = std::chrono::steady_clock::now() - removed;
    ASSERT_TRUE(ended) << "the menu stayed after its disc went away";
    EXPECT_EQ(menu->process->result().exitCode, 0) << menu->process->err();
    EXPECT_LT(took, 8s) << "as long as a slide-out at speed 0 would take";
    // A slide-out would show tops greater than 154. The list may be empty if the window vanished
    // before the first sample, and that is a pass as well.
    for (int top : tops) EXPECT_EQ(top, kCentred.y()) << "the window moved while closing";
}

// The same menu closed by its button does slide down: what the test above
// would see if the removal ran the slide-out.
TEST_F(DiscRemoval, ClosedByItsButtonTheSameMenuSlidesOut) {
    SKIP_WITHOUT_X(false);
    XSession x;
    auto menu = startMenu(x, ini());
    ASSERT_TRUE(menu);
    x.movePointer(5, 5);
    x.movePointer(kButton.center().x() + kCentred.x(), kButton.center().y() + kCentred.y());
    ASSERT_FALSE(waitForPixels(x, menu->window, kButton, FixtureDisc::kOver, FixtureDisc::kNormal));
    x.click();
    const auto tops = watchTops(x, menu->window, 30s);
    // Needed before max_element, whose result can't be dereferenced for an empty list.
    ASSERT_FALSE(tops.empty());
    // At least one sample must lie more than 20 pixels below the resting place, that is, past y
    // 174, so a small shift does not pass for a slide.
    EXPECT_GT(*std::max_element(tops.begin(), tops.end()), kCentred.y() + 20);
    ASSERT_TRUE(menu->process->waitForExit(30s));
    EXPECT_EQ(menu->process->result().exitCode, 0);
}

}  // namespace
}  // namespace mendrix::test
