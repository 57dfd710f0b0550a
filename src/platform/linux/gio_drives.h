// The configuration's volume through GIO: kind, eject, removal.
#pragma once

#include <memory>
#include <vector>

#include "platform/drives.h"
#include "platform/linux/mount_table.h"

namespace mendrix::linux_platform {

// The mounts the system lists now.
std::vector<MountEntry> CurrentMounts();

class GioDrives : public Drives {
public:
    GioDrives();
    ~GioDrives() override;
    GioDrives(const GioDrives&) = delete;
    GioDrives& operator=(const GioDrives&) = delete;

    // The mount holding the path; optical for iso9660 and udf or an optical
    // drive's device.
    VolumeInfo volumeOf(const std::string& path) override;
    // Leaves the disc as current directory, then ejects the drive behind the
    // mount (or the mount itself) asynchronously; where GIO does not show the
    // mount or fails, the eject tool or an unmount does. Failures are silent.
    void eject(const std::string& mountPoint) override;
    // onGone runs once, on the GUI thread, when this mount point leaves the
    // mount table; other volumes coming and going do not count.
    void watchRemoval(const std::string& mountPoint, std::function<void()> onGone) override;

private:
    struct Watch;
    std::vector<std::unique_ptr<Watch>> watches_;
};

}  // namespace mendrix::linux_platform
