/*
 * Turns 16-bit bitmaps into 32-bit ARGB pixels, top row first. layoutOf checks the header and
 * works out where the rows and channel masks lie; both the length query and the decoder start from
 * it, so they judge headers alike. Reading a file takes two passes: the head gives the length,
 * then the picture is read up to that length and decoded.
 */
#include "skin/high_colour_bmp.h"

#include <bit>
#include <cstdint>

#include "platform/file_system.h"
#include "skin/picture_limits.h"

namespace mendrix {

namespace {

constexpr size_t kFileHeaderSize = 14;
constexpr uint32_t kInfoHeaderSize = 40;
constexpr uint32_t kRgb = 0;
constexpr uint32_t kBitFields = 3;
constexpr uint32_t kAlphaBitFields = 6;
// The file header and the longest information header with its masks.
constexpr size_t kHeadBytes = kFileHeaderSize + 124 + 16;

uint32_t le(std::string_view b, size_t at, size_t width) {
    uint32_t v = 0;
    for (size_t i = 0; i < width; ++i) v |= uint32_t(uint8_t(b[at + i])) << (8 * i);
    return v;
}

struct Layout {
    int32_t width = 0;
    int32_t height = 0;  // rows, whatever their order
    bool topDown = false;
    size_t offset = 0;
    size_t stride = 0;
    uint32_t masks[4] = {};  // red, green, blue, alpha
};

std::optional<Layout> layoutOf(std::string_view b) {
    if (b.size() < kFileHeaderSize + kInfoHeaderSize || b[0] != 'B' || b[1] != 'M') return std::nullopt;
    const uint32_t infoSize = le(b, 14, 4);
    if (infoSize < kInfoHeaderSize || le(b, 28, 2) != 16) return std::nullopt;
    const uint32_t compression = le(b, 30, 4);
    Layout l;
    l.width = int32_t(le(b, 18, 4));
    const int32_t height = int32_t(le(b, 22, 4));
    // INT32_MIN has no positive int32_t counterpart, so it must go before the negation below.
    if (height == INT32_MIN) return std::nullopt;
    l.topDown = height < 0;
    l.height = l.topDown ? -height : height;
    if (!PictureSizeAllowed(l.width, l.height, 4)) return std::nullopt;
    // Masks follow a 40-byte header, or lie inside a longer one.
    const size_t maskAt = kFileHeaderSize + kInfoHeaderSize;
    size_t headerEnd = kFileHeaderSize + infoSize;
    if (compression == kRgb) {
        l.masks[0] = 0x7C00, l.masks[1] = 0x03E0, l.masks[2] = 0x001F;
    } else if (compression == kBitFields || compression == kAlphaBitFields) {
        // Headers of 56 bytes or more have room for a fourth mask, alpha; with plain bit fields a
        // shorter one supplies three, and alpha stays 0, meaning opaque.
        const size_t count = compression == kAlphaBitFields || infoSize >= 56 ? 4 : 3;
        if (infoSize == kInfoHeaderSize) headerEnd += 4 * count;
        if (b.size() < maskAt + 4 * count) return std::nullopt;
        for (size_t i = 0; i < count; ++i) l.masks[i] = le(b, maskAt + 4 * i, 4) & 0xFFFF;
    } else {
        return std::nullopt;
    }
    l.offset = le(b, 10, 4);
    if (l.offset < headerEnd) l.offset = headerEnd;
    // Rows are padded to a multiple of four bytes: width 3 takes 6 bytes and gets a stride of 8.
    l.stride = (size_t(l.width) * 2 + 3) / 4 * 4;
    return l;
}

// The channel's bits repeated until they fill a byte.
uint8_t widen(uint32_t value, int bits) {
    if (bits == 0) return 0;
    if (bits >= 8) return uint8_t(value >> (bits - 8));
    uint32_t out = 0;
    int filled = 0;
    // Five-bit 16 (10000) becomes 1000010000 after two rounds, and dropping the two surplus low
    // bits leaves 132. Zero bits would never end this loop, hence the early return.
    while (filled < 8) {
        out = out << bits | value;
        filled += bits;
    }
    return uint8_t(out >> (filled - 8));
}

struct Channel {
    uint32_t mask;
    int shift;
    int bits;
    // bits is computed from shift, so shift must stay declared before it. Mask 0x07E0 gives shift
    // 5 and 6 bits; an empty mask gives 0 bits and reads as 0.
    explicit Channel(uint32_t m)
        : mask(m), shift(m ? std::countr_zero(m) : 0), bits(m ? std::bit_width(m >> shift) : 0) {}
    uint8_t of(uint32_t pixel) const { return widen((pixel & mask) >> shift, bits); }
};

}  // namespace

std::optional<size_t> HighColourBmpLength(std::string_view firstBytes) {
    const auto l = layoutOf(firstBytes);
    if (!l) return std::nullopt;
    return l->offset + l->stride * size_t(l->height);
}

std::optional<PicturePixels> DecodeHighColourBmp(std::string_view bytes) {
    const auto l = layoutOf(bytes);
    if (!l || bytes.size() < l->offset + l->stride * size_t(l->height)) return std::nullopt;
    const Channel red(l->masks[0]), green(l->masks[1]), blue(l->masks[2]), alpha(l->masks[3]);
    PicturePixels out;
    out.width = l->width;
    out.height = l->height;
    out.hasAlpha = alpha.mask != 0;
    out.argb.resize(size_t(l->width) * size_t(l->height));
    for (int32_t y = 0; y < l->height; ++y) {
        // Bottom-up files store the last row first: with height 3, output row 0 comes from file
        // row 2.
        const size_t fileRow = l->topDown ? size_t(y) : size_t(l->height - 1 - y);
        const size_t row = l->offset + fileRow * l->stride;
        uint32_t* to = out.argb.data() + size_t(y) * size_t(l->width);
        for (int32_t x = 0; x < l->width; ++x) {
            const uint32_t p = le(bytes, row + 2 * size_t(x), 2);
            const uint32_t a = out.hasAlpha ? alpha.of(p) : 0xFF;
            to[x] = a << 24 | uint32_t(red.of(p)) << 16 | uint32_t(green.of(p)) << 8 | blue.of(p);
        }
    }
    return out;
}

std::optional<PicturePixels> ReadHighColourBmpFile(const std::string& path, bool& isHighColour) {
    isHighColour = false;
    const auto head = ReadFileBytes(path, kHeadBytes);
    const auto length = head ? HighColourBmpLength(*head) : std::nullopt;
    if (!length) return std::nullopt;
    // Set before the second read, so that a failure from here on is reported as a broken 16-bit
    // bitmap and not as another kind of file.
    isHighColour = true;
    const auto bytes = ReadFileBytes(path, *length);
    return bytes ? DecodeHighColourBmp(*bytes) : std::nullopt;
}

}  // namespace mendrix
