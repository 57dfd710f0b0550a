// Pictures as DIB sections: decoded pixels, BMP files Windows reads, icons.
#include "platform/win32/win32_bitmap_loader.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/error.h"
#include "platform/types.h"
#include "platform/win32/win32_bitmap.h"
#include "support/temp_dir.h"

namespace mendrix {
namespace {

// Takes the COLORREF apart and rebuilds it with rgb, so the tests compare in the program's own
// Colour. GetPixel returns CLR_INVALID outside the bitmap, whose bytes read as white; a test that
// expects white must therefore check the size first.
Colour pixelOf(const Bitmap& bitmap, int x, int y) {
    const COLORREF c = GetPixel(win32::DcOf(&bitmap), x, y);
    return rgb(GetRValue(c), GetGValue(c), GetBValue(c));
}

// Appends the value lowest byte first, as BMP and ICO files store it: 0xFFFF0000 becomes 00 00 FF
// FF, which is blue, green, red and alpha of an opaque red pixel.
void put32(std::string& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out += char((v >> (8 * i)) & 0xFF);
}

// A 16 x 16 icon of 32 bits per pixel, opaque red throughout.
std::string redIcon() {
    // The image is built before the directory in front of it, because the directory entry holds
    // its length.
    std::string image;
    put32(image, 40);
    put32(image, 16);
    put32(image, 32);  // the colour and the mask stacked
    // One plane and 32 bits per pixel, two bytes each; the six zero fields that follow complete
    // the 40 bytes of the header.
    image += {char(1), char(0), char(32), char(0)};
    for (int i = 0; i < 6; ++i) put32(image, 0);
    for (int i = 0; i < 16 * 16; ++i) put32(image, 0xFFFF0000);
    // The mask has one bit per pixel: 16 bits are 2 bytes, padded to 4 for each of 16 rows. Zero
    // bits leave the pixels opaque.
    image += std::string(16 * 4, '\0');
    // The icon directory: reserved 0, type 1 for an icon, one image.
    std::string file = {0, 0, 1, 0, 1, 0};
    file += {char(16), char(16), char(0), char(0), char(1), char(0), char(32), char(0)};
    // 40 header bytes, 1024 of pixels and 64 of mask make 1128.
    put32(file, uint32_t(image.size()));
    // The image starts behind the 6-byte directory and its single 16-byte entry.
    put32(file, 22);
    return file + image;
}

// A bottom-up 24-bit BMP of 2 x 2: red, green on the top row, blue, white below.
std::string smallBmp() {
    std::string pixels;
    // Each pixel written 0xRRGGBB, stored blue first; rows padded to 4 bytes.
    const auto row = [&](std::initializer_list<uint32_t> rgbs) {
        for (uint32_t v : rgbs) pixels += {char(v & 0xFF), char((v >> 8) & 0xFF), char(v >> 16)};
        // Two pixels take 6 bytes, so 2 more reach the next multiple of 4.
        pixels += std::string(2, '\0');
    };
    row({0x0000FF, 0xFFFFFF});  // the bottom row comes first
    row({0xFF0000, 0x00FF00});
    std::string file = "BM";
    // The headers take 14 + 40 = 54 bytes and the two rows 16, so the file is 70 bytes long.
    put32(file, uint32_t(54 + pixels.size()));
    put32(file, 0);
    put32(file, 54);
    put32(file, 40);
    put32(file, 2);
    put32(file, 2);
    file += {char(1), char(0), char(24), char(0)};
    for (int i = 0; i < 6; ++i) put32(file, 0);
    return file + pixels;
}

TEST(Win32BitmapLoader, DecodedPixelsKeepTheirColoursRgbAndGrey) {
    win32::Win32BitmapLoader loader;
    // Width, height, channels, then the bytes in the order red, green, blue.
    PixelBuffer rgbPixels{2, 1, 3, {0x12, 0x34, 0x56, 0xFF, 0x00, 0x80}};
    const BitmapPtr colour = loader.fromPixels(std::move(rgbPixels));
    EXPECT_EQ(colour->width(), 2);
    EXPECT_EQ(colour->height(), 1);
    EXPECT_EQ(pixelOf(*colour, 0, 0), rgb(0x12, 0x34, 0x56));
    EXPECT_EQ(pixelOf(*colour, 1, 0), rgb(0xFF, 0x00, 0x80));

    // With one channel, each byte must come out as red, green and blue alike.
    PixelBuffer greyPixels{1, 2, 1, {0x40, 0xC0}};
    const BitmapPtr grey = loader.fromPixels(std::move(greyPixels));
    EXPECT_EQ(pixelOf(*grey, 0, 1), rgb(0xC0, 0xC0, 0xC0));

    // 2 x 2 pixels of 3 channels need 12 bytes; with 3 the loader must throw and not read past the
    // end.
    PixelBuffer wrongSize{2, 2, 3, {1, 2, 3}};
    EXPECT_THROW(loader.fromPixels(std::move(wrongSize)), Error);
}

TEST(Win32BitmapLoader, ReadsABmpFileAndRefusesWhatIsNoBitmap) {
    test::TempDir dir;
    const std::string good = (dir / "skin.bmp").string();
    const std::string bad = (dir / "photo.bmp").string();
    test::writeFile(good, smallBmp());
    // The space after \xE0 ends the hex escape, which would otherwise take in any hex digit that
    // followed.
    test::writeFile(bad, "\xFF\xD8\xFF\xE0 not a bitmap at all");
    win32::Win32BitmapLoader loader;
    const BitmapPtr bitmap = loader.loadBmp(good);
    ASSERT_EQ(bitmap->width(), 2);
    ASSERT_EQ(bitmap->height(), 2);
    EXPECT_EQ(pixelOf(*bitmap, 0, 0), rgb(255, 0, 0));
    EXPECT_EQ(pixelOf(*bitmap, 1, 0), rgb(0, 255, 0));
    EXPECT_EQ(pixelOf(*bitmap, 0, 1), rgb(0, 0, 255));
    EXPECT_EQ(pixelOf(*bitmap, 1, 1), rgb(255, 255, 255));
    // Caught by hand and not with EXPECT_THROW, because the message is compared too.
    try {
        loader.loadBmp(bad);
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_STREQ(e.what(), "Bitmap image is not valid");
    }
}

TEST(Win32BitmapLoader, AnIconShowsAtItsOwnSizeAndABitmapIsNoIcon) {
    test::TempDir dir;
    const std::string icon = (dir / "disc.ico").string();
    const std::string bmp = (dir / "disc.bmp").string();
    test::writeFile(icon, redIcon());
    test::writeFile(bmp, smallBmp());
    win32::Win32BitmapLoader loader;
    const BitmapPtr bitmap = loader.loadIcon(icon);
    // The header inside the icon says 32 rows, so a height of 16 shows that the mask half is not
    // counted.
    ASSERT_EQ(bitmap->width(), 16);
    ASSERT_EQ(bitmap->height(), 16);
    EXPECT_EQ(pixelOf(*bitmap, 8, 8), rgb(255, 0, 0));
    // The file is a well-formed bitmap, so it is refused for not being an icon and not for being
    // damaged.
    EXPECT_THROW(loader.loadIcon(bmp), Error);
}

}  // namespace
}  // namespace mendrix
