/*
 * Turns decoded pixels, BMP files and icon files into Win32Bitmap objects, all backed by DIB
 * sections from CreateDib. Decoded pixels are packed straight into the section, while files are
 * read by LoadImageW and then copied or drawn into a new one. Failures are reported by throwing
 * Error, with the system handles taken so far released first.
 */
#include "platform/win32/win32_bitmap_loader.h"

#include <windows.h>

#include <memory>

#include "platform/error.h"
#include "platform/win32/wide_string.h"
#include "platform/win32/win32_bitmap.h"

namespace mendrix::win32 {

namespace {

const char* const kInvalidBitmap = "Bitmap image is not valid";
const char* const kInvalidIcon = "Icon image is not valid";

// A copy of any GDI bitmap as a DIB section of this layer.
BitmapPtr copied(HBITMAP source, int32_t width, int32_t height) {
    uint32_t* bits = nullptr;
    HBITMAP dib = CreateDib(width, height, &bits);
    // Nothing is owned yet at this point; the source stays the caller's to delete, whether this
    // throws or returns.
    if (!dib) throw Error(kInvalidBitmap);
    auto bitmap = std::make_shared<Win32Bitmap>(dib, width, height);
    HDC sourceDc = CreateCompatibleDC(nullptr);
    HGDIOBJ previous = SelectObject(sourceDc, source);
    BitBlt(bitmap->dc(), 0, 0, width, height, sourceDc, 0, 0, SRCCOPY);
    SelectObject(sourceDc, previous);
    DeleteDC(sourceDc);
    return bitmap;
}

}  // namespace

BitmapPtr Win32BitmapLoader::fromPixels(PixelBuffer&& pixels) {
    const bool grey = pixels.channels == 1;
    // Guards the loop below, which reads without further checks. A 4 by 2 picture with 3 channels
    // must bring exactly 24 bytes; widening to size_t before multiplying keeps large sizes from
    // overflowing int.
    if ((!grey && pixels.channels != 3) || pixels.width <= 0 || pixels.height <= 0 ||
        pixels.data.size() != size_t(pixels.width) * size_t(pixels.height) * size_t(pixels.channels))
        throw Error(kInvalidBitmap);
    uint32_t* bits = nullptr;
    HBITMAP dib = CreateDib(pixels.width, pixels.height, &bits);
    if (!dib) throw Error(kInvalidBitmap);
    const uint8_t* from = pixels.data.data();
    const size_t count = size_t(pixels.width) * size_t(pixels.height);
    for (size_t i = 0; i < count; ++i, from += pixels.channels) {
        const uint32_t r = from[0];
        const uint32_t g = grey ? from[0] : from[1];
        const uint32_t b = grey ? from[0] : from[2];
        // Packs to 0x00RRGGBB, so a grey byte of 0x80 becomes 0x808080.
        bits[i] = (r << 16) | (g << 8) | b;
    }
    return std::make_shared<Win32Bitmap>(dib, pixels.width, pixels.height);
}

BitmapPtr Win32BitmapLoader::loadBmp(const std::string& path) {
    HBITMAP loaded = static_cast<HBITMAP>(
        LoadImageW(nullptr, Widen(path).c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION));
    if (!loaded) throw Error(kInvalidBitmap);
    BITMAP info{};
    GetObjectW(loaded, sizeof info, &info);
    BitmapPtr bitmap;
    // The loaded handle belongs to this method, so it is deleted on both the throwing and the
    // normal path.
    try {
        bitmap = copied(loaded, info.bmWidth, info.bmHeight);
    } catch (...) {
        DeleteObject(loaded);
        throw;
    }
    DeleteObject(loaded);
    return bitmap;
}

BitmapPtr Win32BitmapLoader::loadIcon(const std::string& path) {
    HICON icon = static_cast<HICON>(LoadImageW(nullptr, Widen(path).c_str(), IMAGE_ICON, 0, 0, LR_LOADFROMFILE));
    if (!icon) throw Error(kInvalidIcon);
    ICONINFO info{};
    BITMAP mask{};
    // GetIconInfo hands out new copies of the icon's bitmaps, which have to be deleted here apart
    // from the icon itself.
    if (!GetIconInfo(icon, &info)) {
        DestroyIcon(icon);
        throw Error(kInvalidIcon);
    }
    GetObjectW(info.hbmMask, sizeof mask, &mask);
    // The size comes from the mask because a monochrome icon has no colour bitmap. Its 32 by 64
    // mask means a 32 by 32 icon.
    const int32_t width = mask.bmWidth;
    // A monochrome icon stacks its AND and XOR masks in one bitmap.
    const int32_t height = info.hbmColor ? mask.bmHeight : mask.bmHeight / 2;
    if (info.hbmColor) DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    uint32_t* bits = nullptr;
    HBITMAP dib = width > 0 && height > 0 ? CreateDib(width, height, &bits) : nullptr;
    if (!dib) {
        DestroyIcon(icon);
        throw Error(kInvalidIcon);
    }
    auto bitmap = std::make_shared<Win32Bitmap>(dib, width, height);
    const RECT all{0, 0, width, height};
    // The background has to be there before the icon, whose transparent parts leave it showing.
    // The system owns this brush, so it is not deleted.
    FillRect(bitmap->dc(), &all, GetSysColorBrush(COLOR_BTNFACE));
    DrawIconEx(bitmap->dc(), 0, 0, icon, width, height, 0, nullptr, DI_NORMAL);
    DestroyIcon(icon);
    return bitmap;
}

}  // namespace mendrix::win32
