// The system's colours as GDI takes them.
#pragma once

#include <windows.h>

#include "platform/types.h"

namespace mendrix::win32 {

// Scheme colours come from the desktop's scheme; clNone and clDefault are
// black, which nothing draws with on purpose.
COLORREF ToColorRef(Colour colour);

}  // namespace mendrix::win32
