// Region data blocks from mask files: any bytes give rectangles with area
// whose sizes can be taken, or nothing.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "skin/region_data.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto rects = mendrix::ParseRegionData(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!rects) return 0;
    if (rects->size() > (size - 32) / 16) std::abort();
    for (const mendrix::Rect& r : *rects) {
        if (r.width() <= 0 || r.height() <= 0) std::abort();
    }
    return 0;
}
