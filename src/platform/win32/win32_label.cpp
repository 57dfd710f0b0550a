/*
 * Keeps a label's text, look and rectangle and draws them when its dialog calls paint(). Setters
 * that alter the look mark the rectangle for repainting, and with automatic size on, a new caption
 * or font is measured again first. The dialog also passes on its resizes, pointer moves and
 * clicks, as the label has no window to receive them.
 */
#include "platform/win32/win32_label.h"

#include "platform/win32/system_colours.h"
#include "platform/win32/wide_string.h"

namespace mendrix::win32 {

Win32Label::Win32Label(HWND dialog, const FontSpec& font)
    : dialog_(dialog), font_(font), fontColour_(font.colour) {}

// TRUE has the dialog's background erased first; text is drawn transparently, so the old caption
// would otherwise show through.
void Win32Label::invalidate() const { InvalidateRect(dialog_, &bounds_, TRUE); }

void Win32Label::setBounds(int32_t left, int32_t top, int32_t width, int32_t height) {
    invalidate();
    bounds_ = RECT{left, top, left + width, top + height};
    // With automatic size on, the given width and height are replaced by the measured ones and
    // only the position holds.
    if (autoSize_) fitToCaption();
    invalidate();
}

void Win32Label::setAutoSize(bool on) {
    autoSize_ = on;
    if (on) fitToCaption();
}

void Win32Label::setCaption(const std::string& utf8) {
    caption_ = utf8;
    wideCaption_ = Widen(utf8);
    if (autoSize_) fitToCaption();
    invalidate();
}

void Win32Label::setFont(const FontSpec& spec) {
    // The spec's colour replaces one set earlier through setFontColour.
    font_.reset(spec);
    fontColour_ = spec.colour;
    if (autoSize_) fitToCaption();
    invalidate();
}

void Win32Label::setFontColour(Colour colour) {
    fontColour_ = colour;
    invalidate();
}

void Win32Label::setBackground(std::optional<Colour> colour) {
    background_ = colour;
    invalidate();
}

void Win32Label::setAlignment(LabelAlign align) {
    align_ = align;
    invalidate();
}

void Win32Label::setAnchorsRightBottom() {
    anchorRight_ = true;
    anchorBottom_ = true;
}

void Win32Label::setAnchorsLeftBottom() {
    anchorRight_ = false;
    anchorBottom_ = true;
}

void Win32Label::fitToCaption() {
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ previous = SelectObject(dc, font_.get());
    RECT measured{0, 0, 0, 0};
    DrawTextW(dc, wideCaption_.c_str(), int(wideCaption_.size()), &measured, DT_CALCRECT | DT_NOPREFIX | DT_EXPANDTABS);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    // GDI cannot properly delete a font while it is selected, so the old one goes back before the
    // DC is deleted and `font_` can be replaced.
    SelectObject(dc, previous);
    DeleteDC(dc);
    invalidate();
    bounds_.right = bounds_.left + measured.right;
    // An empty caption still gets the height of one line.
    bounds_.bottom = bounds_.top + std::max<LONG>(measured.bottom, metrics.tmHeight);
    invalidate();
}

void Win32Label::followResize(int dx, int dy) {
    invalidate();
    // dx and dy are changes in the dialog's size: with the right anchor, a dialog 30 wider moves
    // the label 30 to the right at the same width.
    if (anchorRight_) OffsetRect(&bounds_, dx, 0);
    if (anchorBottom_) OffsetRect(&bounds_, 0, dy);
    invalidate();
}

void Win32Label::paint(HDC dc) const {
    if (background_) {
        const HBRUSH brush = CreateSolidBrush(ToColorRef(*background_));
        FillRect(dc, &bounds_, brush);
        DeleteObject(brush);
    }
    HGDIOBJ previous = SelectObject(dc, font_.get());
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, ToColorRef(fontColour_));
    RECT area = bounds_;
    // DT_VCENTER works only together with DT_SINGLELINE, so a centred caption stays on one line
    // while a left-aligned one keeps its line breaks.
    const UINT format = DT_NOPREFIX | DT_EXPANDTABS |
                        (align_ == LabelAlign::Centre ? DT_CENTER | DT_VCENTER | DT_SINGLELINE : DT_LEFT | DT_TOP);
    DrawTextW(dc, wideCaption_.c_str(), int(wideCaption_.size()), &area, format);
    SelectObject(dc, previous);
}

HCURSOR Win32Label::cursor() const {
    switch (cursor_) {
        case Cursor::HandPoint: return LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_HAND));
        case Cursor::Arrow: return LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
        case Cursor::Default: break;
    }
    return nullptr;
}

void Win32Label::mouseMove(POINT client) const {
    // Handlers get positions relative to the label: client x 110 with the left edge at 100 arrives
    // as 10.
    if (onMouseMove_) onMouseMove_(Point{client.x - bounds_.left, client.y - bounds_.top});
}

void Win32Label::click() const {
    if (onClick_) onClick_();
}

}  // namespace mendrix::win32
