// Fonts as the system describes them, made into GDI fonts.
#pragma once

#include <windows.h>

#include "platform/dialogs.h"

namespace mendrix::win32 {

// The caller owns the font (DeleteObject). A negative height is the
// character height in pixels, as the system's sizes are for 96 dpi.
HFONT CreateGdiFont(const FontSpec& spec);

// Owns one GDI font; replacing it releases the old one.
class FontHandle {
public:
    FontHandle() = default;
    explicit FontHandle(const FontSpec& spec) : font_(CreateGdiFont(spec)) {}
    ~FontHandle() { release(); }
    FontHandle(const FontHandle&) = delete;
    FontHandle& operator=(const FontHandle&) = delete;
    void reset(const FontSpec& spec) {
        release();
        font_ = CreateGdiFont(spec);
    }
    HFONT get() const { return font_; }

private:
    void release() {
        if (font_) DeleteObject(font_);
        font_ = nullptr;
    }
    HFONT font_ = nullptr;
};

}  // namespace mendrix::win32
