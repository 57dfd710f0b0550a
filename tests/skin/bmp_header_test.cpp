/*
 * Checks how the picture size is read from the first bytes of a BMP file. Headers built by hand
 * cover the field widths, signs and limits as well as input that must be refused, and a file
 * written by Qt confirms the layout independently.
 */
#include "skin/bmp_header.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>

namespace mendrix::test {
namespace {

// Lowest byte first. The limit of four also keeps the shift below 32 bits, beyond which it would
// be undefined.
std::string le(uint32_t v, int bytes) {
    std::string out;
    // Bytes beyond the value's four are zero.
    for (int i = 0; i < bytes; ++i) out.push_back(i < 4 ? char((v >> (8 * i)) & 0xFF) : '\0');
    return out;
}

// The file header and the start of an information header of `infoSize` bytes.
std::string header(uint32_t infoSize, int64_t width, int64_t height) {
    // The 12-byte header stores width and height in 2 bytes each, the larger ones in 4. The whole
    // is therefore 22 or 26 bytes long.
    const int field = infoSize == 12 ? 2 : 4;
    return "BM" + le(0, 12) + le(infoSize, 4) + le(uint32_t(width), field) + le(uint32_t(height), field);
}

TEST(BmpHeaderSize, ReadsTheSizeOfEachHeaderKind) {
    using Size = std::pair<int64_t, int64_t>;
    // A negative height loses its sign but a negative width keeps it. INT32_MIN becomes
    // 2147483648, which needs the 64-bit result, and 65535 in a 2-byte field must not be read as
    // -1.
    const std::pair<std::string, Size> cases[] = {
        {header(40, 640, 460), {640, 460}},
        {header(40, 640, -460), {640, 460}},  // top-down rows
        {header(40, 1, INT32_MIN), {1, int64_t(1) << 31}},
        {header(40, -5, 3), {-5, 3}},
        {header(124, 100000, 2), {100000, 2}},
        {header(12, 65535, 300), {65535, 300}},
        {header(16, 20, 30), {20, 30}},
    };
    for (const auto& [bytes, size] : cases) EXPECT_EQ(BmpHeaderSize(bytes), size) << size.first << "x" << size.second;
}

TEST(BmpHeaderSize, RefusesShortOrForeignBytes) {
    // 26 bytes are just enough here, so one byte less must be refused; for the 12-byte header the
    // same holds at 21 of 22.
    const std::string full = header(40, 640, 460);
    for (const std::string& bytes : {std::string(), full.substr(0, full.size() - 1), header(12, 5, 5).substr(0, 21),
                                     "BA" + full.substr(2), header(8, 5, 5), header(0, 5, 5),
                                     std::string("\xFF\xD8\xFF\xE0") + full.substr(4)})
        EXPECT_EQ(BmpHeaderSize(bytes), std::nullopt) << bytes.size() << " bytes";
}

TEST(BmpHeaderSize, AgreesWithABitmapFileQtWrites) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(QImage(33, 17, QImage::Format_RGB32).save(&buffer, "BMP"));
    // Passes 26 bytes and no more, so the size must be found without the rest of the file.
    EXPECT_EQ(BmpHeaderSize(std::string_view(bytes.constData(), 26)), (std::pair<int64_t, int64_t>(33, 17)));
}

}  // namespace
}  // namespace mendrix::test
