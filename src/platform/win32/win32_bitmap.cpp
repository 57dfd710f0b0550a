/*
 * Allocates pixel memory that GDI and the program can both write, and keeps it selected in a
 * memory DC until the Win32Bitmap that took it over is destroyed.
 */
#include "platform/win32/win32_bitmap.h"

namespace mendrix::win32 {

HBITMAP CreateDib(int32_t width, int32_t height, uint32_t** bits) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    // A negative height puts the top row first in memory.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* pixels = nullptr;
    HBITMAP dib = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &pixels, nullptr, 0);
    if (bits) *bits = static_cast<uint32_t*>(pixels);
    return dib;
}

Win32Bitmap::Win32Bitmap(HBITMAP dib, int32_t width, int32_t height)
    : bitmap_(dib), dc_(CreateCompatibleDC(nullptr)), previous_(SelectObject(dc_, dib)),
      width_(width), height_(height) {}

Win32Bitmap::~Win32Bitmap() {
    // GDI does not delete a bitmap that is still selected in a DC, so the old one goes back first.
    SelectObject(dc_, previous_);
    DeleteDC(dc_);
    DeleteObject(bitmap_);
}

HDC DcOf(const Bitmap* bitmap) {
    const auto* own = dynamic_cast<const Win32Bitmap*>(bitmap);
    return own ? own->dc() : nullptr;
}

}  // namespace mendrix::win32
