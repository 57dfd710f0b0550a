// The designed state of the menu window and of its text panel, before the
// loading sequence changes it. Every platform's window starts from this.
#pragma once

#include "platform/types.h"

namespace mendrix::form {

// The menu window: its place on the screen and its client size.
constexpr Point kMainFormPosition{198, 98};
constexpr int32_t kMainFormClientWidth = 573;
constexpr int32_t kMainFormClientHeight = 458;

// The text panel (`Text`), hidden until [TextInfo] places it.
constexpr Rect kTextBounds{22, 152, 22 + 285, 152 + 219};
inline constexpr char kTextContent[] = "Text";

}  // namespace mendrix::form
