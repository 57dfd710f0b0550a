/*
 * Exercises the region parser, the region writer and the steps that turn a mask file or a list of
 * points into a window shape. Input blocks are assembled field by field, so a test can falsify one
 * header value and leave the rest intact. The tests that shape a window hand over a recording
 * window and then read back the order of the calls and the rectangles or polygon it received.
 * Tests that need real files share a fixture that makes a folder before each test and removes it
 * afterwards.
 */
#include "skin/window_shape.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/error.h"
#include "recording_window.h"
#include "skin/region_data.h"

namespace mendrix::test {
namespace {

namespace fs = std::filesystem;
using test::Call;
using test::CallRecordingWindow;

// Shifting instead of copying memory puts the least significant byte first on any host. Negative
// coordinates arrive cast to unsigned, so -5 is written as 0xFFFFFFFB, its two's complement form.
void put32(std::string& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(char((v >> (8 * i)) & 0xFF));
}

// A region block as Windows writes one; `count` overrides the rectangle count.
std::string regionBlock(const std::vector<Rect>& rects, std::optional<uint32_t> count = {},
                        uint32_t headerSize = 32, uint32_t type = 1) {
    std::string out;
    put32(out, headerSize);
    put32(out, type);
    put32(out, count.value_or(uint32_t(rects.size())));
    // The byte size always follows the real rectangles, even when `count` is overridden. With two
    // rectangles and a count of 3 the block still says 32 bytes here, so only the count is false.
    put32(out, uint32_t(rects.size() * 16));
    // The four bounds fields stay zero, which makes the header 8 fields of 4 bytes, 32 in all.
    // Blocks that parse despite this show that the bounds do not limit the rectangles.
    for (int i = 0; i < 4; ++i) put32(out, 0);
    for (const Rect& r : rects) {
        put32(out, uint32_t(r.left));
        put32(out, uint32_t(r.top));
        put32(out, uint32_t(r.right));
        put32(out, uint32_t(r.bottom));
    }
    return out;
}

TEST(ParseRegionData, ReadsTheRectanglesOfAValidBlock) {
    const std::vector<Rect> one = {{10, 20, 110, 70}};
    const std::vector<Rect> several = {{0, 0, 640, 40}, {-5, 40, 300, 460}, {300, 100, 640, 460}};
    EXPECT_EQ(ParseRegionData(regionBlock(one)), one);
    EXPECT_EQ(ParseRegionData(regionBlock(several)), several);
    EXPECT_EQ(ParseRegionData(regionBlock(several) + "trailing bytes"), several);
    // A block with no rectangles is valid: the result holds an empty vector, which does not
    // compare equal to the nullopt that refused input gives.
    EXPECT_EQ(ParseRegionData(regionBlock({})), std::vector<Rect>{});
    // Rectangles without area are left out.
    EXPECT_EQ(ParseRegionData(regionBlock({{50, 0, 10, 10}, {0, 0, 10, 10}, {0, 5, 10, 5}})),
              (std::vector<Rect>{{0, 0, 10, 10}}));
    // Coordinates beyond any screen are held where width and height cannot overflow.
    const auto huge = ParseRegionData(regionBlock({{INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX}}));
    // This has to be an ASSERT, because the lines below dereference the result and would read a
    // missing value if the test went on.
    ASSERT_TRUE(huge && huge->size() == 1);
    // Each edge is held within 2^29 either side of zero, so the largest width is 2^29 + 2^29 =
    // 2^30, which fits an int. INT32_MAX - INT32_MIN would not.
    EXPECT_EQ((*huge)[0], (Rect{-(1 << 29), -(1 << 29), 1 << 29, 1 << 29}));
    EXPECT_EQ((*huge)[0].width(), 1 << 30);
}

TEST(ParseRegionData, RefusesWhatIsNotARegionBlock) {
    const std::vector<Rect> two = {{0, 0, 10, 10}, {10, 0, 20, 10}};
    // The valid block is 32 + 2 * 16 = 64 bytes long. Cutting it to 31 leaves the header one byte
    // short, and cutting it to 63 takes the last byte of the second rectangle.
    const std::string valid = regionBlock(two);
    // Each case breaks one thing. The wrapping count is the subtle one: 0x10000001 * 16 is
    // 0x100000010, which becomes 16 in 32 bits and would seem to fit the 32 bytes present, so the
    // size check must not be done in 32-bit arithmetic.
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"short header", valid.substr(0, 31)},
        {"last rectangle cut", valid.substr(0, valid.size() - 1)},
        {"count beyond the bytes", regionBlock(two, 3)},
        {"count near 2^32", regionBlock(two, 0xFFFFFFFFu)},
        {"count times 16 wraps to 32 bits", regionBlock(two, 0x10000001u)},
        {"header size 40", regionBlock(two, {}, 40)},
        {"header size 0", regionBlock(two, {}, 0)},
        {"type 2", regionBlock(two, {}, 32, 2)},
        {"text", std::string(64, 'A')},
    };
    for (const auto& [what, bytes] : cases) EXPECT_EQ(ParseRegionData(bytes), std::nullopt) << what;
}

