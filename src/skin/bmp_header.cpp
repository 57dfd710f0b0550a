/*
 * Picks the width and height out of a bitmap's leading bytes without decoding it. The header's own
 * length decides whether the fields are 16 or 32 bits wide, and each read follows a length check.
 */
#include "skin/bmp_header.h"

namespace mendrix {

namespace {

constexpr size_t kFileHeaderSize = 14;
constexpr uint32_t kCoreHeaderSize = 12;
// The shortest header with 32-bit sizes (the OS/2 2.x one may be cut to 16).
constexpr uint32_t kMinLongHeaderSize = 16;

uint32_t littleEndian(std::string_view bytes, size_t offset, size_t width) {
    uint32_t v = 0;
    for (size_t i = 0; i < width; ++i) v |= uint32_t(uint8_t(bytes[offset + i])) << (8 * i);
    return v;
}

}  // namespace

std::optional<std::pair<int64_t, int64_t>> BmpHeaderSize(std::string_view firstBytes) {
    // Eighteen bytes cover the file header and the length field after it, the least needed to tell
    // the header kinds apart.
    if (firstBytes.size() < kFileHeaderSize + 4 || firstBytes[0] != 'B' || firstBytes[1] != 'M')
        return std::nullopt;
    const uint32_t infoSize = littleEndian(firstBytes, kFileHeaderSize, 4);
    const size_t fields = kFileHeaderSize + 4;
    if (infoSize == kCoreHeaderSize) {
        if (firstBytes.size() < fields + 4) return std::nullopt;
        return std::pair<int64_t, int64_t>(littleEndian(firstBytes, fields, 2),
                                           littleEndian(firstBytes, fields + 2, 2));
    }
    if (infoSize < kMinLongHeaderSize || firstBytes.size() < fields + 8) return std::nullopt;
    const int64_t width = int32_t(littleEndian(firstBytes, fields, 4));
    const int64_t height = int32_t(littleEndian(firstBytes, fields + 4, 4));
    // Negated in 64 bits, so even -2147483648 has a positive counterpart.
    return std::pair<int64_t, int64_t>(width, height < 0 ? -height : height);
}

}  // namespace mendrix
