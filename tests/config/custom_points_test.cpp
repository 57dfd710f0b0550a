/*
 * Feeds ini texts held in memory to ReadCustomPoints and checks the points and their count. An x
 * of -999, written or standing in for an absent key, ends the list and is itself counted.
 */
#include "config/custom_points.h"

#include <gtest/gtest.h>

namespace mendrix::test {
namespace {

TEST(CustomPoints, StopsAtTheTerminatorOrAtOneHundredEntries) {
    TShapePoints points = ReadCustomPoints(
        TIniFile::FromBuffer("[CUSTOMPOINTS]\nX0=0\ny0=0\nx1=100\nx2=100\ny2=50\nx3=$A\ny3=junk\nx5=7\n"));
    // Points 0 to 3 plus the terminator at index 4 make 5; x5=7 lies behind it and is not reached.
    EXPECT_EQ(points.Count, 5);
    EXPECT_EQ(points.Points[0], (Point{0, 0}));
    EXPECT_EQ(points.Points[1], (Point{100, 0}));  // absent y reads as 0
    EXPECT_EQ(points.Points[2], (Point{100, 50}));
    EXPECT_EQ(points.Points[3], (Point{10, 0}));
    EXPECT_EQ(points.Points[4], (Point{-999, 0}));  // x4 absent: the terminator, counted

    points = ReadCustomPoints(TIniFile::FromBuffer("[CustomPoints]\nx0=-999\nx1=5\n"));
    EXPECT_EQ(points.Count, 1);

    points = ReadCustomPoints(TIniFile::FromBuffer(""));
    EXPECT_EQ(points.Count, 1);

    std::string all = "[CustomPoints]\n";
    for (int n = 0; n < 120; ++n) all += "x" + std::to_string(n) + "=" + std::to_string(n) + "\ny" + std::to_string(n) + "=1\n";
    points = ReadCustomPoints(TIniFile::FromBuffer(all));
    // With x0 to x119 present no terminator turns up, so the limit ends the list at index 99.
    EXPECT_EQ(points.Count, 100);
    EXPECT_EQ(points.Points[99], (Point{99, 1}));
}

}  // namespace
}  // namespace mendrix::test
