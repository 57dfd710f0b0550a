/*
 * Stacks a picture area over a bottom panel and can force both onto the screen while the caller is
 * busy. The setters for size and panel height store or apply their value and then call layOut,
 * which divides the window between the two children. paintNow first pumps events until the window
 * is exposed or a time limit passes, then repaints at once.
 */
#include "platform/qt/qt_loading_window.h"

#include <algorithm>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QWindow>

#include "platform/qt/qt_bitmap.h"
#include "platform/qt/qt_font.h"
#include "platform/qt/system_colours.h"

namespace mendrix::qt {

namespace {

constexpr Colour clBtnFace = kSystemColourFlag | 15;
// Upper limit for the wait in paintNow, so a window that is not exposed delays loading by about a
// second and does not stop it.
constexpr int kExposeWaitMs = 1000;

}  // namespace

// Draws its picture centred; an empty picture leaves the window's colour.
class SplashPicture : public QWidget {
public:
    explicit SplashPicture(QWidget* parent) : QWidget(parent) {}

    void setPicture(BitmapPtr picture) {
        picture_ = std::move(picture);
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        // The cast gives null both for no picture and for a bitmap that is not a QtBitmap; neither
        // draws anything.
        const auto* bitmap = dynamic_cast<const QtBitmap*>(picture_.get());
        if (!bitmap) return;
        const QImage& image = bitmap->image();
        QPainter painter(this);
        // A picture larger than the area gets a negative offset and is cropped on both sides: 140
        // wide in 100 starts at -20.
        painter.drawImage(QPoint((width() - image.width()) / 2, (height() - image.height()) / 2), image);
    }

private:
    BitmapPtr picture_;
};

QtLoadingWindow::QtLoadingWindow()
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint),
      picture_(new SplashPicture(this)),
      panel_(new QWidget(this)),
      bar_(new QtGraphicControl(panel_)) {
    setWindowTitle(QStringLiteral("LoadMenu"));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, toQColor(clBtnFace));
    setPalette(palette);
    setAutoFillBackground(true);
    setFont(toQFont(FontSpec{}));
    bar_->setBounds(0, 0, 240, 20);
    resize(240, 20);
    layOut();
}

void QtLoadingWindow::setClientSize(int32_t width, int32_t height) {
    resize(std::max(width, 0), std::max(height, 0));
    // Qt holds back the resize event of a hidden window until it is shown, so the children are
    // laid out here directly.
    layOut();
}

void QtLoadingWindow::setSplash(BitmapPtr picture) { picture_->setPicture(std::move(picture)); }

void QtLoadingWindow::setPanelHeight(int32_t height) {
    panelHeight_ = std::max(height, 0);
    layOut();
}

void QtLoadingWindow::paintNow() {
    QWindow* handle = windowHandle();
    // An empty window is never exposed: there is nothing to wait for.
    if (isVisible() && handle && !handle->isExposed() && width() > 0 && height() > 0) {
        QElapsedTimer waited;
        waited.start();
        // The expose notice arrives through the event queue, so the queue must be run here. User
        // input is left queued, so that no click or key is handled in the middle of loading.
        while (!handle->isExposed() && waited.elapsed() < kExposeWaitMs)
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
    }
    repaint();
}

void QtLoadingWindow::resizeEvent(QResizeEvent*) { layOut(); }

void QtLoadingWindow::layOut() {
    // The panel takes at most the whole height, which keeps the picture's height from going below
    // zero: a window 20 high with a 20 high panel leaves 0 for the picture.
    const int panelHeight = std::min(panelHeight_, height());
    picture_->setGeometry(0, 0, width(), height() - panelHeight);
    panel_->setGeometry(0, height() - panelHeight, width(), panelHeight);
}

}  // namespace mendrix::qt
