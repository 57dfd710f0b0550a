// The information panel as a read-only rich-edit control (Msftedit's
// RICHEDIT50W) that reads Rich Text Format itself.
#pragma once

#include <windows.h>

#include <string_view>

#include "platform/rich_text.h"
#include "platform/win32/win32_font.h"

namespace mendrix::win32 {

// A child of `parent` with the geometry, visibility and text of `design`,
// no border, no scroll bars, lines wrapped at its width, 11-pixel
// "MS Sans Serif". Holds the geometry it was given even where the control
// cannot (a negative size shows as empty).
class Win32RichTextBox : public RichTextBox {
public:
    Win32RichTextBox(HWND parent, const TextPanelDefinition& design);
    ~Win32RichTextBox() override;
    Win32RichTextBox(const Win32RichTextBox&) = delete;
    Win32RichTextBox& operator=(const Win32RichTextBox&) = delete;

    HWND hwnd() const { return edit_; }
    // The parent forwards the control's EN_SETFOCUS here.
    void focusReceived();

    void setLeft(int32_t) override;
    void setTop(int32_t) override;
    void setHeight(int32_t) override;
    void setWidth(int32_t) override;
    int32_t left() const override { return left_; }
    int32_t top() const override { return top_; }
    void setBackground(Colour) override;
    void setTextColour(Colour) override;
    void setVisible(bool) override;
    bool visible() const override;
    // Rich Text Format that the control refuses is read again from the
    // start as plain text in the system's code page, as the control's own
    // file loading does.
    void setText(std::string_view bytes, TextKind kind) override;
    std::string plainText() const override;
    void updateNow() override;
    void setOnEnter(std::function<void()>) override;

private:
    void applyGeometry();
    // The panel's font and colour as the control's default character format,
    // so that text that names neither takes them.
    void applyDefaultFormat();
    // Replaces the content with the bytes read in `format` (SF_RTF, SF_TEXT,
    // SF_TEXT | SF_UNICODE); false when the control reports an error.
    bool streamIn(std::string_view bytes, WPARAM format);

    HWND edit_ = nullptr;
    FontHandle font_;
    Colour textColour_ = kSystemColourFlag | 8;  // clWindowText
    std::function<void()> onEnter_;
    int32_t left_, top_, width_, height_;
};

}  // namespace mendrix::win32
