// The Win32 windows and services, wired into one Platform.
#pragma once

#include "platform/platform.h"
#include "platform/win32/win32_application.h"
#include "platform/win32/win32_bitmap_loader.h"
#include "platform/win32/win32_desktop.h"
#include "platform/win32/win32_drives.h"
#include "platform/win32/win32_sound_player.h"
#include "platform/win32/win32_sound_setting.h"
#include "platform/win32/win32_ui.h"

namespace mendrix::win32 {

struct Win32Platform {
    Win32Platform() {
        // The menu window exists only once ring 1 has made it.
        desktop.setOwner([this] { return app.mainWindow(); });
    }
    Win32Platform(const Win32Platform&) = delete;
    Win32Platform& operator=(const Win32Platform&) = delete;

    Win32Application app;
    Win32Ui ui{app};
    Win32BitmapLoader bitmaps;
    Win32Desktop desktop;
    Win32Drives drives;
    Win32SoundPlayer sound;
    Win32SoundSetting soundSetting;
    Platform platform{app, ui, bitmaps, desktop, drives, sound, soundSetting};
};

}  // namespace mendrix::win32
