// Sound files played through SDL2_mixer, one at a time.
#pragma once

#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "platform/sound.h"

struct Mix_Chunk;

namespace mendrix::linux_platform {

// Opens SDL's audio subsystem (and nothing else of SDL) on the first play.
// Without an audio device it stays silent for good. Loading the library and
// the file, and playing, happen on a worker thread of the player's own, so
// a play returns at once even from a slow disc; only the latest request is
// carried out, which is what a play that replaces everything before it asks.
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
    void request(std::string path);  // "" stops
    void work();
    // On the worker only (and in the destructor once it has ended).
    bool open();
    void playNow(const std::string& path);
    void stopNow();

    Device device_ = Device::Unopened;
    Mix_Chunk* chunk_ = nullptr;

    std::mutex lock_;
    std::condition_variable wake_;
    std::optional<std::string> pending_;
    bool quit_ = false;
    std::thread worker_;
};

}  // namespace mendrix::linux_platform
