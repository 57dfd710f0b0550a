/*
 * Gives GDI its COLORREF for a Colour; the special values are caught before the split into bytes.
 */
#include "platform/win32/system_colours.h"

namespace mendrix::win32 {

COLORREF ToColorRef(Colour colour) {
    if (isSystemColour(colour)) return GetSysColor(int(colour & 0xFF));
    if (colour == clNone || colour == clDefault) return RGB(0, 0, 0);
    return RGB(redOf(colour), greenOf(colour), blueOf(colour));
}

}  // namespace mendrix::win32
