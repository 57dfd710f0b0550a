// GDI surfaces: exclusive edges, exact pixels, and the progress bar painted
// through them as the loading screen shows it.
#include "platform/win32/win32_canvas.h"

#include <gtest/gtest.h>

#include <optional>

#include "controls/Progress.h"
#include "controls/progress_arithmetic.h"
#include "platform/win32/win32_graphic_control.h"

namespace mendrix {
namespace {

// A Colour holds red in its lowest byte and blue in its third, hence 0x0000FF for red.
constexpr Colour kRed = 0x0000FF, kBlue = 0xFF0000, kBlack = 0, kYellow = 0x00FFFF, kGrey = 0x808080;

// The image as rows of characters: '.' black, 'R' red, 'B' blue.
std::vector<std::string> rows(win32::Win32OffscreenImage& image) {
    // A colour outside the three known ones shows as '?', so a failed comparison prints where it
    // lies.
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

// The rectangle {0, 0, 3, 3} covers columns and rows 0 to 2, which leaves (1, 1) as its whole
// inside. The line from (5, 4) to (5, 0) stops at (5, 1), and the diagonal from (1, 4) to (4, 1)
// paints (1, 4), (2, 3) and (3, 2) but not its end. The untouched pixels rely on a new image being
// black.
TEST(Win32Canvas, RectangleAndLinesLeaveOutTheirRightBottomAndEndPoints) {
    win32::Win32OffscreenImage image(6, 5);
    Canvas& c = image.canvas();
    c.setPenColour(kRed);
    c.setBrushColour(kBlue);
    c.rectangle({0, 0, 3, 3});
    c.moveTo({5, 4});
    c.lineTo({5, 0});
    c.moveTo({1, 4});
    c.lineTo({4, 1});
    EXPECT_EQ(rows(image), (std::vector<std::string>{
                               "RRR...",
                               "RBR..R",
                               "RRRR.R",
                               "..R..R",
                               ".R...R",
                           }));
}

TEST(Win32Canvas, PixelsReadBackExactlyAndWritesOutsideAreDropped) {
    win32::Win32OffscreenImage image(2, 2);
    Canvas& c = image.canvas();
    c.setPixel({1, 0}, 0x123456);
    // In a plain array of 2 x 2 pixels, (2, 0) would land on (0, 1) and (-1, 1) on (1, 0). Both of
    // those are read below and must be unchanged.
    c.setPixel({2, 0}, kRed);
    c.setPixel({-1, 1}, kRed);
    EXPECT_EQ(c.pixel({1, 0}), 0x123456u);
    EXPECT_EQ(c.pixel({0, 0}), kBlack);
    EXPECT_EQ(c.pixel({0, 1}), kBlack);
    EXPECT_EQ(c.pixel({2, 0}), kInvalidPixel);

    win32::Win32OffscreenImage target(3, 3);
    // Drawn at (1, 1), the source pixel (1, 0) arrives at (2, 1) and the source's black (0, 0) at
    // (1, 1).
    target.canvas().draw({1, 1}, image);
    EXPECT_EQ(target.canvas().pixel({2, 1}), 0x123456u);
    EXPECT_EQ(target.canvas().pixel({1, 1}), kBlack);
}

TEST(Win32Canvas, TextCellIsOpaqueInTheBrushColourWithGlyphsInTheFontColour) {
    FontSpec font;
    font.colour = kRed;
    win32::Win32OffscreenImage image(60, 20);
    Canvas& c = image.canvas();
    c.setFont(font);
    // Measured after setFont, since the extent depends on the font. The two size checks make sure
    // that the loop below has a real cell to look at.
    const Size extent = c.textExtent("Hello");
    ASSERT_GT(extent.width, 10);
    ASSERT_GT(extent.height, 5);
    c.setBrushColour(kBlue);
    c.textOut({0, 0}, "Hello");
    int red = 0, other = 0;
    for (int y = 0; y < extent.height; ++y)
        for (int x = 0; x < extent.width; ++x) {
            const Colour p = c.pixel({x, y});
            if (p == kRed) ++red;
            else if (p != kBlue) ++other;
        }
    EXPECT_GT(red, 10);
    // "MS Sans Serif" is a bitmap font: no smoothed glyph edges.
    EXPECT_EQ(other, 0);
    // The cell ends before extent.width, so the first column to its right keeps the black of the
    // new image.
    EXPECT_EQ(c.pixel({extent.width, 0}), kBlack);
}

// The bar painted by its control onto an image of its own size, read back
// pixel by pixel.
class Win32ProgressPaint : public ::testing::Test {
protected:
    // The bar is built on the control, so the control is declared first and outlives it.
    Win32ProgressPaint() : control(nullptr), bar(control) {
        control.setBounds(0, 0, 240, 20);
        control.place({0, 0}, {0, 0, 240, 20});
        bar.SetBorderColor(kGrey);
        bar.SetFromColor(kYellow);
        bar.SetToColor(kRed);
    }

    // Each call replaces the image with a new one, so nothing of an earlier painting can hide a
    // pixel left out by this one. The returned reference holds until the next call.
    win32::Win32OffscreenImage& paint() {
        shot.emplace(control.width(), control.height());
        control.paintOn(shot->imageDc());
        return *shot;
    }

    win32::Win32GraphicControl control;
    TProgress bar;
    std::optional<win32::Win32OffscreenImage> shot;
};

TEST_F(Win32ProgressPaint, BorderBackgroundAndGradientColumns) {
    bar.SetBackColor(0xFFFFFF);
    // Pairs of progress and last filled column. Inside the border lie 238 columns: 25 percent is
    // 59.5 and gives 60, 75 percent is 178.5 and gives 178, so halves go to the even number. A
    // progress below zero fills nothing.
    for (const auto& [progress, filled] : {std::pair{25, 60}, {75, 178}, {100, 238}, {-5, 0}}) {
        SCOPED_TRACE(progress);
        bar.SetProgress(progress);
        Canvas& c = paint().canvas();
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 240; ++x) {
                const bool border = x == 0 || y == 0 || x == 239 || y == 19;
                // The gradient spans the full width of 240 whatever the progress, so a column has
                // the same colour at 25 as at 100.
                const Colour expected = border        ? kGrey
                                        : x <= filled ? ColumnColour(x, 240, kYellow, kRed)
                                                      : 0xFFFFFF;
                // Stops at the first wrong pixel, where going on could report up to 4800 for one
                // progress value.
                ASSERT_EQ(c.pixel({x, y}), expected) << "pixel " << x << "," << y;
            }
    }
}

TEST_F(Win32ProgressPaint, BlackTextShowsASystemTextColourDrawsNone) {
    bar.SetBackColor(0xFFFFFF);
    // Without a filled part the inside is white, so black pixels there can come only from the
    // text.
    bar.SetProgress(0);
    bar.SetText("Opening INI file...");
    // Paints afresh on each call, with the font set at that moment, and leaves the border out of
    // the count.
    const auto blackPixels = [&] {
        int count = 0;
        Canvas& c = paint().canvas();
        for (int y = 1; y < 19; ++y)
            for (int x = 1; x < 239; ++x) count += c.pixel({x, y}) == kBlack;
        return count;
    };
    FontSpec font;
    font.colour = kBlack;
    bar.SetTextFont(font);
    EXPECT_GT(blackPixels(), 30);
    font.colour = kSystemColourFlag | 8;  // clWindowText, black in the default scheme
    bar.SetTextFont(font);
    EXPECT_EQ(blackPixels(), 0);
}

}  // namespace
}  // namespace mendrix
