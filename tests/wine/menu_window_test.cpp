// mendrix.exe under Wine on a private X server with openbox, looked at from
// outside as the Linux program is: geometry, title, skins under the
// pointer, window shapes, a loading error, the system menu's About box and
// a rich description in the panel.
#include "support/fixture_disc.h"
#include "support/menu_e2e.h"
#include "support/menu_under_test.h"
#include "support/temp_dir.h"
#include "support/wine_menu.h"

#include <QRegion>
#include <algorithm>
#include <gtest/gtest.h>

namespace mendrix::test {
namespace {

constexpr const char* kProgram = "Wine Fixture";
const QRect kButton(100, 80, 120, 60);
const QPoint kCentred(192, 154);  // a 640 x 460 window on 1024 x 768
const QPoint kBare(500, 400);

// Whether `holds` stays true for the whole of `period`.
template <typename Holds>
bool holdsFor(std::chrono::milliseconds period, Holds holds) {
    const auto end = std::chrono::steady_clock::now() + period;
    do {
        if (!holds()) return false;
        std::this_thread::sleep_for(50ms);
    } while (std::chrono::steady_clock::now() < end);
    return true;
}

// A run of rows of a menu picture that differ from its background: an
// item, or a separator's line.
struct Band {
    int top = 0;
    int rows = 0;
    bool line = false;  // one or two rows inked across most of the width
};

std::vector<Band> inkBands(const QImage& image) {
    const QColor background = image.pixelColor(image.width() / 2, 1);
    std::vector<Band> bands;
    bool inside = false;
    for (int y = 2; y < image.height() - 2; ++y) {
        int ink = 0;
        for (int x = 2; x < image.width() - 2; ++x)
            if (!sameColour(image.pixelColor(x, y), background, 24)) ++ink;
        if (ink == 0) {
            inside = false;
            continue;
        }
        if (!inside) bands.push_back({y});
        inside = true;
        Band& band = bands.back();
        ++band.rows;
        band.line = band.rows <= 2 && ink > (image.width() - 4) * 3 / 4;
    }
    return bands;
}

// How wide the first word of the text across rows [top, bottom) is drawn,
// on whatever background the item has there (a selected item's too).
int firstWordWidth(const QImage& image, int top, int bottom) {
    const QColor background = image.pixelColor(image.width() - 8, (top + bottom) / 2);
    int first = -1, last = -1, gap = 0;
    for (int x = 4; x < image.width() - 4; ++x) {
        bool ink = false;
        for (int y = top; y < bottom && !ink; ++y) ink = !sameColour(image.pixelColor(x, y), background, 60);
        if (ink) {
            if (first < 0) first = x;
            last = x;
            gap = 0;
        } else if (first >= 0 && ++gap >= 3) {
            break;
        }
    }
    return first < 0 ? 0 : last - first + 1;
}

class WineMenuTest : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        SKIP_WITHOUT_WINE(GetParam());
        x_ = wineSession();
        x_->movePointer(5, 5);
    }

    void writeMenu(const std::string& mainKeys = {}, const std::string& sections = {}) {
        disc_.writeMenu(std::string("Program=") + kProgram + "\n" + mainKeys,
                        "[Button#0]\nAction=NOTHING\nName=First\nLeft=100\ntop=80\nWidth=120\nHeight=60\n" + sections);
    }

    WineMenu start(std::vector<std::string> args = {"-X"}) {
        return startWineMenu(*x_, GetParam(), windowsPath(disc_.ini()), disc_.dir(), kProgram, std::move(args));
    }

    void pointAt(QPoint client) const { x_->movePointer(kCentred.x() + client.x(), kCentred.y() + client.y()); }

    // A window of the program that shows besides `known`, polled for.
    std::optional<WindowId> shownBesides(const WineMenu& menu, const std::vector<WindowId>& known) const {
        std::optional<WindowId> found;
        waitUntil(5s, [&] {
            for (const WindowId w : x_->findWindows(menu.process->pid(), 1s))
                if (std::find(known.begin(), known.end(), w) == known.end()) found = w;
            return found.has_value();
        });
        return found;
    }

