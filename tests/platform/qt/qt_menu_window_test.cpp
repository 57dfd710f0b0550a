/*
 * Tests the frameless menu window: painting, shape, mouse and key input, focus and caption. The
 * skins encode position, with x as red, y as green and a fixed blue of 10 for normal or 200 for
 * hover, so one pixel tells which skin it came from and from where. paintDirect() puts the hover
 * skin on the screen without changing the retained normal picture, so screen grabs and widget
 * grabs can differ. Input is sent as Qt events and checked through the recorder that was given to
 * the window.
 */
#include <QApplication>
#include <QElapsedTimer>
#include <QEnterEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

#include "menu_window_fixture.h"
#include "platform/qt/system_colours.h"

namespace mendrix::test {

using namespace qt;
namespace {

using test::makeMenuWindow;
using test::makeSkin;
using test::RecordingEvents;

constexpr int kWidth = 64;
constexpr int kHeight = 48;

QRgb buttonFace() { return toQColor(kSystemColourFlag | 15).rgb(); }

// What the screen shows now, without asking the window to paint again.
QImage onScreen(const QtMenuWindow& window) {
    QWidget* w = window.widget();
    // RGB32 makes alpha opaque, so pixels compare equal to values from qRgb().
    return w->screen()->grabWindow(w->winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

// SetUp gives the window a recorder and a 64 by 48 client area but no picture. Tests either call
// showAndSettle(), which sets the normal skin, or supply their own.
class MenuWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = makeMenuWindow();
        window->setEvents(&events);
        window->setClientSize(kWidth, kHeight);
    }

    void showAndSettle() {
        window->setNormalPicture(normal);
        // The log has to be running before show(), because the wait below looks in it for the
        // first paint.
        window->startPaintLog();
        window->show();
        // A real display exposes the window a little later than show().
        QElapsedTimer waited;
        waited.start();
        // Waits for both a first paint and exposure, since reading the screen needs the window to
        // be up. After three seconds it gives up and lets the test's own checks fail.
        while ((window->paintLog().empty() || !window->widget()->windowHandle()->isExposed()) &&
               waited.elapsed() < 3000)
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        QApplication::processEvents();
        // Starts the log afresh, so start-up paints do not mix with the rectangles a test expects.
        window->startPaintLog();
    }

    std::shared_ptr<QtBitmap> normal = makeSkin(kWidth, kHeight, 10);
    std::shared_ptr<QtBitmap> hover = makeSkin(kWidth, kHeight, 200);
    // Declared before the window, so it is destroyed after the window that reports to it.
    RecordingEvents events;
    std::unique_ptr<QtMenuWindow> window;
};

TEST(MenuWindowDesign, StartsFramelessAt573x458From198And98) {
    auto window = makeMenuWindow();
    EXPECT_TRUE(window->widget()->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(window->clientWidth(), 573);
    EXPECT_EQ(window->clientHeight(), 458);
    EXPECT_EQ(window->position(), (Point{198, 98}));
    // A position left of the screen's origin is accepted as it is. Without a frame the outer size
    // equals the client size.
    window->move({-20, 30});
    window->setClientSize(800, 600);
    EXPECT_EQ(window->position(), (Point{-20, 30}));
    EXPECT_EQ(window->outerWidth(), 800);
    EXPECT_EQ(window->outerHeight(), 600);
}

TEST_F(MenuWindowTest, ShowsTopLeftOfNormalSkinAndButtonFaceWhereItEnds) {
    // The skin is 94 by 40 in a window of 64 by 48. It is cut off on the right, and its last row
    // is 39, so rows 40 to 47 show the button face.
    window->setNormalPicture(makeSkin(kWidth + 30, kHeight - 8, 10));
    const QImage shown = window->widget()->grab().toImage();
    EXPECT_EQ(shown.pixel(0, 0), qRgb(0, 0, 10));
    EXPECT_EQ(shown.pixel(kWidth - 1, kHeight - 9), qRgb(kWidth - 1, kHeight - 9, 10));
    EXPECT_EQ(shown.pixel(5, kHeight - 8), buttonFace());
    EXPECT_EQ(shown.pixel(kWidth - 1, kHeight - 1), buttonFace());
}

TEST_F(MenuWindowTest, PaintDirectRepaintsExactlyItsRectFromTheOtherSkin) {
    showAndSettle();
    // The rectangle is given as left, top, right, bottom with the last two exclusive: 20 wide and
    // 12 high, and (29, 19) is its last pixel.
    const Rect r{10, 8, 30, 20};
    window->paintDirect(*hover, r);

    // The log is read without running the event loop, so the paint has to happen inside the call
    // itself.
    EXPECT_EQ(window->paintLog(), (std::vector<QRect>{QRect(10, 8, 20, 12)}));
    const QImage shown = onScreen(*window);
    EXPECT_EQ(shown.pixel(10, 8), qRgb(10, 8, 200));
    EXPECT_EQ(shown.pixel(29, 19), qRgb(29, 19, 200));
    EXPECT_EQ(shown.pixel(30, 19), qRgb(30, 19, 10));
    EXPECT_EQ(shown.pixel(29, 20), qRgb(29, 20, 10));
    EXPECT_EQ(shown.pixel(9, 8), qRgb(9, 8, 10));
    // The retained picture still holds the normal skin.
    EXPECT_EQ(window->widget()->grab().toImage().pixel(15, 10), qRgb(15, 10, 10));
}

TEST_F(MenuWindowTest, RestoreRectWipesTheHighlightAtOnce) {
    showAndSettle();
    const Rect r{10, 8, 30, 20};
    window->paintDirect(*hover, r);
    // Drops the highlight's own paint from the log, leaving the one made by restoreRect().
    window->startPaintLog();

    window->restoreRect(r);

    EXPECT_EQ(window->paintLog(), (std::vector<QRect>{QRect(10, 8, 20, 12)}));
    EXPECT_EQ(onScreen(*window).pixel(15, 10), qRgb(15, 10, 10));
}

TEST_F(MenuWindowTest, AnyLaterRepaintShowsTheNormalSkinAgain) {
    showAndSettle();
    window->paintDirect(*hover, Rect{0, 0, kWidth, kHeight});
    window->paintDirect(*hover, Rect{40, 30, 50, 40});  // a second highlight elsewhere
    ASSERT_EQ(onScreen(*window).pixel(5, 5), qRgb(5, 5, 200));

    // Just this corner is repainted. It loses the highlight, while (45, 35) outside it keeps the
    // hover colour.
    window->widget()->update(QRect(0, 0, 20, 20));
    QApplication::processEvents();

    const QImage shown = onScreen(*window);
    EXPECT_EQ(shown.pixel(5, 5), qRgb(5, 5, 10));
    EXPECT_EQ(shown.pixel(45, 35), qRgb(45, 35, 200));  // not repainted, still lit
}

TEST_F(MenuWindowTest, PaintDirectFromASmallerSkinFillsButtonFace) {
    showAndSettle();
    // The skin ends at 20, inside the rectangle that runs to 30. Pixel (15, 15) comes from the
    // skin and (25, 25) lies beyond it.
    window->paintDirect(*makeSkin(20, 20, 200), Rect{10, 10, 30, 30});
    const QImage shown = onScreen(*window);
    EXPECT_EQ(shown.pixel(15, 15), qRgb(15, 15, 200));
    EXPECT_EQ(shown.pixel(25, 25), buttonFace());
}

TEST_F(MenuWindowTest, ShapeFromRectanglesIsTheirUnionAndAnEmptyListRemovesIt) {
    window->setShapeRects({Rect{0, 0, 10, 10}, Rect{20, 0, 30, 5}});
    const QRegion mask = window->widget()->mask();
    EXPECT_TRUE(mask.contains(QPoint(9, 9)));
    EXPECT_FALSE(mask.contains(QPoint(10, 10)));  // right and bottom are exclusive
    EXPECT_TRUE(mask.contains(QPoint(25, 4)));
    EXPECT_FALSE(mask.contains(QPoint(15, 2)));

    window->setShapeRects({});
    EXPECT_TRUE(window->widget()->mask().isEmpty());
}

TEST_F(MenuWindowTest, PolygonShapeFillsOddEven) {
    // A five-pointed star drawn in one stroke: its centre pentagon is
    // crossed twice and so lies outside the shape.
    window->setShapePolygon({{50, 0}, {79, 90}, {2, 35}, {98, 35}, {21, 90}});
    const QRegion mask = window->widget()->mask();
    EXPECT_FALSE(mask.contains(QPoint(50, 50)));
    EXPECT_TRUE(mask.contains(QPoint(50, 10)));  // top tip
    EXPECT_TRUE(mask.contains(QPoint(10, 38)));  // left tip

    // Two points enclose no area, which leaves the window without a mask, like an empty list of
    // rectangles.
    window->setShapePolygon({{0, 0}, {10, 10}});
    EXPECT_TRUE(window->widget()->mask().isEmpty());
}

TEST_F(MenuWindowTest, MouseEventsArriveInClientCoordinatesWithButtonAndState) {
    QWidget* w = window->widget();
    // As in Qt, `button` is the one that changed and `held` is the state after the event. A left
    // release therefore passes no held button, and the recorded left flag is false.
    const auto send = [&](QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held,
                          Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QMouseEvent e(type, at, w->mapToGlobal(at), button, held, mods);
        QApplication::sendEvent(w, &e);
    };
    send(QEvent::MouseButtonPress, {5, 6}, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseMove, {7, 8}, Qt::NoButton, Qt::LeftButton, Qt::ShiftModifier);
    send(QEvent::MouseButtonRelease, {9, 10}, Qt::LeftButton, Qt::NoButton);
    send(QEvent::MouseButtonPress, {1, 2}, Qt::RightButton, Qt::RightButton);
    send(QEvent::MouseButtonPress, {1, 2}, Qt::MiddleButton, Qt::MiddleButton);

    // Stops the test here if an event is missing, before the list is indexed.
    ASSERT_EQ(events.events.size(), 5u);
    const auto& e = events.events;
    EXPECT_EQ(e[0].kind, "down");
    EXPECT_EQ(e[0].button, MouseButton::Left);
    EXPECT_TRUE(e[0].shift.left);
    EXPECT_EQ(e[0].at, (Point{5, 6}));
    EXPECT_EQ(e[1].kind, "move");
    EXPECT_TRUE(e[1].shift.left);
    EXPECT_TRUE(e[1].shift.shift);
    EXPECT_EQ(e[1].at, (Point{7, 8}));
    EXPECT_EQ(e[2].kind, "up");
    EXPECT_FALSE(e[2].shift.left);
    EXPECT_EQ(e[2].at, (Point{9, 10}));
    EXPECT_EQ(e[3].button, MouseButton::Right);
    EXPECT_FALSE(e[3].shift.left);
    EXPECT_EQ(e[4].button, MouseButton::Middle);
}

TEST_F(MenuWindowTest, PointerEnteringTheWindowCountsAsAMovementThere) {
    QWidget* w = window->widget();
    // The enter event carries the pointer position and has to be reported as a move, even though
    // no mouse move is sent.
    QEnterEvent enter(QPointF(12, 13), QPointF(12, 13), w->mapToGlobal(QPointF(12, 13)));
    QApplication::sendEvent(w, &enter);
    ASSERT_EQ(events.count("move"), 1);
    EXPECT_EQ(events.events[0].at, (Point{12, 13}));
}

TEST_F(MenuWindowTest, KeysArriveAsWindowsKeyCodes) {
    struct Case {
        int qtKey;
        Qt::KeyboardModifiers mods;
        int expected;  // 0: no key event at all
    };
    // Letters give the upper-case code with or without Shift, and both Enter keys give 13. A key
    // with no code in this mapping, such as an accented letter, must produce no event rather than
    // one with code 0.
    const Case cases[] = {
        {Qt::Key_X, Qt::NoModifier, 0x58},       {Qt::Key_X, Qt::ShiftModifier, 0x58},
        {Qt::Key_Down, Qt::NoModifier, 40},      {Qt::Key_Up, Qt::NoModifier, 38},
        {Qt::Key_Return, Qt::NoModifier, 13},    {Qt::Key_Enter, Qt::KeypadModifier, 13},
        {Qt::Key_Escape, Qt::NoModifier, 27},    {Qt::Key_A, Qt::ControlModifier, 0x41},
        {Qt::Key_7, Qt::NoModifier, 0x37},       {Qt::Key_F5, Qt::NoModifier, 0x74},
        {Qt::Key_Eacute, Qt::NoModifier, 0},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so index 0 is the event of the key just sent.
        events.events.clear();
        QKeyEvent e(QEvent::KeyPress, c.qtKey, c.mods);
        QApplication::sendEvent(window->widget(), &e);
        SCOPED_TRACE(c.qtKey);
        if (c.expected == 0) {
            EXPECT_TRUE(events.events.empty());
            continue;
        }
        ASSERT_EQ(events.events.size(), 1u);
        EXPECT_EQ(events.events[0].key, c.expected);
        EXPECT_EQ(events.events[0].shift.shift, c.mods.testFlag(Qt::ShiftModifier));
        EXPECT_EQ(events.events[0].shift.ctrl, c.mods.testFlag(Qt::ControlModifier));
    }
}

TEST_F(MenuWindowTest, ShownWindowIsActivatedAndClosingAsksFirst) {
    showAndSettle();
    EXPECT_GE(events.count("activate"), 1);
    EXPECT_TRUE(window->widget()->isActiveWindow());

    // The recorder is asked once and the window is hidden afterwards.
    window->close();
    EXPECT_EQ(events.count("close"), 1);
    EXPECT_FALSE(window->widget()->isVisible());
}

TEST(MenuWindowFocus, ClearActiveControlTakesTheFocusBackFromThePanel) {
    QWidget* panelWidget = nullptr;
    QtMenuWindow window(form::kMainForm, [&](QWidget* parent, const TextPanelDefinition&) {
        panelWidget = new QLineEdit(parent);
        return std::make_unique<test::StandInTextPanel>();
    });
    window.show();
    // The window has to be shown and its events processed before a child can hold the focus. The
    // ASSERT below makes sure the focus has really left the window first.
    QApplication::processEvents();
    panelWidget->setFocus();
    ASSERT_TRUE(panelWidget->hasFocus());

    window.clearActiveControl();
    EXPECT_TRUE(window.widget()->hasFocus());
}

TEST_F(MenuWindowTest, PictureCursorAndCaption) {
    window->setPictureCursor(Cursor::HandPoint);
    EXPECT_EQ(window->widget()->cursor().shape(), Qt::PointingHandCursor);
    window->setPictureCursor(Cursor::Default);
    EXPECT_EQ(window->widget()->cursor().shape(), Qt::ArrowCursor);

    // The double space has to survive. The caption is also passed on as the accessible name, which
    // is separate from the window title.
    window->setCaption("Acme  Start");
    EXPECT_EQ(window->caption(), "Acme  Start");
    EXPECT_EQ(window->widget()->accessibleName(), "Acme  Start");
}

}  // namespace
}  // namespace mendrix::test
