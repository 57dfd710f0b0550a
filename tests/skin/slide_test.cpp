/*
 * Checks the movements that bring the menu window in and take it out: the exact positions, the
 * pauses between them and the busy flag during and after. CallRecordingWindow and
 * CallRecordingApplication put moves, event handling and sleeps into one list, so their order can
 * be compared. Expected positions are computed by a closed formula, independently of the
 * step-by-step movement under test. The later tests go below SlideIn and SlideOut, to
 * SlidePositions for its numeric limits and to SlideUp and SlideDown for pacing and termination.
 */
#include "skin/slide.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "recording_window.h"

namespace mendrix::test {
namespace {

using test::Call;
using test::CallRecordingApplication;
using test::CallRecordingWindow;

// After n moves from `start` the coordinate has travelled n + speed * n * (n - 1) / 2.
std::vector<int32_t> expectedPath(int32_t start, int moves, int32_t speed, int direction) {
    std::vector<int32_t> path;
    // Step k is 1 + speed * (k - 1) long. At speed 2 the steps are 1, 3 and 5, and the formula
    // gives 3 + 2 * 3 * 2 / 2 = 9 after three moves. The 64-bit counter keeps the product from
    // overflowing before the final cast.
    for (int64_t n = 1; n <= moves; ++n) path.push_back(int32_t(start + direction * (n + speed * n * (n - 1) / 2)));
    return path;
}

std::vector<int32_t> coordinate(const std::vector<Point>& moves, bool top, size_t from, size_t count) {
    std::vector<int32_t> out;
    // Stops at the end of the list, so too few moves produce a shorter result and a failed
    // comparison instead of a read out of bounds.
    for (size_t i = from; i < from + count && i < moves.size(); ++i) out.push_back(top ? moves[i].y : moves[i].x);
    return out;
}

// One slide in two legs: firstMoves steps from beyond the screen edge to turn, which lies past the
// centred position, then secondMoves steps back to rest. The initial placement is counted in
// neither.
struct SlideInCase {
    int32_t scrollStart;
    int32_t speed;
    int firstMoves;
    int32_t turn;
    int secondMoves;
    int32_t rest;
};

// The edge each ScrollStart value brings the window in from, and each
// ScrollEnd value takes it out over.
const char* const kSlideInFrom[] = {"", "FromBelow", "FromAbove", "FromTheRight", "FromTheLeft"};
const char* const kSlideOutOver[] = {"", "OverTheTop", "OverTheBottom", "OverTheLeft", "OverTheRight"};

// Screen 1024 x 768, window 640 x 460 centred at (192, 154).
class SlideInTest : public ::testing::TestWithParam<SlideInCase> {};

// For the first case the window starts at 768 and travels 35 + 35 * 34 / 2 = 630 to 138, then
// returns 6 + 15 = 21 to 159. It comes to rest strictly past the centre 154, since five steps back
// would reach just 153.
TEST_P(SlideInTest, OvershootsAndComesBackWithStepsFromOne) {
    const SlideInCase c = GetParam();
    CallRecordingWindow window(640, 460, {192, 154});
    CallRecordingApplication app(window, 1024, 768);
    TMenuSettings settings;
    settings.ScrollStart = c.scrollStart;
    settings.ScrollStartSpeed = c.speed;
    bool busy = true;
    // Must be set before the slide, because the window samples the flag at the moment of each
    // move.
    window.watchedBusy = &busy;

    SlideIn(window, app, settings, busy);

    const bool vertical = c.scrollStart <= 2;
    // Just off the screen: at its height or width when coming from below or the right, and at
    // minus the window's own height or width when coming from above or the left.
    const int32_t start = c.scrollStart == 1 ? 768 : c.scrollStart == 2 ? -460 : c.scrollStart == 3 ? 1024 : -640;
    const int firstDirection = (c.scrollStart == 1 || c.scrollStart == 3) ? -1 : 1;
    const auto moves = window.moves();
    // Fatal, because the indexing below relies on this count: one placement and both legs, 1 + 35
    // + 6 = 42 in the first case.
    ASSERT_EQ(moves.size(), size_t(1 + c.firstMoves + c.secondMoves));
    EXPECT_EQ(coordinate(moves, vertical, 0, 1), std::vector<int32_t>{start});
    EXPECT_EQ(coordinate(moves, vertical, 1, c.firstMoves), expectedPath(start, c.firstMoves, c.speed, firstDirection));
    // The return begins again with a step of one in the opposite direction; it does not carry over
    // the speed reached on the way in.
    EXPECT_EQ(coordinate(moves, vertical, 1 + c.firstMoves, c.secondMoves),
              expectedPath(c.turn, c.secondMoves, c.speed, -firstDirection));
    EXPECT_EQ(coordinate(moves, vertical, c.firstMoves, 1), std::vector<int32_t>{c.turn});
    EXPECT_EQ(coordinate(moves, vertical, moves.size() - 1, 1), std::vector<int32_t>{c.rest});
    for (const Point& p : moves) EXPECT_EQ(vertical ? p.x : p.y, vertical ? 192 : 154) << "the other edge moved";

    // Busy holds through the placement and the first movement, not the return.
    size_t index = 0;
    for (const Call& call : window.calls) {
        if (call.kind != Call::Move) continue;
        // Move 0 is the placement and moves 1 to firstMoves are the first leg, so with 35 first
        // moves the flag is set for 0 to 35 and already cleared from 36 on.
        EXPECT_EQ(call.busy, index <= size_t(c.firstMoves)) << "move " << index;
        ++index;
    }
    EXPECT_FALSE(busy);
}

INSTANTIATE_TEST_SUITE_P(Edges, SlideInTest,
                         ::testing::Values(SlideInCase{1, 1, 35, 138, 6, 159}, SlideInCase{1, 2, 25, 143, 4, 159},
                                           SlideInCase{1, 5, 16, 152, 2, 159}, SlideInCase{2, 1, 35, 170, 6, 149},
                                           SlideInCase{3, 1, 41, 163, 8, 199}, SlideInCase{4, 1, 41, 221, 8, 185}),
                         [](const auto& info) {
                             // The name tables have a blank entry at 0 because the edge values
                             // start at 1. The speed is part of the name because three cases share
                             // an edge and test names must be unique.
                             return kSlideInFrom[info.param.scrollStart] + std::string("Speed") +
                                    std::to_string(info.param.speed);
                         });

TEST(SlideIn, MovesNothingForOtherValuesOrWhenNotBusy) {
    // The last pair has a valid edge but a cleared flag, which by itself is enough to prevent the
    // slide. The flag ends up cleared in all four cases.
    for (const auto& [scrollStart, busyBefore] : {std::pair{5, true}, {0, true}, {-1, true}, {1, false}}) {
        CallRecordingWindow window(640, 460, {192, 154});
        CallRecordingApplication app(window, 1024, 768);
        TMenuSettings settings;
        settings.ScrollStart = scrollStart;
        bool busy = busyBefore;
        SlideIn(window, app, settings, busy);
        EXPECT_TRUE(window.moves().empty()) << scrollStart;
        EXPECT_FALSE(busy) << scrollStart;
    }
}

// The target is the coordinate at which the window is just out of sight, such as -460 for a window
// 460 high leaving over the top; direction is the sign of the movement along that axis.
struct SlideOutCase {
    int32_t scrollEnd;
    bool vertical;
    int32_t target;
    int direction;
};

class SlideOutTest : public ::testing::TestWithParam<SlideOutCase> {};

TEST_P(SlideOutTest, EndsJustBeyondTheEdgeWithBusyHeld) {
    const SlideOutCase c = GetParam();
    CallRecordingWindow window(640, 460, {192, 154});
    CallRecordingApplication app(window, 1024, 768);
    TMenuSettings settings;
    settings.ScrollEnd = c.scrollEnd;
    settings.ScrollEndSpeed = 2;
    bool busy = false;
    window.watchedBusy = &busy;

    SlideOut(window, app, settings, busy);

    const auto moves = window.moves();
    // Fatal, because the last two moves are both read below.
    ASSERT_GE(moves.size(), 2u);
    const int32_t start = c.vertical ? 154 : 192;
    // There is no placement here: the first recorded move is already one step away from where the
    // window stood, 153 when it leaves over the top from 154.
    EXPECT_EQ(coordinate(moves, c.vertical, 0, moves.size()),
              expectedPath(start, int(moves.size()), 2, c.direction));
    // Multiplying by the direction lets one pair of comparisons serve both signs. Over the top at
    // speed 2, 24 moves reach -422 and 25 reach -471, so 471 is greater than 460 while 422 is not:
    // the slide stops at the first position past the target.
    const int32_t last = c.direction * (c.vertical ? moves.back().y : moves.back().x);
    const int32_t beforeLast = c.direction * (c.vertical ? moves.end()[-2].y : moves.end()[-2].x);
    EXPECT_GT(last, c.direction * c.target);
    EXPECT_LE(beforeLast, c.direction * c.target);
    for (const Call& call : window.calls) {
        if (call.kind == Call::Move) {
            EXPECT_TRUE(call.busy);
        }
    }
    // The flag is set by SlideOut itself, holds for all moves and is cleared at the end.
    EXPECT_FALSE(busy);
}

// Screen 1024 x 768, window 640 x 460 at (192, 154).
INSTANTIATE_TEST_SUITE_P(Edges, SlideOutTest,
                         ::testing::Values(SlideOutCase{1, true, -460, -1}, SlideOutCase{2, true, 768, 1},
                                           SlideOutCase{3, false, -640, -1}, SlideOutCase{4, false, 1024, 1}),
                         [](const auto& info) { return std::string(kSlideOutOver[info.param.scrollEnd]); });

TEST(SlideOut, OtherValuesMoveNothingButSetBusy) {
    CallRecordingWindow window(640, 460, {192, 154});
    CallRecordingApplication app(window, 1024, 768);
    TMenuSettings settings;
    settings.ScrollEnd = 5;
    bool busy = false;
    SlideOut(window, app, settings, busy);
    EXPECT_TRUE(window.moves().empty());
    // Unlike a slide over one of the four edges, an unknown value leaves the flag set on return.
    EXPECT_TRUE(busy);
}

TEST(SlidePositions, EndsStrictlyPastTheTargetWhateverTheSpeed) {
    struct Case {
        int32_t start, target, speed;
        bool decreasing;
        std::vector<int32_t> expected;
    };
    std::vector<int32_t> unitSteps;
    // From 10 towards 5 the positions are 9 down to 4: standing exactly on the target does not
    // count as past it.
    for (int32_t p = 9; p >= 4; --p) unitSteps.push_back(p);
    // The last row starts with a step of 1; the next would be 1 + INT_MAX, so the position is held
    // at INT_MAX. That is still past the target because the target is one below the limit, and the
    // list can end. In the row from 5 to 5 the start is on the target, so one step is still
    // needed.
    const Case cases[] = {
        {10, 5, 0, true, unitSteps},
        {10, 5, -3, true, unitSteps},         // a negative speed counts as 0
        {10, 5, INT_MIN, true, unitSteps},
        {100, 500, 1, true, {99}},            // already past: one move all the same
        {5, 5, 7, false, {6}},
        {0, INT_MAX - 1, INT_MAX, false, {1, INT_MAX}},  // steps beyond 32 bits stop at the edge of the range
    };
    for (const Case& c : cases)
        EXPECT_EQ(SlidePositions(c.start, c.target, c.speed, c.decreasing), c.expected)
            << c.start << " -> " << c.target << " speed " << c.speed;
}

TEST(Slide, PacesMovesOneFrameApartAndHandlesEventsAfterEach) {
    CallRecordingWindow window(640, 460, {0, 100});
    CallRecordingApplication app(window, 1024, 768);
    app.interval = 1000;  // long enough that the real time the test takes does not count
    bool busy = true;

    SlideUp(window, app, 97, 0, busy);

    // Moves to 99, 98, 97, 96: move, events, and a frame's wait before each further move.
    std::vector<Call::Kind> kinds;
    // The waits are checked as a range because the time already spent since the previous move is
    // taken off the 1000 ms frame.
    for (const Call& call : window.calls) {
        kinds.push_back(call.kind);
        if (call.kind == Call::Sleep) {
            EXPECT_GT(call.ms, 900);
            EXPECT_LE(call.ms, 1000);
        }
    }
    // Four moves have three waits between them. The final move is followed by event handling but
    // by no further sleep.
    const std::vector<Call::Kind> expected = {Call::Move, Call::ProcessMessages, Call::Sleep,
                                              Call::Move, Call::ProcessMessages, Call::Sleep,
                                              Call::Move, Call::ProcessMessages, Call::Sleep,
                                              Call::Move, Call::ProcessMessages};
    EXPECT_EQ(kinds, expected);
    EXPECT_EQ(window.position().y, 96);
    EXPECT_FALSE(busy);
}

TEST(Slide, EndsWhenTheWindowManagerHoldsTheWindow) {
    CallRecordingWindow window(640, 460, {192, 154});
    CallRecordingApplication app(window, 1024, 768);
    app.interval = 0;
    // The target of 768 cannot be reached: from the 33rd step, which would land on 715, the window
    // is held at 700.
    window.maxTop = 700;
    bool busy = true;
    SlideDown(window, app, 768, 1, busy);
    EXPECT_EQ(window.position().y, 700);
    // Unhindered, 35 moves would pass 768. The limit catches a loop that waits for the held window
    // to get there.
    EXPECT_LT(window.moves().size(), 100u);
    EXPECT_FALSE(busy);
}

}  // namespace
}  // namespace mendrix::test
