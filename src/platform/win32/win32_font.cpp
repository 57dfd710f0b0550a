/*
 * Translates a FontSpec into a LOGFONTW and has GDI make the font; a width left at zero lets GDI
 * choose one to suit the height.
 */
#include "platform/win32/win32_font.h"

#include "platform/win32/wide_string.h"

namespace mendrix::win32 {

HFONT CreateGdiFont(const FontSpec& spec) {
    LOGFONTW font{};
    font.lfHeight = spec.height;
    font.lfWeight = spec.bold ? FW_BOLD : FW_NORMAL;
    font.lfItalic = spec.italic;
    font.lfUnderline = spec.underline;
    font.lfCharSet = BYTE(spec.charset);
    font.lfOutPrecision = OUT_DEFAULT_PRECIS;
    font.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    font.lfQuality = DEFAULT_QUALITY;
    font.lfPitchAndFamily = DEFAULT_PITCH | FF_DONTCARE;
    const std::wstring name = Widen(spec.name);
    // Cuts a longer name to 31 characters and adds the closing null.
    lstrcpynW(font.lfFaceName, name.c_str(), LF_FACESIZE);
    return CreateFontIndirectW(&font);
}

}  // namespace mendrix::win32
