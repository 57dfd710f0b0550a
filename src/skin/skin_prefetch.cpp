#include "skin/skin_prefetch.h"

#include "platform/file_system.h"
#include "skin/jpeg_decoder.h"
#include "skin/skin_image.h"

namespace mendrix {

namespace {

bool decodedAsJpeg(const std::string& name) {
    const std::string ext = PictureExtension(name);
    return ext == ".JPG" || ext == ".JPEG";
}

}  // namespace

void SkinPrefetch::Start(const std::string& name) {
    if (!decodedAsJpeg(name) || !RegularFileExists(name)) return;
    // A full path: the decode must not depend on the current directory later.
    std::string path = ExpandFullPath(ResolvePath(name));
    auto pixels = std::async(std::launch::async, DecodeJpegFile, path);
    pending_.push_back({std::move(path), std::move(pixels)});
}

BitmapPtr SkinPrefetch::Load(const std::string& name, BitmapLoader& bitmaps) {
    const std::string path = ExpandFullPath(ResolvePath(name));
    for (auto it = pending_.begin(); it != pending_.end(); ++it) {
        if (it->path != path) continue;
        std::future<PixelBuffer> pixels = std::move(it->pixels);
        pending_.erase(it);
        return bitmaps.fromPixels(pixels.get());
    }
    return LoadSkinImage(name, bitmaps);
}

}  // namespace mendrix
