// The skinned menu window: a borderless popup with the system-menu and
// minimise styles, painted from a retained DIB section.
#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/window.h"
#include "platform/win32/native_window.h"
#include "platform/win32/win32_bitmap.h"
#include "platform/win32/win32_rich_text_box.h"

namespace mendrix::win32 {

class Win32Application;

// The program's one unowned top-level window: it carries the taskbar
// button, so its window text is the application's title.
class Win32MenuWindow : public NativeWindow, public MenuWindow {
public:
    Win32MenuWindow(Win32Application& app, const FormDefinition& design);
    ~Win32MenuWindow() override;

    void setEvents(WindowEvents* events) override { events_ = events; }

    void setClientSize(int32_t width, int32_t height) override;
    int32_t clientWidth() const override;
    int32_t clientHeight() const override;
    int32_t outerWidth() const override;
    int32_t outerHeight() const override;
    Point position() const override;
    void move(Point topLeft) override;

    // The borderless window shows its caption nowhere; it is kept here.
    void setCaption(const std::string& utf8) override { caption_ = utf8; }
    std::string caption() const override { return caption_; }

    void setNormalPicture(BitmapPtr normal) override;
    void restoreRect(const Rect& r) override;
    void paintDirect(const Bitmap& skin, const Rect& r) override;

    void setPictureCursor(Cursor cursor) override;

    void setShapeRects(const std::vector<Rect>& rects) override;
    void setShapePolygon(const std::vector<Point>& vertices) override;
    void setClearBackground() override { clearBackground_ = true; }

    RichTextBox& textPanel() override { return *textPanel_; }
    void clearActiveControl() override;

    void show() override;
    void close() override;

protected:
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    // Copies `r` of `source` onto `target`, button face where the source
    // does not reach.
    static void copyRect(HDC target, const Bitmap* source, const Rect& r);
    void ensureRetained();
    void paint(HDC dc, const RECT& area);

    Win32Application& app_;
    WindowEvents* events_ = nullptr;
    std::string caption_;
    BitmapPtr normal_;
    std::unique_ptr<Win32Bitmap> retained_;
    HCURSOR cursor_;
    bool clearBackground_ = false;
    bool closing_ = false;
    std::unique_ptr<Win32RichTextBox> textPanel_;
};

}  // namespace mendrix::win32
