// Qt input events in the terms of the window's event interface.
#pragma once

#include <optional>

#include <QRect>
#include <Qt>

#include "platform/types.h"

namespace mendrix::qt {

// The Windows virtual-key code of a Qt key; 0 for a key without one.
int windowsKeyCode(int qtKey);

ShiftState shiftStateOf(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons);

std::optional<MouseButton> mouseButtonOf(Qt::MouseButton button);

inline QRect toQRect(const Rect& r) { return QRect(r.left, r.top, r.width(), r.height()); }

}  // namespace mendrix::qt
