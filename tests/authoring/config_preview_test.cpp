/*
 * Checks the layout preview by drawing it to a PNG and reading single pixels back. runPreview
 * calls PreviewConfiguration in this process and hands back status, messages and image together,
 * while one test starts the whole program instead. The fixture supplies a disc folder and an
 * output folder; a test fills the disc first, because the preview reads it during the call. The
 * expected pixels follow from the Left, top, Width and Height written into the configuration.
 */
#include "authoring/config_preview.h"

#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>
#include <set>
#include <sstream>

#include "platform/qt/qt_bitmap_loader.h"
#include "platform/qt/qt_preview_painter.h"
#include "support/child_process.h"
#include "support/fixture_disc.h"

namespace mendrix::test {
namespace {

namespace fs = std::filesystem;
using test::FixtureDisc;

QColor colourOf(Colour c) { return QColor(redOf(c), greenOf(c), blueOf(c)); }

// Least significant byte first: 320 is 0x140 and gives the bytes 40 01 00 00. The cast to unsigned
// keeps the shift well defined for negative values.
std::string le32(int32_t v) {
    std::string s(4, '\0');
    for (int i = 0; i < 4; ++i) s[i] = char((uint32_t(v) >> (8 * i)) & 0xFF);
    return s;
}

// A region block of one rectangle.
std::string regionOf(int32_t l, int32_t t, int32_t r, int32_t b) {
    // Twelve values of four bytes make 48 bytes. The rectangle appears twice, first as the bounds
    // and then as the single entry, so both copies have to agree.
    return le32(32) + le32(1) + le32(1) + le32(16) + le32(l) + le32(t) + le32(r) + le32(b) + le32(l) + le32(t) +
           le32(r) + le32(b);
}

// Collects paths, folders included, so a comparison notices added or removed entries but not
// changed contents.
std::set<fs::path> filesIn(const fs::path& dir) {
    std::set<fs::path> files;
    for (const auto& e : fs::recursive_directory_iterator(dir)) files.insert(e.path());
    return files;
}

struct Preview {
    int status;
    std::string errors;
    QImage image;
};

Preview runPreview(const std::vector<std::string>& args, const fs::path& png) {
    qt::QtBitmapLoader bitmaps;
    qt::QtPreviewPainter painter;
    std::ostringstream err;
    const int status = PreviewConfiguration(args, "/nonexistent", bitmaps, painter, err);
    // The PNG is read back after the call has had its chance to write it. Without a readable file
    // the image is null, and the caller has to judge by status and errors.
    return {status, err.str(), QImage(QString::fromStdString(png.string()))};
}

class PreviewTest : public ::testing::Test {
protected:
    FixtureDisc disc;
    test::TempDir out{"mendrix-preview"};
    fs::path png = out / "layout.png";
};

TEST_F(PreviewTest, OutlinesButtonsOverTheNormalSkinAndWritesNothingElse) {
    disc.writeMenu({}, "[Button#0]\nName=Install\nAction=RUN\nLeft=100\ntop=100\nWidth=200\nHeight=50\n"
                       "[TextInfo]\nLeft=400\ntop=40\nWidth=120\nHeight=80\n");
    const auto before = filesIn(disc.dir());

    const Preview p = runPreview({disc.ini().string(), "-o", png.string()}, png);

    ASSERT_EQ(p.status, 0) << p.errors;
    EXPECT_EQ(filesIn(disc.dir()), before);
    ASSERT_EQ(p.image.size(), QSize(640, 460));
    const QColor outline = colourOf(kPreviewButtonColour);
    // Left 100 and Width 200 cover columns 100 to 299, top 100 and Height 50 cover rows 100 to
    // 149. The points below lie one pixel further out, so an outline shifted by one pixel fails.
    for (const QPoint edge : {QPoint(100, 130), QPoint(299, 130), QPoint(200, 100), QPoint(200, 149)})
        EXPECT_EQ(p.image.pixelColor(edge), outline) << edge.x() << "," << edge.y();
    for (const QPoint outside : {QPoint(99, 130), QPoint(300, 130), QPoint(200, 99), QPoint(200, 150), QPoint(20, 400)})
        EXPECT_EQ(p.image.pixelColor(outside), FixtureDisc::kNormal) << outside.x() << "," << outside.y();
    // The fill is see-through: the skin still shows, tinted.
    const QColor inside = p.image.pixelColor(290, 140);
    EXPECT_NE(inside, FixtureDisc::kNormal);
    EXPECT_NE(inside, outline);
    // The tint is judged by its direction, red up and green down, so the exact opacity may change
    // without breaking the test.
    EXPECT_GT(inside.red(), FixtureDisc::kNormal.red());
    EXPECT_LT(inside.green(), FixtureDisc::kNormal.green());
    // The text panel's dashed outline: some of its top edge, not all of it.
    int panelPixels = 0;
    // The panel is 120 columns wide from column 400, so a solid line would count 120 and fail the
    // upper limit.
    for (int x = 400; x < 520; ++x) panelPixels += p.image.pixelColor(x, 40) == colourOf(kPreviewPanelColour);
    EXPECT_GT(panelPixels, 20);
    EXPECT_LT(panelPixels, 120);
}

TEST_F(PreviewTest, DimsWhatLiesOutsideTheMaskAndOutlinesIt) {
    disc.writeMenu();
    disc.write("mendrix.MSK", regionOf(0, 0, 320, 460));

    // The output path is attached to its switch and comes before the configuration here; the first
    // test passes them separately and in the other order.
    const Preview p = runPreview({"-o" + png.string(), disc.ini().string()}, png);

    ASSERT_EQ(p.status, 0) << p.errors;
    EXPECT_EQ(p.image.pixelColor(100, 200), FixtureDisc::kNormal);
    const QColor dimmed = p.image.pixelColor(500, 200);
    EXPECT_LT(dimmed.blue(), FixtureDisc::kNormal.blue());
    const QColor shape = colourOf(kPreviewShapeColour);
    // The mask ends between columns 319 and 320, and the outline may land on either side of that
    // boundary.
    EXPECT_TRUE(p.image.pixelColor(319, 200) == shape || p.image.pixelColor(320, 200) == shape);
}

TEST_F(PreviewTest, PolygonReplacesTheMaskAndIsFilledOddEven) {
    disc.writeMenu("CustomShape=1\n",
                   // A bow tie: two triangles meeting at (320, 230).
                   "[CustomPoints]\nx0=0\ny0=0\nx1=640\ny1=460\nx2=640\ny2=0\nx3=0\ny3=460\n");
    // This mask covers just the top left 10 by 10 pixels. If it still counted, the point (100,
    // 230) would come out dimmed.
    disc.write("mendrix.MSK", regionOf(0, 0, 10, 10));

    const Preview p = runPreview({disc.ini().string(), "-o", png.string()}, png);

    ASSERT_EQ(p.status, 0) << p.errors;
    EXPECT_EQ(p.image.pixelColor(100, 230), FixtureDisc::kNormal);  // inside the left triangle
    EXPECT_LT(p.image.pixelColor(320, 100).blue(), FixtureDisc::kNormal.blue());  // above the waist: outside
}

TEST_F(PreviewTest, MissingSkinGivesGreyAndSaysSo) {
    disc.writeIni("[main]\nbackground=gone.bmp\n[Button#0]\nAction=CLOSE\nLeft=10\ntop=10\nWidth=50\nHeight=20\n");

    const Preview p = runPreview({disc.ini().string(), "-o", png.string()}, png);

    // A missing skin is reported but is no failure: the layout is still drawn, on plain grey.
    EXPECT_EQ(p.status, 0);
    EXPECT_NE(p.errors.find("background 'gone.bmp' not found"), std::string::npos) << p.errors;
    EXPECT_EQ(p.image.pixelColor(400, 300), QColor(128, 128, 128));
    EXPECT_EQ(p.image.pixelColor(10, 20), colourOf(kPreviewButtonColour));
}

TEST_F(PreviewTest, RunsFromTheProgramWithoutADisplay) {
    disc.writeMenu({}, "[Button#0]\nAction=CLOSE\nLeft=10\ntop=10\nWidth=50\nHeight=20\n");
    // Starting in the disc folder lets the bare name mendrix.ini resolve.
    const auto run = test::runProcess({MENDRIX_BINARY,
                                       {"--preview", "-M", "mendrix.ini", "-o", png.string()},
                                       {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"QT_QPA_PLATFORM", ""}},
                                       disc.dir()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const QImage image(QString::fromStdString(png.string()));
    EXPECT_EQ(image.pixelColor(10, 20), colourOf(kPreviewButtonColour));
    EXPECT_EQ(image.pixelColor(300, 300), FixtureDisc::kNormal);
}

TEST_F(PreviewTest, NeedsAnOutputFile) {
    disc.writeMenu();
    const Preview p = runPreview({disc.ini().string()}, png);
    // Status 2 stands for a wrong command line, as opposed to status 1 for an output that cannot
    // be written.
    EXPECT_EQ(p.status, 2);
    EXPECT_EQ(p.errors, "mendrix: --preview needs -o FILE.png\n");
    EXPECT_FALSE(fs::exists(png));
}

TEST_F(PreviewTest, UnwritableOutputFails) {
    disc.writeMenu();
    // The parent folder does not exist, and the preview has to report that rather than create it.
    const fs::path nowhere = out / "no-such-folder" / "layout.png";
    const Preview p = runPreview({disc.ini().string(), "-o", nowhere.string()}, nowhere);
    EXPECT_EQ(p.status, 1);
    EXPECT_NE(p.errors.find("cannot write"), std::string::npos);
}

}  // namespace
}  // namespace mendrix::test
