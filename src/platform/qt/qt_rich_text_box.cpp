/*
 * Shows formatted or plain text in a read-only QTextEdit without scroll bars. setText tries RTF
 * first if asked to and otherwise goes to setPlainText; both ways of filling the panel clear the
 * document, choose the wrap mode from the longest word, insert the text and return to the top. The
 * box keeps its own copy of position and size, and each setter applies all four values together.
 * The edit calls the handler stored in the box whenever it gains focus.
 */
#include "platform/qt/qt_rich_text_box.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include <QFocusEvent>
#include <QPalette>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextOption>

#include "menu/rtf_reader.h"
#include "platform/qt/system_colours.h"

namespace mendrix::qt {

namespace {

// Qt lays out a word too wide for the panel in time that grows with the
// square of its length: a damaged file with one long run of letters would
// freeze the menu. Such a word is broken anywhere in any mode, so a text
// that holds one is wrapped anywhere, which Qt does in linear time.
constexpr int kLongestWord = 1000;

// Counts characters, not bytes: UTF-8 continuation bytes have the form 10xxxxxx and are skipped,
// so a two-byte letter counts once. A word of 1000 characters passes and the 1001st returns true.
// The caller owns run, so that a word split over several pieces is counted as one; it must start
// at 0.
bool hasLongWord(std::string_view utf8, int& run) {
    for (const char c : utf8) {
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') run = 0;
        else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80 && ++run > kLongestWord) return true;
    }
    return false;
}

QTextOption::WrapMode wrapModeFor(bool longWord) {
    return longWord ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere;
}

// Rich-text layouts are in twips; the panel lays out at 96 pixels per inch.
constexpr double kTwipsPerPixel = 15.0;
// 4/3, so 12 points are 16 pixels.
constexpr double kPixelsPerPoint = 96.0 / 72.0;
constexpr int kMaxPixelSize = 2000;

class PanelEdit : public QTextEdit {
public:
    // Holds a reference to the box's handler, not a copy, so a handler set later takes effect
    // here. The handler object must therefore outlive this widget.
    PanelEdit(QWidget* parent, std::function<void()>& onEnter)
        : QTextEdit(parent), onEnter_(onEnter) {}

protected:
    void focusInEvent(QFocusEvent* event) override {
        // The edit finishes its own focus handling before the handler runs.
        QTextEdit::focusInEvent(event);
        if (onEnter_) onEnter_();
    }

private:
    std::function<void()>& onEnter_;
};

QFont PanelFont() {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    // Set in pixels, so the size does not change with the screen's resolution.
    font.setPixelSize(11);
    return font;
}

Qt::Alignment ToQtAlignment(RichAlign align) {
    switch (align) {
        case RichAlign::Centre: return Qt::AlignHCenter;
        case RichAlign::Right: return Qt::AlignRight;
        case RichAlign::Justify: return Qt::AlignJustify;
        case RichAlign::Left: break;
    }
    return Qt::AlignLeft;
}

QTextBlockFormat BlockFormat(const RichParagraph& p) {
    QTextBlockFormat format;
    format.setAlignment(ToQtAlignment(p.align));
    // At 15 twips to a pixel, an indent of 720 twips becomes 48 pixels.
    format.setLeftMargin(p.leftIndent / kTwipsPerPixel);
    format.setRightMargin(p.rightIndent / kTwipsPerPixel);
    format.setTextIndent(p.firstIndent / kTwipsPerPixel);
    format.setTopMargin(p.spaceBefore / kTwipsPerPixel);
    format.setBottomMargin(p.spaceAfter / kTwipsPerPixel);
    return format;
}

QTextCharFormat CharFormat(const RichRun& run) {
    QTextCharFormat format;
    // Without a name the run keeps the panel's own font.
    if (!run.font.empty()) format.setFontFamilies({QString::fromStdString(run.font)});
    if (run.pointSize > 0) {
        // Capped before rounding, so a huge size from a file cannot overflow the int. 8 points
        // give 10.67 and round to 11.
        const int pixels = int(std::lround(std::min(run.pointSize * kPixelsPerPoint,
                                                    double(kMaxPixelSize))));
        // Set as a property because the format's own size setter takes points, which would depend
        // on the screen's resolution. The lower bound of 1 covers sizes that round to zero.
        format.setProperty(QTextFormat::FontPixelSize, std::max(pixels, 1));
    }
    if (run.bold) format.setFontWeight(QFont::Bold);
    format.setFontItalic(run.italic);
    format.setFontUnderline(run.underline);
    format.setFontStrikeOut(run.strike);
    // A run without a colour of its own shows in the panel's text colour, and so follows
    // setTextColour.
    if (run.colour) format.setForeground(toQColor(*run.colour));
    if (run.highlight) format.setBackground(toQColor(*run.highlight));
    return format;
}

// A line break inside a paragraph; a plain "\n" would start a new block.
QString RunText(const std::string& text) {
    QString s = QString::fromStdString(text);
    s.replace(QLatin1Char('\n'), QChar(QChar::LineSeparator));
    return s;
}

}  // namespace

