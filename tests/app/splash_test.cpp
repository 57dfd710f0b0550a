// The loading screen on the real Qt window, with splash files on disk.
#include <QApplication>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fstream>

#include "app/splash.h"
#include "controls/progress_arithmetic.h"
#include "platform/qt/qt_bitmap_loader.h"
#include "platform/qt/qt_loading_window.h"
#include "support/recording_platform.h"

namespace mendrix::test {
namespace {

// A Colour holds red in its lowest byte and blue in its third, so yellow, which is red plus green,
// is 0x00FFFF and red is 0x0000FF.
constexpr Colour kYellow = 0x00FFFF;
constexpr Colour kRed = 0x0000FF;

struct Box {
    std::string text, caption;
    MessageIcon icon;
};

// Records the boxes it is asked to show; the screen is 1024 x 768.
class RecordingApplication : public test::StandInApplication {
public:
    std::vector<Box> boxes;

    void messageBox(const std::string& text, const std::string& caption, MessageIcon icon) override {
        boxes.push_back({text, caption, icon});
    }
};

// Hands out real loading windows and keeps an eye on the last one.
class LoadingUi : public Ui {
public:
    // Not owned: it points at the newest window and dangles once the screen that holds that window
    // releases it. After a release only the destroyed flag may be read.
    qt::QtLoadingWindow* window = nullptr;
    bool destroyed = false;

    std::unique_ptr<MenuWindow> createMenuWindow(const FormDefinition&) override { return nullptr; }
    std::unique_ptr<DialogWindow> createDialog() override { return nullptr; }
    std::unique_ptr<LoadingWindow> createLoadingWindow() override {
        auto created = std::make_unique<qt::QtLoadingWindow>();
        window = created.get();
        // The lambda writes to this object, so the LoadingUi has to outlive the windows it
        // creates.
        QObject::connect(window, &QObject::destroyed, [this] { destroyed = true; });
        return created;
    }
};

class LoadingScreen : public ::testing::Test {
protected:
    // Releases the window while app and ui are still alive. Tests that have released it themselves
    // are fine, as a second release does nothing.
    void TearDown() override { menu.ReleaseLoadingScreen(); }

    std::string dir() const { return folder.path().toStdString() + "/"; }
    // The format is passed apart from the name, so a file can hold data that its extension does
    // not announce.
    void writePicture(const std::string& name, int w, int h, const char* format, QColor colour = Qt::red) {
        QImage image(w, h, QImage::Format_RGB32);
        image.fill(colour);
        ASSERT_TRUE(image.save(QString::fromStdString(dir() + name), format));
    }
    void writeFile(const std::string& name, const std::string& bytes) {
        std::ofstream(dir() + name, std::ios::binary) << bytes;
    }
    // Uses the program's own parser, so the tests cover the switches as typed. The parser also
    // needs a sounds flag, which is of no interest here.
    TCommandLineOptions options(std::vector<std::string> args) {
        TCommandLineOptions parsed;
        bool sounds = true;
        ParseCommandLine(args, parsed, sounds);
        return parsed;
    }
    void show(std::vector<std::string> args) { menu.ShowLoadingScreen(options(std::move(args)), dir()); }
    Point position() const { return ui.window->position(); }
    Size client() const { return {ui.window->clientWidth(), ui.window->clientHeight()}; }

