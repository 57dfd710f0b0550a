// Sound files played through SDL2_mixer, one at a time.
#pragma once

#include "platform/sound.h"

struct Mix_Chunk;

namespace mendrix::linux_platform {

// Opens SDL's audio subsystem (and nothing else of SDL) on the first play.
// Without an audio device it stays silent for good.
class SdlSoundPlayer : public SoundPlayer {
public:
    SdlSoundPlayer() = default;
    ~SdlSoundPlayer() override;
    SdlSoundPlayer(const SdlSoundPlayer&) = delete;
    SdlSoundPlayer& operator=(const SdlSoundPlayer&) = delete;

    // Stops what plays, then plays the file (a disc name) when it is a
    // regular file holding a sound; an empty or unplayable name only stops.
    void play(const std::string& path) override;
    void stop() override;

private:
    enum class Device { Unopened, Open, Unavailable };
    bool open();

    Device device_ = Device::Unopened;
    Mix_Chunk* chunk_ = nullptr;
};

}  // namespace mendrix::linux_platform
