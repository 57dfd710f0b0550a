// Picture files through the Windows Imaging Component: the layout preview
// written as PNG and read back pixel by pixel, and files that are no picture.
#include <gtest/gtest.h>

#include "platform/types.h"
#include "platform/win32/win32_picture_pixels.h"
#include "platform/win32/win32_preview_painter.h"
#include "support/temp_dir.h"

namespace mendrix {
namespace {

constexpr Colour kRed = 0x0000FF, kBlue = 0xFF0000;

// Turns a Colour, with red in its lowest byte, into opaque 0xAARRGGBB: kRed, 0x0000FF, becomes
// 0xFFFF0000.
uint32_t argbOf(Colour c) { return 0xFF000000u | (uint32_t(redOf(c)) << 16) | (uint32_t(greenOf(c)) << 8) | blueOf(c); }

TEST(Win32PictureFiles, APreviewSavedAsPngReadsBackWithItsMarks) {
    test::TempDir dir;
    const std::string png = (dir / "preview.png").string();
    win32::Win32PreviewPainter painter;
    painter.begin(nullptr, 8, 6);
    // The right and bottom edges are exclusive, so the mark covers columns 1 to 4 and rows 1 to 3.
    // Hence (1, 1) and (4, 3) are corners of the red outline, (2, 2) lies in the blue fill, and
    // (5, 4) is already outside.
    painter.rectangle({1, 1, 5, 4}, kRed, kBlue, 255);
    ASSERT_TRUE(painter.savePng(png));

    win32::Win32PicturePixelsLoader loader;
    std::string whyNot;
    const auto pixels = loader.load(png, whyNot);
    ASSERT_TRUE(pixels) << whyNot;
    ASSERT_EQ(pixels->width, 8);
    ASSERT_EQ(pixels->height, 6);
    EXPECT_FALSE(pixels->hasAlpha);
    // The pixels are stored row by row from the top, 8 to a row.
    const auto at = [&](int x, int y) { return pixels->argb[size_t(y) * 8 + size_t(x)]; };
    EXPECT_EQ(at(0, 0), 0xFF808080u);  // no picture: neutral grey
    EXPECT_EQ(at(1, 1), argbOf(kRed));
    EXPECT_EQ(at(4, 3), argbOf(kRed));
    EXPECT_EQ(at(2, 2), argbOf(kBlue));
    EXPECT_EQ(at(5, 4), 0xFF808080u);
}

TEST(Win32PictureFiles, AFileThatIsNoPictureSaysWhy) {
    test::TempDir dir;
    const std::string text = (dir / "notes.png").string();
    test::writeFile(text, "plain words, no picture");
    win32::Win32PicturePixelsLoader loader;
    std::string whyNot;
    EXPECT_FALSE(loader.load(text, whyNot));
    EXPECT_FALSE(whyNot.empty());
    // A file that does not exist gives an empty result like one that cannot be decoded, without an
    // exception.
    EXPECT_FALSE(loader.load((dir / "missing.png").string(), whyNot));
}

}  // namespace
}  // namespace mendrix
