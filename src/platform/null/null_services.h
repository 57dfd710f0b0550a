// The services of the null platform: nothing launches, plays or ejects.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/bitmap.h"
#include "platform/desktop.h"
#include "platform/drives.h"
#include "platform/sound.h"

namespace mendrix::null {

class NullDesktop : public Desktop {
public:
    std::string launch(const std::string&, const std::string&, const std::string&, const std::string&) override {
        return {};
    }
    bool isExtensionRegistered(const std::string&) override { return false; }
};

// Every path lies on one fixed volume that is never removed.
class NullDrives : public Drives {
public:
    VolumeInfo volumeOf(const std::string&) override { return volume; }
    void eject(const std::string&) override {}
    void watchRemoval(const std::string&, std::function<void()>) override {}
    VolumeInfo volume{"/", false};
};

class NullSound : public SoundPlayer, public SoundSetting {
public:
    void play(const std::string&) override {}
    void stop() override {}
    bool systemSoundsOn() override { return true; }
};

// Pictures of the right size without pixels; files are never read, so
// every BMP and icon file is refused.
class NullBitmapLoader : public BitmapLoader {
public:
    BitmapPtr fromPixels(PixelBuffer&& pixels) override;
    BitmapPtr loadBmp(const std::string& path) override;
    BitmapPtr loadIcon(const std::string& path) override;
};

}  // namespace mendrix::null
