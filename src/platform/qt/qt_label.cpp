/*
 * Shows a caption whose box can size itself to the text and keep its distance to the parent's
 * right and bottom edges. Code here that changes the size or the anchors ends by recording those
 * distances in keepMargins, and followParent later turns them back into a position when the event
 * filter sees the parent resize. Mouse events are accepted, so they do not travel on to the
 * parent, and are passed to the handlers if these are set.
 */
#include "platform/qt/qt_label.h"

#include <QEvent>
#include <QMouseEvent>
#include <QResizeEvent>

#include "platform/qt/qt_font.h"
#include "platform/qt/system_colours.h"

namespace mendrix::qt {

QtLabel::QtLabel(QWidget* parent) : QLabel(parent) {
    // Captions are plain text, never markup or links.
    setTextFormat(Qt::PlainText);
    // Qualified, because this class's own setAlignment, which takes a LabelAlign, hides the one
    // from QLabel.
    QLabel::setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Moves without a button must reach the label and stop there.
    setMouseTracking(true);
    if (parent) parent->installEventFilter(this);
}

void QtLabel::setBounds(int32_t left, int32_t top, int32_t width, int32_t height) {
    setGeometry(left, top, width, height);
    if (autoSize_) fitToCaption();
    // Needed when the size is fixed; with auto size on, fitToCaption has already recorded the same
    // distances.
    keepMargins();
}

void QtLabel::setAutoSize(bool on) {
    autoSize_ = on;
    if (on) fitToCaption();
}

void QtLabel::setCaption(const std::string& utf8) {
    setText(QString::fromStdString(utf8));
    if (autoSize_) fitToCaption();
}

std::string QtLabel::caption() const { return text().toStdString(); }

void QtLabel::setFont(const FontSpec& spec) {
    QLabel::setFont(toQFont(spec));
    setFontColour(spec.colour);
    if (autoSize_) fitToCaption();
}

void QtLabel::setFontColour(Colour colour) {
    fontColour_ = colour;
    QPalette p = palette();
    p.setColor(QPalette::WindowText, toQColor(colour));
    setPalette(p);
}

void QtLabel::setBackground(std::optional<Colour> colour) {
    // Without a colour the label stops filling its box, so what lies behind it shows through.
    setAutoFillBackground(colour.has_value());
    if (!colour) return;
    QPalette p = palette();
    p.setColor(QPalette::Window, toQColor(*colour));
    setPalette(p);
}

void QtLabel::setAlignment(LabelAlign align) {
    // A centred caption is centred both ways in its box.
    QLabel::setAlignment(align == LabelAlign::Centre ? Qt::AlignCenter
                                                     : Qt::AlignLeft | Qt::AlignTop);
}

void QtLabel::setCursor(Cursor cursor) {
    switch (cursor) {
        case Cursor::Default: unsetCursor(); break;
        case Cursor::Arrow: QLabel::setCursor(Qt::ArrowCursor); break;
        case Cursor::HandPoint: QLabel::setCursor(Qt::PointingHandCursor); break;
    }
}

void QtLabel::setAnchorsRightBottom() {
    anchorRight_ = true;
    anchorBottom_ = true;
    keepMargins();
}

void QtLabel::setAnchorsLeftBottom() {
    anchorRight_ = false;
    anchorBottom_ = true;
    keepMargins();
}

bool QtLabel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        followParent(static_cast<QResizeEvent*>(event)->size());
    // The event is only watched: returning false lets the parent go on to handle its own resize.
    return false;
}

void QtLabel::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    const QPoint at = event->position().toPoint();
    if (onMouseMove_) onMouseMove_(Point{at.x(), at.y()});
}

void QtLabel::mousePressEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() == Qt::LeftButton) pressed_ = true;
}

// A click needs a left press on the label and a left release inside its box. A release outside
// still clears pressed_, so the press cannot be completed later. A double click arrives as press,
// release, double click, release; as the third event does not set pressed_, the last release
// returns early and onClick_ runs once.
void QtLabel::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() != Qt::LeftButton || !pressed_) return;
    pressed_ = false;
    if (rect().contains(event->position().toPoint()) && onClick_) onClick_();
}

void QtLabel::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second press of a double click is no click of its own.
    event->accept();
}

// adjustSize keeps the top left corner and moves the other two edges, so the distances are
// recorded anew; with the old ones the next parent resize would shift an anchored label.
void QtLabel::fitToCaption() {
    adjustSize();
    keepMargins();
}

void QtLabel::keepMargins() {
    if (!parentWidget()) return;
    // QRect::right() is the last column inside the box, hence the extra 1. A label at 150 and 40
    // wide in a parent 200 wide has right() 189 and a margin of 200 - 189 - 1 = 10.
    rightMargin_ = parentWidget()->width() - geometry().right() - 1;
    bottomMargin_ = parentWidget()->height() - geometry().bottom() - 1;
}

// An axis without an anchor keeps its position. With a margin of 10 and a width of 40, a parent
// grown to 300 puts the left edge at 300 - 10 - 40 = 250. The margins are not recorded here, so
// they stay the same through a series of resizes.
void QtLabel::followParent(QSize parentSize) {
    QPoint at = pos();
    if (anchorRight_) at.setX(parentSize.width() - rightMargin_ - width());
    if (anchorBottom_) at.setY(parentSize.height() - bottomMargin_ - height());
    move(at);
}

}  // namespace mendrix::qt
