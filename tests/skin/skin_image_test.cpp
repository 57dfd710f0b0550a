/*
 * Checks how LoadSkinImage chooses between decoding a JPEG itself and handing the path to the
 * loader's bitmap reader, and which errors come out of each route. The fixture saves a 7 x 5 JPEG
 * through Qt and keeps its bytes, which the tests then write under different names, whole or
 * damaged. RecordingLoader accepts decoded pixels but refuses each bitmap path after noting it, so
 * bmpPaths shows which route was taken even where two failures carry the same message.
 */
#include "skin/skin_image.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <QImage>
#include <filesystem>
#include <fstream>
#include <regex>

#include "platform/error.h"

namespace mendrix::test {
namespace {

namespace fs = std::filesystem;

// Holds a size and no pixels, which is enough for tests that tell pictures apart by width and
// height.
class SizedBitmap : public Bitmap {
public:
    SizedBitmap(int32_t w, int32_t h) : w_(w), h_(h) {}
    int32_t width() const override { return w_; }
    int32_t height() const override { return h_; }

private:
    int32_t w_, h_;
};

// Takes decoded pixels; refuses every file offered as a bitmap, as the real
// reader refuses the JPEG files these tests write.
class RecordingLoader : public BitmapLoader {
public:
    std::vector<std::string> bmpPaths;
    BitmapPtr fromPixels(PixelBuffer&& pixels) override {
        // Rows must be packed without padding: 7 x 5 pixels in three channels are exactly 105
        // bytes. The cast comes first so that the whole product is computed as size_t.
        EXPECT_EQ(pixels.data.size(), size_t(pixels.width) * pixels.height * pixels.channels);
        return std::make_shared<SizedBitmap>(pixels.width, pixels.height);
    }
    BitmapPtr loadBmp(const std::string& path) override {
        // Noted before the throw, so that a refused path still counts as having reached the
        // reader.
        bmpPaths.push_back(path);
        throw Error("Bitmap image is not valid");
    }
    BitmapPtr loadIcon(const std::string&) override { throw Error("not an icon"); }
};

TEST(PictureExtension, TakesTheLastComponentsExtensionUpperCased) {
    // Both slashes separate folders, so the dot in "skins.d\\menu" belongs to no extension, while
    // "a.b\\c.d.jfif" yields what follows the last dot of "c.d.jfif". A trailing dot counts as an
    // extension of its own, and bytes outside ASCII such as \xe9 stay as they are.
    const std::pair<const char*, const char*> cases[] = {
        {"menu.jpeg", ".JPEG"}, {"MENU.JpG", ".JPG"},  {"menu.JPG", ".JPG"},   {"menu.jpe", ".JPE"},
        {"menu", ""},           {"skins.d\\menu", ""}, {"skins.d/menu", ""},  {"a.b\\c.d.jfif", ".JFIF"},
        {"menu.", "."},         {"m\xe9nu.j\xe9g", ".J\xe9G"},
    };
    for (const auto& [name, ext] : cases) EXPECT_EQ(PictureExtension(name), ext) << name;
}

class SkinImageTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // folder. Width and height differ, so a decoder that swapped them would be noticed.
        dir_ = fs::temp_directory_path() / ("mendrix-skin-" + std::to_string(::getpid()));
        fs::create_directories(dir_ / "skins.d");
        QImage picture(7, 5, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        ASSERT_TRUE(picture.save(QString::fromStdString((dir_ / "source.jpg").string()), "JPG"));
        std::ifstream in(dir_ / "source.jpg", std::ios::binary);
        jpeg_.assign(std::istreambuf_iterator<char>(in), {});
    }
    void TearDown() override { fs::remove_all(dir_); }
    std::string write(const std::string& name, const std::string& bytes) {
        // The temporary stream is destroyed at the end of this statement, so the file is flushed
        // and closed before its path is handed out. A folder in the name must already exist; SetUp
        // creates skins.d.
        std::ofstream(dir_ / name, std::ios::binary) << bytes;
        return (dir_ / name).string();
    }
    fs::path dir_;
    std::string jpeg_;
    RecordingLoader loader_;
};

TEST_F(SkinImageTest, JpegNamesAreDecodedAtThePicturesOwnSize) {
    for (const char* name : {"menu.jpeg", "MENU.JpG", "menu.JPG"}) {
        const BitmapPtr bitmap = LoadSkinImage(write(name, jpeg_), loader_);
        ASSERT_TRUE(bitmap) << name;
        EXPECT_EQ(bitmap->width(), 7) << name;
        EXPECT_EQ(bitmap->height(), 5) << name;
    }
    EXPECT_TRUE(loader_.bmpPaths.empty());
}

TEST_F(SkinImageTest, AWindowsStyleNameFindsTheFileWhateverItsCase) {
    write("skins.d/menu.jpg", jpeg_);
    // On a POSIX system the backslash is an ordinary character here, so both it and the case of
    // folder and file must be resolved to find skins.d/menu.jpg.
    const BitmapPtr bitmap = LoadSkinImage((dir_ / "SKINS.D\\Menu.JPG").string(), loader_);
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(bitmap->width(), 7);
}

TEST_F(SkinImageTest, OtherNamesGoToTheBitmapReaderAndItsErrorPassesThrough) {
    // A bitmap file header for 7 x 5 pixels and nothing after it.
    std::string header("BM\0\0\0\0\0\0\0\0\x36\0\0\0" "\x28\0\0\0" "\x07\0\0\0" "\x05\0\0\0", 26);
    // The extension ".jpe" is not treated as a JPEG name, and neither is a name whose only dot is
    // in its folder.
    for (const char* name : {"menu.jpe", "menu", "skin.bmp", "skins.d/menu"}) {
        const std::string path = write(name, header);
        try {
            LoadSkinImage(path, loader_);
            ADD_FAILURE() << name << " loaded";
        } catch (const Error& e) {
            EXPECT_STREQ(e.what(), "Bitmap image is not valid") << name;
        }
        ASSERT_FALSE(loader_.bmpPaths.empty());
        // The reader must receive the path exactly as it was passed in.
        EXPECT_EQ(loader_.bmpPaths.back(), path);
    }
}

TEST_F(SkinImageTest, ABitmapWithoutAnAllowedHeaderNeverReachesTheReader) {
    // Width and height are little-endian: the bytes 00 80 00 00 make 32768 each, or 2^30 pixels in
    // all. The explicit length of 26 is needed because the zero bytes would otherwise end the
    // string early.
    std::string huge("BM\0\0\0\0\0\0\0\0\x36\0\0\0" "\x28\0\0\0" "\x00\x80\0\0" "\x00\x80\0\0", 26);
    for (const auto& [name, bytes] : {std::pair{"jpeg.bmp", jpeg_}, std::pair{"huge.bmp", huge},
                                      std::pair{"short.bmp", std::string("BM")}}) {
        try {
            LoadSkinImage(write(name, bytes), loader_);
            ADD_FAILURE() << name << " loaded";
        } catch (const Error& e) {
            EXPECT_STREQ(e.what(), "Bitmap image is not valid") << name;
        }
    }
    // The message alone proves nothing, since RecordingLoader throws the same text; the empty list
    // shows that all three files were refused beforehand.
    EXPECT_TRUE(loader_.bmpPaths.empty());
}

TEST_F(SkinImageTest, ADamagedJpegRaisesTheLibrarysErrorNumber) {
    std::string damaged = jpeg_;
    // Bytes 2 to 39 are cleared and the first two, the start-of-image marker, stay. The data
    // therefore still begins like a JPEG and fails in what follows.
    std::fill(damaged.begin() + 2, damaged.begin() + 40, '\0');
    try {
        LoadSkinImage(write("damaged.jpg", damaged), loader_);
        ADD_FAILURE() << "damaged file loaded";
    } catch (const Error& e) {
        // The pattern accepts any positive number without leading zeros, so the test is not tied
        // to one particular library error.
        EXPECT_TRUE(std::regex_match(e.what(), std::regex("JPEG error #[1-9][0-9]*"))) << e.what();
    }
}

}  // namespace
}  // namespace mendrix::test
