// The size announced by the first bytes of a BMP file, checked against the
// picture limits as the bitmap reader does.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "skin/bmp_header.h"
#include "skin/picture_limits.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto dims = mendrix::BmpHeaderSize(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!dims) return 0;
    if (dims->second < 0) std::abort();
    mendrix::PictureSizeAllowed(dims->first, dims->second, 4);
    return 0;
}
