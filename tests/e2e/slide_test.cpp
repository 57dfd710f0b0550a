// The slide-in when the menu first shows and the slide-out when it closes,
// followed move by move through the X server's notices, without a window manager.
#include "support/menu_e2e.h"
#include "support/x_move_recorder.h"

#include <gtest/gtest.h>

namespace mendrix::test {
namespace {

using Kind = XWindowEvent::Kind;

// The positions the window was given after it was first shown.
std::vector<QPoint> movesAfterMapping(const std::vector<XWindowEvent>& events) {
    std::vector<QPoint> moves;
    bool mapped = false;
    for (const auto& e : events) {
        if (e.kind == Kind::Map) mapped = true;
        if (mapped && e.kind == Kind::Configure) moves.emplace_back(e.x, e.y);
    }
    return moves;
}

class SlideTest : public ::testing::Test {
protected:
    void SetUp() override {
        SKIP_WITHOUT_X(false);
        x_ = std::make_unique<XSession>();
        recorder_ = std::make_unique<XMoveRecorder>(x_->display());
    }

    // Starts the menu and waits until the window has come to rest.
    void start(const std::string& mainKeys, const std::string& sections = "[Button#0]\nAction=CLOSE\n",
               QSize size = {640, 460}) {
        disc_.writeMenu(mainKeys, sections, size);
        menu_.process = x_->startMendrix({"-X", disc_.ini().string()}, {}, disc_.dir());
        const auto window = x_->findWindow(menu_.process->pid(), std::chrono::seconds(15));
        ASSERT_TRUE(window) << menu_.diagnostics();
        menu_.window = *window;
        ASSERT_TRUE(recorder_->waitUntilStill(menu_.window, std::chrono::milliseconds(700), std::chrono::seconds(20)));
        const auto info = x_->windowInfo(menu_.window);
        ASSERT_TRUE(info);
        menu_.geometry = info->geometry;
    }

    std::unique_ptr<XSession> x_;
    std::unique_ptr<XMoveRecorder> recorder_;
    FixtureDisc disc_;
    RunningMenu menu_;
};

struct SlideIn {
    const char* keys;
    QPoint entry;     // where the window first shows
    QPoint farthest;  // where the first movement carries it, past the centred position
    QPoint rest;      // where the return movement leaves it
};

void PrintTo(const SlideIn& c, std::ostream* os) { *os << "rest at " << c.rest; }

class SlideInTest : public SlideTest, public ::testing::WithParamInterface<SlideIn> {};

TEST_P(SlideInTest, OvershootsTheCentredPositionAndComesBackJustPastIt) {
    const SlideIn c = GetParam();
    start(c.keys);
    auto moves = movesAfterMapping(recorder_->events(menu_.window));
    // The window shows at its centred position and jumps off the screen to start.
    const auto entry = std::find(moves.begin(), moves.end(), c.entry);
    ASSERT_NE(entry, moves.end()) << "the window never started from " << c.entry;
    moves.erase(moves.begin(), entry);
    EXPECT_EQ(moves.back(), c.rest);
    EXPECT_EQ(menu_.geometry.topLeft(), c.rest);
    const bool vertical = c.entry.x() == c.rest.x();
    const auto coordinate = [&](QPoint p) { return vertical ? p.y() : p.x(); };
    int farthest = coordinate(moves.front());
    for (const QPoint& p : moves) {
        EXPECT_EQ(vertical ? p.x() : p.y(), vertical ? c.rest.x() : c.rest.y()) << "only one coordinate moves";
        farthest = std::min(farthest, coordinate(p));
    }
    EXPECT_EQ(farthest, coordinate(c.farthest));
}

// 1024 x 768 screen, 640 x 460 window centred at (192, 154).
INSTANTIATE_TEST_SUITE_P(Directions, SlideInTest,
                         ::testing::Values(SlideIn{"ScrollStart=1\nScrollStartSpeed=1", {192, 768}, {192, 138}, {192, 159}},
                                           SlideIn{"ScrollStart=3\nScrollStartSpeed=1", {1024, 154}, {163, 154}, {199, 154}}),
                         [](const auto& info) { return std::string(info.param.entry.y() == 154 ? "FromTheRight" : "FromBelow"); });

TEST_F(SlideTest, ThePointerLightsNothingWhileTheWindowSlidesIn) {
    // A button down to the window's bottom edge: the window rises under the
    // resting pointer, which enters it inside the button.
    const QPoint pointer(512, 400);
    x_->movePointer(pointer.x(), pointer.y());
    start("ScrollStart=1\nScrollStartSpeed=1", "[Button#0]\nLeft=20\ntop=20\nWidth=600\nHeight=440\nAction=CLOSE\n");
    const QPoint client = pointer - menu_.geometry.topLeft();
    ASSERT_TRUE(QRect(20, 20, 600, 440).contains(client));
    EXPECT_TRUE(sameColour(menu_.pixel(*x_, client), FixtureDisc::kNormal)) << "lit during the slide";
    // Once the window rests, the button lights for a movement. Had it been made
    // hot during the slide, a movement within it would light nothing.
    menu_.pointAt(*x_, client + QPoint(5, 5));
    EXPECT_TRUE(waitUntil(std::chrono::seconds(3), [&] {
        return sameColour(menu_.pixel(*x_, client), FixtureDisc::kOver);
    })) << "the button was entered during the slide";
}

TEST_F(SlideTest, ScrollEndTwoMovesTheWindowBelowTheScreenBeforeItCloses) {
    start("ScrollEnd=2\nScrollEndSpeed=1", "[Button#0]\nLeft=20\ntop=20\nWidth=200\nHeight=100\nAction=CLOSE\n");
    ASSERT_EQ(menu_.geometry.topLeft(), QPoint(192, 154));
    recorder_->collect();
    const size_t before = recorder_->events(menu_.window).size();
    menu_.pointAt(*x_, {100, 60});
    x_->click();
    ASSERT_TRUE(recorder_->waitUntilGone(menu_.window, std::chrono::seconds(20)));
    ASSERT_TRUE(menu_.process->waitForExit(std::chrono::seconds(10)));
    EXPECT_EQ(menu_.process->result().exitCode, 0);

    const auto events = recorder_->events(menu_.window);
    std::vector<int> tops;
    for (size_t i = before; i < events.size(); ++i) {
        if (events[i].kind == Kind::Unmap || events[i].kind == Kind::Destroy) break;
        if (events[i].kind != Kind::Configure) continue;
        EXPECT_EQ(events[i].x, 192);
        tops.push_back(events[i].y);
    }
    ASSERT_FALSE(tops.empty()) << "the window closed where it was";
    for (size_t i = 1; i < tops.size(); ++i) EXPECT_GT(tops[i], tops[i - 1]) << "move " << i;
    EXPECT_GT(tops.back(), 768) << "the last position before closing is below the screen";
}

}  // namespace
}  // namespace mendrix::test