TEST(WriteRegionData, WritesHeaderBoundsAndRectanglesLittleEndian) {
    // The rectangles are chosen so that the bounds mix both: left -2 and bottom 4 come from the
    // first, top 0 and right 0x106 from the second. A writer that copied either rectangle as the
    // bounds would fail.
    const std::string bytes = WriteRegionData({{-2, 1, 3, 4}, {5, 0, 0x106, 2}});
    // The length is passed explicitly because the text contains zero bytes; without it the string
    // would end at the first one.
    const std::string expected(
        "\x20\0\0\0" "\x01\0\0\0" "\x02\0\0\0" "\x20\0\0\0"                  // size, type, count, array size
        "\xfe\xff\xff\xff" "\0\0\0\0" "\x06\x01\0\0" "\x04\0\0\0"            // bounds
        "\xfe\xff\xff\xff" "\x01\0\0\0" "\x03\0\0\0" "\x04\0\0\0"
        "\x05\0\0\0" "\0\0\0\0" "\x06\x01\0\0" "\x02\0\0\0",
        64);
    EXPECT_EQ(bytes, expected);

    // No rectangles gives a bare header: 8 bytes of size and type, then 24 zero bytes for count,
    // array size and bounds. Parsing it again must give an empty list, not a refusal.
    const std::string empty = WriteRegionData({});
    EXPECT_EQ(empty, std::string("\x20\0\0\0\x01\0\0\0", 8) + std::string(24, '\0'));
    ASSERT_TRUE(ParseRegionData(empty).has_value());
    EXPECT_TRUE(ParseRegionData(empty)->empty());
}

class MaskFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs that run at the same time out of each other's folder.
        // Tests within one process reuse the name, so TearDown must empty it between them.
        dir_ = fs::temp_directory_path() / ("mendrix-mask-" + std::to_string(::getpid()));
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    std::string write(const std::string& name, const std::string& bytes) {
        // The stream is a temporary, destroyed at the end of this statement, so the bytes are
        // flushed and the file closed before the path is returned.
        std::ofstream(dir_ / name, std::ios::binary) << bytes;
        return (dir_ / name).string();
    }
    fs::path dir_;
    CallRecordingWindow window_{640, 460, {0, 0}};
};

TEST_F(MaskFileTest, AValidFileShapesTheWindowWithAClearBackground) {
    const std::vector<Rect> rects = {{0, 0, 200, 100}, {50, 100, 150, 300}};
    LoadMaskRegion(write("menu.MSK", regionBlock(rects)), window_);
    // The size is asserted before indexing. The order matters too: the background is cleared
    // first, then the shape is set.
    ASSERT_EQ(window_.calls.size(), 2u);
    EXPECT_EQ(window_.calls[0].kind, Call::ClearBackground);
    EXPECT_EQ(window_.calls[1].kind, Call::ShapeRects);
    EXPECT_EQ(window_.shapeRects, rects);
}

