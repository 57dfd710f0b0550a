#include "platform/linux/sdl_sound_player.h"

#include <dlfcn.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <optional>
#include <type_traits>

#include "platform/file_system.h"
#include "platform/linux/alsa_diagnostics.h"

namespace mendrix::linux_platform {

namespace {

constexpr int kChannel = 0;

// SDL2_mixer is loaded on the first play, not linked: with the codec
// libraries behind it, linking cost every start tens of milliseconds and
// megabytes, for menus that often play no sound at all.
struct Mixer {
    decltype(&SDL_SetHint) setHint;
    decltype(&SDL_InitSubSystem) initSubSystem;
    decltype(&SDL_QuitSubSystem) quitSubSystem;
    decltype(&Mix_OpenAudio) openAudio;
    decltype(&Mix_AllocateChannels) allocateChannels;
    decltype(&Mix_CloseAudio) closeAudio;
    decltype(&Mix_LoadWAV) loadWav;
    decltype(&Mix_PlayChannel) playChannel;
    decltype(&Mix_HaltChannel) haltChannel;
    decltype(&Mix_FreeChunk) freeChunk;
};

// Null when the library or any of its functions is missing. Once loaded it
// stays for the rest of the run.
const Mixer* mixer() {
    static const std::optional<Mixer> loaded = []() -> std::optional<Mixer> {
        void* library = dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!library) return std::nullopt;
        Mixer m{};
        bool complete = true;
        auto bind = [&](auto& function, const char* name) {
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(library, name));
            complete = complete && function;
        };
        bind(m.setHint, "SDL_SetHint");
        bind(m.initSubSystem, "SDL_InitSubSystem");
        bind(m.quitSubSystem, "SDL_QuitSubSystem");
        bind(m.openAudio, "Mix_OpenAudio");
        bind(m.allocateChannels, "Mix_AllocateChannels");
        bind(m.closeAudio, "Mix_CloseAudio");
        bind(m.loadWav, "Mix_LoadWAV");
        bind(m.playChannel, "Mix_PlayChannel");
        bind(m.haltChannel, "Mix_HaltChannel");
        bind(m.freeChunk, "Mix_FreeChunk");
        if (!complete) return std::nullopt;
        return m;
    }();
    return loaded ? &*loaded : nullptr;
}

}  // namespace

SdlSoundPlayer::~SdlSoundPlayer() {
    if (worker_.joinable()) {
        {
            std::lock_guard<std::mutex> guard(lock_);
            quit_ = true;
        }
        wake_.notify_one();
        worker_.join();
    }
    if (device_ != Device::Open) return;
    stopNow();
    mixer()->closeAudio();
    mixer()->quitSubSystem(SDL_INIT_AUDIO);
}

void SdlSoundPlayer::play(const std::string& path) { request(path); }

void SdlSoundPlayer::stop() {
    std::lock_guard<std::mutex> guard(lock_);
    // Nothing has played: nothing to stop, and no worker is needed for it.
    if (!worker_.joinable()) return;
    pending_ = std::string();
    wake_.notify_one();
}

void SdlSoundPlayer::request(std::string path) {
    // Against the current directory of the call: an action may leave it
    // before the worker gets to the file.
    if (!path.empty()) path = ExpandFullPath(path);
    std::lock_guard<std::mutex> guard(lock_);
    pending_ = std::move(path);
    if (!worker_.joinable()) worker_ = std::thread([this] { work(); });
    wake_.notify_one();
}

void SdlSoundPlayer::work() {
    for (;;) {
        std::string path;
        {
            std::unique_lock<std::mutex> guard(lock_);
            wake_.wait(guard, [this] { return quit_ || pending_; });
            if (quit_) return;
            path = std::move(*pending_);
            pending_.reset();
        }
        playNow(path);
    }
}

bool SdlSoundPlayer::open() {
    if (device_ == Device::Unopened) {
        device_ = Device::Unavailable;
        const Mixer* mix = mixer();
        if (!mix) return false;
        // SDL would otherwise take over SIGINT and SIGTERM from the program.
        mix->setHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        SilenceAlsaDiagnostics();
        if (mix->initSubSystem(SDL_INIT_AUDIO) == 0) {
            if (mix->openAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) == 0) {
                mix->allocateChannels(1);
                device_ = Device::Open;
            } else {
                mix->quitSubSystem(SDL_INIT_AUDIO);
            }
        }
    }
    return device_ == Device::Open;
}

void SdlSoundPlayer::playNow(const std::string& path) {
    stopNow();
    if (path.empty() || !RegularFileExists(path) || !open()) return;
    {
        const auto turn = HoldDiscStream();
        chunk_ = mixer()->loadWav(ResolvePath(path).c_str());
    }
    if (chunk_ && mixer()->playChannel(kChannel, chunk_, 0) < 0) stopNow();
}

void SdlSoundPlayer::stopNow() {
    if (device_ != Device::Open) return;
    // Halting waits for the mixer to let go of the chunk, so it can be freed.
    mixer()->haltChannel(kChannel);
    if (chunk_) mixer()->freeChunk(chunk_);
    chunk_ = nullptr;
}

}  // namespace mendrix::linux_platform
