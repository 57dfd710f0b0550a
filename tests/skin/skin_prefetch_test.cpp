#include "skin/skin_prefetch.h"

#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>
#include <fstream>

#include "platform/error.h"
#include "platform/qt/qt_bitmap.h"
#include "platform/qt/qt_bitmap_loader.h"
#include "support/scratch_folder.h"
#include "skin/skin_image.h"

namespace mendrix {
namespace {

class SkinPrefetchTest : public ::testing::Test {
protected:
    void SetUp() override {
        QImage picture(64, 48, QImage::Format_RGB32);
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) picture.setPixel(x, y, qRgb(x * 4, y * 5, (x ^ y) * 3));
        jpegPath_ = folder_.path() + "/Normal.JPG";
        ASSERT_TRUE(picture.save(QString::fromStdString(jpegPath_), "JPG", 90));
        std::ifstream in(jpegPath_, std::ios::binary);
        jpeg_.assign(std::istreambuf_iterator<char>(in), {});
    }
    static const QImage& imageOf(const BitmapPtr& bitmap) {
        return dynamic_cast<const qt::QtBitmap&>(*bitmap).image();
    }
    static std::string errorOf(const std::function<void()>& load) {
        try {
            load();
        } catch (const Error& e) {
            return e.what();
        }
        return "(no error)";
    }

    testing::ScratchFolder folder_;
    std::string jpegPath_;
    std::string jpeg_;
    qt::QtBitmapLoader loader_;
};

TEST_F(SkinPrefetchTest, AnEarlyDecodeGivesWhatTheStageWouldHaveDecoded) {
    const BitmapPtr direct = LoadSkinImage(jpegPath_, loader_);
    SkinPrefetch prefetch;
    // A Windows-style name finds the same file, in both calls alike.
    const std::string windowsName = folder_.path() + "/normal.jpg";
    prefetch.Start(windowsName);
    const BitmapPtr early = prefetch.Load(windowsName, loader_);
    EXPECT_EQ(imageOf(early), imageOf(direct));
    // Taken once: the same name again is decoded anew.
    EXPECT_EQ(imageOf(prefetch.Load(windowsName, loader_)), imageOf(direct));
}

TEST_F(SkinPrefetchTest, ADamagedFileFailsAtItsStageWithTheStagesMessage) {
    std::string damaged = jpeg_;
    std::fill(damaged.begin() + 2, damaged.begin() + 40, '\0');
    const std::string path = folder_.write("damaged.jpg", damaged);
    const std::string expected = errorOf([&] { LoadSkinImage(path, loader_); });
    ASSERT_NE(expected, "(no error)");

    SkinPrefetch prefetch;
    EXPECT_NO_THROW(prefetch.Start(path));
    EXPECT_EQ(errorOf([&] { prefetch.Load(path, loader_); }), expected);

    // Never taken (an earlier stage stopped the sequence): dropped quietly.
    SkinPrefetch abandoned;
    abandoned.Start(path);
    abandoned.Start(jpegPath_);
}

TEST_F(SkinPrefetchTest, WhatWasNotStartedEarlyLoadsAtItsStage) {
    SkinPrefetch prefetch;
    const std::string bmpName = folder_.path() + "/over.bmp";
    const std::string later = folder_.path() + "/later.jpg";
    prefetch.Start(bmpName);  // not a JPEG name: the bitmap reader's, at its stage
    prefetch.Start(later);    // missing when the sequence started
    QImage bmp(8, 6, QImage::Format_RGB32);
    bmp.fill(QColor(1, 2, 3));
    ASSERT_TRUE(bmp.save(QString::fromStdString(bmpName), "BMP"));
    std::filesystem::copy_file(jpegPath_, later);
    EXPECT_EQ(prefetch.Load(bmpName, loader_)->width(), 8);
    EXPECT_EQ(imageOf(prefetch.Load(later, loader_)), imageOf(LoadSkinImage(jpegPath_, loader_)));
}

}  // namespace
}  // namespace mendrix