    std::unique_ptr<XSession> x_;
    FixtureDisc disc_;
};

TEST_P(WineMenuTest, SitsCentredUnderItsTitleAndPaintsTheSkinsUnderThePointer) {
    writeMenu();
    auto menu = start();
    ASSERT_TRUE(menu.window) << menu.windowsSeen;
    const auto info = x_->windowInfo(menu.window);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->geometry, QRect(kCentred, QSize(640, 460)));
    EXPECT_EQ(x_->windowName(menu.window), kProgram);
    auto m = waitForPixels(*x_, menu.window, {}, FixtureDisc::kNormal, FixtureDisc::kNormal);
    EXPECT_FALSE(m) << "normal skin: " << describe(m);

    pointAt(kButton.center());
    m = waitForPixels(*x_, menu.window, kButton, FixtureDisc::kOver, FixtureDisc::kNormal);
    EXPECT_FALSE(m) << "hover: " << describe(m);
    x_->pressButton();
    m = waitForPixels(*x_, menu.window, kButton, FixtureDisc::kPressed, FixtureDisc::kNormal);
    EXPECT_FALSE(m) << "pressed: " << describe(m);
    x_->releaseButton();
    m = waitForPixels(*x_, menu.window, {}, FixtureDisc::kNormal, FixtureDisc::kNormal);
    EXPECT_FALSE(m) << "released: " << describe(m);
    // The next movement finds the button again; moving off it puts it out.
    pointAt(kButton.center() + QPoint(10, 5));
    m = waitForPixels(*x_, menu.window, kButton, FixtureDisc::kOver, FixtureDisc::kNormal);
    EXPECT_FALSE(m) << "moved after the release: " << describe(m);
    pointAt(kBare);
    m = waitForPixels(*x_, menu.window, {}, FixtureDisc::kNormal, FixtureDisc::kNormal);
    EXPECT_FALSE(m) << "moved off the button: " << describe(m);
    if (HasFailure()) ADD_FAILURE() << menu.process->err();
}

TEST_P(WineMenuTest, AMissingSkinIsReportedAndEndsWithStatusOne) {
    disc_.picture("normal.bmp", {640, 460}, FixtureDisc::kNormal);
    disc_.writeIni("[main]\nbackground=normal.bmp\nbackover=over.bmp\nbackclick=normal.bmp\n");
    auto process = startWine(*x_, wineProgram(GetParam()), {"-X", windowsPath(disc_.ini())}, disc_.dir());
    const auto box = x_->findWindowByName("OVER Background file not Found", 30s);
    ASSERT_TRUE(box) << process->err();
    // Return on the box closes it once the box has the focus, which Wine
    // gives it a moment after it shows.
    const bool ended = waitUntil(std::chrono::seconds(5), [&] {
        x_->focus(*box);
        x_->key("Return");
        return process->waitForExit(1s);
    });
    ASSERT_TRUE(ended) << "the program did not end after the box was closed";
    EXPECT_EQ(process->result().exitCode, 1);
}

INSTANTIATE_TEST_SUITE_P(Builds, WineMenuTest, ::testing::Values("win32", "win64"),
                         [](const auto& info) { return info.param; });

// The rest once, on the 32-bit build that discs carry.
class WineMenu32Test : public WineMenuTest {};

TEST_P(WineMenu32Test, AMaskShapesTheWindowToItsRectangle) {
    const QRect inside(100, 50, 200, 150);
    writeMenu();
    disc_.write("mendrix.MSK", regionData({inside}, inside));
    auto menu = start();
    ASSERT_TRUE(menu.window) << menu.windowsSeen;
    EXPECT_EQ(x_->boundingShape(menu.window), std::vector<QRect>{inside});
}

TEST_P(WineMenu32Test, APolygonGivesTheOddEvenShape) {
    // A five-pointed star in one stroke: its middle pentagon lies outside.
    writeMenu("CustomShape=1\n",
              "[CustomPoints]\nx0=320\ny0=30\nx1=438\ny1=392\nx2=130\ny2=168\nx3=510\ny3=168\nx4=202\ny4=392\n");
    auto menu = start();
    ASSERT_TRUE(menu.window) << menu.windowsSeen;
    QRegion shape;
    for (const QRect& r : x_->boundingShape(menu.window)) shape += r;
    EXPECT_TRUE(shape.contains(QPoint(320, 60)));
    EXPECT_FALSE(shape.contains(QPoint(320, 230))) << "the middle pentagon is outside";
    EXPECT_FALSE(shape.contains(QPoint(5, 5)));
}

