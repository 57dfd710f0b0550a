/*
 * Draws on small offscreen images and reads single pixels back to pin down which ones a drawing
 * call touches. Shapes leave out their right, bottom and end points, and access outside the image
 * is harmless.
 */
#include "platform/qt/qt_canvas.h"

#include <gtest/gtest.h>

namespace mendrix::test {
namespace {

constexpr Colour kRed = 0x0000FF, kBlue = 0xFF0000, kBlack = 0;

// The image as rows of characters: '.' black, 'R' red, 'B' blue.
std::vector<std::string> rows(qt::QtOffscreenImage& image) {
    std::vector<std::string> out;
    for (int y = 0; y < image.height(); ++y) {
        std::string row;
        for (int x = 0; x < image.width(); ++x) {
            const Colour c = image.canvas().pixel({x, y});
            row += c == kBlack ? '.' : c == kRed ? 'R' : c == kBlue ? 'B' : '?';
        }
        out.push_back(row);
    }
    return out;
}

TEST(QtCanvas, RectangleAndLinesLeaveOutTheirRightBottomAndEndPoints) {
    qt::QtOffscreenImage image(6, 5);
    Canvas& c = image.canvas();
    c.setPenColour(kRed);
    c.setBrushColour(kBlue);
    // The outline covers columns and rows 0 to 2, around one blue pixel at (1, 1).
    c.rectangle({0, 0, 3, 3});
    c.moveTo({5, 4});
    c.lineTo({5, 0});
    c.moveTo({1, 4});
    // Sets (1, 4), (2, 3) and (3, 2) but not the end point (4, 1). The upright line likewise stops
    // at (5, 1).
    c.lineTo({4, 1});
    EXPECT_EQ(rows(image), (std::vector<std::string>{
                               "RRR...",
                               "RBR..R",
                               "RRRR.R",
                               "..R..R",
                               ".R...R",
                           }));
}

TEST(QtCanvas, PixelsReadBackExactlyAndWritesOutsideAreDropped) {
    qt::QtOffscreenImage image(2, 2);
    Canvas& c = image.canvas();
    // The three bytes differ, so swapped colour channels would be noticed.
    c.setPixel({1, 0}, 0x123456);
    // If a write past the right edge ran on into the next row, it would land on (0, 1), which is
    // checked below.
    c.setPixel({2, 0}, kRed);
    c.setPixel({-1, 1}, kRed);
    EXPECT_EQ(c.pixel({1, 0}), 0x123456u);
    EXPECT_EQ(c.pixel({0, 0}), kBlack);
    EXPECT_EQ(c.pixel({0, 1}), kBlack);
    EXPECT_EQ(c.pixel({2, 0}), kInvalidPixel);

    qt::QtOffscreenImage target(3, 3);
    // Pixel (1, 0) of the source lands on (1 + 1, 1 + 0), that is (2, 1).
    target.canvas().draw({1, 1}, image);
    EXPECT_EQ(target.canvas().pixel({2, 1}), 0x123456u);
    EXPECT_EQ(target.canvas().pixel({1, 1}), kBlack);
}

}  // namespace
}  // namespace mendrix::test
