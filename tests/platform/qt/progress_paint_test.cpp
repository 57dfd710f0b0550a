// The progress bar as it appears on screen: the real Qt control, offscreen.
#include <QApplication>
#include <QWidget>
#include <gtest/gtest.h>

#include "controls/Progress.h"
#include "controls/progress_arithmetic.h"
#include "platform/qt/qt_canvas.h"
#include "platform/qt/qt_graphic_control.h"

namespace mendrix::test {
namespace {

constexpr Colour kBlack = 0;
constexpr Colour kWhite = 0xFFFFFF;
// Red is the low byte and blue the high one, so 0xFF0000 is blue and 0x00FFFF, red plus green, is
// yellow.
constexpr Colour kBlue = 0xFF0000;
constexpr Colour kYellow = 0x00FFFF;
constexpr Colour kRed = 0x0000FF;

// Counts the paint events that reach the control. The filter returns false so that the event goes
// on and the control still paints itself.
class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++paints;
        return false;
    }
};

// Builds a bar on a control inside a shown host window. The bounds are set after the bar is built,
// since a new bar starts at 217 by 40. Pending paints are flushed before the count goes back to
// zero, so a test counts just what it causes itself.
class ProgressPaint : public ::testing::Test {
protected:
    ProgressPaint() {
        host.resize(300, 60);
        control = new qt::QtGraphicControl(&host);
        bar.emplace(*control);
        control->setBounds(0, 0, 240, 20);
        control->installEventFilter(&counter);
        host.show();
        QApplication::processEvents();
        counter.paints = 0;
    }

    // Grabbing renders the control through a paint event, which the counter sees too. A test that
    // compares counts has to read the count after its shot.
    QImage shot() { return control->grab().toImage(); }
    static Colour at(const QImage& image, int x, int y) {
        const QRgb v = image.pixel(x, y);
        return rgb(uint8_t(qRed(v)), uint8_t(qGreen(v)), uint8_t(qBlue(v)));
    }
    // Every interior pixel, column by column, as the bar without text shows it.
    void expectBarWithoutText(const QImage& image, int filled) {
        const int w = image.width(), h = image.height();
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const bool border = x == 0 || y == 0 || x == w - 1 || y == h - 1;
                // The border is tested first, so a fill of 0 shows no gradient: column 0 belongs
                // to the border. The column numbered `filled` is itself part of the gradient.
                const Colour expected = border       ? bar->BorderColor()
                                        : x <= filled ? ColumnColour(x, w, bar->FromColor(), bar->ToColor())
                                                      : bar->BackColor();
                // A failed ASSERT leaves this helper at the first wrong pixel, but the calling
                // test runs on.
                ASSERT_EQ(at(image, x, y), expected) << "pixel " << x << "," << y;
            }
    }
    // The default text colour is a system colour with which the bar draws no text, so tests that
    // need visible text set black.
    FontSpec blackFont() {
        FontSpec font;
        font.colour = kBlack;
        return font;
    }

    // Members are destroyed in reverse order, so the bar goes before the host that is the parent
    // of its control.
    QWidget host;
    qt::QtGraphicControl* control = nullptr;
    std::optional<TProgress> bar;
    PaintCounter counter;
};

TEST_F(ProgressPaint, ConstructionSizeAndDefaults) {
    // A second control is needed here because the fixture has already resized its own to 240 by
    // 20.
    qt::QtGraphicControl fresh(&host);
    TProgress progress(fresh);
    EXPECT_EQ(fresh.width(), 217);
    EXPECT_EQ(fresh.height(), 40);
    EXPECT_EQ(progress.BackColor(), kWhite);
    EXPECT_EQ(progress.BorderColor(), kBlack);
    EXPECT_EQ(progress.FromColor(), 0x00FF00u);
    EXPECT_EQ(progress.ToColor(), kRed);
    EXPECT_EQ(progress.Progress(), 0);
    EXPECT_EQ(progress.Text(), "");
}

TEST_F(ProgressPaint, BorderBackgroundAndGradientColumns) {
    bar->SetBorderColor(kBlue);
    bar->SetFromColor(kYellow);
    bar->SetToColor(kRed);
    // The fill matches 238 interior columns times progress over 100, with halves going to the even
    // number: 59.5 gives 60 and 178.5 gives 178. A negative value is kept by the getter but fills
    // nothing.
    const struct { int progress, filled; } cases[] = {{0, 0}, {25, 60}, {75, 178}, {100, 238}, {-5, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.progress);
        bar->SetProgress(c.progress);
        EXPECT_EQ(bar->Progress(), c.progress);
        expectBarWithoutText(shot(), c.filled);
    }
    bar->SetProgress(100);
    EXPECT_EQ(at(shot(), 238, 10), kRed);
}

