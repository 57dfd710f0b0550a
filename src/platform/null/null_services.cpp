/*
 * Makes pictures that know their width and height but hold no pixels, and answers every request to
 * load a file with an Error.
 */
#include "platform/null/null_services.h"

#include "platform/error.h"

namespace mendrix::null {

namespace {

class SizedBitmap : public Bitmap {
public:
    SizedBitmap(int32_t width, int32_t height) : width_(width), height_(height) {}
    int32_t width() const override { return width_; }
    int32_t height() const override { return height_; }

private:
    int32_t width_, height_;
};

}  // namespace

BitmapPtr NullBitmapLoader::fromPixels(PixelBuffer&& pixels) {
    // Reads only the two sizes and moves nothing out, so the caller's buffer still holds its
    // pixels.
    return std::make_shared<SizedBitmap>(pixels.width, pixels.height);
}

BitmapPtr NullBitmapLoader::loadBmp(const std::string&) { throw Error("Bitmap image is not valid"); }

BitmapPtr NullBitmapLoader::loadIcon(const std::string&) { throw Error("Icon image is not valid"); }

}  // namespace mendrix::null
