// The default user profile's sound scheme.
#pragma once

#include "platform/sound.h"

namespace mendrix::win32 {

class Win32SoundSetting : public SoundSetting {
public:
    // False exactly when the default value of
    // HKEY_USERS\.DEFAULT\AppEvents\Schemes is ".None"; anything unreadable
    // counts as sounds on.
    bool systemSoundsOn() override;
};

}  // namespace mendrix::win32
