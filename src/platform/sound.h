// Sound playback and the desktop's event-sound setting.
#pragma once

#include <string>

namespace mendrix {

class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    // Returns at once; replaces what plays; silent when it cannot play.
    virtual void play(const std::string& path) = 0;
    virtual void stop() = 0;
};

class SoundSetting {
public:
    virtual ~SoundSetting() = default;
    // False exactly when the desktop has event sounds switched off.
    virtual bool systemSoundsOn() = 0;
};

}  // namespace mendrix
