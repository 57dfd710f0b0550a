/*
 * Checks that pictures and settings read ahead by SkinPrefetch are the same as those a direct read
 * would give at the time they are needed. Each test writes its pictures, lets start() write
 * Menu.ini, begin the early work and enter the folder, and then asks for results through Load or
 * Configuration. LoadSkinImage serves as the reference for both pixels and error messages. Several
 * tests change a file between the early read and the request, to show when the early result is
 * used and when the file is read again.
 */
#include "skin/skin_prefetch.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <filesystem>
#include <functional>

#include "platform/error.h"
#include "platform/file_system.h"
#include "platform/qt/qt_bitmap.h"
#include "platform/qt/qt_bitmap_loader.h"
#include "skin/skin_image.h"
#include "support/scratch_folder.h"

namespace mendrix::test {
namespace {

std::string jpegBytes(int width, int height) {
    QImage picture(width, height, QImage::Format_RGB32);
    // Colour varies with both coordinates, so a mixed-up or shifted picture does not compare
    // equal. Up to 64 x 48 the components stay within a byte: 63 * 4 = 252 and 47 * 5 = 235.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) picture.setPixel(x, y, qRgb(x * 4, y * 5, (x ^ y) * 3));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "JPG", 90);
    return bytes.toStdString();
}

class SkinPrefetchTest : public ::testing::Test {
protected:
    static const QImage& imageOf(const BitmapPtr& bitmap) {
        // The cast throws std::bad_cast for another kind of bitmap. The reference points into the
        // bitmap, so it must be used while a pointer still holds that bitmap.
        return dynamic_cast<const qt::QtBitmap&>(*bitmap).image();
    }
    static std::string errorOf(const std::function<void()>& load) {
        try {
            load();
        } catch (const Error& e) {
            // The text is copied into the returned string before the exception object goes away.
            // Exceptions of other types are not caught and fail the test.
            return e.what();
        }
        return "(no error)";
    }
    // Starts the early decode with the current directory elsewhere, then
    // enters the configuration's folder as the loading sequence does.
    void start(SkinPrefetch& prefetch, const std::string& ini) {
        const std::string config = disc_.write("Menu.ini", ini);
        // The early work may begin before this call returns, so tests write the pictures they name
        // beforehand.
        prefetch.StartFromConfiguration(config);
        // A fatal failure here leaves start() but not the calling test.
        ASSERT_TRUE(SetCurrentDirectory(disc_.path()));
    }

    test::ScratchFolder disc_;
    qt::QtBitmapLoader loader_;
};

TEST_F(SkinPrefetchTest, EarlyDecodesGiveWhatEachStageWouldHaveDecoded) {
    disc_.write("Skins/Normal.JPG", jpegBytes(64, 48));
    disc_.write("Skins/over.jpeg", jpegBytes(40, 30));
    SkinPrefetch prefetch;
    // Windows-style names, the same file twice, and a bitmap name that is not decoded early.
    start(prefetch, "[main]\nbackground=skins\\normal.jpg\nbackover=skins\\normal.jpg\nbackclick=Skins/over.jpeg\n");
    // Without this check a prefetch that had done nothing could still pass below by loading each
    // picture on request.
    ASSERT_TRUE(prefetch.Started());
    // The repeated name must be served a second time, although its first request has already taken
    // a result. QImage compares contents, so equal pictures need not share storage.
    for (const char* name : {"skins\\normal.jpg", "skins\\normal.jpg", "Skins/over.jpeg"}) {
        EXPECT_EQ(imageOf(prefetch.Load(name, loader_)), imageOf(LoadSkinImage(name, loader_))) << name;
    }
}

TEST_F(SkinPrefetchTest, AFileReplacedAfterItsEarlyDecodeIsReadAgain) {
    disc_.write("normal.jpg", jpegBytes(64, 48));
    SkinPrefetch prefetch;
    start(prefetch, "[main]\nbackground=normal.jpg\n");
    // Taking another name joins the configuration read; the decode itself may have ended.
    EXPECT_THROW(prefetch.Load("absent.jpg", loader_), Error);
    disc_.write("normal.jpg", jpegBytes(32, 24));
    // The two versions differ in width, so a stale early decode would show as 64.
    EXPECT_EQ(prefetch.Load("normal.jpg", loader_)->width(), 32);
}

TEST_F(SkinPrefetchTest, ADamagedFileFailsAtItsStageWithTheStagesMessage) {
    std::string damaged = jpegBytes(64, 48);
    std::fill(damaged.begin() + 2, damaged.begin() + 40, '\0');
    disc_.write("damaged.jpg", damaged);
    // The expected text comes from loading the same file directly; the check after it makes sure
    // that this really failed, or two successes would compare equal.
    const std::string expected = errorOf([&] { LoadSkinImage(disc_.path() + "/damaged.jpg", loader_); });
    ASSERT_NE(expected, "(no error)");

    SkinPrefetch prefetch;
    start(prefetch, "[main]\nbackground=damaged.jpg\n");
    // The failure of the early decode must stay hidden until the picture is asked for, and surface
    // as the ordinary error.
    EXPECT_EQ(errorOf([&] { prefetch.Load("damaged.jpg", loader_); }), expected);

    // Never taken, as when an earlier stage stopped the sequence: dropped quietly.
    SkinPrefetch abandoned;
    start(abandoned, "[main]\nbackground=damaged.jpg\n");
}

TEST_F(SkinPrefetchTest, TheConfigurationReadEarlyIsHandedOverUnlessTheFileChanged) {
    const std::string config = disc_.path() + "/Menu.ini";
    for (const bool changed : {false, true}) {
        SkinPrefetch prefetch;
        start(prefetch, "[main]\nProgram=one\n");
        EXPECT_THROW(prefetch.Load("absent.jpg", loader_), Error);  // the worker is done
        const auto modified = std::filesystem::last_write_time(config);
        disc_.write("Menu.ini", changed ? "[main]\nProgram=three\n" : "[main]\nProgram=two\n");
        // Writing "two" over "one" keeps the length, and restoring the time makes the file look
        // untouched. Getting "one" back therefore proves that the early read was handed over; in
        // the other round "three" changes the length as well and must be read afresh.
        if (!changed) std::filesystem::last_write_time(config, modified);
        EXPECT_EQ(prefetch.Configuration(config).ReadString("main", "Program", ""), changed ? "three" : "one");
    }
    SkinPrefetch unstarted;
    // With nothing read early the file is read now; it still holds what the last round of the
    // loop, the changed one, left there.
    EXPECT_EQ(unstarted.Configuration(config).ReadString("main", "Program", ""), "three");
}

TEST_F(SkinPrefetchTest, NothingStartsEarlyForAMissingConfiguration) {
    SkinPrefetch prefetch;
    prefetch.StartFromConfiguration(disc_.path() + "/absent.ini");
    // Written after the failed start, so the picture can come only from a decode made on request.
    disc_.write("normal.jpg", jpegBytes(8, 6));
    ASSERT_TRUE(SetCurrentDirectory(disc_.path()));
    EXPECT_EQ(prefetch.Load("normal.jpg", loader_)->width(), 8);
}

}  // namespace
}  // namespace mendrix::test
