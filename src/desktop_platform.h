// The Qt windows and the Linux desktop services, wired into one Platform.
// Needs a QApplication to exist first.
#pragma once

#include "platform/linux/gio_desktop.h"
#include "platform/linux/gio_drives.h"
#include "platform/linux/gio_file_watcher.h"
#include "platform/linux/gsettings_sound_setting.h"
#include "platform/linux/sdl_sound_player.h"
#include "platform/platform.h"
#include "platform/qt/qt_application.h"
#include "platform/qt/qt_bitmap_loader.h"
#include "platform/qt/qt_ui.h"

namespace mendrix {

struct DesktopPlatform {
    qt::QtApplication app;
    qt::QtUi ui{app};
    qt::QtBitmapLoader bitmaps;
    linux_platform::GioDesktop desktop;
    linux_platform::GioDrives drives;
    linux_platform::SdlSoundPlayer sound;
    linux_platform::GSettingsSoundSetting soundSetting;
    Platform platform{app, ui, bitmaps, desktop, drives, sound, soundSetting};
    linux_platform::GioFileWatcher fileWatcher;
};

}  // namespace mendrix
