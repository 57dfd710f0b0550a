// Fonts of the system's forms as Qt fonts.
#pragma once

#include <QFont>

#include "platform/dialogs.h"

namespace mendrix::qt {

// A negative height is the character height in pixels; the bitmap font
// "MS Sans Serif", absent on this desktop, becomes its sans-serif family.
// The character set is not needed: Qt's text is Unicode.
QFont toQFont(const FontSpec& spec);

}  // namespace mendrix::qt
