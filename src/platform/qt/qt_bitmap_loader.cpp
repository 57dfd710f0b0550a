/*
 * Decodes BMP and icon files with the Qt reader named for each, or wraps pixels decoded elsewhere,
 * and hands them out as shared QtBitmap objects. Input that yields no image ends in an Error, so a
 * returned pointer holds a picture.
 */
#include "platform/qt/qt_bitmap_loader.h"

#include <QImageReader>

#include "platform/error.h"
#include "platform/qt/qt_bitmap.h"

namespace mendrix::qt {

namespace {

const char* const kInvalidBitmap = "Bitmap image is not valid";

QImage readAs(const std::string& path, const char* format) {
    QImageReader reader(QString::fromStdString(path), format);
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

struct PixelHolder {
    std::vector<uint8_t> data;
};

}  // namespace

BitmapPtr QtBitmapLoader::fromPixels(PixelBuffer&& pixels) {
    const bool grey = pixels.channels == 1;
    // QImage does not check the buffer's length, so it has to match the dimensions exactly here.
    if ((!grey && pixels.channels != 3) || pixels.width <= 0 || pixels.height <= 0 ||
        pixels.data.size() != size_t(pixels.width) * size_t(pixels.height) * size_t(pixels.channels))
        throw Error(kInvalidBitmap);
    auto* holder = new PixelHolder{std::move(pixels.data)};
    // Rows are packed, so the stride is given outright: a 5-pixel RGB row is 15 bytes, where
    // QImage would otherwise assume 16. The buffer is not copied; the holder lives until the last
    // image sharing it runs the cleanup.
    QImage image(holder->data.data(), pixels.width, pixels.height, pixels.width * pixels.channels,
                 grey ? QImage::Format_Grayscale8 : QImage::Format_RGB888,
                 [](void* held) { delete static_cast<PixelHolder*>(held); }, holder);
    return std::make_shared<QtBitmap>(std::move(image));
}

BitmapPtr QtBitmapLoader::loadBmp(const std::string& path) {
    QImage image = readAs(path, "bmp");
    if (image.isNull()) throw Error(kInvalidBitmap);
    return std::make_shared<QtBitmap>(std::move(image));
}

BitmapPtr QtBitmapLoader::loadIcon(const std::string& path) {
    QImage image = readAs(path, "ico");
    if (image.isNull()) throw Error("Icon image is not valid");
    return std::make_shared<QtBitmap>(std::move(image));
}

}  // namespace mendrix::qt
