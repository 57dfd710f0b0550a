// The loading screen: a frameless top-level window with a centred picture
// above a bottom panel that holds the progress bar control.
#pragma once

#include <QWidget>

#include "platform/dialogs.h"
#include "platform/qt/qt_graphic_control.h"

namespace mendrix::qt {

class SplashPicture;

class QtLoadingWindow : public QWidget, public LoadingWindow {
public:
    QtLoadingWindow();

    void setClientSize(int32_t width, int32_t height) override;
    int32_t clientWidth() const override { return width(); }
    int32_t clientHeight() const override { return height(); }
    void move(Point topLeft) override { QWidget::move(topLeft.x, topLeft.y); }
    Point position() const override { return {x(), y()}; }
    void setSplash(BitmapPtr picture) override;
    void setPanelHeight(int32_t height) override;
    GraphicControl& progressBar() override { return *bar_; }
    void show() override { QWidget::show(); }
    void hide() override { QWidget::hide(); }
    bool visible() const override { return isVisible(); }
    // Waits for the window to be exposed first (the event loop does not run
    // during loading), then repaints picture and bar together.
    void paintNow() override;

protected:
    void resizeEvent(QResizeEvent*) override;

private:
    void layOut();

    SplashPicture* picture_;
    QWidget* panel_;
    QtGraphicControl* bar_;
    int32_t panelHeight_ = 20;
};

}  // namespace mendrix::qt
