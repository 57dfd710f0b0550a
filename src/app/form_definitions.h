// The designed state of the menu window and of its text panel, before the
// loading sequence changes it. The form hands it to the platform's window
// factory, so every platform's window starts from it.
#pragma once

#include "platform/window.h"

namespace mendrix::form {

// At 198, 98 with a client area of 573 x 458; the text panel (`Text`) at
// 22, 152, 285 x 219, hidden until [TextInfo] places it.
inline constexpr FormDefinition kMainForm{
    {198, 98}, 573, 458, {{22, 152, 22 + 285, 152 + 219}, false, "Text"}};

}  // namespace mendrix::form
