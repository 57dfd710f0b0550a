// Resolving the colours of the configuration into Qt colours.
#pragma once

#include <QColor>

#include "platform/types.h"

namespace mendrix::qt {

// Fixed colours as they are; scheme colours from the desktop's palette.
QColor toQColor(Colour colour);

}  // namespace mendrix::qt
