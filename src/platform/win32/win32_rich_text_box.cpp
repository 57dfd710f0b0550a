/*
 * Wraps a read-only rich edit control as the menu's text panel. Text reaches the control through
 * streamIn, which first sets the default font and colour and then lets readChunk feed the bytes.
 * Position, size and text colour are also kept in fields, so the setters work without a control.
 * If the library or the window cannot be created, edit_ stays null and the public methods test for
 * that before using it.
 */
#include "platform/win32/win32_rich_text_box.h"

#include <richedit.h>

#include <algorithm>

#include "platform/win32/system_colours.h"
#include "platform/win32/wide_string.h"

namespace mendrix::win32 {

namespace {

constexpr wchar_t kRichEditClass[] = L"RICHEDIT50W";

// The control's own window procedure, under ours.
WNDPROC richEditProcedure = nullptr;

// Over the panel the pointer stays an arrow, not the text cursor.
LRESULT CALLBACK panelProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // Limited to the client area, so scroll bars and borders keep the control's own cursor
    // handling.
    if (message == WM_SETCURSOR && LOWORD(lParam) == HTCLIENT) {
        SetCursor(LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW)));
        return TRUE;
    }
    return CallWindowProcW(richEditProcedure, hwnd, message, wParam, lParam);
}

// Reading state for one EM_STREAMIN call. The view does not own its bytes, so they must outlive
// that call.
struct StreamSource {
    std::string_view bytes;
    size_t offset = 0;
};

DWORD CALLBACK readChunk(DWORD_PTR cookie, LPBYTE buffer, LONG wanted, LONG* got) {
    auto* source = reinterpret_cast<StreamSource*>(cookie);
    // offset does not pass the size, so the subtraction cannot wrap. With 10000 bytes and requests
    // of 4096, the calls deliver 4096, 4096, 1808 and then 0, which ends the stream.
    const size_t count = std::min(size_t(std::max<LONG>(wanted, 0)), source->bytes.size() - source->offset);
    std::copy_n(source->bytes.data() + source->offset, count, buffer);
    source->offset += count;
    *got = LONG(count);
    // Zero means no error; the end of the text is signalled by the count of 0 instead.
    return 0;
}

FontSpec panelFont() {
    FontSpec font;
    font.name = "MS Sans Serif";
    font.height = -11;
    return font;
}

}  // namespace

Win32RichTextBox::Win32RichTextBox(HWND parent, const TextPanelDefinition& design)
    : font_(panelFont()),
      left_(design.bounds.left),
      top_(design.bounds.top),
      width_(design.bounds.width()),
      height_(design.bounds.height()) {
    // Loading the library registers the window class used below. Being static, it is loaded once
    // for all panels, stays loaded, and a failed attempt is not repeated.
    static const HMODULE library = LoadLibraryW(L"Msftedit.dll");
    if (!library) return;
    const DWORD shown = design.visible ? WS_VISIBLE : 0;
    edit_ = CreateWindowExW(0, kRichEditClass, L"", WS_CHILD | shown | ES_MULTILINE | ES_READONLY, left_, top_,
                            width_, height_, parent, nullptr, GetModuleHandleW(nullptr), nullptr);
    if (!edit_) return;
    // The old procedure must be kept, because panelProcedure passes it everything except the
    // cursor request. One variable serves all panels, as they share a window class.
    richEditProcedure = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(edit_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&panelProcedure)));
    setBackground(rgb(255, 255, 255));
    setText(design.text, TextKind::Plain);
}

Win32RichTextBox::~Win32RichTextBox() {
    if (edit_) DestroyWindow(edit_);
}

void Win32RichTextBox::focusReceived() {
    if (onEnter_) onEnter_();
}

void Win32RichTextBox::applyGeometry() {
    // The clamp applies to the control alone: a width of -5 stays in width_ while the control gets
    // 0.
    if (edit_) MoveWindow(edit_, left_, top_, std::max(width_, 0), std::max(height_, 0), TRUE);
}

void Win32RichTextBox::setLeft(int32_t v) {
    left_ = v;
    applyGeometry();
}

void Win32RichTextBox::setTop(int32_t v) {
    top_ = v;
    applyGeometry();
}

