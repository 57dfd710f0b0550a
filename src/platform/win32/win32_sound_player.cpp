/*
 * Plays and stops sounds through the same system call.
 */
#include "platform/win32/win32_sound_player.h"

#include <windows.h>

#include <mmsystem.h>

#include "platform/win32/wide_string.h"

namespace mendrix::win32 {

void Win32SoundPlayer::play(const std::string& path) {
    sndPlaySoundW(Widen(path).c_str(), SND_ASYNC | SND_NODEFAULT);
}

// A null name starts nothing and ends the sound now playing.
void Win32SoundPlayer::stop() { sndPlaySoundW(nullptr, SND_ASYNC | SND_NODEFAULT); }

}  // namespace mendrix::win32
