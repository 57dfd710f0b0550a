#include "skin/skin_image.h"

#include "config/text_encoding.h"
#include "platform/file_system.h"
#include "skin/jpeg_decoder.h"

namespace mendrix {

std::string PictureExtension(const std::string& name) {
    return AsciiUpper(ExtractFileExt(name));
}

BitmapPtr LoadSkinImage(const std::string& name, BitmapLoader& bitmaps) {
    const std::string path = ResolvePath(name);
    const std::string ext = PictureExtension(name);
    if (ext == ".JPG" || ext == ".JPEG") return bitmaps.fromPixels(DecodeJpegFile(path));
    return bitmaps.loadBmp(path);
}

}  // namespace mendrix
