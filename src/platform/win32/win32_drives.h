// The configuration's drive: its type, its door and its removal notice.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <vector>

#include "platform/drives.h"

namespace mendrix::win32 {

class Win32Drives : public Drives {
public:
    Win32Drives();
    ~Win32Drives() override;
    Win32Drives(const Win32Drives&) = delete;
    Win32Drives& operator=(const Win32Drives&) = delete;

    // The mount point is the path's two-character drive prefix ("D:", or
    // "\\" for a network path); optical when GetDriveType of that prefix
    // and a backslash is DRIVE_CDROM.
    VolumeInfo volumeOf(const std::string& path) override;
    // Opens the door of the drive through the MCI CD audio device.
    void eject(const std::string& mountPoint) override;
    // A hidden top-level window of its own receives the WM_DEVICECHANGE
    // broadcasts; onGone runs when a volume notice of removal names the
    // mount point's drive letter. Other volumes and notices change nothing.
    void watchRemoval(const std::string& mountPoint, std::function<void()> onGone) override;

private:
    class RemovalWindow;
    std::vector<std::unique_ptr<RemovalWindow>> watches_;
};

}  // namespace mendrix::win32
