// Sounds through the system's simple sound player, asynchronously.
#pragma once

#include "platform/sound.h"

namespace mendrix::win32 {

class Win32SoundPlayer : public SoundPlayer {
public:
    // sndPlaySound with SND_ASYNC | SND_NODEFAULT: returns at once, replaces
    // what plays, and a file that cannot be played gives silence.
    void play(const std::string& path) override;
    void stop() override;
};

}  // namespace mendrix::win32
