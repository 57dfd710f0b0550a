// The program's backend on Linux: Qt windows, GIO and SDL services, and the
// null platform's silent windows for the modes that show nothing.
#pragma once

#include <memory>

#include <QApplication>

#include "desktop_platform.h"
#include "platform/backend.h"
#include "platform/linux/gio_drives.h"
#include "platform/linux/gsettings_sound_setting.h"
#include "platform/null/null_platform.h"
#include "platform/qt/qt_bitmap_loader.h"
#include "platform/qt/qt_picture_pixels.h"
#include "platform/qt/qt_preview_painter.h"

namespace mendrix {

class DesktopBackend : public Backend {
public:
    // argc and argv go to the QApplication, made only for the menu and --preview.
    DesktopBackend(int& argc, char** argv);
    ~DesktopBackend() override;

    BitmapLoader& bitmaps() override { return bitmaps_; }
    PicturePixelsLoader& picturePixels() override { return pixels_; }
    Platform& headless() override { return headless_; }
    PreviewPainter& previewPainter() override;
    bool canShowMenu(std::string& why) override;
    Platform& menu() override;
    FileWatcher& fileWatcher() override { return desktop_->fileWatcher; }
    int runEventLoop() override;

private:
    int& argc_;
    char** argv_;
    qt::QtBitmapLoader bitmaps_;
    qt::QtPicturePixelsLoader pixels_;
    // Icons are refused as the real application refuses them.
    null::NullApplication headlessApp_{1024, 768, &bitmaps_};
    null::NullUi headlessUi_;
    null::NullDesktop headlessDesktop_;
    null::NullSound headlessSound_;
    linux_platform::GioDrives drives_;
    linux_platform::GSettingsSoundSetting soundSetting_;
    Platform headless_{headlessApp_, headlessUi_, bitmaps_, headlessDesktop_, drives_, headlessSound_, soundSetting_};
    std::unique_ptr<QApplication> qapp_;
    std::unique_ptr<DesktopPlatform> desktop_;
    std::unique_ptr<qt::QtPreviewPainter> painter_;
};

}  // namespace mendrix