    QTemporaryDir folder;
    RecordingApplication app;
    LoadingUi ui;
    qt::QtBitmapLoader bitmaps;
    // Its constructor already creates the window, so ui.window is set before a test body starts.
    // It is declared last because it uses the members above, and it is therefore destroyed first.
    TLoadMenu menu{app, ui, bitmaps};
};

TEST_F(LoadingScreen, CreatedHiddenWithTheDesignedBar) {
    EXPECT_FALSE(ui.window->visible());
    TProgress& bar = menu.Progress1();
    EXPECT_EQ(bar.BackColor(), kSystemColourFlag | 4);
    EXPECT_EQ(bar.BorderColor(), 0x808080u);
    EXPECT_EQ(bar.FromColor(), kYellow);
    EXPECT_EQ(bar.ToColor(), kRed);
    EXPECT_EQ(bar.TextFont().name, "MS Sans Serif");
    EXPECT_EQ(bar.TextFont().height, -11);
    EXPECT_EQ(bar.TextFont().colour, 0u);
    EXPECT_EQ(ui.window->progressBar().width(), 240);
    EXPECT_EQ(ui.window->progressBar().height(), 20);
}

TEST_F(LoadingScreen, WithoutASplashFileTheBarAloneIsCentred) {
    // The second round shows the same window again with -N. Without a picture that switch does not
    // take the bar away, so size and place stay the same: (1024 - 240) / 2 = 392 and (768 - 20) /
    // 2 = 374.
    for (const auto& args : {std::vector<std::string>{}, {"-N"}}) {
        // Reported before the window is shown; the checks after the loop make sure that showing it
        // does not reset the bar.
        menu.ReportProgress("Opening INI file...", 5);
        show(args);
        EXPECT_TRUE(ui.window->visible());
        EXPECT_EQ(client(), (Size{240, 20}));
        EXPECT_EQ(position(), (Point{392, 374}));
    }
    EXPECT_EQ(menu.Progress1().Progress(), 5);
    EXPECT_EQ(menu.Progress1().Text(), "Opening INI file...");

    const QImage shot = ui.window->grab().toImage();
    EXPECT_EQ(QColor(shot.pixel(0, 0)), QColor(0x80, 0x80, 0x80));
    // Progress 5 of 100 fills 12 of the 240 columns, so column 5 lies in the coloured part, and
    // row 1 is just below the grey border.
    const Colour column = ColumnColour(5, 240, kYellow, kRed);
    EXPECT_EQ(QColor(shot.pixel(5, 1)), QColor(redOf(column), greenOf(column), blueOf(column)));
    EXPECT_TRUE(app.boxes.empty());
}

TEST_F(LoadingScreen, TheSplashPictureSizesTheScreen) {
    writePicture("splash.bmp", 400, 300, "BMP");
    writePicture("photo.jpg", 400, 300, "JPG");
    writePicture("Logo.ICO", 48, 32, "ICO");
    // The bar adds 20 to the picture's height unless -N is given, and the sum is centred: (768 -
    // 320) / 2 = 224 with the bar, (768 - 300) / 2 = 234 without. The icon gives 32 + 20 = 52 and
    // (1024 - 48) / 2 = 488. Logo.ICO is found although the switch spells it in small letters.
    const struct { std::vector<std::string> args; Size size; Point at; int barWidth; } cases[] = {
        {{}, {400, 320}, {312, 224}, 400},
        {{"-N"}, {400, 300}, {312, 234}, 400},
        {{"-Sphoto.jpg"}, {400, 320}, {312, 224}, 400},
        {{"-Slogo.ico"}, {48, 52}, {488, 358}, 48},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.empty() ? "" : c.args[0]);
        // Each case gets a new screen, and ui.window then points at its window and no longer at
        // the fixture's.
        TLoadMenu screen(app, ui, bitmaps);
        screen.ShowLoadingScreen(options(c.args), dir());
        EXPECT_EQ(client(), c.size);
        EXPECT_EQ(position(), c.at);
        EXPECT_EQ(ui.window->progressBar().width(), c.barWidth);
        screen.ReleaseLoadingScreen();
    }
    EXPECT_TRUE(app.boxes.empty());
}

TEST_F(LoadingScreen, PictureAboveTheBar) {
    // BMP stores colours without loss, so the pixels can be compared exactly.
    writePicture("splash.bmp", 400, 300, "BMP", QColor(0, 0, 255));
    menu.ReportProgress("Loading Buttons...", 65);
    show({});
    const QImage shot = ui.window->grab().toImage();
    EXPECT_EQ(QColor(shot.pixel(200, 150)), QColor(0, 0, 255));
    // Row 299 is the last of the picture and row 300 the first of the bar, whose grey border also
    // shows in the far corner at (399, 319).
    EXPECT_EQ(QColor(shot.pixel(0, 299)), QColor(0, 0, 255));
    EXPECT_EQ(QColor(shot.pixel(0, 300)), QColor(0x80, 0x80, 0x80));
    EXPECT_EQ(QColor(shot.pixel(399, 319)), QColor(0x80, 0x80, 0x80));
}

TEST_F(LoadingScreen, UnreadablePicturesGiveTheErrorBoxAndAnEmptyPicture) {
    writeFile("broken.bmp", "BM this is no bitmap");
    // The header claims 65536 x 65536 pixels (the bytes 00 00 01 00, lowest first) with only 40
    // bytes after the size fields. The lengths are passed to std::string because a plain literal
    // would end at its first zero byte.
    writeFile("huge.bmp", std::string("BM") + std::string(12, '\0') + std::string("\x28\0\0\0", 4) +
                              std::string("\x00\x00\x01\x00", 4) + std::string("\x00\x00\x01\x00", 4) +
                              std::string(40, '\0'));
    writeFile("picture.wmf", "\xD7\xCD\xC6\x9A metafile");
    // This file and real.gif hold valid BMP data under another extension and must fail all the
    // same: the extension decides how a file is read.
    writePicture("notajpeg.jpg", 10, 10, "BMP");
    writePicture("real.bmp", 10, 10, "BMP");
    ASSERT_EQ(std::rename((dir() + "real.bmp").c_str(), (dir() + "real.gif").c_str()), 0);
    for (const std::string name : {"broken.bmp", "huge.bmp", "picture.wmf", "notajpeg.jpg", "real.gif"}) {
        SCOPED_TRACE(name);
        // The fixture's list is shared by the five files, so it is emptied to count one box for
        // each.
        app.boxes.clear();
        TLoadMenu screen(app, ui, bitmaps);
        screen.ShowLoadingScreen(options({"-S" + name}), dir());
        ASSERT_EQ(app.boxes.size(), 1u);
        EXPECT_EQ(app.boxes[0].text, "Bad bitmap format. Please dont use RLE compress.");
        EXPECT_EQ(app.boxes[0].caption, "Error");
        EXPECT_EQ(app.boxes[0].icon, MessageIcon::None);
        // The failed picture counts as 0 x 0. Only the bar's height of 20 remains and the bar has
        // no width, yet the window is shown and loading can go on.
        EXPECT_EQ(client(), (Size{0, 20}));
        EXPECT_EQ(ui.window->progressBar().width(), 0);
        EXPECT_TRUE(ui.window->visible());
        screen.ReleaseLoadingScreen();
    }
}

TEST_F(LoadingScreen, BarColoursFromTheCommandLine) {
    // The switches take RRGGBB while a Colour has red lowest, so 123456 becomes 0x563412. Text
    // that is not hexadecimal, or has three digits instead of six, leaves the default colour.
    const struct { std::vector<std::string> args; Colour from, to, text; } cases[] = {
        {{"-LFF0000"}, 0x0000FF, kRed, 0},
        {{"-L00FF00"}, 0x00FF00, kRed, 0},
        {{"-LZZZZZZ"}, kYellow, kRed, 0},
        {{"-L0F0"}, kYellow, kRed, 0},
        {{"-R0000FF", "-T123456"}, kYellow, 0xFF0000, 0x563412},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args[0]);
        TLoadMenu screen(app, ui, bitmaps);
        screen.ShowLoadingScreen(options(c.args), dir());
        EXPECT_EQ(screen.Progress1().FromColor(), c.from);
        EXPECT_EQ(screen.Progress1().ToColor(), c.to);
        EXPECT_EQ(screen.Progress1().TextFont().colour, c.text);
        screen.ReleaseLoadingScreen();
    }
}

TEST_F(LoadingScreen, HiddenByFailureReleasedOnlyOnce) {
    show({});
    // Hiding keeps the window, so it may still be asked whether it is visible. Releasing destroys
    // it.
    menu.HideLoadingScreen();
    EXPECT_FALSE(ui.window->visible());
    EXPECT_FALSE(ui.destroyed);
    EXPECT_FALSE(menu.Released());

    menu.ReleaseLoadingScreen();
    EXPECT_TRUE(menu.Released());
    EXPECT_TRUE(ui.destroyed);
    // After the release these calls must do nothing. ui.window dangles by now, so only Released()
    // is asked.
    menu.ReleaseLoadingScreen();
    menu.ReportProgress("-= Qel =-", 100);
    menu.HideLoadingScreen();
    EXPECT_TRUE(menu.Released());
}

}  // namespace
}  // namespace mendrix::test
