/*
 * Decodes a picture file into one unbroken run of 32-bit pixels, top row first. On failure the
 * result is empty and whyNot holds the reason.
 */
#include "platform/qt/qt_picture_pixels.h"

#include <QImage>
#include <QImageReader>
#include <QString>

#include "skin/picture_limits.h"

namespace mendrix::qt {

std::optional<PicturePixels> QtPicturePixelsLoader::load(const std::string& path, std::string& whyNot) {
    QImageReader reader(QString::fromStdString(path));
    // The size is known from the header; an oversized picture is refused before it is decoded.
    const QSize size = reader.size();
    // Some files do not give a valid size before decoding; they pass here and are checked after
    // the read.
    if (size.isValid() && !PictureSizeAllowed(size.width(), size.height(), 4)) {
        whyNot = "the picture is too large";
        return std::nullopt;
    }
    // Qt counts this limit in megabytes, so the shift by 20 turns bytes into that unit.
    reader.setAllocationLimit(int(kMaxPictureBytes >> 20));
    QImage image = reader.read();
    if (image.isNull()) {
        whyNot = reader.errorString().toStdString();
        return std::nullopt;
    }
    if (!PictureSizeAllowed(image.width(), image.height(), 4)) {
        whyNot = "the picture is too large";
        return std::nullopt;
    }
    PicturePixels pixels;
    pixels.width = image.width();
    pixels.height = image.height();
    pixels.hasAlpha = image.hasAlphaChannel();
    // Both formats hold one 32-bit value per pixel, which the row copy below relies on; RGB32 has
    // its alpha byte set to 255.
    image.convertTo(pixels.hasAlpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    pixels.argb.reserve(size_t(pixels.width) * size_t(pixels.height));
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(image.constScanLine(y));
        pixels.argb.insert(pixels.argb.end(), row, row + image.width());
    }
    return pixels;
}

}  // namespace mendrix::qt
