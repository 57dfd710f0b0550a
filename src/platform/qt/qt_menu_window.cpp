#include "platform/qt/qt_menu_window.h"

#include <cmath>
#include <optional>

#include <QCloseEvent>
#include <QEnterEvent>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPolygon>
#include <QRegion>
#include <QTimer>
#include <QWidget>

#include "platform/qt/qt_bitmap.h"
#include "platform/qt/qt_input.h"
#include "platform/qt/system_colours.h"

namespace mendrix::qt {

namespace {

constexpr Colour clBtnFace = kSystemColourFlag | 15;
// How long the desktop may take to answer the program's last move.
constexpr int kMoveAnswerMs = 2000;

// The pixels themselves, not a copy: this runs on every highlight.
const QImage& imageOf(const Bitmap* bitmap) {
    static const QImage none;
    const auto* qtBitmap = dynamic_cast<const QtBitmap*>(bitmap);
    return qtBitmap ? qtBitmap->image() : none;
}

// Fills `area` from `image` at the same coordinates; button face where the
// image does not reach.
void drawFrom(QPainter& painter, const QImage& image, const QRect& area) {
    const QRect covered = area & image.rect();
    if (covered != area) {
        for (const QRect& bare : QRegion(area) - QRegion(covered)) painter.fillRect(bare, toQColor(clBtnFace));
    }
    if (!covered.isEmpty()) painter.drawImage(covered.topLeft(), image, covered);
}

}  // namespace

class MenuWidget : public QWidget {
public:
    MenuWidget() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint) {
        // Every paint covers its whole rectangle, so Qt need not erase first.
        setAttribute(Qt::WA_OpaquePaintEvent);
        setMouseTracking(true);
        setFocusPolicy(Qt::StrongFocus);
        settled_.setSingleShot(true);
        settled_.setInterval(kMoveAnswerMs);
        QObject::connect(&settled_, &QTimer::timeout, this, [this] { placed_.reset(); });
    }

    WindowEvents* events = nullptr;
    BitmapPtr normal;
    bool logPaints = false;
    std::vector<QRect> paintLog;

    // Window managers keep windows (partly) on the screen and answer moves
    // late, so while the program moves the window its own idea of where the
    // window is, the position it last gave it, is what it reads back, and
    // pointer positions count from there (a drag stays under the pointer).
    // Once the moves have settled, the window is where the desktop says.
    void placeAt(const QPoint& topLeft) {
        placed_ = topLeft;
        settled_.start();
        move(topLeft);
    }

    QPoint placedPosition() const { return placed_.value_or(pos()); }

    // Draws `area` of `skin` onto the screen now; the next ordinary paint of
    // that area shows the retained picture again.
    void paintNow(const QImage& skin, const QRect& area) {
        overlay_ = Overlay{&skin, area};
        repaint(area);
        overlay_.reset();
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        if (logPaints) paintLog.push_back(event->rect());
        QPainter painter(this);
        // What the overlay covers is drawn once, from its skin alone.
        const QRect over = overlay_ ? overlay_->area & event->rect() : QRect();
        if (over != event->rect()) {
            const QImage& image = imageOf(normal.get());
            for (const QRect& r : event->region() - QRegion(over)) drawFrom(painter, image, r);
        }
        if (!over.isEmpty()) drawFrom(painter, *overlay_->skin, over);
    }

    bool event(QEvent* event) override {
        // The toolkit delivers this while it is still switching its active
        // window, so a handler that destroys a window (the held loading
        // screen) must not run inside it: it runs on the next turn of the
        // loop, or earlier when input or a close reaches this window first.
        if (event->type() == QEvent::WindowActivate && !activationPending_) {
            activationPending_ = true;
            QMetaObject::invokeMethod(this, [this] { deliverActivation(); }, Qt::QueuedConnection);
        }
        return QWidget::event(event);
    }

    void mousePressEvent(QMouseEvent* e) override {
        deliverActivation();
        const auto button = mouseButtonOf(e->button());
        if (events && button)
            events->onMouseDown(*button, shiftStateOf(e->modifiers(), e->buttons()), clientPoint(e->position(), e->globalPosition()));
    }

    void mouseMoveEvent(QMouseEvent* e) override {
        deliverActivation();
        if (events) events->onMouseMove(shiftStateOf(e->modifiers(), e->buttons()), clientPoint(e->position(), e->globalPosition()));
    }

    void mouseReleaseEvent(QMouseEvent* e) override {
        deliverActivation();
        const auto button = mouseButtonOf(e->button());
        if (events && button)
            events->onMouseUp(*button, shiftStateOf(e->modifiers(), e->buttons()), clientPoint(e->position(), e->globalPosition()));
    }

    // A pointer can arrive on the window without a movement inside it.
    void enterEvent(QEnterEvent* e) override {
        deliverActivation();
        if (events)
            events->onMouseMove(shiftStateOf(QGuiApplication::keyboardModifiers(), QGuiApplication::mouseButtons()),
                                clientPoint(e->position(), e->globalPosition()));
    }