// Only movements over the window report the pointer: one that jumps off the
// window leaves its button lit until the pointer comes back.
TEST_P(WineMenu32Test, ALitButtonStaysLitWhileThePointerIsOffTheWindow) {
    writeMenu();
    auto menu = start();
    ASSERT_TRUE(menu.window) << menu.windowsSeen;
    pointAt(kButton.center());
    auto m = waitForPixels(*x_, menu.window, kButton, FixtureDisc::kOver, FixtureDisc::kNormal);
    ASSERT_FALSE(m) << "hover: " << describe(m);

    x_->movePointer(5, 5);
    EXPECT_TRUE(holdsFor(1s, [&] {
        return !comparePixels(x_->screenshot(menu.window), kButton, FixtureDisc::kOver, FixtureDisc::kNormal);
    })) << "the button went out without a movement over the window";
    pointAt(kBare);
    m = waitForPixels(*x_, menu.window, {}, FixtureDisc::kNormal, FixtureDisc::kNormal);
    EXPECT_FALSE(m) << "back on the window, off the button: " << describe(m);
}

TEST_P(WineMenu32Test, TheSystemMenuOpensTheAboutBoxFromItsFirstEntry) {
    writeMenu();
    auto menu = start();
    ASSERT_TRUE(menu.window) << menu.windowsSeen;
    ASSERT_FALSE(waitForPixels(*x_, menu.window, {}, FixtureDisc::kNormal, FixtureDisc::kNormal));
    // Keys reach the window once Wine has seen it get the focus: Down then
    // lights the button.
    const bool takesKeys = waitUntil(10s, [&] {
        x_->focus(menu.window);
        x_->key("Down");
        return !waitForPixels(*x_, menu.window, kButton, FixtureDisc::kOver, FixtureDisc::kNormal, 2s);
    });
    ASSERT_TRUE(takesKeys) << "the menu window never took a key";

    x_->key("alt+space");
    const auto popup = shownBesides(menu, {menu.window});
    ASSERT_TRUE(popup) << "no system menu";
    const QImage items = x_->screenshot(*popup);
    ASSERT_FALSE(items.isNull());
    const std::vector<Band> bands = inkBands(items);
    ASSERT_GE(bands.size(), 3u) << "too few items in the system menu";
    // The entry comes first, selected as a menu opened from the keyboard
    // starts, with a separator under it; Wine's "About Wine" comes last.
    const Band& entry = bands[0];
    EXPECT_GT(entry.rows, 10) << "the first item is not the selected one";
    EXPECT_TRUE(bands[1].line) << "no separator under the first entry";
    const auto lastLine = std::find_if(bands.rbegin(), bands.rend(), [](const Band& b) { return b.line; });
    ASSERT_NE(lastLine, bands.rend());
    // Both say "About" first; the default entry's is bold, so wider.
    const int entryAbout = firstWordWidth(items, entry.top + 2, entry.top + entry.rows - 2);
    const int wineAbout = firstWordWidth(items, lastLine->top + 2, items.height() - 3);
    EXPECT_GT(wineAbout, 15);
    EXPECT_GE(entryAbout, wineAbout + 2) << "the first entry is not drawn bold";

    x_->key("Return");
    const auto box = x_->findWindowByName("About Qel Mendrix", 20s);
    ASSERT_TRUE(box) << "Return on the first entry opened no About box";
    const auto boxInfo = x_->windowInfo(*box);
    ASSERT_TRUE(boxInfo);
    EXPECT_EQ(boxInfo->geometry.size(), QSize(262, 109));
    QImage about;
    // The box paints a moment after it maps.
    waitUntil(5s, [&] {
        about = x_->screenshot(*box);
        return !about.isNull() && about.pixelColor(259, 107) == QColor(0xC6, 0xC6, 0xC6);
    });
    ASSERT_FALSE(about.isNull());
    EXPECT_EQ(about.pixelColor(209, 93), QColor(0xC6, 0xC6, 0xC6)) << "the Close label";
    EXPECT_EQ(about.pixelColor(259, 107), QColor(0xC6, 0xC6, 0xC6)) << "the Close label";
    EXPECT_EQ(about.pixelColor(3, 95), QColor(0xD0, 0xD0, 0xD0)) << "the hint line";
    const auto count = [&](QRect r, auto ink) { return countPixels(about, r, ink); };
    const auto dark = [](QColor c) { return c.value() < 80; };
    EXPECT_GT(count(QRect(5, 3, 166, 23), dark), 40) << "the title";
    EXPECT_GT(count(QRect(177, 10, 60, 14), dark), 10) << "the version";
    EXPECT_GT(count(QRect(5, 62, 120, 14), [](QColor c) { return c.red() > 180 && c.green() < 80 && c.blue() < 80; }),
              10)
        << "the home page link in red";

    x_->movePointer(boxInfo->geometry.x() + 234, boxInfo->geometry.y() + 100);
    x_->click();
    EXPECT_TRUE(waitUntilGone(*x_, *box)) << "the Close label did not close the box";
    EXPECT_TRUE(menu.process->running());
}

