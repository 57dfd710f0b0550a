// A picture held as a QImage; the pixels are shared, never copied.
#pragma once

#include <QImage>

#include "platform/bitmap.h"

namespace mendrix::qt {

class QtBitmap : public Bitmap {
public:
    explicit QtBitmap(QImage image) : image_(std::move(image)) {}
    int32_t width() const override { return image_.width(); }
    int32_t height() const override { return image_.height(); }
    const QImage& image() const { return image_; }

private:
    QImage image_;
};

}  // namespace mendrix::qt
