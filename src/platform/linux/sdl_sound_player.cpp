#include "platform/linux/sdl_sound_player.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/file_system.h"

namespace mendrix::linux_platform {

namespace {

constexpr int kChannel = 0;

}  // namespace

SdlSoundPlayer::~SdlSoundPlayer() {
    if (device_ != Device::Open) return;
    stop();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlSoundPlayer::open() {
    if (device_ == Device::Unopened) {
        // SDL would otherwise take over SIGINT and SIGTERM from the program.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        device_ = Device::Unavailable;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
            if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) == 0) {
                Mix_AllocateChannels(1);
                device_ = Device::Open;
            } else {
                SDL_QuitSubSystem(SDL_INIT_AUDIO);
            }
        }
    }
    return device_ == Device::Open;
}

void SdlSoundPlayer::play(const std::string& path) {
    stop();
    if (path.empty() || !RegularFileExists(path) || !open()) return;
    chunk_ = Mix_LoadWAV(ResolvePath(path).c_str());
    if (chunk_ && Mix_PlayChannel(kChannel, chunk_, 0) < 0) stop();
}

void SdlSoundPlayer::stop() {
    if (device_ != Device::Open) return;
    // Halting waits for the mixer to let go of the chunk, so it can be freed.
    Mix_HaltChannel(kChannel);
    if (chunk_) Mix_FreeChunk(chunk_);
    chunk_ = nullptr;
}

}  // namespace mendrix::linux_platform
