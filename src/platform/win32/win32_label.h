// A text label drawn by its dialog: absolute geometry, its own font,
// colours and pointer, edge anchors, click and pointer-move hooks.
#pragma once

#include <windows.h>

#include "platform/dialogs.h"
#include "platform/win32/win32_font.h"

namespace mendrix::win32 {

class Win32Label : public Label {
public:
    Win32Label(HWND dialog, const FontSpec& font);

    void setBounds(int32_t left, int32_t top, int32_t width, int32_t height) override;
    void setAutoSize(bool on) override;
    void setCaption(const std::string& utf8) override;
    std::string caption() const override { return caption_; }
    void setFont(const FontSpec& spec) override;
    void setFontColour(Colour colour) override;
    Colour fontColour() const override { return fontColour_; }
    void setBackground(std::optional<Colour> colour) override;
    void setAlignment(LabelAlign align) override;
    void setCursor(Cursor cursor) override { cursor_ = cursor; }
    void setAnchorsRightBottom() override;
    void setAnchorsLeftBottom() override;
    void setOnClick(std::function<void()> handler) override { onClick_ = std::move(handler); }
    void setOnMouseMove(std::function<void(Point)> handler) override { onMouseMove_ = std::move(handler); }

    // For the dialog that holds it.
    const RECT& bounds() const { return bounds_; }
    bool contains(POINT p) const { return PtInRect(&bounds_, p) != FALSE; }
    void paint(HDC dc) const;
    // Moves with the dialog's right or bottom edge as its anchors say.
    void followResize(int dx, int dy);
    // null: the dialog's own pointer.
    HCURSOR cursor() const;
    void mouseMove(POINT client) const;
    void click() const;

private:
    void fitToCaption();
    void invalidate() const;

    HWND dialog_;
    RECT bounds_{0, 0, 0, 0};
    bool autoSize_ = true;
    std::string caption_;
    std::wstring wideCaption_;
    FontHandle font_;
    Colour fontColour_;
    std::optional<Colour> background_;
    LabelAlign align_ = LabelAlign::Left;
    Cursor cursor_ = Cursor::Default;
    bool anchorRight_ = false;
    bool anchorBottom_ = false;
    std::function<void()> onClick_;
    std::function<void(Point)> onMouseMove_;
};

}  // namespace mendrix::win32
