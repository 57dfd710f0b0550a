// The menu driven from the keyboard: the arrow keys light buttons, Enter
// performs the lit one, X mutes and Escape minimises.
#include "support/menu_e2e.h"

#include <gtest/gtest.h>

namespace mendrix::test {
namespace {

// Sends key presses to a running menu and reads the effect back from the window's pixels, title
// and visibility and from the process's exit. Each test first calls start(), which opens the X
// session, writes the disc, waits for the menu window and parks the pointer off the buttons, so
// that a lit button can only come from the keyboard. buttonRect() places the buttons in the ini
// text and also tells lit() where to sample, so the layout and the checks stay in step.
const QPoint kBare(500, 400);

// Buttons are 80 high with a gap of 20, so index 0 covers rows 20 to 99 and index 3 rows 320 to
// 399. They end at column 219, well left of kBare.
QRect buttonRect(int index) { return QRect(20, 20 + 100 * index, 200, 80); }

// Buttons stacked from the top at the given indices; the action of each
// index is CLOSE for `closing` and one that does nothing otherwise.
std::string buttons(const std::vector<int>& indices, int closing = -1) {
    std::string text;
    for (int i : indices) {
        const QRect r = buttonRect(i);
        // The section number is the index itself, so {0, 1, 3} leaves a real gap at Button#2. The
        // 200 and 80 repeat the size in buttonRect() and must change with it.
        text += "[Button#" + std::to_string(i) + "]\nLeft=" + std::to_string(r.x()) + "\ntop=" +
                std::to_string(r.y()) + "\nWidth=200\nHeight=80\nName=B" + std::to_string(i) + "\n" +
                (i == closing ? "Action=CLOSE\n" : "Action=NOTHING\n");
    }
    return text;
}

class KeyboardTest : public ::testing::Test {
protected:
    void start(const std::string& mainKeys, const std::string& sections, bool windowManager = false) {
        x_ = std::make_unique<XSession>(XSession::Options{.desktop = windowManager ? Desktop::Openbox : Desktop::Bare});
        disc_.writeMenu("Program=Prog\nCompany=Co\n" + mainKeys, sections);
        menu_ = startMenu(*x_, disc_, {"-X"}, {}, kBare);
        ASSERT_TRUE(menu_.window) << menu_.diagnostics();
        // The pointer rests on the bare picture, where it lights nothing;
        // without a window manager the keyboard focus follows it.
        menu_.pointAt(*x_, kBare);
        x_->focus(menu_.window);
    }

    // Which of the buttons show the over skin, waiting a little for `expected`.
    std::vector<int> lit(const std::vector<int>& indices, const std::vector<int>& expected) {
        // The last reading is returned even when the wait runs out, so a failing test prints the
        // buttons that were really lit. The result follows the order of `indices`, and `expected`
        // has to use the same order.
        std::vector<int> found;
        waitUntil(std::chrono::seconds(3), [&] {
            const QImage pixels = menu_.pixels(*x_);
            found.clear();
            for (int i : indices)
                if (sameColour(pixels.pixelColor(buttonRect(i).center()), FixtureDisc::kOver)) found.push_back(i);
            return found == expected;
        });
        return found;
    }

