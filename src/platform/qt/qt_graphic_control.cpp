/*
 * Lets a paint handler draw on a child widget through a canvas that has a painter only during the
 * paint event.
 */
#include "platform/qt/qt_graphic_control.h"

#include <algorithm>

#include <QPainter>

namespace mendrix::qt {

QtGraphicControl::QtGraphicControl(QWidget* parent) : QWidget(parent), canvas_(*this) {}

void QtGraphicControl::setBounds(int32_t left, int32_t top, int32_t width, int32_t height) {
    setGeometry(left, top, std::max(width, 0), std::max(height, 0));
}

std::unique_ptr<OffscreenImage> QtGraphicControl::createImage(int32_t width, int32_t height) {
    return std::make_unique<QtOffscreenImage>(width, height);
}

void QtGraphicControl::paintEvent(QPaintEvent*) {
    if (!onPaint_) return;
    QPainter painter(this);
    canvas_.attach(&painter);
    onPaint_(canvas_);
    // The painter dies with this call, so the canvas must let go of it; later drawing is then
    // dropped.
    canvas_.attach(nullptr);
}

}  // namespace mendrix::qt
