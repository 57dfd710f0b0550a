// The windowless control as a child widget of its parent window.
#pragma once

#include <QWidget>

#include "platform/graphic_control.h"
#include "platform/qt/qt_canvas.h"

namespace mendrix::qt {

// Owned by its parent widget. paintNow repaints synchronously; a hidden
// control (or one on a hidden window) paints nothing.
class QtGraphicControl : public QWidget, public GraphicControl {
public:
    explicit QtGraphicControl(QWidget* parent);

    void setBounds(int32_t left, int32_t top, int32_t width, int32_t height) override;
    int32_t left() const override { return x(); }
    int32_t top() const override { return y(); }
    int32_t width() const override { return QWidget::width(); }
    int32_t height() const override { return QWidget::height(); }
    void setOnPaint(std::function<void(Canvas&)> onPaint) override { onPaint_ = std::move(onPaint); }
    void invalidate() override { update(); }
    void paintNow() override { repaint(); }
    std::unique_ptr<OffscreenImage> createImage(int32_t width, int32_t height) override;
    Canvas& canvas() override { return canvas_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    std::function<void(Canvas&)> onPaint_;
    QtWidgetCanvas canvas_;
};

}  // namespace mendrix::qt
