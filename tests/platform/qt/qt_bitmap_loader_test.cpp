/*
 * Checks that the loader turns pixel buffers, BMP files and icon files into bitmaps and throws an
 * Error for input it cannot use. Test files are written to a temporary folder with a chosen name
 * and format, so a file can carry an extension that does not match its contents. The bitmap that
 * comes back is cast to its Qt type to look at the pixels.
 */
#include "platform/qt/qt_bitmap_loader.h"

#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/error.h"
#include "platform/qt/qt_bitmap.h"

namespace mendrix::test {
namespace {

class BitmapLoading : public ::testing::Test {
protected:
    std::string save(const std::string& name, const char* format) {
        // Width and height differ so that a mix-up of the two would show.
        QImage image(7, 5, QImage::Format_RGB32);
        image.fill(QColor(10, 20, 30));
        const std::string path = folder.path().toStdString() + "/" + name;
        // EXPECT is used because the ASSERT macros need a function that returns void, and this one
        // returns the path.
        EXPECT_TRUE(image.save(QString::fromStdString(path), format));
        return path;
    }
    static const QImage& imageOf(const BitmapPtr& bitmap) {
        return dynamic_cast<const qt::QtBitmap&>(*bitmap).image();
    }

    QTemporaryDir folder;
    qt::QtBitmapLoader loader;
};

TEST_F(BitmapLoading, FromPixelsWrapsTheBufferWithoutCopying) {
    // The buffer holds 12 bytes for three channels and 4 for one. Byte 0 is the red of pixel (0,
    // 0), or its grey level, which reads back as the same red value.
    for (int channels : {3, 1}) {
        PixelBuffer pixels{2, 2, channels, std::vector<uint8_t>(size_t(4 * channels), 0)};
        pixels.data[0] = 200;
        // Moving a vector keeps its heap block, so an equal address later proves that no copy was
        // made. constBits() is used there because bits() could detach the image and give a new
        // address.
        const uint8_t* data = pixels.data.data();
        const BitmapPtr bitmap = loader.fromPixels(std::move(pixels));
        EXPECT_EQ(bitmap->width(), 2);
        EXPECT_EQ(imageOf(bitmap).constBits(), data);
        EXPECT_EQ(qRed(imageOf(bitmap).pixel(0, 0)), 200);
    }
    // Two by two pixels with three channels need 12 bytes; a buffer of 5 is refused.
    EXPECT_THROW(loader.fromPixels(PixelBuffer{2, 2, 3, std::vector<uint8_t>(5)}), Error);
}

TEST_F(BitmapLoading, BmpOnlyThroughTheBmpReader) {
    const BitmapPtr bmp = loader.loadBmp(save("a.bmp", "BMP"));
    EXPECT_EQ(bmp->width(), 7);
    EXPECT_EQ(bmp->height(), 5);
    EXPECT_EQ(QColor(imageOf(bmp).pixel(3, 3)), QColor(10, 20, 30));

    // Both a PNG named .bmp and a missing file have to give the same error as the JPEG.
    for (const std::string& path : {save("png.bmp", "PNG"), save("b.jpg", "JPG"),
                                    folder.path().toStdString() + "/missing.bmp"}) {
        try {
            loader.loadBmp(path);
            ADD_FAILURE() << path;
        } catch (const Error& e) {
            EXPECT_STREQ(e.what(), "Bitmap image is not valid");
        }
    }
}

TEST_F(BitmapLoading, IconsThroughTheIconReader) {
    EXPECT_EQ(loader.loadIcon(save("a.ico", "ICO"))->width(), 7);
    EXPECT_THROW(loader.loadIcon(save("bmp.ico", "BMP")), Error);
}

}  // namespace
}  // namespace mendrix::test
