// The loading screen: a borderless popup with a centred picture above a
// bottom panel that holds the progress bar control.
#pragma once

#include <memory>

#include "platform/dialogs.h"
#include "platform/win32/native_window.h"
#include "platform/win32/win32_graphic_control.h"

namespace mendrix::win32 {

// Layout and painting are kept here rather than in a separate view, and the picture, panel and bar
// share the three size fields below.
class Win32LoadingWindow : public NativeWindow, public LoadingWindow {
public:
    Win32LoadingWindow();

    void setClientSize(int32_t width, int32_t height) override;
    int32_t clientWidth() const override { return width_; }
    int32_t clientHeight() const override { return height_; }
    void move(Point topLeft) override;
    Point position() const override;
    void setSplash(BitmapPtr picture) override;
    void setPanelHeight(int32_t height) override;
    // Dereferences bar_ without a check, so the control must exist before a caller asks for it.
    GraphicControl& progressBar() override { return *bar_; }
    void show() override;
    void hide() override;
    bool visible() const override;
    void paintNow() override;

protected:
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void layOut();
    void paint(HDC dc);

    // clientWidth and clientHeight answer from these fields, not from the window, so they must
    // follow each resize.
    int32_t width_ = 240;
    int32_t height_ = 20;
    // Equal to the default height of 20, which leaves 20 - 20 = 0 rows above the panel.
    int32_t panelHeight_ = 20;
    BitmapPtr splash_;
    std::unique_ptr<Win32GraphicControl> bar_;
};

}  // namespace mendrix::win32
