// The desktop's event-sound switch, read through GSettings.
#pragma once

#include "platform/sound.h"

namespace mendrix::linux_platform {

class GSettingsSoundSetting : public SoundSetting {
public:
    // org.gnome.desktop.sound event-sounds; without that schema sounds are on.
    bool systemSoundsOn() override;
};

}  // namespace mendrix::linux_platform