void Win32RichTextBox::setHeight(int32_t v) {
    height_ = v;
    applyGeometry();
}

void Win32RichTextBox::setWidth(int32_t v) {
    width_ = v;
    applyGeometry();
}

void Win32RichTextBox::setBackground(Colour colour) {
    if (edit_) SendMessageW(edit_, EM_SETBKGNDCOLOR, 0, LPARAM(ToColorRef(colour)));
}

// Does not test edit_, so callers must have done so. The colour goes in separately with a mask of
// CFM_COLOR, which leaves the font just set unchanged.
void Win32RichTextBox::applyDefaultFormat() {
    // The control's own default is bold "System".
    SendMessageW(edit_, WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), FALSE);
    CHARFORMAT2W format{};
    format.cbSize = sizeof format;
    format.dwMask = CFM_COLOR;
    format.crTextColor = ToColorRef(textColour_);
    SendMessageW(edit_, EM_SETCHARFORMAT, SCF_DEFAULT, reinterpret_cast<LPARAM>(&format));
}

void Win32RichTextBox::setTextColour(Colour colour) {
    textColour_ = colour;
    if (!edit_) return;
    // New text takes the default format, while text already shown needs the SCF_ALL message below;
    // both are sent so old and new text match.
    applyDefaultFormat();
    CHARFORMAT2W format{};
    format.cbSize = sizeof format;
    format.dwMask = CFM_COLOR;
    format.crTextColor = ToColorRef(colour);
    SendMessageW(edit_, EM_SETCHARFORMAT, SCF_ALL, reinterpret_cast<LPARAM>(&format));
}

void Win32RichTextBox::setVisible(bool v) {
    // SW_SHOWNA shows the panel without activating it.
    if (edit_) ShowWindow(edit_, v ? SW_SHOWNA : SW_HIDE);
}

bool Win32RichTextBox::visible() const {
    // Reads the control's own style bit. IsWindowVisible would also require the parent to be
    // visible and report false before the menu window is shown.
    return edit_ && (GetWindowLongPtrW(edit_, GWL_STYLE) & WS_VISIBLE) != 0;
}

// Replaces the whole text. EM_STREAMIN finishes before SendMessageW returns, so the local source
// may live on the stack. Needs a non-null edit_.
bool Win32RichTextBox::streamIn(std::string_view bytes, WPARAM format) {
    applyDefaultFormat();
    StreamSource source{bytes};
    EDITSTREAM stream{};
    stream.dwCookie = reinterpret_cast<DWORD_PTR>(&source);
    stream.pfnCallback = readChunk;
    SendMessageW(edit_, EM_STREAMIN, format, reinterpret_cast<LPARAM>(&stream));
    return stream.dwError == 0;
}

void Win32RichTextBox::setText(std::string_view bytes, TextKind kind) {
    if (!edit_) return;
    if (kind == TextKind::Rtf) {
        // If the control rejects the bytes as RTF, they are shown as plain text. The second call
        // builds a new source and so starts again at offset 0.
        if (!streamIn(bytes, SF_RTF)) streamIn(bytes, SF_TEXT);
        return;
    }
    const std::wstring wide = Widen(std::string(bytes));
    // The stream counts bytes, not characters: five wide characters are passed as 10 bytes, and
    // SF_UNICODE tells the control to read them in pairs.
    streamIn(std::string_view(reinterpret_cast<const char*>(wide.data()), wide.size() * sizeof(wchar_t)),
             SF_TEXT | SF_UNICODE);
}

std::string Win32RichTextBox::plainText() const {
    if (!edit_) return {};
    // One extra place for the terminating null: a length of 5 gives a buffer of 6, and the resize
    // to the count actually copied drops the rest.
    std::wstring text(size_t(GetWindowTextLengthW(edit_)) + 1, L'\0');
    text.resize(size_t(GetWindowTextW(edit_, text.data(), int(text.size()))));
    return Narrow(text);
}

void Win32RichTextBox::updateNow() {
    // RDW_UPDATENOW repaints before the call returns, so a change shows even if the caller does
    // not get back to its message loop soon.
    if (edit_) RedrawWindow(edit_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void Win32RichTextBox::setOnEnter(std::function<void()> handler) { onEnter_ = std::move(handler); }

}  // namespace mendrix::win32