    // Members are destroyed in reverse order, so the menu goes first, while its disc and X session
    // still exist.
    std::unique_ptr<XSession> x_;
    FixtureDisc disc_;
    RunningMenu menu_;
};

TEST_F(KeyboardTest, DownLightsTheNextButtonFromIdleAndWrapsAfterTheLast) {
    SKIP_WITHOUT_X(false);
    start("", buttons({0, 1, 2}));
    const std::vector<int> all{0, 1, 2};
    EXPECT_EQ(lit(all, {}), std::vector<int>{});
    x_->key("Down");
    EXPECT_EQ(lit(all, {1}), std::vector<int>{1}) << "from idle Down goes to index 1";
    x_->key("Down");
    EXPECT_EQ(lit(all, {2}), std::vector<int>{2});
    x_->key("Down");
    EXPECT_EQ(lit(all, {0}), std::vector<int>{0}) << "Down on the last wraps to the first";
}

TEST_F(KeyboardTest, DownReachesTheButtonsBeyondAGapInTheNumbering) {
    SKIP_WITHOUT_X(false);
    start("", buttons({0, 1, 3}));
    const std::vector<int> all{0, 1, 3};
    x_->key("Down");
    EXPECT_EQ(lit(all, {1}), std::vector<int>{1});
    x_->key("Down");
    EXPECT_EQ(lit(all, {3}), std::vector<int>{3});
    x_->key("Down");
    EXPECT_EQ(lit(all, {0}), std::vector<int>{0});
}

TEST_F(KeyboardTest, EnterPerformsTheLitButtonAndNothingWhileNoneIsLit) {
    SKIP_WITHOUT_X(false);
    start("", buttons({0, 1}, 1));
    x_->key("Return");
    // Button 1 is CLOSE, so an Enter that acted without a lit button could end the process within
    // this wait.
    EXPECT_FALSE(menu_.process->waitForExit(std::chrono::milliseconds(700))) << "Enter with no lit button";
    x_->key("Down");
    ASSERT_EQ(lit({0, 1}, {1}), std::vector<int>{1});
    x_->key("Return");
    ASSERT_TRUE(menu_.process->waitForExit(std::chrono::seconds(5)));
    EXPECT_EQ(menu_.process->result().exitCode, 0);
}

TEST_F(KeyboardTest, XTogglesTheMutePrefixOfTheTitle) {
    SKIP_WITHOUT_X(false);
    start("", buttons({0}));
    // The title at start has no company. The second press therefore leads to "Co Prog" and not
    // back to this one.
    EXPECT_EQ(x_->windowName(menu_.window), "Prog");
    // The key builds the title from the caption, company and program.
    for (const char* expected : {"MUTE: Co Prog", "Co Prog", "MUTE: Co Prog"}) {
        x_->key("x");
        EXPECT_TRUE(waitUntil(std::chrono::seconds(3), [&] { return x_->windowName(menu_.window) == expected; }))
            << x_->windowName(menu_.window) << " instead of " << expected;
    }
}

struct EscapeCase {
    const char* simpleEsc;
    const char* keys;
    bool minimises;
};

void PrintTo(const EscapeCase& c, std::ostream* os) { *os << "SimpleEsc=" << c.simpleEsc << " " << c.keys; }

// Minimising is carried out by the window manager, so these cases run under Openbox.
class EscapeTest : public KeyboardTest, public ::testing::WithParamInterface<EscapeCase> {};

TEST_P(EscapeTest, MinimisesWhenShiftDiffersFromSimpleEsc) {
    SKIP_WITHOUT_X(true);
    const EscapeCase c = GetParam();
    start(std::string("SimpleEsc=") + c.simpleEsc, buttons({0}), true);
    x_->key(c.keys);
    // A case that must not minimise has to sit out its whole wait, so it gets the shorter one. A
    // window that is gone does not count as hidden.
    const bool hidden = waitUntil(std::chrono::milliseconds(c.minimises ? 5000 : 1000), [&] {
        const auto info = x_->windowInfo(menu_.window);
        return info && !info->viewable;
    });
    EXPECT_EQ(hidden, c.minimises);
    EXPECT_TRUE(menu_.process->running());
}

INSTANTIATE_TEST_SUITE_P(Keys, EscapeTest,
                         ::testing::Values(EscapeCase{"1", "Escape", true}, EscapeCase{"1", "shift+Escape", false},
                                           EscapeCase{"0", "Escape", false}, EscapeCase{"0", "shift+Escape", true}),
                         [](const auto& info) {
                             // Test names may not contain a plus sign, so "shift+Escape" becomes
                             // "ShiftEscape", as in SimpleEsc0ShiftEscape.
                             return std::string("SimpleEsc") + info.param.simpleEsc +
                                    (std::string(info.param.keys).find("shift") == 0 ? "ShiftEscape" : "Escape");
                         });

}  // namespace
}  // namespace mendrix::test