// Both files can be read, so bad content must neither throw nor touch the window. One window takes
// both loads, so the single check at the end covers them together.
TEST_F(MaskFileTest, InvalidContentLeavesTheWindowAlone) {
    LoadMaskRegion(write("empty.MSK", ""), window_);
    LoadMaskRegion(write("junk.MSK", std::string(100, '\x7f')), window_);
    EXPECT_TRUE(window_.calls.empty());
}

TEST_F(MaskFileTest, AFileThatCannotBeReadRaisesErrorLoadingMask) {
    // Both names exist in the folder but neither can be read as a file: one is a directory, the
    // other a link whose target is absent.
    fs::create_directory(dir_ / "folder.MSK");
    fs::create_symlink(dir_ / "gone", dir_ / "dangling.MSK");
    for (const char* name : {"folder.MSK", "dangling.MSK"}) {
        try {
            LoadMaskRegion((dir_ / name).string(), window_);
            // Reached only when nothing was thrown. It does not end the test, so the other name is
            // still tried.
            ADD_FAILURE() << name << " loaded";
        } catch (const Error& e) {
            EXPECT_STREQ(e.what(), "Error Loading Mask") << name;
        }
    }
    EXPECT_TRUE(window_.calls.empty());
}

TEST(MaskFileFor, ReplacesOrAppendsTheExtension) {
    // Only the last extension of the file name counts: the dot in the folder menu.d is left alone,
    // and setup.old.INI loses just .INI.
    const std::pair<const char*, const char*> cases[] = {
        {"/d/menu/setup.ini", "/d/menu/setup.MSK"},
        {"/d/menu/setup", "/d/menu/setup.MSK"},
        {"/d/menu.d/setup", "/d/menu.d/setup.MSK"},
        {"/d/menu/setup.old.INI", "/d/menu/setup.old.MSK"},
    };
    for (const auto& [config, mask] : cases) EXPECT_EQ(MaskFileFor(config), mask) << config;
}

// Entries as the [CustomPoints] reader leaves them: `given` points, then
// the end mark when there is room for it.
TShapePoints readPoints(int given) {
    TShapePoints points;
    for (int n = 0; n < given; ++n) points.Points[n] = {n * 10, n * 10 + 1};
    if (given < kShapePointSlots) points.Points[given] = {-999, 0};
    // Count includes the end mark, and is capped at the number of slots when no room is left for
    // one. Four points give entries 0 to 3, the mark at 4 and a Count of 5.
    points.Count = uint16_t(std::min(given + 1, kShapePointSlots));
    return points;
}

TEST(ApplyPolygonShape, UsesEveryEntryReadButTheLast) {
    // The expected number of vertices is Count - 1 in each case, whether the last entry is the end
    // mark or a real point.
    const std::pair<int, size_t> cases[] = {
        {4, 4},    // x0..x3, x4 absent
        {100, 99}, // x0..x99 all given: entry 99 is read but not used
        {2, 2},    // x2=-999 written
        {0, 0},    // no [CustomPoints]: only the end mark was read
    };
    for (const auto& [given, vertices] : cases) {
        CallRecordingWindow window(640, 460, {0, 0});
        const TShapePoints points = readPoints(given);
        ApplyPolygonShape(points, window);
        ASSERT_EQ(window.calls.size(), 2u);
        EXPECT_EQ(window.calls[0].kind, Call::ClearBackground);
        EXPECT_EQ(window.calls[1].kind, Call::ShapePolygon);
        EXPECT_EQ(window.shapePolygon, std::vector<Point>(points.Points.begin(), points.Points.begin() + vertices))
            << given << " points given";
    }
    CallRecordingWindow window(640, 460, {0, 0});
    // Points that no reader has filled, so not even an end mark was stored, must also come out as
    // an empty polygon.
    ApplyPolygonShape(TShapePoints{}, window);
    EXPECT_TRUE(window.shapePolygon.empty());
}

}  // namespace
}  // namespace mendrix::test
