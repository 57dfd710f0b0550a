/*
 * Drives the rich text box through its own setters and checks the result on the QTextEdit beneath
 * it, either by reading Qt properties or by counting pixels of a grabbed image. Tests of the
 * designed state and of geometry build a fresh box, because the fixture moves, sizes and shows its
 * own. The pixel tests set colours and content first and then render, which repaints before it
 * grabs. Thresholds are loose where glyph shapes depend on the font, and exact where plain
 * background is expected.
 */
#include "platform/qt/qt_rich_text_box.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>
#include <QWidget>

#include "app/form_definitions.h"
#include "config/action_button.h"
#include "menu/info_text.h"

namespace mendrix::test {

using namespace qt;
namespace {

// A 200 x 60 box at the top left of a shown 400 x 400 window, visible so that it can be painted
// and can take focus.
class QtRichTextBoxTest : public testing::Test {
protected:
    QtRichTextBoxTest() {
        window_.resize(400, 400);
        box_.setLeft(0);
        box_.setTop(0);
        box_.setWidth(200);
        box_.setHeight(60);
        box_.setVisible(true);
        window_.show();
    }

    QTextEdit* edit() { return qobject_cast<QTextEdit*>(box_.widget()); }

    // Calls updateNow first, so that changes made just before are in the grab. The conversion to
    // RGB32 gives the tests one pixel format without alpha to read.
    QImage render() {
        box_.updateNow();
        return box_.widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    // Pixels for which `match` holds.
    template <typename Match>
    static int count(const QImage& image, Match match) {
        // The bool that match returns adds as 0 or 1.
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) n += match(QColor(image.pixel(x, y)));
        return n;
    }

    static int darkPixels(const QImage& image) {
        return count(image, [](QColor c) { return c.lightness() < 128; });
    }

    // Takes the run by value, so a test can change its own run and pass it again for the next
    // document.
    static RichDocument OneRun(RichRun run) {
        RichDocument doc;
        doc.paragraphs.push_back(RichParagraph{{std::move(run)}});
        return doc;
    }

