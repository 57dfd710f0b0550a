/*
 * Exercises the dialog window and its labels: fonts, sizing, anchoring, pointer input and the
 * modal loop. Labels are reached through the Label interface for setting up and as QLabel widgets
 * for checking geometry. Pointer events are sent to the window and not to a label, so the tests
 * also cover how the event finds its target. showModal() blocks, so whatever closes the dialog is
 * queued on a timer first.
 */
#include "platform/qt/qt_dialog_window.h"

// Pointer input goes through the window, as a window system delivers it.
#define QTEST_QPA_MOUSE_HANDLING
#include <QTest>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>
#include <QFontDatabase>
#include <QFontInfo>
#include <gtest/gtest.h>

#include <vector>

#include "platform/qt/qt_font.h"

namespace mendrix::test {

using namespace qt;
namespace {

// The cast goes from the Label interface across to the Qt widget behind it, and throws if the
// object is not a QLabel.
QLabel& widgetOf(Label& label) { return dynamic_cast<QLabel&>(label); }

class Dialog : public ::testing::Test {
protected:
    Dialog() { window.setClientSize(262, 109); }

    Label& labelAt(QRect box, bool autoSize = false) {
        Label& label = window.addLabel();
        label.setAutoSize(autoSize);
        label.setBounds(box.x(), box.y(), box.width(), box.height());
        return label;
    }

    QtDialogWindow window;
};

// A negative height is a size in pixels without its sign, so -19 gives 19. The second font keeps
// the default name and height, which map to another family and 11 pixels.
TEST(QtFont, MapsHeightFamilyAndStyle) {
    FontSpec title;
    title.name = "Arial";
    title.height = -19;
    title.italic = true;
    const QFont arial = toQFont(title);
    EXPECT_EQ(arial.family(), "Arial");
    EXPECT_EQ(arial.pixelSize(), 19);
    EXPECT_TRUE(arial.italic());
    EXPECT_FALSE(arial.bold());

    FontSpec form;
    form.bold = true;
    const QFont sans = toQFont(form);
    EXPECT_NE(sans.family(), "MS Sans Serif");
    // The stand-in has Arial's metrics where such a font is installed.
    const QString standIn = QFontDatabase::hasFamily("Liberation Sans")
                                ? QStringLiteral("Liberation Sans")
                                : QFontInfo(QFont(QFont(QString(), -1).defaultFamily())).family();
    EXPECT_EQ(QFontInfo(sans).family(), standIn);
    EXPECT_EQ(sans.pixelSize(), 11);
    EXPECT_TRUE(sans.bold());
}

TEST_F(Dialog, AutoSizedLabelFitsItsCaptionAndFixedOneKeepsItsBox) {
    // The bounds are far too small for the caption. The label has to grow from this corner, while
    // the fixed one keeps its 40 by 13 box.
    Label& grows = labelAt({5, 30, 10, 5}, true);
    Label& fixed = labelAt({5, 60, 40, 13});
    // The tags show whether Qt would take the caption for rich text.
    const std::string markup = "<b>a caption much longer than forty pixels</b>";
    grows.setCaption(markup);
    fixed.setCaption(markup);
    const QLabel& g = widgetOf(grows);
    EXPECT_EQ(g.pos(), QPoint(5, 30));
    EXPECT_EQ(g.size(), g.sizeHint());
    EXPECT_GT(g.width(), 40);
    EXPECT_EQ(widgetOf(fixed).geometry(), QRect(5, 60, 40, 13));
    // Captions are text as written, never markup.
    EXPECT_EQ(fixed.caption(), markup);
    EXPECT_EQ(widgetOf(fixed).textFormat(), Qt::PlainText);
}

TEST_F(Dialog, AnchoredLabelsFollowTheirEdges) {
    Label& close = labelAt({207, 91, 54, 18});
    close.setAnchorsRightBottom();
    Label& hint = labelAt({2, 94, 199, 13});
    hint.setAnchorsLeftBottom();
    Label& free = labelAt({5, 3, 166, 23});
    window.show();
    // The client area grows from 262 by 109 to 300 by 150, so by 38 and 41. The right-bottom label
    // moves from (207, 91) to (245, 132), the left-bottom one just down from 94 to 135, and the
    // label without anchors stays.
    window.setClientSize(300, 150);
    EXPECT_EQ(widgetOf(close).geometry(), QRect(245, 132, 54, 18));
    EXPECT_EQ(widgetOf(hint).geometry(), QRect(2, 135, 199, 13));
    EXPECT_EQ(widgetOf(free).geometry(), QRect(5, 3, 166, 23));
}

TEST_F(Dialog, PointerMovesGoToWhatIsUnderThePointer) {
    std::vector<Point> onDialog, onLabel;
    window.setOnMouseMove([&](Point p) { onDialog.push_back(p); });
    Label& listening = labelAt({10, 10, 50, 20});
    listening.setOnMouseMove([&](Point p) { onLabel.push_back(p); });
    labelAt({10, 40, 50, 20});  // no handler of its own
    window.show();

    QTest::mouseMove(&window, {100, 80});
    // The label at (10, 10) gets the point in its own coordinates, (13 - 10, 14 - 10) = (3, 4),
    // and the dialog hears nothing.
    QTest::mouseMove(&window, {13, 14});
    // This point is over the label without a handler. The move is not passed on to the dialog,
    // which still has one entry.
    QTest::mouseMove(&window, {20, 50});
    EXPECT_EQ(onDialog, (std::vector<Point>{{100, 80}}));
    EXPECT_EQ(onLabel, (std::vector<Point>{{3, 4}}));
}

TEST_F(Dialog, ClickIsALeftReleaseOverThePressedLabel) {
    int clicks = 0;
    Label& link = labelAt({10, 10, 50, 20});
    link.setOnClick([&] { ++clicks; });
    window.show();
    const QPoint inside(20, 20);

    QTest::mouseClick(&window, Qt::LeftButton, {}, inside);
    EXPECT_EQ(clicks, 1);
    QTest::mouseClick(&window, Qt::RightButton, {}, inside);
    EXPECT_EQ(clicks, 1);
    QTest::mousePress(&window, Qt::LeftButton, {}, inside);
    // The release comes outside the label where the press began, so it is not a click.
    QTest::mouseRelease(&window, Qt::LeftButton, {}, {150, 80});  // dragged off before letting go
    EXPECT_EQ(clicks, 1);
    // A double click adds one to the count, not two.
    QTest::mouseDClick(&window, Qt::LeftButton, {}, inside);
    EXPECT_EQ(clicks, 2);
}

TEST_F(Dialog, ModalLoopEndsByCloseOrTheTitleBarButNotByEscape) {
    window.move({197, 103});
    window.setCaption("Box");
    bool stillOpenAfterEscape = false;
    // Queued before showModal(), so it runs inside the modal loop. Escape would end an ordinary
    // QDialog; here the dialog has to be still visible before close() ends the loop.
    QTimer::singleShot(0, [&] {
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&window, &escape);
        stillOpenAfterEscape = window.isVisible();
        window.close();
    });
    window.showModal();
    EXPECT_TRUE(stillOpenAfterEscape);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.pos(), QPoint(197, 103));

    // The qualified call takes Qt's own close path instead of the window's close(). It also shows
    // that the same dialog can be run modally a second time.
    QTimer::singleShot(0, [&] { window.QWidget::close(); });  // the title bar's button
    window.showModal();
    EXPECT_FALSE(window.isVisible());
}

}  // namespace
}  // namespace mendrix::test
