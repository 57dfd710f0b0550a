// Fonts described in Windows terms, as Qt fonts.
#pragma once

#include <QFont>

#include "platform/dialogs.h"

namespace mendrix::qt {

// A negative height is the character height in pixels, a positive one the
// cell height; both become the pixel size. "MS Sans Serif", which Linux
// does not carry, becomes the desktop's sans-serif font, unsmoothed as the
// bitmap font it stands for.
QFont toQFont(const FontSpec& spec);

}  // namespace mendrix::qt
