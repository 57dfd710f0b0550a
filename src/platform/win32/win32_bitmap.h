// Pictures as 32-bit top-down DIB sections, each selected into a memory DC
// of its own so that copies from it need no set-up.
#pragma once

#include <windows.h>

#include <cstdint>

#include "platform/bitmap.h"

namespace mendrix::win32 {

// A top-down DIB section of 32 bits per pixel (blue, green, red, unused);
// bits receives its pixels. Null when it cannot be made.
HBITMAP CreateDib(int32_t width, int32_t height, uint32_t** bits);

class Win32Bitmap : public Bitmap {
public:
    // Takes the DIB section over.
    Win32Bitmap(HBITMAP dib, int32_t width, int32_t height);
    ~Win32Bitmap() override;
    Win32Bitmap(const Win32Bitmap&) = delete;
    Win32Bitmap& operator=(const Win32Bitmap&) = delete;

    int32_t width() const override { return width_; }
    int32_t height() const override { return height_; }
    HDC dc() const { return dc_; }

private:
    HBITMAP bitmap_;
    HDC dc_;
    HGDIOBJ previous_;
    int32_t width_;
    int32_t height_;
};

// The DC of a bitmap of this layer; null for any other.
HDC DcOf(const Bitmap* bitmap);

}  // namespace mendrix::win32
