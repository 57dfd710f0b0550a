/*
 * Decodes JPEG files with DecodeJpegFile and checks the pixels against two references: the output
 * of djpeg, byte for byte, and the RGB picture the files were made from. The fixture's SetUp
 * generates that picture with ImageMagick as source.ppm, and the helpers rgb(), grey(), cmyk() and
 * ycck() each turn it into one JPEG in the temporary folder when a test calls them, so SetUp must
 * have succeeded first. The last test names such files in a configuration and expects
 * CheckConfiguration to accept them without output.
 */
#include "skin/jpeg_decoder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

#include "app/current_directory_keeper.h"
#include "authoring/config_check.h"
#include "platform/qt/qt_bitmap_loader.h"
#include "support/child_process.h"
#include "support/recording_platform.h"
#include "support/temp_dir.h"

namespace mendrix::test {
namespace {

namespace fs = std::filesystem;

// Pillow's interpreter: the Debian one, whatever python3 comes first on PATH.
constexpr const char* kPython = "/usr/bin/python3";

test::ProcessResult run(const std::string& program, const std::vector<std::string>& args) {
    // A tool that hangs is bounded by the 60 second limit; a failed run comes back in the result,
    // so each caller has to look at succeeded().
    return test::runProcess({program, args, {}, {}}, std::chrono::seconds(60));
}

// The pixel bytes of a binary PPM or PGM as djpeg writes it.
std::string netpbmPixels(const std::string& file) {
    std::istringstream in(file);
    std::string magic;
    int width = 0, height = 0, maxValue = 0;
    in >> magic >> width >> height >> maxValue;
    // Extraction stops right behind the maximum value, and exactly one whitespace byte separates
    // it from the pixels. Skipping whitespace in general would also swallow leading pixel bytes
    // such as 0x20.
    in.get();
    // For the header "P6\n96 64\n255\n" the pixels start at offset 13. If the header cannot be
    // read, tellg() gives -1 and substr throws std::out_of_range.
    return file.substr(size_t(in.tellg()));
}

std::string pixelsOf(const PixelBuffer& p) { return std::string(p.data.begin(), p.data.end()); }

// JPEG files made at test time by the tools that write them in the field,
// from one photo-like RGB picture.
class JpegFiles : public ::testing::Test {
protected:
    void SetUp() override {
        // A skip or a fatal failure in SetUp keeps the test body from running, so no test meets a
        // missing tool or an empty source_.
        for (const char* tool : {"convert", "cjpeg", "djpeg"})
            if (!test::onPath(tool)) GTEST_SKIP() << tool << " not installed";
        if (!fs::exists(kPython) || !run(kPython, {"-c", "import PIL"}).succeeded())
            GTEST_SKIP() << "Pillow not installed";
        // Depth 8 gives one byte per sample, so source_ holds 96 * 64 * 3 = 18432 bytes, in the
        // same layout as a decoded three-channel picture.
        const auto made = run("convert", {"-size", "96x64", "gradient:#ff4020-#2060ff", "-swirl", "160",
                                          "(", "-size", "96x64", "radial-gradient:yellow-navy", ")", "-compose",
                                          "multiply", "-composite", "-depth", "8", path("source.ppm")});
        ASSERT_TRUE(made.succeeded()) << made.err;
        source_ = netpbmPixels(test::readFile(dir / "source.ppm"));
    }
    std::string path(const std::string& name) const { return (dir / name).string(); }
    // The file made by a command; fails the test when the tool fails.
    std::string make(const std::string& name, const std::string& program, std::vector<std::string> args) {
        const auto r = run(program, args);
        // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value. The path is returned even after a failure, and the test goes on with
        // it.
        EXPECT_TRUE(r.succeeded()) << program << ": " << r.err;
        return path(name);
    }
    std::string rgb() { return make("rgb.jpg", "cjpeg", {"-quality", "95", "-outfile", path("rgb.jpg"), path("source.ppm")}); }
    std::string grey() {
        return make("grey.jpg", "cjpeg", {"-grayscale", "-outfile", path("grey.jpg"), path("source.ppm")});
    }
    // Pillow writes Adobe's inverted CMYK (transform 0), ImageMagick YCCK (transform 2).
    std::string cmyk() {
        return make("cmyk.jpg", kPython,
                    {"-c", "import sys; from PIL import Image; "
                           "Image.open(sys.argv[1]).convert('CMYK').save(sys.argv[2], quality=95)",
                     path("source.ppm"), path("cmyk.jpg")});
    }
    std::string ycck() {
        return make("ycck.jpg", "convert", {path("source.ppm"), "-colorspace", "CMYK", "-quality", "95", path("ycck.jpg")});
    }
    std::string djpeg(const std::string& jpeg) {
        // The choice of inverse DCT affects rounding, so a byte-for-byte comparison depends on
        // naming it here. With -pnm the output is a PGM for greyscale and a PPM for colour.
        const auto r = run("djpeg", {"-dct", "float", "-pnm", jpeg});
        EXPECT_TRUE(r.succeeded()) << r.err;
        return netpbmPixels(r.out);
    }

