// The pixels of a picture file, for tools that look at every pixel.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace mendrix {

struct PicturePixels {
    int32_t width = 0;
    int32_t height = 0;
    bool hasAlpha = false;
    // Row by row from the top-left pixel, each 0xAARRGGBB (not premultiplied;
    // alpha is 0xFF throughout when hasAlpha is false).
    std::vector<uint32_t> argb;
};

class PicturePixelsLoader {
public:
    virtual ~PicturePixelsLoader() = default;
    // nullopt when the file cannot be read as a picture or is too large;
    // whyNot then says which, in a few words.
    virtual std::optional<PicturePixels> load(const std::string& path, std::string& whyNot) = 0;
};

}  // namespace mendrix
