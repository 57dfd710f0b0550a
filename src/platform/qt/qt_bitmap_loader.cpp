#include "platform/qt/qt_bitmap_loader.h"

#include <cstdlib>
#include <fstream>

#include <QImageReader>

#include "platform/error.h"
#include "platform/qt/qt_bitmap.h"
#include "skin/picture_limits.h"

namespace mendrix::qt {

namespace {

const char* const kInvalidBitmap = "Bitmap image is not valid";

int64_t littleEndian(const unsigned char* bytes, int count) {
    uint64_t value = 0;
    for (int i = count - 1; i >= 0; --i) value = (value << 8) | bytes[i];
    return int64_t(value);
}

// The picture size a BMP header claims: BITMAPCOREHEADER (16-bit sides) or
// any of the later headers (32-bit sides, a negative height for top-down).
bool bmpHeaderSizeAllowed(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    unsigned char header[26] = {};
    if (!file.read(reinterpret_cast<char*>(header), sizeof header)) return false;
    if (header[0] != 'B' || header[1] != 'M') return false;
    int64_t width = 0;
    int64_t height = 0;
    if (littleEndian(header + 14, 4) == 12) {
        width = littleEndian(header + 18, 2);
        height = littleEndian(header + 20, 2);
    } else {
        width = int32_t(littleEndian(header + 18, 4));
        height = std::llabs(int32_t(littleEndian(header + 22, 4)));
    }
    // Qt decodes into at most 4 bytes per pixel.
    return PictureSizeAllowed(width, height, 4);
}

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
    if ((!grey && pixels.channels != 3) || pixels.width <= 0 || pixels.height <= 0 ||
        pixels.data.size() != size_t(pixels.width) * size_t(pixels.height) * size_t(pixels.channels))
        throw Error(kInvalidBitmap);
    auto* holder = new PixelHolder{std::move(pixels.data)};
    QImage image(holder->data.data(), pixels.width, pixels.height, pixels.width * pixels.channels,
                 grey ? QImage::Format_Grayscale8 : QImage::Format_RGB888,
                 [](void* held) { delete static_cast<PixelHolder*>(held); }, holder);
    return std::make_shared<QtBitmap>(std::move(image));
}

BitmapPtr QtBitmapLoader::loadBmp(const std::string& path) {
    if (!bmpHeaderSizeAllowed(path)) throw Error(kInvalidBitmap);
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