TEST_F(ProgressPaint, ProgressAndTextPaintAtOnceOthersWaitForThePaintCycle) {
    bar->SetProgress(40);
    EXPECT_EQ(counter.paints, 1);
    // 101 is ignored: had it been stored, going back to 40 would be a change and would paint
    // again. Setting the value already held paints nothing.
    bar->SetProgress(101);
    bar->SetProgress(40);
    EXPECT_EQ(counter.paints, 1);
    EXPECT_EQ(bar->Progress(), 40);

    // Unlike progress, text paints even when it is unchanged, so two calls take the count from 1
    // to 3.
    bar->SetText("Loading");
    bar->SetText("Loading");
    EXPECT_EQ(counter.paints, 3);

    // Both changes only ask for a repaint, and the event loop merges the requests into one paint.
    bar->SetBackColor(kBlue);
    bar->SetTextFont(blackFont());
    EXPECT_EQ(counter.paints, 3);
    QApplication::processEvents();
    EXPECT_EQ(counter.paints, 4);
}

TEST_F(ProgressPaint, SystemTextColourDrawsNoTextBlackDoes) {
    bar->SetProgress(50);
    bar->SetText("Opening INI file...");
    ASSERT_EQ(bar->TextFont().colour, kSystemColourFlag | 8);
    expectBarWithoutText(shot(), 119);

    // An in-place change asks for no paint; the next one shows it.
    const int paints = counter.paints;
    bar->TextFont().colour = kBlack;
    QApplication::processEvents();
    EXPECT_EQ(counter.paints, paints);
    const QImage image = shot();
    int textPixels = 0;
    // The loop stays off the border, which is black by default and would be counted as text.
    for (int y = 1; y < 19; ++y)
        for (int x = 1; x < 239; ++x) {
            const Colour c = at(image, x, y);
            const Colour plain = x <= 119 ? ColumnColour(x, 240, bar->FromColor(), bar->ToColor())
                                          : bar->BackColor();
            if (c == kBlack) ++textPixels;
            else ASSERT_EQ(c, plain) << "smoothed edge or stray pixel at " << x << "," << y;
        }
    EXPECT_GT(textPixels, 20);
}

TEST_F(ProgressPaint, SmoothedGlyphEdgesNeverReachTheBar) {
    // A font the desktop smooths: the text alone gives intermediate greys.
    FontSpec smoothed = blackFont();
    smoothed.name = "DejaVu Sans";
    const std::string text = "Loading Buttons...";
    qt::QtOffscreenImage probe(200, 30);
    probe.canvas().setFont(smoothed);
    probe.canvas().setBrushColour(kWhite);
    probe.canvas().textOut({0, 0}, text);
    int greys = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 200; ++x) {
            const Colour c = probe.canvas().pixel({x, y});
            if (c != kBlack && c != kWhite) ++greys;
        }
    // Without greys in the probe, the check on the bar below would pass without proving anything.
    ASSERT_GT(greys, 0) << "text is not smoothed on this surface";

    bar->SetTextFont(smoothed);
    bar->SetText(text);
    const QImage image = shot();
    for (int y = 1; y < 19; ++y)
        for (int x = 1; x < 239; ++x) {
            const Colour c = at(image, x, y);
            ASSERT_TRUE(c == kBlack || c == kWhite) << x << "," << y;
        }
}

TEST_F(ProgressPaint, TextLargerThanTheBarIsCentredAndCut) {
    control->setBounds(0, 0, 40, 10);
    bar->SetBorderColor(kBlue);
    bar->SetTextFont(blackFont());
    const std::string text = "WWWWWWWWWWWW";
    bar->SetText(text);

    // The size of the text is not known yet, so a one-pixel image serves just to measure it.
    qt::QtOffscreenImage alone(1, 1);
    alone.canvas().setFont(blackFont());
    const Size extent = alone.canvas().textExtent(text);
    ASSERT_GT(extent.width, 40);
    ASSERT_GT(extent.height, 10);
    qt::QtOffscreenImage reference(extent.width, extent.height);
    reference.canvas().setFont(blackFont());
    reference.canvas().setBrushColour(kWhite);
    reference.canvas().textOut({0, 0}, text);

    // The origin is zero or negative because the text is larger than the bar. A text 100 wide
    // starts at 20 - 50 = -30, so column 0 of the bar shows column 30 of the text.
    const Point origin{20 - extent.width / 2, 5 - extent.height / 2};
    const QImage image = shot();
    int covered = 0;
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 40; ++x) {
            // The blue border and white background leave glyphs as the one source of black. The
            // loop includes the border pixels, so text has to cover the border as well.
            const bool glyph = reference.canvas().pixel({x - origin.x, y - origin.y}) == kBlack;
            covered += glyph;
            if (glyph) ASSERT_EQ(at(image, x, y), kBlack) << x << "," << y;
            else ASSERT_NE(at(image, x, y), kBlack) << x << "," << y;
        }
    EXPECT_GT(covered, 0);
}

}  // namespace
}  // namespace mendrix::test
