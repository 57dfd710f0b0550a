/*
 * Loads a skin picture as a platform bitmap. The name's extension selects JPEG; otherwise the file
 * is first tried as a 16-bit bitmap, and only a file not recognised as one goes to the platform's
 * reader, after its announced size is checked.
 */
#include "skin/skin_image.h"

#include "config/text_encoding.h"
#include "platform/error.h"
#include "platform/file_system.h"
#include "skin/bmp_header.h"
#include "skin/high_colour_bmp.h"
#include "skin/jpeg_decoder.h"
#include "skin/picture_limits.h"

namespace mendrix {

std::string PictureExtension(const std::string& name) {
    return AsciiUpper(ExtractFileExt(name));
}

BitmapPtr LoadSkinImage(const std::string& name, BitmapLoader& bitmaps) {
    const std::string path = ResolvePath(name);
    const std::string ext = PictureExtension(name);
    if (ext == ".JPG" || ext == ".JPEG") return bitmaps.fromPixels(DecodeJpegFile(path));
    return LoadBitmapFile(path, bitmaps);
}

BitmapPtr LoadBitmapFile(const std::string& path, BitmapLoader& bitmaps) {
    bool highColour = false;
    const auto picture = ReadHighColourBmpFile(path, highColour);
    if (!highColour) {
        // The size the header claims decides before any decoder allocates.
        const auto head = ReadFileBytes(path, kBmpSizeHeaderBytes);
        const auto size = head ? BmpHeaderSize(*head) : std::nullopt;
        // The limit is counted at four bytes a pixel: 16384 by 4096 comes to exactly 256 MiB and
        // passes.
        if (!size || !PictureSizeAllowed(size->first, size->second, 4)) throw Error("Bitmap image is not valid");
        return bitmaps.loadBmp(path);
    }
    // Recognised as a 16-bit bitmap but not decoded, so no other reader is tried.
    if (!picture) throw Error("Bitmap image is not valid");
    PixelBuffer rgb;
    rgb.width = picture->width;
    rgb.height = picture->height;
    rgb.channels = 3;
    rgb.data.reserve(picture->argb.size() * 3);
    // Red goes first: 0xFF112233 adds the bytes 0x11, 0x22, 0x33.
    for (const uint32_t p : picture->argb) {
        rgb.data.push_back(uint8_t(p >> 16));
        rgb.data.push_back(uint8_t(p >> 8));
        rgb.data.push_back(uint8_t(p));
    }
    return bitmaps.fromPixels(std::move(rgb));
}

}  // namespace mendrix