QtRichTextBox::QtRichTextBox(QWidget* parent, const TextPanelDefinition& design)
    : left_(design.bounds.left),
      top_(design.bounds.top),
      width_(design.bounds.width()),
      height_(design.bounds.height()) {
    auto* edit = new PanelEdit(parent, onEnter_);
    edit_ = edit;
    edit->setReadOnly(true);
    // Must follow setReadOnly, which sets these flags itself and would overwrite them.
    edit->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    edit->setFrameShape(QFrame::NoFrame);
    edit->setFocusPolicy(Qt::ClickFocus);
    edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edit->setLineWrapMode(QTextEdit::WidgetWidth);
    edit->setContextMenuPolicy(Qt::NoContextMenu);
    edit->setUndoRedoEnabled(false);
    // Set on the viewport, the child that lies under the pointer and would otherwise show the text
    // beam.
    edit->viewport()->setCursor(Qt::ArrowCursor);
    edit->setFont(PanelFont());
    edit->document()->setDocumentMargin(1);
    setBackground(rgb(255, 255, 255));
    setTextColour(kSystemColourFlag | 8);  // clWindowText
    applyGeometry();
    edit->setVisible(design.visible);
    setPlainText(design.text);
}

// The edit goes first, while onEnter_ still exists: it holds a reference to that member, and
// members are destroyed only after this body.
QtRichTextBox::~QtRichTextBox() { delete edit_.data(); }

QWidget* QtRichTextBox::widget() const { return edit_; }

void QtRichTextBox::applyGeometry() {
    // Negative sizes become zero for the widget only; the stored values stay as they were given.
    edit_->setGeometry(left_, top_, std::max(width_, 0), std::max(height_, 0));
}

void QtRichTextBox::setLeft(int32_t v) {
    left_ = v;
    applyGeometry();
}

void QtRichTextBox::setTop(int32_t v) {
    top_ = v;
    applyGeometry();
}

void QtRichTextBox::setHeight(int32_t v) {
    height_ = v;
    applyGeometry();
}

void QtRichTextBox::setWidth(int32_t v) {
    width_ = v;
    applyGeometry();
}

void QtRichTextBox::setPaletteColour(int role, Colour colour) {
    QPalette palette = edit_->palette();
    palette.setColor(QPalette::ColorRole(role), toQColor(colour));
    edit_->setPalette(palette);
}

void QtRichTextBox::setBackground(Colour colour) { setPaletteColour(QPalette::Base, colour); }

void QtRichTextBox::setTextColour(Colour colour) { setPaletteColour(QPalette::Text, colour); }

void QtRichTextBox::setVisible(bool v) { edit_->setVisible(v); }

// Asks for the edit's own state. isVisible would also be false while the window around it is not
// shown.
bool QtRichTextBox::visible() const { return !edit_->isHidden(); }

void QtRichTextBox::setDocument(const RichDocument& document) {
    bool longWord = false;
    for (const RichParagraph& paragraph : document.paragraphs) {
        int run = 0;  // a word may go on across runs of different formats
        // Once a long word is found, the remaining runs are not scanned.
        for (const RichRun& r : paragraph.runs) longWord = longWord || hasLongWord(r.text, run);
    }
    // Cleared first: the old text is never laid out again in the new mode.
    QTextDocument* doc = edit_->document();
    doc->clear();
    edit_->setWordWrapMode(wrapModeFor(longWord));
    QTextCursor cursor(doc);
    bool first = true;
    for (const RichParagraph& paragraph : document.paragraphs) {
        // A cleared document still has one empty block. The first paragraph takes it over;
        // inserting a block for it would leave a blank line at the top.
        if (first) cursor.setBlockFormat(BlockFormat(paragraph));
        else cursor.insertBlock(BlockFormat(paragraph), QTextCharFormat());
        first = false;
        for (const RichRun& run : paragraph.runs) cursor.insertText(RunText(run.text), CharFormat(run));
    }
    // The inserted text pushes the edit's own cursor to the end; moving it back brings the first
    // line into view.
    edit_->moveCursor(QTextCursor::Start);
}

void QtRichTextBox::setText(std::string_view bytes, TextKind kind) {
    // When ReadRtf gives no document, the same bytes are shown as plain text.
    if (kind == TextKind::Rtf)
        if (const auto document = ReadRtf(bytes)) return setDocument(*document);
    setPlainText(bytes);
}

void QtRichTextBox::setPlainText(std::string_view utf8) {
    // CR LF, a lone CR and a lone LF each end a line.
    QString text = QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
    // Pairs go first: replacing the lone CR first would turn "a\r\nb" into two line ends and show
    // an empty line between a and b.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QTextDocument* doc = edit_->document();
    doc->clear();
    int run = 0;
    // The wrap mode is set while the document is empty, so the new text is laid out in this mode
    // from the start.
    edit_->setWordWrapMode(wrapModeFor(hasLongWord(utf8, run)));
    // Here each "\n" is meant to start a new block, unlike in RunText. The empty format leaves
    // font and colour to the panel.
    QTextCursor(doc).insertText(text, QTextCharFormat());
    edit_->moveCursor(QTextCursor::Start);
}

std::string QtRichTextBox::plainText() const { return edit_->toPlainText().toStdString(); }

// The text is drawn on the viewport, so that is what must be repainted; repaint does it before
// returning.
void QtRichTextBox::updateNow() { edit_->viewport()->repaint(); }

// Replaces the object that PanelEdit refers to, so nothing has to be passed on to the edit.
void QtRichTextBox::setOnEnter(std::function<void()> handler) { onEnter_ = std::move(handler); }

}  // namespace mendrix::qt
