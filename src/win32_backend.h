// The program's backend on Windows: Win32 windows and services, and the
// null platform's silent windows for the modes that show nothing.
#pragma once

#include <memory>

#include "platform/backend.h"
#include "platform/null/null_platform.h"
#include "platform/win32/win32_bitmap_loader.h"
#include "platform/win32/win32_drives.h"
#include "platform/win32/win32_file_watcher.h"
#include "platform/win32/win32_picture_pixels.h"
#include "platform/win32/win32_platform.h"
#include "platform/win32/win32_preview_painter.h"
#include "platform/win32/win32_sound_setting.h"

namespace mendrix {

// Supplies the loaders, the file watcher and two platforms: a headless one built with the object
// and a desktop one that menu() creates on its first call. The headless platform has null windows
// and sound but shares the real bitmap loader, drives and sound setting. The preview painter is
// also created on first use.
class Win32Backend : public Backend {
public:
    BitmapLoader& bitmaps() override { return bitmaps_; }
    PicturePixelsLoader& picturePixels() override { return pixels_; }
    Platform& headless() override { return headless_; }
    PreviewPainter& previewPainter() override;
    bool canShowMenu(std::string& why) override;
    Platform& menu() override;
    FileWatcher& fileWatcher() override { return watcher_; }
    // Needs an earlier call of menu(), since desktop_ is null until then.
    int runEventLoop() override { return desktop_->app.run(); }

private:
    win32::Win32BitmapLoader bitmaps_;
    win32::Win32PicturePixelsLoader pixels_;
    null::NullApplication headlessApp_{1024, 768, &bitmaps_};
    null::NullUi headlessUi_;
    null::NullDesktop headlessDesktop_;
    null::NullSound headlessSound_;
    win32::Win32Drives drives_;
    win32::Win32SoundSetting soundSetting_;
    // Members are initialised in declaration order, so everything passed in here has to be
    // declared above it.
    Platform headless_{headlessApp_, headlessUi_, bitmaps_, headlessDesktop_, drives_, headlessSound_, soundSetting_};
    std::unique_ptr<win32::Win32Platform> desktop_;
    std::unique_ptr<win32::Win32PreviewPainter> painter_;
    win32::Win32FileWatcher watcher_;
};

}  // namespace mendrix
