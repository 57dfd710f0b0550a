/*
 * Checks the arithmetic behind a progress bar: how many columns are filled, the colour of each,
 * the inverted colour and where the text starts. Two pixels of the width do not count, so a 240
 * pixel bar has 238 columns.
 */
#include "controls/progress_arithmetic.h"

#include <gtest/gtest.h>

namespace mendrix::test {
namespace {

TEST(FilledColumns, RoundsTheProductHalfToEvenOnA240PixelBar) {
    // 25 percent of 238 is 59.5 and goes up to 60, while 75 percent is 178.5 and goes down to 178:
    // ties go to the even number.
    const struct { int32_t progress, columns; } cases[] = {
        {5, 12}, {25, 60}, {50, 119}, {75, 178}, {95, 226}, {100, 238}, {0, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FilledColumns(c.progress, 240), c.columns) << "progress " << c.progress;
}

TEST(FilledColumns, NegativeOrDegenerateBarsFillNothing) {
    EXPECT_EQ(FilledColumns(-5, 240), 0);
    EXPECT_EQ(FilledColumns(100, 2), 0);
    EXPECT_EQ(FilledColumns(100, 1), 0);
    // Both factors are negative here: -100 percent of -2 columns would be 2, so the sign of the
    // product alone is not enough.
    EXPECT_EQ(FilledColumns(-100, 0), 0);
    EXPECT_EQ(FilledColumns(INT32_MIN, 0), 0);
}

TEST(ColumnColour, YellowToRedGradientAcrossA240PixelBar) {
    const Colour yellow = 0x00FFFF, red = 0x0000FF;
    // Green falls by column / 238: at column 60 it is 255 * 178 / 238 = 190.7, so 191.
    const struct { int32_t column; uint8_t green; } cases[] = {
        {1, 254}, {60, 191}, {119, 128}, {178, 64}, {237, 1}, {238, 0},
    };
    for (const auto& c : cases) {
        const Colour colour = ColumnColour(c.column, 240, yellow, red);
        EXPECT_EQ(colour, rgb(255, c.green, 0)) << "column " << c.column;
    }
}

TEST(ColumnColour, HalfwayTieRoundsToEvenAndTopBytesAreIgnored) {
    // 0 -> 1 at t = 0.5 is exactly 0.5 in every channel.
    EXPECT_EQ(ColumnColour(1, 4, 0x000000, 0x010101), 0x000000u);
    // 0 -> 3 at t = 0.5 is 1.5: up to 2.
    EXPECT_EQ(ColumnColour(1, 4, 0x000000, 0x030303), 0x020202u);
    // Column 2 of a 4 pixel bar is the end of the gradient, so the second colour comes out without
    // its top byte.
    EXPECT_EQ(ColumnColour(2, 4, 0x80FF0000, 0xFF0000FF), 0x0000FFu);
}

TEST(InvertColor, ComplementsEveryChannelAndClearsTheTopByte) {
    EXPECT_EQ(InvertColor(0x000000), 0xFFFFFFu);
    EXPECT_EQ(InvertColor(0x123456), 0xEDCBA9u);
    EXPECT_EQ(InvertColor(0x80000008), 0xFFFFF7u);
}

TEST(TextOrigin, HalvesAreRoundedDownBeforeTheSubtraction) {
    // 120 - 25 gives 95, whereas halving the difference, 189 / 2, would give 94.
    EXPECT_EQ(TextOrigin({240, 20}, {51, 13}), (Point{95, 4}));
    EXPECT_EQ(TextOrigin({240, 20}, {300, 31}), (Point{-30, -5}));
    EXPECT_EQ(TextOrigin({240, 20}, {0, 13}), (Point{120, 4}));
}

}  // namespace
}  // namespace mendrix::test