    void keyPressEvent(QKeyEvent* e) override {
        deliverActivation();
        const int code = windowsKeyCode(e->key());
        if (events && code != 0)
            events->onKeyDown(code, shiftStateOf(e->modifiers(), QGuiApplication::mouseButtons()));
    }

    void closeEvent(QCloseEvent* e) override {
        deliverActivation();
        if (events) events->onClose();
        e->accept();
    }

private:
    void deliverActivation() {
        if (!activationPending_) return;
        activationPending_ = false;
        if (events) events->onActivate();
    }

    // The X server's own window coordinates are the truth once the moves
    // have settled; while they run they count from the position last given.
    Point clientPoint(const QPointF& local, const QPointF& global) const {
        return pointOf(placed_ ? global - QPointF(*placed_) : local);
    }

    bool activationPending_ = false;
    std::optional<QPoint> placed_;
    QTimer settled_;
    // Lives only for the duration of one paintNow, so a pointer is enough.
    struct Overlay {
        const QImage* skin;
        QRect area;
    };
    std::optional<Overlay> overlay_;

    static Point pointOf(const QPointF& p) {
        return Point{int32_t(std::floor(p.x())), int32_t(std::floor(p.y()))};
    }
};

QtMenuWindow::QtMenuWindow(const FormDefinition& design, const TextPanelFactory& makeTextPanel)
    : widget_(std::make_unique<MenuWidget>()), textPanel_(makeTextPanel(widget_.get(), design.textPanel)) {
    widget_->setGeometry(design.position.x, design.position.y, design.clientWidth, design.clientHeight);
}

QtMenuWindow::~QtMenuWindow() = default;

void QtMenuWindow::setEvents(WindowEvents* events) { widget_->events = events; }

void QtMenuWindow::setClientSize(int32_t width, int32_t height) { widget_->resize(width, height); }
int32_t QtMenuWindow::clientWidth() const { return widget_->width(); }
int32_t QtMenuWindow::clientHeight() const { return widget_->height(); }
int32_t QtMenuWindow::outerWidth() const { return widget_->frameGeometry().width(); }
int32_t QtMenuWindow::outerHeight() const { return widget_->frameGeometry().height(); }

Point QtMenuWindow::position() const {
    const QPoint p = widget_->placedPosition();
    return Point{p.x(), p.y()};
}

void QtMenuWindow::move(Point topLeft) { widget_->placeAt(QPoint(topLeft.x, topLeft.y)); }

void QtMenuWindow::setCaption(const std::string& utf8) {
    widget_->setAccessibleName(QString::fromStdString(utf8));
}

std::string QtMenuWindow::caption() const { return widget_->accessibleName().toStdString(); }

void QtMenuWindow::setNormalPicture(BitmapPtr normal) {
    widget_->normal = std::move(normal);
    widget_->update();
}

void QtMenuWindow::restoreRect(const Rect& r) { widget_->repaint(toQRect(r)); }

void QtMenuWindow::paintDirect(const Bitmap& skin, const Rect& r) {
    widget_->paintNow(imageOf(&skin), toQRect(r));
}

void QtMenuWindow::setPictureCursor(Cursor cursor) {
    widget_->setCursor(cursor == Cursor::HandPoint ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void QtMenuWindow::setShapeRects(const std::vector<Rect>& rects) {
    QRegion region;
    for (const Rect& r : rects) region += toQRect(r);
    if (region.isEmpty())
        widget_->clearMask();
    else
        widget_->setMask(region);
}

void QtMenuWindow::setShapePolygon(const std::vector<Point>& vertices) {
    QPolygon polygon;
    for (const Point& p : vertices) polygon << QPoint(p.x, p.y);
    const QRegion region(polygon, Qt::OddEvenFill);
    if (region.isEmpty())
        widget_->clearMask();
    else
        widget_->setMask(region);
}

void QtMenuWindow::setClearBackground() {
    widget_->setAttribute(Qt::WA_NoSystemBackground);
    widget_->setAutoFillBackground(false);
}

RichTextBox& QtMenuWindow::textPanel() { return *textPanel_; }

void QtMenuWindow::clearActiveControl() { widget_->setFocus(Qt::OtherFocusReason); }

void QtMenuWindow::show() {
    widget_->show();
    // Without a window manager nobody else hands a new window the focus.
    widget_->raise();
    widget_->activateWindow();
}

void QtMenuWindow::close() { widget_->close(); }

QWidget* QtMenuWindow::widget() const { return widget_.get(); }
const std::vector<QRect>& QtMenuWindow::paintLog() const { return widget_->paintLog; }

void QtMenuWindow::startPaintLog() {
    widget_->logPaints = true;
    widget_->paintLog.clear();
}

}  // namespace mendrix::qt
