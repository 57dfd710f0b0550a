// Pictures decoded by Qt's own readers, or wrapped from decoded pixels.
#pragma once

#include "platform/bitmap.h"

namespace mendrix::qt {

class QtBitmapLoader : public BitmapLoader {
public:
    BitmapPtr fromPixels(PixelBuffer&& pixels) override;
    // Only Qt's BMP reader is asked, whatever the file's name or content
    // suggests; a header claiming a picture beyond the size limits is
    // refused before anything is decoded.
    BitmapPtr loadBmp(const std::string& path) override;
    BitmapPtr loadIcon(const std::string& path) override;
};

}  // namespace mendrix::qt