    test::TempDir dir;
    std::string source_;
};

TEST_F(JpegFiles, EveryColourSpaceDecodesByteForByteAsDjpeg) {
    struct Case {
        const char* name;
        std::string file;
        int channels;
        uint8_t transform;  // of the Adobe marker; 0xFF: none
    };
    // Four-colour files are expected to come out as three channels, while greyscale stays at one
    // instead of being widened to RGB.
    const Case cases[] = {{"RGB", rgb(), 3, 0xFF}, {"greyscale", grey(), 1, 0xFF}, {"CMYK", cmyk(), 3, 0},
                          {"YCCK", ycck(), 3, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string bytes = test::readFile(c.file);
        const size_t adobe = bytes.find("Adobe");
        // In the Adobe marker the five letters are followed by three 16-bit fields, which puts the
        // transform byte at 5 + 6 = 11. This confirms that each tool really wrote the colour space
        // its case is meant to cover.
        EXPECT_EQ(adobe == std::string::npos ? 0xFF : uint8_t(bytes[adobe + 11]), c.transform);
        const PixelBuffer pixels = DecodeJpegFile(c.file);
        EXPECT_EQ(pixels.width, 96);
        EXPECT_EQ(pixels.height, 64);
        EXPECT_EQ(pixels.channels, c.channels);
        EXPECT_TRUE(pixelsOf(pixels) == djpeg(c.file));
    }
}

TEST_F(JpegFiles, FourColourPicturesShowCloseToTheirRgbSource) {
    // The reference here is the source picture and not djpeg, so a colour conversion that both
    // decoders got wrong in the same way would still show.
    for (const std::string& file : {cmyk(), ycck()}) {
        SCOPED_TRACE(file);
        const std::string shown = pixelsOf(DecodeJpegFile(file));
        ASSERT_EQ(shown.size(), source_.size());
        long total = 0;
        int worst = 0;
        for (size_t i = 0; i < shown.size(); ++i) {
            // The bytes pass through uint8_t first because char may be signed: 200 against 100
            // would otherwise read as -56 against 100 and give 156 instead of 100.
            const int d = std::abs(int(uint8_t(shown[i])) - int(uint8_t(source_[i])));
            total += d;
            worst = std::max(worst, d);
        }
        // JPEG is lossy, so equality cannot be asked for: the average must stay below one level
        // per sample, and no single sample may be off by more than 7.
        EXPECT_LT(double(total) / double(shown.size()), 1.0);
        EXPECT_LT(worst, 8);
    }
}

TEST_F(JpegFiles, CheckIsSilentAboutFourColourSkins) {
    // Called for the files they leave in the folder; the configuration below refers to them by
    // name.
    cmyk(), ycck(), rgb();
    test::writeFile(dir / "mendrix.ini",
                    "[main]\nSizeX=96\nSizeY=64\nbackground=cmyk.jpg\nbackover=ycck.jpg\nbackclick=rgb.jpg\n");
    const CurrentDirectoryKeeper keeper;
    // The configuration and its pictures are named without a folder, so they are looked up from
    // here.
    fs::current_path(dir.path());
    qt::QtBitmapLoader bitmaps;
    test::Log log;
    test::RecordingDrives drives(log);
    std::ostringstream out;
    EXPECT_EQ(CheckConfiguration({"mendrix.ini"}, "/nonexistent", bitmaps, drives, out), 0);
    EXPECT_EQ(out.str(), "");
}

}  // namespace
}  // namespace mendrix::test
