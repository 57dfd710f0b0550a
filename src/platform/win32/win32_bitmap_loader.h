// Pictures for the Windows windows: decoded pixels, BMP and icon files.
#pragma once

#include "platform/bitmap.h"

namespace mendrix::win32 {

class Win32BitmapLoader : public BitmapLoader {
public:
    BitmapPtr fromPixels(PixelBuffer&& pixels) override;
    // Read by the system's own bitmap reader (LoadImage), so every variant
    // Windows reads is accepted, RLE included. The caller has checked the
    // size the header claims.
    BitmapPtr loadBmp(const std::string& path) override;
    // The icon's first picture at its own size, over the button face.
    BitmapPtr loadIcon(const std::string& path) override;
};

}  // namespace mendrix::win32
