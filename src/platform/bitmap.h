// Pictures: skins, the splash picture and icons, held by the platform.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace mendrix {

// Decoded pixels, 8 bits per channel, rows top to bottom without padding.
struct PixelBuffer {
    int32_t width = 0;
    int32_t height = 0;
    int channels = 3;  // 3: RGB, 1: grey
    std::vector<uint8_t> data;
};

class Bitmap {
public:
    virtual ~Bitmap() = default;
    virtual int32_t width() const = 0;
    virtual int32_t height() const = 0;
};

using BitmapPtr = std::shared_ptr<const Bitmap>;

class BitmapLoader {
public:
    virtual ~BitmapLoader() = default;
    // Takes the pixels over without copying them.
    virtual BitmapPtr fromPixels(PixelBuffer&& pixels) = 0;
    // A Windows bitmap file; throws Error("Bitmap image is not valid") when
    // the reader refuses it.
    virtual BitmapPtr loadBmp(const std::string& path) = 0;
    // An icon file; throws Error when it is not a valid icon.
    virtual BitmapPtr loadIcon(const std::string& path) = 0;
};

}  // namespace mendrix
