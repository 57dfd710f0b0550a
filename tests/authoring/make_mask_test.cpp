/*
 * Checks how a shape becomes rectangles and how a picture becomes a mask file. A shape is given as
 * a function of x and y; expectExactCover lays the rectangles back onto a grid and compares it
 * with that function, so a test fixes the shape and not the choice of rectangles. The MakeMaskMain
 * tests save pictures with Qt in a temporary folder, run the command, and judge its status, its
 * messages and the files it leaves.
 */
#include "authoring/make_mask.h"

#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>
#include <functional>
#include <sstream>

#include "platform/qt/qt_picture_pixels.h"
#include "skin/region_data.h"
#include "support/child_process.h"
#include "support/temp_dir.h"

namespace mendrix::test {
namespace {


// How often each pixel of a width x height area is covered by the rectangles.
std::vector<int> coverage(const std::vector<Rect>& rects, int32_t width, int32_t height) {
    std::vector<int> count(size_t(width * height), 0);
    for (const Rect& r : rects)
        for (int32_t y = r.top; y < r.bottom; ++y)
            for (int32_t x = r.left; x < r.right; ++x) {
                // ASSERT needs a function that returns void, so a pixel outside the area is only
                // reported here and the next line has to guard the write.
                EXPECT_TRUE(x >= 0 && x < width && y >= 0 && y < height) << "pixel " << x << "," << y;
                if (x >= 0 && x < width && y >= 0 && y < height) ++count[size_t(y * width + x)];
            }
    return count;
}

// Every inside pixel covered exactly once, no other pixel covered.
void expectExactCover(const std::vector<Rect>& rects, int32_t width, int32_t height,
                      const std::function<bool(int32_t, int32_t)>& inside) {
    // A gap counts 0 and an overlap 2 or more. ASSERT leaves only this function, at the first
    // wrong pixel; the calling test goes on.
    const auto count = coverage(rects, width, height);
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x)
            ASSERT_EQ(count[size_t(y * width + x)], inside(x, y) ? 1 : 0) << "pixel " << x << "," << y;
}

struct ShapeCase {
    const char* name;
    std::vector<std::string> rows;  // '#' inside
    size_t rects;
};

TEST(CoverageRects, CoversShapesExactlyWithFewRectangles) {
    // The counts expect runs with the same ends in adjoining rows to be joined: the ring needs its
    // top row, two sides and bottom row, so 4. A gap row ends a rectangle. In the last shape the
    // right column stays one rectangle although a new run starts to its left.
    const ShapeCase cases[] = {
        {"empty", {"...", "..."}, 0},
        {"whole area", {"###", "###"}, 1},
        {"rectangle", {"....", ".##.", ".##.", "...."}, 1},
        {"L", {"#..", "#..", "###"}, 2},
        {"U", {"#.#", "#.#", "###"}, 3},
        {"ring", {"#####", "#...#", "#...#", "#####"}, 4},
        {"same extent after a gap row", {".##", "...", ".##"}, 2},
        {"shifted runs", {"##..", ".##.", "..##"}, 3},
        {"runs on the right edge", {"..#", "..#", "#.#"}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto width = int32_t(c.rows[0].size());
        const auto height = int32_t(c.rows.size());
        const auto inside = [&](int32_t x, int32_t y) { return c.rows[size_t(y)][size_t(x)] == '#'; };
        const auto rects = CoverageRects(width, height, inside);
        expectExactCover(rects, width, height, inside);
        // One rectangle per pixel would also be an exact cover; the count shows that runs were
        // joined.
        EXPECT_EQ(rects.size(), c.rects);
    }
}

constexpr int32_t kW = 40;
constexpr int32_t kH = 30;

// Both limits belong to the ring: (26, 15) gives 36 and is inside, (25, 15) gives 25 and lies in
// the hole. It spans x 8 to 32 and y 3 to 27, which leaves the top-left pixel to the background.
bool inRing(int32_t x, int32_t y) {
    const int32_t d = (x - 20) * (x - 20) + (y - 15) * (y - 15);
    return d >= 36 && d <= 144;
}

struct PictureCase {
    const char* name;
    const char* file;
    QImage::Format format;
    std::function<QRgb(int32_t, int32_t)> pixel;
    std::vector<std::string> extraArgs;
    std::function<bool(int32_t, int32_t)> inside;
};

TEST(MakeMaskMain, MaskFileHoldsExactlyTheInsidePixels) {
    const QRgb white = qRgb(255, 255, 255), red = qRgb(255, 0, 0), green = qRgb(0, 255, 0);
    // The red corner covers the top-left pixel, so a background taken from there instead of from
    // --key would give a wrong mask.
    const auto redCorner = [](int32_t x, int32_t y) { return x < 3 && y < 3; };
    // In the third picture the ring's alpha is 128 in even columns and 127 in odd ones, so only
    // the even ones stay; the red around it stays too, although the top-left pixel is red. In the
    // fourth, the ring starts at x = 8, inside the green part, so alpha must cut pixels that the
    // key would keep.
    const PictureCase cases[] = {
        {"background from the top-left pixel", "ring.bmp", QImage::Format_RGB32,
         [&](int32_t x, int32_t y) { return inRing(x, y) ? qRgb(0, 0, 200) : white; }, {}, inRing},
        {"--key names the background", "key.png", QImage::Format_RGB32,
         [&](int32_t x, int32_t y) { return redCorner(x, y) ? red : inRing(x, y) ? qRgb(9, 9, 9) : green; },
         {"--key", "00ff00"},
         [&](int32_t x, int32_t y) { return redCorner(x, y) || inRing(x, y); }},
        {"alpha: opaque from 128, colours all kept", "alpha.png", QImage::Format_ARGB32,
         [&](int32_t x, int32_t y) {
             return inRing(x, y) ? qRgba(0, 0, 0, x % 2 ? 127 : 128) : qRgba(255, 0, 0, 255);
         },
         {},
         [](int32_t x, int32_t y) { return !inRing(x, y) || x % 2 == 0; }},
        {"alpha and --key together", "alphakey.png", QImage::Format_ARGB32,
         [&](int32_t x, int32_t y) { return inRing(x, y) ? qRgba(0, 0, 0, 0) : x < 10 ? green : red; },
         {"--key", "FF0000"},
         [](int32_t x, int32_t y) { return !inRing(x, y) && x < 10; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir dir;
        QImage image(kW, kH, c.format);
        for (int32_t y = 0; y < kH; ++y)
            for (int32_t x = 0; x < kW; ++x) image.setPixel(x, y, c.pixel(x, y));
        ASSERT_TRUE(image.save(QString::fromStdString((dir / c.file).string())));

        std::vector<std::string> args{"--make-mask", (dir / c.file).string(), "-o", (dir / "menu.MSK").string()};
        args.insert(args.end(), c.extraArgs.begin(), c.extraArgs.end());
        qt::QtPicturePixelsLoader loader;
        std::ostringstream err;
        ASSERT_EQ(MakeMaskMain(args, loader, err), 0) << err.str();
        EXPECT_EQ(err.str(), "");

        const std::string bytes = test::readFile((dir / "menu.MSK").string());
        const auto rects = ParseRegionData(bytes);
        ASSERT_TRUE(rects.has_value());
        expectExactCover(*rects, kW, kH, c.inside);
        // The size leaves no room for extra bytes: 3 rectangles make 32 + 48 = 80.
        EXPECT_EQ(bytes.size(), 32 + 16 * rects->size());
    }
}

// The mask of a magenta-keyed picture is the same whether the picture is
// stored with 24 bits (Qt writes it) or 16 (ImageMagick writes it).
TEST(MakeMaskMain, SixteenBitPictureCutsTheSameShapeAsItsTwentyFourBitTwin) {
    if (!test::onPath("convert")) GTEST_SKIP() << "ImageMagick not installed";
    test::TempDir dir;
    QImage image(kW, kH, QImage::Format_RGB32);
    // Each channel is 0 or 255, the ends of its range, so storing it in 5 or 6 bits loses nothing
    // and the key can still match.
    for (int32_t y = 0; y < kH; ++y)
        for (int32_t x = 0; x < kW; ++x) image.setPixel(x, y, inRing(x, y) ? qRgb(0, 0, 255) : qRgb(255, 0, 255));
    const std::string twin = (dir / "twin24.bmp").string();
    ASSERT_TRUE(image.save(QString::fromStdString(twin)));
    std::string mask24;
    // The 24-bit round has to come first: it fills mask24, which the RGB555 and RGB565 rounds
    // compare with.
    for (const char* subtype : {"", "RGB555", "RGB565"}) {
        SCOPED_TRACE(*subtype ? subtype : "24 bits");
        std::string picture = twin;
        if (*subtype) {
            picture = (dir / (std::string(subtype) + ".bmp")).string();
            const auto r = test::runProcess({"convert", {twin, "-type", "TrueColor", "-define",
                                                         std::string("bmp:subtype=") + subtype, picture}, {}, {}}, std::chrono::seconds(60));
            ASSERT_TRUE(r.succeeded()) << r.err;
            // Byte 28 of a BMP file is the low byte of its bits per pixel. Without this check a
            // picture that convert left at 24 bits would pass unnoticed.
            ASSERT_EQ(test::readFile(picture)[28], 16);
        }
        qt::QtPicturePixelsLoader loader;
        std::ostringstream err;
        const std::string out = (dir / "menu.MSK").string();
        ASSERT_EQ(MakeMaskMain({"--make-mask", picture, "-o", out, "--key", "FF00FF"}, loader, err), 0) << err.str();
        EXPECT_EQ(err.str(), "");
        const std::string mask = test::readFile(out);
        if (!*subtype) {
            mask24 = mask;
            const auto rects = ParseRegionData(mask);
            ASSERT_TRUE(rects.has_value());
            expectExactCover(*rects, kW, kH, inRing);
        } else {
            EXPECT_EQ(mask, mask24);
        }
    }
}

TEST(MakeMaskMain, PictureOfOnlyTheKeyColourGivesAnEmptyMaskWithAWarning) {
    test::TempDir dir;
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(qRgb(1, 2, 3));
    ASSERT_TRUE(image.save(QString::fromStdString((dir / "flat.png").string())));
    qt::QtPicturePixelsLoader loader;
    std::ostringstream err;
    // Without --key the top-left pixel names the background, here the whole picture. That is no
    // error: the status is 0 and the file is written.
    EXPECT_EQ(MakeMaskMain({"--make-mask", (dir / "flat.png").string(), "-o", (dir / "m.msk").string()}, loader, err), 0);
    EXPECT_EQ(test::readFile((dir / "m.msk").string()), WriteRegionData({}));
    EXPECT_NE(err.str().find("warning"), std::string::npos);
}

TEST(MakeMaskMain, RefusesBadRequestsWithOneLineAndWritesNothing) {
    test::TempDir dir;
    const std::string picture = (dir / "p.png").string();
    QImage small(4, 4, QImage::Format_RGB32);
    small.fill(Qt::white);
    ASSERT_TRUE(small.save(QString::fromStdString(picture)));
    QImage wide(16385, 1, QImage::Format_RGB32);
    wide.fill(Qt::black);
    ASSERT_TRUE(wide.save(QString::fromStdString((dir / "wide.png").string())));
    test::writeFile(dir / "text.png", "not a picture");
    const std::string out = (dir / "out.msk").string();
    struct Case {
        std::vector<std::string> args;
        int status;
        const char* mentions;
    };
    // Status 2 stands for arguments that are refused, including an output that is the picture
    // itself; status 1 for files that cannot be read, used or written. The last case names a
    // folder that does not exist.
    const Case cases[] = {
        {{"--make-mask"}, 2, "no picture"},
        {{"--make-mask", picture}, 2, "-o"},
        {{"--make-mask", picture, "-o"}, 2, "-o"},
        {{"--make-mask", picture, "-o", out, "--key"}, 2, "--key"},
        {{"--make-mask", picture, "-o", out, "--key", "12345"}, 2, "12345"},
        {{"--make-mask", picture, "-o", out, "--key", "00GG00"}, 2, "00GG00"},
        {{"--make-mask", picture, "-o", out, "-x"}, 2, "-x"},
        {{"--make-mask", picture, picture, "-o", out}, 2, "more than one"},
        {{"--make-mask", picture, "-o", picture}, 2, "overwrite"},
        {{"--make-mask", (dir / "missing.png").string(), "-o", out}, 1, "missing.png"},
        {{"--make-mask", (dir / "text.png").string(), "-o", out}, 1, "text.png"},
        {{"--make-mask", (dir / "wide.png").string(), "-o", out}, 1, "too large"},
        {{"--make-mask", picture, "-o", (dir / "no/such/dir.msk").string()}, 1, "dir.msk"},
    };
    const std::string pictureBytes = test::readFile(picture);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.size() > 1 ? c.args.back() : "no arguments");
        qt::QtPicturePixelsLoader loader;
        std::ostringstream err;
        EXPECT_EQ(MakeMaskMain(c.args, loader, err), c.status);
        const std::string text = err.str();
        // Searching backwards from position 0 matches only a prefix. The first line break must be
        // the last character, so there is exactly one line. An empty text would pass that second
        // check, as both sides become npos, but it fails the first.
        EXPECT_EQ(text.rfind("mendrix: ", 0), 0u) << text;
        EXPECT_EQ(text.find('\n'), text.size() - 1) << text;
        EXPECT_NE(text.find(c.mentions), std::string::npos) << text;
        EXPECT_FALSE(std::filesystem::exists(out));
        EXPECT_EQ(test::readFile(picture), pictureBytes);
    }
}

}  // namespace
}  // namespace mendrix::test