    // The window is declared before the box because the box is built with it as parent;
    // destruction runs the other way, box first.
    QWidget window_;
    QtRichTextBox box_{&window_, form::kMainForm.textPanel};
};

TEST(QtRichTextBox, DesignedState) {
    QWidget window;
    QtRichTextBox box(&window, form::kMainForm.textPanel);
    QTextEdit* edit = qobject_cast<QTextEdit*>(box.widget());
    // Stops here on a null pointer, as the checks below dereference it.
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->parentWidget(), &window);
    EXPECT_EQ(edit->geometry(), QRect(22, 152, 285, 219));
    EXPECT_FALSE(box.visible());
    EXPECT_EQ(box.plainText(), "Text");
    EXPECT_TRUE(edit->isReadOnly());
    EXPECT_EQ(edit->frameShape(), QFrame::NoFrame);
    EXPECT_EQ(edit->focusPolicy(), Qt::ClickFocus);
    EXPECT_EQ(edit->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(edit->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(edit->lineWrapMode(), QTextEdit::WidgetWidth);
    EXPECT_EQ(edit->font().pixelSize(), 11);
    EXPECT_EQ(edit->palette().color(QPalette::Base), QColor(255, 255, 255));
}

// A negative size is kept by the box as given, while the widget shows it as 0: after the four
// calls with -1 its geometry is (-1, -1, 0, 0). The second round sets height before width, so each
// setter has to leave the other values alone.
TEST(QtRichTextBox, KeepsTheGeometryItWasGiven) {
    QWidget window;
    QtRichTextBox box(&window, form::kMainForm.textPanel);
    box.setLeft(-1);
    box.setTop(-1);
    box.setWidth(-1);
    box.setHeight(-1);
    EXPECT_EQ(box.left(), -1);
    EXPECT_EQ(box.top(), -1);
    EXPECT_EQ(box.widget()->geometry(), QRect(-1, -1, 0, 0));
    box.setLeft(5);
    box.setTop(7);
    box.setHeight(30);
    box.setWidth(40);
    EXPECT_EQ(box.widget()->geometry(), QRect(5, 7, 40, 30));
}

TEST_F(QtRichTextBoxTest, ArrowPointerEvenAfterTheMouseMoves) {
    // Mouse events of a QTextEdit go to its viewport, and so does the cursor shape, so both are
    // handled there and not on the edit itself.
    QWidget* viewport = edit()->viewport();
    QMouseEvent move(QEvent::MouseMove, QPointF(10, 10), viewport->mapToGlobal(QPointF(10, 10)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    // sendEvent delivers before it returns, so the shape can be checked at once.
    QApplication::sendEvent(viewport, &move);
    EXPECT_EQ(viewport->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(QtRichTextBoxTest, BackgroundAndPlainTextColours) {
    box_.setBackground(rgb(0, 0, 128));
    box_.setTextColour(rgb(0, 200, 0));
    box_.setText("WWWW\rWWWW", TextKind::Plain);
    const QImage image = render();
    // Two short lines start at the top left, so the bottom right corner shows bare background.
    EXPECT_EQ(QColor(image.pixel(image.width() - 1, image.height() - 1)), QColor(0, 0, 128));
    // The limits on green and red leave room for glyph edges blended with the blue background.
    EXPECT_GT(count(image, [](QColor c) { return c.green() > 150 && c.red() < 60; }), 20);
    EXPECT_EQ(box_.plainText(), "WWWW\nWWWW");
}

TEST_F(QtRichTextBoxTest, PlainTextLineEnds) {
    // Each text must give three blocks. Were the two characters of "\r\n" taken as separate line
    // ends, the second text would give five: a, empty, b, empty, c.
    for (const std::string text : {"a\rb\rc", "a\r\nb\r\nc", "a\nb\nc"}) {
        box_.setText(text, TextKind::Plain);
        EXPECT_EQ(edit()->document()->blockCount(), 3) << text;
    }
}

// One run is changed step by step and set again, so each comparison differs from the last in a
// single property.
TEST_F(QtRichTextBoxTest, BoldAndColouredRunsShowInThePixels) {
    RichRun run;
    run.text = "IIIIIIIIII";
    box_.setDocument(OneRun(run));
    const int regular = darkPixels(render());
    run.bold = true;
    box_.setDocument(OneRun(run));
    // Bold must add more than a quarter: with 100 dark pixels before, at least 126 are needed.
    EXPECT_GT(darkPixels(render()), regular * 5 / 4);

    const auto red = [](QColor c) { return c.red() > 200 && c.green() < 80 && c.blue() < 80; };
    // Black text must give no match first, so that the matches counted below come from the run's
    // colour.
    EXPECT_EQ(count(render(), red), 0);
    run.colour = rgb(255, 0, 0);
    box_.setDocument(OneRun(run));
    EXPECT_GT(count(render(), red), 10);

    // A highlighted run paints its background behind the text.
    const auto yellow = [](QColor c) { return c.red() > 200 && c.green() > 200 && c.blue() < 80; };
    run.highlight = rgb(255, 255, 0);
    box_.setDocument(OneRun(run));
    EXPECT_GT(count(render(), yellow), 50);
}

// Indents and spacing reach Qt divided by 15: 720 becomes 48, 300 becomes 20, -360 becomes -24,
// 150 becomes 10 and 75 becomes 5. The font size of 12 points becomes 16 pixels, which is 12 * 96
// / 72.
TEST_F(QtRichTextBoxTest, DocumentFormatsReachQt) {
    RichRun run;
    run.text = "one\ntwo";
    run.font = "DejaVu Serif";
    run.pointSize = 12;
    run.italic = run.underline = run.strike = true;
    RichDocument doc = OneRun(run);
    RichParagraph& p = doc.paragraphs[0];
    p.align = RichAlign::Centre;
    p.leftIndent = 720;
    p.rightIndent = 300;
    p.firstIndent = -360;
    p.spaceBefore = 150;
    p.spaceAfter = 75;
    // A fresh run, so that nothing of the first paragraph's character format carries over into the
    // second.
    run = RichRun{};
    run.text = "plain";
    // Adding a paragraph may invalidate the reference p, so the second one is reached by index
    // afterwards.
    doc.paragraphs.push_back(OneRun(run).paragraphs[0]);
    doc.paragraphs[1].align = RichAlign::Justify;
    box_.setDocument(doc);

    QTextDocument* qdoc = edit()->document();
    ASSERT_EQ(qdoc->blockCount(), 2);  // a line break stays inside its paragraph
    const QTextBlock first = qdoc->firstBlock();
    const QTextBlockFormat block = first.blockFormat();
    // alignment() can carry vertical flags as well; the mask leaves the horizontal part to
    // compare.
    EXPECT_EQ(block.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(block.leftMargin(), 48);
    EXPECT_EQ(block.rightMargin(), 20);
    EXPECT_EQ(block.textIndent(), -24);
    EXPECT_EQ(block.topMargin(), 10);
    EXPECT_EQ(block.bottomMargin(), 5);
    // The first fragment stands for the whole run, since its text has one format throughout.
    const QTextCharFormat chr = first.begin().fragment().charFormat();
    EXPECT_EQ(chr.fontFamilies().toStringList(), QStringList{"DejaVu Serif"});
    EXPECT_EQ(chr.font().pixelSize(), 16);
    EXPECT_TRUE(chr.fontItalic());
    EXPECT_TRUE(chr.fontUnderline());
    EXPECT_TRUE(chr.fontStrikeOut());
    EXPECT_EQ(qdoc->lastBlock().blockFormat().alignment() & Qt::AlignHorizontal_Mask,
              Qt::AlignJustify);
    // Both the line break inside the first paragraph and the paragraph end read back as "\n".
    EXPECT_EQ(box_.plainText(), "one\ntwo\nplain");
}

TEST_F(QtRichTextBoxTest, LongLinesWrapAtTheWidth) {
    // No line end occurs in the text, so it is a single block and any further line comes from
    // wrapping. The break at the space already gives a second line, so the check asks for no exact
    // number.
    box_.setText(std::string(200, 'x') + " " + std::string(10, 'y'), TextKind::Plain);
    EXPECT_GT(edit()->document()->firstBlock().layout()->lineCount(), 1);
}

TEST_F(QtRichTextBoxTest, InfoTextOfOneCarriageReturnEmptiesThePanel) {
    // Black on white makes the first count find the designed text and lets the last check demand
    // pure white.
    box_.setBackground(rgb(255, 255, 255));
    box_.setTextColour(rgb(0, 0, 0));
    ASSERT_GT(darkPixels(render()), 0);  // the designed "Text"
    // mkstemp needs the six X's at the end and overwrites them in place, so the string then holds
    // the real name. It also creates the file, which is closed at once and stays zero bytes long.
    std::string empty = (std::filesystem::temp_directory_path() / "empty_info_XXXXXX").string();
    ::close(mkstemp(empty.data()));
    TActionButton button;
    button.InfoText = std::make_shared<Description>(empty);
    ShowInfoText(button, box_);
    // The file is gone before the panel is rendered, so its content has to be taken over by then.
    std::filesystem::remove(empty);
    const QImage image = render();
    EXPECT_EQ(count(image, [](QColor c) { return c != QColor(255, 255, 255); }), 0);
}

TEST_F(QtRichTextBoxTest, ReportsTheFocusItReceives) {
    int entered = 0;
    box_.setOnEnter([&] { ++entered; });
    // A widget gets its focus event only while its window is the active one, so activation comes
    // before setFocus.
    QApplication::setActiveWindow(&window_);
    edit()->setFocus(Qt::MouseFocusReason);
    // Lets pending activation and focus events arrive; the count must then be exactly one, with no
    // double report.
    QApplication::processEvents();
    EXPECT_EQ(entered, 1);
}

}  // namespace
}  // namespace mendrix::test
