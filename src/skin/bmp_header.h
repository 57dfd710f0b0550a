// The picture size a Windows bitmap file announces, read before decoding.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

namespace mendrix {

// Width and height from the first bytes of a BMP file (the 14-byte file
// header and the start of the information header): 16-bit fields of the
// 12-byte core header, 32-bit fields of the larger headers, a negative
// (top-down) height counted as its size, a negative width kept as it is
// for the size check to refuse. nullopt when the bytes are too
// few or no bitmap file header starts them.
// The bytes BmpHeaderSize needs.
constexpr size_t kBmpSizeHeaderBytes = 26;

std::optional<std::pair<int64_t, int64_t>> BmpHeaderSize(std::string_view firstBytes);

}  // namespace mendrix
