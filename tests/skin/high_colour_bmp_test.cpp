/*
 * Checks the decoding of 16-bit bitmaps into 32-bit pixels. Bitmaps built byte by byte pin down
 * the channel arithmetic, row order, padding and refusals. Files written by ImageMagick then go
 * through the skin loader as a whole, and those tests are skipped where the tool is not installed.
 */
#include "skin/high_colour_bmp.h"

#include <gtest/gtest.h>

#include <QImage>

#include "platform/qt/qt_bitmap.h"
#include "platform/qt/qt_bitmap_loader.h"
#include "skin/skin_image.h"
#include "support/child_process.h"
#include "support/temp_dir.h"

namespace mendrix::test {
namespace {

std::string le(uint32_t v, int bytes) {
    std::string out;
    for (int i = 0; i < bytes; ++i) out.push_back(char((v >> (8 * i)) & 0xFF));
    return out;
}

// A bottom-up (or, with a negative height, top-down) 16-bit bitmap of the
// pixel words given top row first, with a 40-byte header; `masks` empty
// for the plain 5-5-5 form, else written after the header.
std::string bmp16(int32_t width, const std::vector<std::vector<uint16_t>>& rows, std::vector<uint32_t> masks = {},
                  bool topDown = false) {
    const auto height = int32_t(rows.size());
    // No masks means compression 0, three masks 3, and four, with one for alpha, 6.
    const uint32_t compression = masks.empty() ? 0 : masks.size() == 4 ? 6 : 3;
    // The masks lie between the headers and the pixels: three move the pixels to byte 66, four to
    // byte 70.
    const uint32_t offset = 54 + 4 * uint32_t(masks.size());
    std::string pixels;
    for (int32_t y = 0; y < height; ++y) {
        // Rows are given top first, so a bottom-up file takes the last one first.
        const auto& row = rows[size_t(topDown ? y : height - 1 - y)];
        // The padding can go by the total size because each row starts at a multiple of 4: three
        // pixels take 6 bytes and get 2 more.
        for (const uint16_t p : row) pixels += le(p, 2);
        while (pixels.size() % 4) pixels += '\0';
    }
    std::string file = "BM" + le(offset + uint32_t(pixels.size()), 4) + le(0, 4) + le(offset, 4);
    // A negative height marks the rows as stored top-down.
    file += le(40, 4) + le(uint32_t(width), 4) + le(uint32_t(topDown ? -height : height), 4) + le(1, 2) + le(16, 2);
    file += le(compression, 4) + le(uint32_t(pixels.size()), 4) + le(2835, 4) + le(2835, 4) + le(0, 4) + le(0, 4);
    for (const uint32_t m : masks) file += le(m, 4);
    return file + pixels;
}

struct DecodeCase {
    const char* name;
    std::string file;
    std::vector<uint32_t> argb;  // top row first
    bool hasAlpha = false;
};

// A channel is widened by shifting it to the top of the byte and filling the low bits with its own
// high bits. In 5-6-5, 0x8410 holds 16, 32 and 16: red and blue give 128 + 4 = 0x84, green 128 + 2
// = 0x82. A full channel thus becomes 0xFF and not 0xF8. A pixel with alpha 0 keeps its colour, as
// 0x0FFF shows.
TEST(DecodeHighColourBmp, WidensEveryChannelByRepeatingItsBits) {
    // Masks are listed red, green, blue, and alpha last where there is one.
    const std::vector<uint32_t> rgb565 = {0xF800, 0x07E0, 0x001F};
    const DecodeCase cases[] = {
        {"5-5-5 white, magenta, black, one step",
         bmp16(4, {{0x7FFF, 0x7C1F, 0x0000, 0x0421}}),
         {0xFFFFFFFF, 0xFFFF00FF, 0xFF000000, 0xFF080808}},
        {"5-6-5 full channels", bmp16(3, {{0xF800, 0x07E0, 0x001F}}, rgb565),
         {0xFFFF0000, 0xFF00FF00, 0xFF0000FF}},
        {"5-6-5 middle values", bmp16(2, {{0x8410, 0x0020}}, rgb565), {0xFF848284, 0xFF000400}},
        {"4-4-4-4 alpha", bmp16(2, {{0xF8C4, 0x0FFF}}, {0x0F00, 0x00F0, 0x000F, 0xF000}),
         {0xFF88CC44, 0x00FFFFFF}, true},
        {"rows bottom-up, odd width padded", bmp16(1, {{0x7C00}, {0x001F}}), {0xFFFF0000, 0xFF0000FF}},
        {"rows top-down", bmp16(1, {{0x7C00}, {0x001F}}, {}, true), {0xFFFF0000, 0xFF0000FF}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(HighColourBmpLength(c.file).has_value());
        const auto pixels = DecodeHighColourBmp(c.file);
        ASSERT_TRUE(pixels.has_value());
        EXPECT_EQ(pixels->hasAlpha, c.hasAlpha);
        EXPECT_EQ(size_t(pixels->width) * size_t(pixels->height), c.argb.size());
        EXPECT_EQ(pixels->argb, c.argb);
    }
}

TEST(DecodeHighColourBmp, LeavesOtherBitmapsToTheirReaderAndRefusesCutPixels) {
    // 54 header bytes and two rows of 8 make a file of 70 bytes.
    const std::string good = bmp16(4, {{1, 2, 3, 4}, {5, 6, 7, 8}});
    std::string twentyFour = good;
    // Byte 28 is the low byte of the bits per pixel.
    twentyFour[28] = 24;
    std::string runLength = good;
    // Byte 30 is the low byte of the compression.
    runLength[30] = 1;
    std::string huge = good;
    // Bytes 18 to 21 hold the width, which now claims far more pixels than the file has.
    huge.replace(18, 4, le(100000, 4));
    for (const std::string& other : {twentyFour, runLength, huge, std::string("BM"), good.substr(0, 40)})
        EXPECT_EQ(HighColourBmpLength(other), std::nullopt);
    EXPECT_EQ(HighColourBmpLength(good), good.size());
    // One pixel byte is missing, so there must be no result rather than a partly filled picture.
    EXPECT_EQ(DecodeHighColourBmp(good.substr(0, good.size() - 1)), std::nullopt);
}

// Real files: ImageMagick writes 16-bit bitmaps with the masks in a V5 header.
class HighColourFiles : public ::testing::Test {
protected:
    // A skip in SetUp keeps the test body from running at all.
    void SetUp() override {
        if (!test::onPath("convert")) GTEST_SKIP() << "ImageMagick not installed";
    }
    // The picture of `colours` (top row first, one column per colour) in a
    // 16-bit bitmap of the given ImageMagick subtype.
    std::string write16(const std::string& name, const std::vector<QRgb>& colours, const char* subtype) {
        // Both rows are the same, so the check does not depend on the row order.
        QImage image(int(colours.size()), 2, QImage::Format_RGB32);
        for (int x = 0; x < image.width(); ++x)
            for (int y = 0; y < 2; ++y) image.setPixel(x, y, colours[size_t(x)]);
        const std::string png = (dir / (name + ".png")).string(), bmp = (dir / (name + ".bmp")).string();
        // EXPECT and not ASSERT, since a fatal assertion cannot be used in a function that returns
        // a value.
        EXPECT_TRUE(image.save(QString::fromStdString(png)));
        // The TrueColor type keeps ImageMagick from choosing a palette or grey form for so few
        // colours.
        const auto r = test::runProcess(
            {"convert", {png, "-type", "TrueColor", "-define", std::string("bmp:subtype=") + subtype, bmp}, {}, {}}, std::chrono::seconds(60));
        EXPECT_TRUE(r.succeeded()) << r.err;
        return bmp;
    }
    test::TempDir dir;
};

TEST_F(HighColourFiles, SkinShowsFullIntensityChannelsAsFF) {
    qt::QtBitmapLoader loader;
    // Channels are 0 or 255 throughout, values that survive 5 or 6 bits exactly, so the comparison
    // below needs no tolerance.
    const std::vector<QRgb> colours = {qRgb(255, 255, 255), qRgb(255, 0, 255), qRgb(255, 0, 0), qRgb(0, 255, 0),
                                       qRgb(0, 0, 255)};
    for (const char* subtype : {"RGB555", "RGB565"}) {
        SCOPED_TRACE(subtype);
        const BitmapPtr skin = LoadSkinImage(write16(subtype, colours, subtype), loader);
        const QImage& image = dynamic_cast<const qt::QtBitmap&>(*skin).image();
        ASSERT_EQ(image.width(), int(colours.size()));
        for (int x = 0; x < image.width(); ++x) EXPECT_EQ(image.pixel(x, 1), colours[size_t(x)]) << "column " << x;
    }
}

}  // namespace
}  // namespace mendrix::test
