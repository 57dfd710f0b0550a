// The three skin stages with their pictures decoded ahead: each stage still
// gets its own picture, and reports and stops where it did.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <algorithm>

#include "app/Unit1.h"
#include "platform/qt/qt_loading_window.h"
#include "support/recording_platform.h"
#include "support/scratch_folder.h"

namespace mendrix::test {
namespace {

// A plain picture in memory. Callers give each file another width, which later tells which file a
// stage has loaded.
std::string jpegBytes(int width, int height) {
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(QColor(40, 90, 160));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "JPG");
    return bytes.toStdString();
}

// Keeps the two bytes that open a JPEG and clears the next 38, so the file still begins like a
// JPEG but its first segments are gone and decoding fails.
std::string damagedJpeg() {
    std::string bytes = jpegBytes(8, 8);
    std::fill(bytes.begin() + 2, bytes.begin() + 40, '\0');
    return bytes;
}

// The recording menu window, with a real loading screen that -X keeps hidden.
class UiWithLoadingScreen : public test::RecordingUi {
public:
    using RecordingUi::RecordingUi;
    std::unique_ptr<LoadingWindow> createLoadingWindow() override { return std::make_unique<qt::QtLoadingWindow>(); }
};

// Members are destroyed in reverse order, so the form goes before the platform, window and log it
// was built on. Keep form below them.
struct Loaded {
    test::RecordingPlatform p;
    UiWithLoadingScreen ui{p.log};
    Platform platform{p.app, ui, p.bitmaps, p.desktop, p.drives, p.sound, p.sound};
    std::unique_ptr<TMainForm> form;
    std::vector<std::string> reports;  // message boxes and error boxes, in order
};

// Writes the INI file, runs the form's whole loading sequence with -X, and then picks the messages
// out of the log. A Loaded is meant for one call, since reports and the log only grow.
void load(Loaded& run, const test::ScratchFolder& disc,
          const std::string& skins = "background=normal.jpg\nbackover=over.jpg\nbackclick=click.jpg\n") {
    const std::string ini = disc.write("menu.ini", "[main]\n" + skins);
    run.form = std::make_unique<TMainForm>(run.platform, std::vector<std::string>{"-X", ini}, "/");
    run.form->FormCreate();
    for (const std::string& line : run.p.log) {
        // A box line is cut at its first colon and an error line at its #, so "error JPEG error
        // #53" is kept as "error JPEG error " and the test does not depend on the decoder's
        // number. A line without the mark is kept whole.
        if (line.rfind("box ", 0) == 0) run.reports.push_back(line.substr(0, line.find(':')));
        if (line.rfind("error ", 0) == 0) run.reports.push_back(line.substr(0, line.find('#')));
    }
}

TEST(SkinStages, EachStageTakesItsOwnPicture) {
    test::ScratchFolder disc;
    disc.write("normal.jpg", jpegBytes(30, 20));
    disc.write("over.jpg", jpegBytes(31, 21));
    disc.write("click.jpg", jpegBytes(32, 22));
    // The widths identify the files: 30 is normal.jpg, 31 over.jpg and 32 click.jpg. In the second
    // case click.jpg serves two stages and Normal.JPG finds normal.jpg in spite of its letter
    // case, which gives 32, 32, 30.
    const std::pair<std::string, std::vector<int>> cases[] = {
        {"background=normal.jpg\nbackover=over.jpg\nbackclick=click.jpg\n", {30, 31, 32}},
        // One file for two stages, and the stages' order unlike the files'.
        {"background=click.jpg\nbackover=click.jpg\nbackclick=Normal.JPG\n", {32, 32, 30}},
    };
    for (const auto& [skins, widths] : cases) {
        Loaded run;
        load(run, disc, skins);
        EXPECT_TRUE(run.reports.empty()) << skins;
        // Stops before the widths are read, as a stage that failed leaves its pointer null.
        ASSERT_TRUE(run.form->NormalImage && run.form->HoverImage && run.form->PressedImage) << skins;
        EXPECT_EQ((std::vector<int>{run.form->NormalImage->width(), run.form->HoverImage->width(),
                                    run.form->PressedImage->width()}),
                  widths)
            << skins;
    }
}

TEST(SkinStages, FailuresAreReportedInStageOrderAndADecodeErrorStopsAtItsStage) {
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, std::string>> files;
        std::vector<std::string> reports;
        // False when an earlier decode error ended the loading before the third stage, although
        // click.jpg itself is good.
        bool clickedLoaded;
    };
    // A missing file gives a box and loading goes on; a damaged one gives an error and ends it. So
    // the first case reports both faults, while the second never mentions the missing over
    // picture, because that stage is not reached.
    const Case cases[] = {
        {"missing background, damaged over", {{"over.jpg", damagedJpeg()}, {"click.jpg", jpegBytes(8, 8)}},
         {"box Background file not Found", "error JPEG error "}, false},
        {"damaged background, missing over", {{"normal.jpg", damagedJpeg()}, {"click.jpg", jpegBytes(8, 8)}},
         {"error JPEG error "}, false},
        {"missing over only", {{"normal.jpg", jpegBytes(8, 8)}, {"click.jpg", jpegBytes(8, 8)}},
         {"box OVER Background file not Found"}, true},
    };
    for (const Case& c : cases) {
        test::ScratchFolder disc;
        for (const auto& [name, bytes] : c.files) disc.write(name, bytes);
        Loaded run;
        load(run, disc);
        EXPECT_EQ(run.reports, c.reports) << c.what;
        EXPECT_EQ(run.form->PressedImage != nullptr, c.clickedLoaded) << c.what;
    }
}

}  // namespace
}  // namespace mendrix::test