TEST_P(WineMenu32Test, ThePanelShowsARichDescriptionInItsColours) {
    if (!onPath("soffice")) GTEST_SKIP() << "LibreOffice not installed";
    // The description as a word processor writes it: LibreOffice's RTF of a
    // red and a blue run.
    const TempDir work("mendrix-wine-rtf");
    writeFile(work / "desc.html",
              "<html><body><p style=\"font-size:20pt\"><span style=\"color:#ff0000\">RED WORDS</span> "
              "<span style=\"color:#0000ff\">BLUE WORDS</span></p></body></html>");
    const auto converted = runProcess({"soffice",
                                       {"--headless", "--convert-to", "rtf:Rich Text Format", "--outdir",
                                        work.path().string(), (work / "desc.html").string()},
                                       {{"HOME", work.path().string()}},
                                       {}},
                                      120s);
    ASSERT_TRUE(converted.succeeded()) << converted.err;
    std::filesystem::copy_file(work / "desc.rtf", disc_.dir() / "desc.rtf");
    disc_.write("start.txt", "Start");
    writeMenu("", "LoadInfo=desc.rtf\n[TextInfo]\nLeft=300\ntop=100\nWidth=300\nHeight=200\nBackGroundColor=clWhite\n"
                  "FontColor=clBlack\nDefaultFile=start.txt\n");
    auto menu = start();
    ASSERT_TRUE(menu.window) << menu.windowsSeen;
    const QRect panel(300, 100, 300, 200);
    const auto red = [](QColor c) { return c.red() > 180 && c.green() < 100 && c.blue() < 100; };
    const auto blue = [](QColor c) { return c.blue() > 180 && c.red() < 100 && c.green() < 100; };
    const auto black = [](QColor c) { return c.value() < 60; };
    QImage pixels;
    const auto inks = [&](auto ink) { return countPixels(pixels, panel, ink); };
    const bool started = waitUntil(10s, [&] {
        pixels = x_->screenshot(menu.window);
        return !pixels.isNull() && inks(black) > 10 && pixels.pixelColor(panel.bottomRight()) == QColor(Qt::white);
    });
    ASSERT_TRUE(started) << "the panel does not show its start text";
    EXPECT_EQ(inks(red) + inks(blue), 0);

    pointAt(kButton.center());
    const bool shown = waitUntil(10s, [&] {
        pixels = x_->screenshot(menu.window);
        return !pixels.isNull() && inks(red) > 50 && inks(blue) > 50;
    });
    EXPECT_TRUE(shown) << "red ink " << inks(red) << ", blue ink " << inks(blue);
    EXPECT_EQ(inks(black), 0) << "the start text is still there";
}

INSTANTIATE_TEST_SUITE_P(Builds, WineMenu32Test, ::testing::Values("win32"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace mendrix::test
